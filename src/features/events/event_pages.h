#pragma once

#include "platform/runtime/runtime.h"

/// What the event list window's pages are told from outside.
namespace EventPages {

/// Marks a login event's stamp as received on its open page, or its final reward for day 0.
inline void SetLoginEventDataReward(int eventIdx, std::uint8_t rewardDay) { NotBuilt::Quietly(); }

}  // namespace EventPages
