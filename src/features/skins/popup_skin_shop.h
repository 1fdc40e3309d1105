#pragma once

#include "ui/cards/lists/character_list_sort.h"
#include "ui/popup/popup_base.h"

struct DesignShopData;
class ObjectRig;

/// The outfits on sale, in the tabs that the game's settings name, each shown on its hero.
class PopupSkinShop : public Popup<PopupType::SkinShop> {
public:
    struct CategoryData {
        enum class Type { Promotion = 1, Normal = 2, Shop = 3 };
        int _category = 0;
        Type _type{};
        int _name = 0;
    };
    using ShowFilter = CharacterListSort::ShowFilter;
    static constexpr int _skinCurrency = 75;

    void InitPopup();
    void Message(Button& button) override;
    void UpdateMoneyInfo() override;

    void ChangeTab(int tabIndex);
    void SelectTab(Button& tab);
    void FirstSelectTab();
    static bool CheckOpenTab(int category);
    void UpdateOpenTab();

    /// Draws a row of an outfit; true when the outfit is not owned.
    static bool UpdateSkinShopInfo(Node& row, const DesignShopData& shop);
    void SelectSkinShopItem(Button& button);
    void SelectSkinShop();
    void ShowBuyConfirmPopup();
    void UpdateShopList();
    void SelectShopItem(Button& button);

    /// The hero filter has changed.
    void UpdateFilter();
    bool IsAllShowFilter(ShowFilter filter) const { return _showFilter.Get(filter) == _showTotalFilter.Get(filter); }
    /// True when the hero's outfits are filtered out.
    bool CheckShowFilter(int characterId) const;
    void ClearShowFilter();

    int SelectedShop() const { return _selectShopId; }
    const List<CategoryData>& Tabs() const { return _categoryDataList; }

    /// Which heroes' outfits show, by group, as the hero filter edits them.
    OrderedMap<ShowFilter, int> _showFilter;
    int _curTabIndex = -1;

private:
    void InitTab();
    Node& ShownRoot() const;
    Shared<DesignShopData> SelectedRow() const;
    void ListSkinRows(const CategoryData& tab, Node& root);

    List<CategoryData> _categoryDataList;
    int _selectShopId = 0;
    OrderedMap<int, Node*> _tabObj;
    OrderedMap<CategoryData::Type, Node*> _tabRootObj;
    OrderedMap<int, List<Shared<DesignShopData>>> _categoryShopList;
    OrderedMap<int, Node*> _shopObjList;
    std::string _promotionBanner;
    OrderedMap<ShowFilter, int> _showTotalFilter;
    OrderedMap<ShowFilter, int> _showFilterCount;
    Handle<ObjectRig> _figure;
};

/// Asks before an outfit is bought, with the count of what it is paid with and the time left of its sale.
class PopupSkinShopConfirm : public Popup<PopupType::SkinShopConfirm> {
public:
    void InitPopup(int shopId);
    void Message(Button& button) override;
    void UpdateMoneyInfo() override;
    void UpdateTime();
    void Buy();

private:
    void OnNotEnoughTicket();
    void GotoBuy();

    Shared<DesignShopData> _designShop;
    std::int64_t _haveTicket = 0;
    bool _isTimeShown = true;
};
