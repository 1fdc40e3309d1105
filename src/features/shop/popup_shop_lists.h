#pragma once

#include "features/shop/shop_rows.h"
#include "ui/popup/popup_base.h"

struct DesignShopEventListData;

/// A tab of the guild-hall shop: a shop category and the currency that it is paid in.
class ShopAgitCategory : public Component {
public:
    int _categoryId = 0;
    int _moneyId = 0;
};

/// The guild-hall shop: a tab for each guild category of the game configuration, each with its own currency.
class PopupShopAgit : public Popup<PopupType::ShopAgit> {
public:
    void InitPopup();
    void UpdateList(bool isInit);
    void UpdateMoneyInfo() override;
    void Message(Button& button) override;

private:
    void OnUpdate() override;
    void AddShopAgitCategory(Grid& grid);
    void ChangeTab(Button& button);
    void UpdateTabArrow();

    ShopRowList _list;
    Handle<ShopAgitCategory> _currentTab;
    List<std::string> _links;
};

/// The special shop: up to two event tabs, each with its currency and the time left of its sale.
class PopupShopSpecial : public Popup<PopupType::ShopSpecial> {
public:
    NESTED_ENUM(Tab, int, Tab1, Tab2, Max);

    void InitPopup(Tab tab);
    void ChangeTab(Tab tab);
    void UpdateList(bool isInit);
    void UpdateMoneyInfo() override;
    void UpdateTime();
    void Message(Button& button) override;

private:
    void OnUpdate() override;
    ScrollView* ListOf(Tab tab);

    Tab _curTab = Tab::Tab1;
    ShopRowList _list;
    OrderedMap<Tab, Shared<DesignShopEventListData>> _shopEventList;
    DateTime _eventEndTime;
    float _time = 0;
    List<std::string> _links;
};
