#pragma once

#include "ui/popup/popup_base.h"

class Label;
class ScrollView;
struct DesignShopData;

/// The shop of the multi world, where its two currencies are spent; a tab for each shop category on sale.
class PopupMultiWorldShop : public Popup<PopupType::MultiWorldShop> {
public:
    struct CategoryData {
        int _category = 0;
        int _name = 0;
    };

    void InitPopup();
    void UpdateMoneyInfo() override;
    /// Draws the shown tab's rows again, after a purchase.
    void UpdateShopList();
    void Message(Button& button) override;

    int CurrentTab() const { return _curTabIndex; }

private:
    void InitTab();
    void FirstSelectTab();
    bool CheckOpenTab(int category) const;
    void ChangeTab(int index);
    void UpdateOpenTab();
    void SelectTab(Button& button);
    void SelectShopItem(Button& button);
    /// Rows that cannot be bought go to the end, keeping their order.
    void SinkProhibited();

    int _moneyType1 = 0;
    int _moneyType2 = 0;
    List<CategoryData> _categoryDataList;
    int _curTabIndex = -1;
    Handle<Node> _tabGrid;
    OrderedMap<int, Handle<Node>> _tabObj;
    Handle<ScrollView> _scrollView;
    Handle<Node> _grid;
    OrderedMap<int, List<Shared<DesignShopData>>> _categoryShopList;
    List<std::pair<Shared<DesignShopData>, Handle<Node>>> _shopObjList;
    Handle<Label> _currencyLabel1;
    Handle<Label> _currencyLabel2;
};
