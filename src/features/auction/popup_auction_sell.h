#pragma once

#include "ui/popup/popup_base.h"

/// Puts something up for auction.
class PopupAuctionSell : public Popup<PopupType::AuctionSell> {
public:
    void OnSell() { NotBuilt(); }
};
