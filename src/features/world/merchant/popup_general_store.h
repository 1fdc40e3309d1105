#pragma once

#include "ui/popup/popup_base.h"

struct DesignGeneralStoreData;

/// The goods of the wandering merchant. Each can be bought once, and an advert restocks them once.
class PopupGeneralStore : public Popup<PopupType::GeneralStore> {
public:
    void InitPopup();
    /// Shows the goods of the held merchant at today's prices.
    void initList();
    void recvEnd();
    void recvLeave() { Close(); }
    void OnAdsRefresh();
    void OnAdsFail() { isAds = false; }
    void UpdateMoneyInfo() override;
    void Message(Button& button) override;

    /// What a goods cell shows as its price: the buff and icon of gold and cash prices, the table price otherwise.
    struct CellPrice {
        int price = 0;
        int buff = 0;
        /// Null where the cell keeps the icon it has.
        const char* icon = nullptr;
    };
    static CellPrice PriceInCell(const DesignGeneralStoreData& goods);
    /// The price that the purse is checked against and that a purchase sends.
    static int PriceToPay(const DesignGeneralStoreData& goods);

private:
    void UpdateShopInfo(View cell, int slot, const DesignGeneralStoreData& goods);
    void SelectItem(int slot);
    bool IsBought(int goodsId) const;
    void updateTime();

    /// The goods on offer, by slot.
    OrderedMap<int, Shared<DesignGeneralStoreData>> _dicGeneralStore;
    bool isAds = false;
};
