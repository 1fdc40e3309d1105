#pragma once

#include "protocol/auction/auction_records.h"
#include "ui/popup/popup_base.h"

class ItemCardDropToolTip;

/// The auction house: the market's sale listings and purchase requests, and the player's own registrations.
class PopupAuction : public Popup<PopupType::Auction> {
public:
    NESTED_ENUM(eTab, int, none, buy, sell, state, max);
    NESTED_ENUM(eSort, int, none, price_eachcount, price, grade, max);
    static constexpr int kCountPerPage = 8;
    static constexpr int kLastPage = 2000;

    void InitPopup(eTab initTab = eTab::sell);
    void Message(Button& button) override;
    void UpdateMoneyInfo() override {
        UpdateMoney();
        UpdateCash();
    }

    void UpdateTab(eTab tab);
    void UpdateSort(eSort sort, bool isSet);
    /// `requestPage` −1 is the current page.
    void RequestUpdateList(int requestPage, Button* reqBtn = nullptr);
    void PrevPageRequestUpdateList(int requestPage);
    /// Rebuilds the rows from a list answer; without one, shows the empty list.
    void UpdateList(const GetAuctionParamOutput* response);
    void UpdateInformation(std::int64_t itemIdx, Node* selectedItem, std::uint8_t type);
    /// After the holdings changed, or when the player left for where an item comes from: nothing is chosen.
    void ClearSelection() { UpdateInformation(0, nullptr, 1); }
    void UpdateMoney();
    void UpdateCash();

    void UpdateFilter(int mainType, int type, int subType);
    void UpdateGrade(const std::array<bool, 8>& gradeToggle);
    void UpdateEquipFilter() { RequestUpdateList(1); }

    /// Asks the market price of an owned item, to register it.
    void SellItem(std::int64_t itemIdx, Button* button, bool BUY);
    void OnBuy();
    void OnCompleteBuy();
    void OnFailBuy() { RequestUpdateList(-1); }
    void OnCompleteCancel();
    void OnFailCancel() { RequestUpdateList(-1); }

    /// The price that a row shows: a purchase request's less the commission, outside the state tab.
    std::int64_t ShownPrice(const GetAuctionPramOutPutData& row) const;
    eTab Tab() const { return _tab; }
    /// The key that the shown tab's list is sorted by, and whether a key runs upwards there.
    eSort SortKey() const { return _tab == eTab::state ? _sortSell : _sortBuy; }
    bool IsAscending(eSort sort) const { return (_tab == eTab::state ? _sortSellAscend : _sortBuyAscend)[ToInt(sort)]; }
    const std::array<bool, 8>& GradeToggle() const { return _gradeToggle; }

private:
    /// Makes a row object for each row of an answer, and gives the first of them.
    Node* MakeRows(const List<Shared<GetAuctionPramOutPutData>>& rows);
    /// The names, kinds, notes and abilities of the chosen lot's item.
    void ShowLotDetails(const Shared<Item>& item);
    void SelectTab(Button& button);
    void Page(const std::string& step);
    void Search(Button& button);
    void Buy();
    void Cancel();
    Shared<GetAuctionPramOutPutData> Selected(std::uint8_t type) const;
    std::array<bool, 4>& Ascending() { return _tab == eTab::state ? _sortSellAscend : _sortBuyAscend; }
    void ShowCategory();
    void ClearSearch();

    eTab _tab = eTab::none;
    eSort _sortBuy = eSort::none;
    std::array<bool, 4> _sortBuyAscend{};
    eSort _sortSell = eSort::none;
    std::array<bool, 4> _sortSellAscend{};
    int _sellCount = 0;
    OrderedMap<std::int64_t, Shared<GetAuctionPramOutPutData>> _dicItems;
    OrderedMap<std::int64_t, Shared<GetAuctionPramOutPutData>> _dicItems_BUY;
    Handle<Node> _selectedItem;
    int _curPage = 1;
    int _maxPage = 1;
    std::string _search;
    List<int> _searchItemIdList;
    std::uint8_t _mainType = 0;
    int _type = 0;
    int _subType = 0;
    std::array<bool, 8> _gradeToggle{};
    std::int64_t _itemIdx = 0;
    Handle<ItemCardDropToolTip> _itemDropToolTip;
    std::uint8_t _lastSelectedType = 1;
};
