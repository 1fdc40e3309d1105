#pragma once

#include "features/shop/shop_rows.h"
#include "state/game_data.h"
#include "ui/popup/popup_base.h"

struct DesignShopData;

/// The main shop: six tabs of rows on sale, the player's currencies and the legal links.
class PopupShop : public Popup<PopupType::Shop> {
public:
    using Tab = ShopTab;

    /// Draws one shop row into a cell. Every list of shop rows draws its cells with it.
    static void UpdateShopInfo(Node& cell, const DesignShopData& shop);
    static void AddNoahCard(Node& cell);
    static void RemoveNoahCard(Node& cell);

    void InitPopup(Tab tab);
    void ChangeTab(Tab tab);
    void UpdateList(bool isInit);
    void UpdateMoneyInfo() override;
    void Message(Button& button) override;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void SelectShop(Button& button);
    void ShowTabs();
    void ShowEventCountdown();
    void RemoveEmptyEventTabs();
    int EventMoneyId() const;

    Tab _curTab = Tab::Max;
    ShopRowList _list;
    /// The hidden row that every list of the shop copies.
    Handle<Node> _shopColItem;
    List<std::string> _links;
    DateTime _lastClock;
};
