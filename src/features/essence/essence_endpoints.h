#pragma once

#include "platform/runtime/runtime.h"

/// Sends `WWWGetEssence` for one essence, with the indicator on; the answer opens its popup.
inline void RequestEssencePopup(std::int64_t essenceIdx) { NotBuilt(); }
