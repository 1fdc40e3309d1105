#pragma once

#include "ui/popup/popup_base.h"

/// The auction house.
class PopupAuction : public Popup<PopupType::Auction> {
public:
    enum class Tab { buy, sell, state };

    void InitPopup(Tab tab) { NotBuilt(); }
    void OnBuy() { NotBuilt(); }
    void UpdateInformation() { NotBuilt(); }
    /// Puts an item of the bag up for sale.
    void SellItem(std::int64_t itemIdx, Button* button, bool isStorage) { NotBuilt(); }
};
