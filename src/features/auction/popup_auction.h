#pragma once

#include "ui/popup/popup_base.h"

/// The auction house.
class PopupAuction : public Popup<PopupType::Auction> {
public:
    void OnBuy() { NotBuilt(); }
    void UpdateInformation() { NotBuilt(); }
};
