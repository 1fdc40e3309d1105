#pragma once

#include "platform/widgets/button.h"

struct DesignItemData;

/// Sends `WWWGetAuctionPrice` for buying a plain item of that design.
inline void RequestAuctionBuyPrice(const DesignItemData& design, Button& button) { NotBuilt(); }
