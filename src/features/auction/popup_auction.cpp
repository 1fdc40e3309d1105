/*
 * Runs the auction popup as a loop of requests and answers. Presses and the filter popups change
 * the popup's state, RequestUpdateList sends that state, and UpdateList replaces the rows from the
 * answer and selects the first. The buy tab shows sale listings and the sell tab shows purchase
 * requests for the player to fill, so `_tab` decides the prices, the buttons and the kind of lot
 * that Buy looks up. Buying and cancelling look the chosen row up again once confirmed, and the
 * current page is asked for afterwards. Sorting also depends on `_tab`, so the tab is set before
 * the sort.
 */
#include "features/auction/popup_auction.h"

#include "app/scene_director.h"
#include "design/core/items/design_item.h"
#include "design/core/items/design_item_grade.h"
#include "design/core/items/design_item_type.h"
#include "design/table_manager.h"
#include "features/auction/auction_endpoints.h"
#include "features/auction/auction_search.h"
#include "features/auction/popup_auction_filters.h"
#include "features/items/popup_item_info.h"
#include "features/mail/mailbox_endpoints.h"
#include "foundation/option.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "protocol/auction/auction_rules.h"
#include "state/auction_filter.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/common/popup_buy_sell.h"
#include "ui/controls/label_widgets.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupAuction);

namespace {

// Base of the main type names: ShowCategory adds `_mainType` to it, so main type 2 reads text
// 10202.
constexpr int kTextFirstMainType = 10200;
constexpr int kTextEmptySearch = 54104;
constexpr int kTextOwnLot = 54514;
constexpr int kTextTooFewItems = 54458;
constexpr int kTextSearchTooLong = 54515;
constexpr int kTextNotTraded = 53619;
constexpr int kTextNoPage = 53587;
constexpr int kTextCancelAsk = 54510;
constexpr int kTextBought = 54502;
constexpr int kTextFilled = 54457;
constexpr int kTextCancelled = 54511;
constexpr std::size_t kLongestSearch = 14;
/// A ban of the kind that no trade ever lifts.
constexpr int kNeverTraded = 1;
constexpr const char* kAbilities = "Info/ItemDescInfo/Equip/Scrollview/Label";

// MakeRows takes index 0 for the two market tabs and index 1 for the player's own registrations.
constexpr const char* kRowLayouts[] = {"Prefab/Object/Prefab_AuctionItemBuy", "Prefab/Object/Prefab_AuctionItemSell"};

/// An item that shows a registration on a card.
Shared<Item> ItemOf(const GetAuctionPramOutPutData& row) {
    // DisplayItem is given just the id, count and level, so the magic ids have to be copied from
    // the row separately.
    auto item = DisplayItem(row._itemId, row._itemCount, row._enchantLevel);
    item->_magicId = row._magicId;
    item->_magicClientId = row._magicClientId;
    item->_isCondition = true;
    return item;
}

// The buy and sell tabs share one set of sort buttons; the state tab has its own.
std::string SortSet(PopupAuction::eTab tab) {
    return tab == PopupAuction::eTab::state ? "SortSet_Sell" : "SortSet_Buy";
}

}  // namespace

// Restores the saved filters first, because both ShowCategory and the list request at the end read
// them.
void PopupAuction::InitPopup(eTab initTab) {
    _mainType = static_cast<std::uint8_t>(Option::GetOption(Option::OptionType::AuctionMainType, 0));
    _type = Option::GetOption(Option::OptionType::AuctionType, 0);
    _subType = Option::GetOption(Option::OptionType::AuctionSubType, 0);
    // Grades are stored under keys 1 to 8, one above the array index. UpdateGrade writes them with
    // the same shift, so the two must change together.
    for (int k = 0; k < 8; ++k)
        _gradeToggle[k] = Option::GetOptionAuctionGrade(Option::OptionType::AuctionGrade, k + 1, 1) == 1;
    ShowCategory();

    Input& input = Find<Input>("SortSet_Buy/NameInput");
    // This text is also a marker: Search treats the field as unsearched while it still holds
    // exactly this string, so both places must use the same text id.
    input.SetText(Tables().String(kTextEmptySearch));
    Hide("SortSet_Sell/CountLabel");
    Show("NoList_Buy");
    Show("NoSellect");
    Hide("NoList_Sell");
    Hide("Info");
    Hide("Info/TopLabel/SellInfo");
    Hide("Info/TopLabel/AuctionInfo");
    TextLink::Add(LabelAt(kAbilities), &ItemCard::MoveSetItem);
    // UpdateInformation hands this tool tip to each lot card it shows, so it is made before the
    // first list request.
    _itemDropToolTip = &BaseCardToolTip::AddAbove<ItemCardDropToolTip>(GetNode(), 5);

    UpdateMoney();
    UpdateCash();
    // UpdateSort chooses the sort key and its directions by `_tab`, so a tab has to be set before
    // the call.
    _tab = eTab::sell;
    UpdateSort(eSort::price_eachcount, true);
    // Any value other than buy or state opens the sell tab. UpdateTab sends the first list
    // request, so it comes last.
    UpdateTab(initTab == eTab::buy || initTab == eTab::state ? initTab : eTab::sell);
}

// Labels the category button with the narrowest name known: the sub type's if both ids are
// positive and the table has the row, otherwise the main type's, and the text for all kinds when
// neither a main nor a sub type is set.
void PopupAuction::ShowCategory() {
    std::string text = Tables().String(Texts::kAllKinds);
    if (_mainType != 0 || _subType != 0) {
        const auto type = _type > 0 && _subType > 0 ? Tables().GetDesignItemType(_type, _subType) : nullptr;
        text = type ? Tables().String(type->_subLanguageId) : Tables().String(kTextFirstMainType + _mainType);
    }
    SetText("SortSet_Buy/Sort1/Label", text);
}

// With `isSet` the directions go back to their defaults; without it, a press on the current key
// flips that key. It sends nothing, so the caller must request the list. On a fresh sell tab both
// prices run downwards: pressing Price1 flips it upwards, and pressing Price2 then changes the key
// and keeps that key's downward direction.
void PopupAuction::UpdateSort(eSort sort, bool isSet) {
    if (isSet) {
        // Prices start upwards on the buy tab, cheapest first, and downwards on the sell tab, best
        // offer first.
        _sortBuyAscend[ToInt(eSort::price_eachcount)] = _sortBuyAscend[ToInt(eSort::price)] = _tab == eTab::buy;
        _sortBuyAscend[ToInt(eSort::grade)] = true;
        _sortSellAscend.fill(true);
    }
    eSort& key = _tab == eTab::state ? _sortSell : _sortBuy;
    // Compared before `key` is overwritten; after the assignment the two would always be equal and
    // each press would flip the direction.
    if (key == sort && !isSet) Ascending()[ToInt(sort)] = !Ascending()[ToInt(sort)];
    key = sort;
    const std::string set = SortSet(_tab);
    for (const auto& [each, name] :
         {std::pair{eSort::price_eachcount, "Price1"}, {eSort::price, "Price2"}, {eSort::grade, "Grade"}}) {
        Button& button = Find<Button>(set + "/" + name);
        button.SetNormalSprite(each == sort ? "subbt01-yellow" : "subbt01-gray");
        SetSprite(set + "/" + name + "/Arrow", Ascending()[ToInt(each)] ? "tri-up" : "tri");
    }
}

// Switches the visible parts, drops the search and asks for page 1. The sort is left alone, so a
// caller that wants the tab's default order runs UpdateSort first, as SelectTab does.
void PopupAuction::UpdateTab(eTab tab) {
    _tab = tab;
    for (const auto& [each, name] :
         {std::pair{eTab::buy, "TabBuy"}, {eTab::sell, "TabSellList"}, {eTab::state, "TabSell"}}) {
        Show(std::string(name) + "/On", each == tab);
        Show(std::string(name) + "/Off", each != tab);
    }
    Show("Page/Minus5", tab != eTab::state);
    Show("Page/Puls5", tab != eTab::state);
    Show("SortSet_Buy", tab != eTab::state);
    Show("SortSet_Sell", tab == eTab::state);
    ClearSearch();
    RequestUpdateList(1);
}

// The text and the id list are sent together, so they are emptied together; an id list left behind
// would go on narrowing later requests.
void PopupAuction::ClearSearch() {
    _search.clear();
    _searchItemIdList.clear();
}

// Sends the tab, sort, category, grades, search and price filter as they stand now. The lambda
// refers to locals of this call, so it must not be kept and run after the call returns.
void PopupAuction::RequestUpdateList(int requestPage, Button* reqBtn) {
    const std::uint8_t mask = AuctionRules::GradeMask(_gradeToggle);
    // With no grade chosen the market list is shown empty without asking the server. The player's
    // own registrations are still requested.
    if (mask == 0 && _tab != eTab::state) return UpdateList(nullptr);

    const AuctionFilter& filter = *GameData::Instance()._auctionFilter;
    const bool isState = _tab == eTab::state;
    const eSort sort = isState ? _sortSell : _sortBuy;
    // `_curPage` is 0 after an empty list, so a refresh with −1 then asks for page 1.
    const int page = requestPage == -1 ? std::max(_curPage, 1) : requestPage;
    SendRequest<WWWGetAuction>(
        [&](GetAuctionParamInput& input) {
            input._BUY = _tab == eTab::sell;
            input._isBuy = !isState;
            input._sort = static_cast<std::uint8_t>(sort);
            input._isAscend = (isState ? _sortSellAscend : _sortBuyAscend)[ToInt(sort)];
            input._mainType = _mainType;
            input._type = _type;
            input._subType = _subType;
            input._grade = mask;
            input._search = _search == Tables().String(kTextEmptySearch) ? "" : _search;
            input._page = page;
            input._countPerPage = kCountPerPage;
            // A filter that is switched off sends −1 for both of its bounds, whatever numbers it
            // still holds.
            input._priceMin = filter._enablePrice ? filter._minPrice : -1;
            input._priceMax = filter._enablePrice ? filter._maxPrice : -1;
            input._enchantMin = filter._enableUpgrade ? filter._minUpgrade : -1;
            input._enchantMax = filter._enableUpgrade ? filter._maxUpgrade : -1;
            input._magicType = static_cast<std::uint8_t>(filter._enchantFilter);
            input._searchItemIdList = _searchItemIdList;
        },
        reqBtn);
}

void PopupAuction::PrevPageRequestUpdateList(int requestPage) { RequestUpdateList(requestPage); }

// The rows, the details and the confirmation all take their price from here, so they agree. If the
// commission on a request of 1,000 is 50, the sell tab shows 950, while the state tab shows the
// registered 1,000.
std::int64_t PopupAuction::ShownPrice(const GetAuctionPramOutPutData& row) const {
    if (row._type != GetAuctionPramOutPutData::kRequest || _tab == eTab::state) return row._itemPrice;
    return row._itemPrice - AuctionRules::Commission(row._itemPrice, Tables().GameConfigInt("AUCTION_COMMISSION"));
}

// The old rows are destroyed first, and the maps and `_selectedItem` are cleared with them, so
// that UpdateInformation does not try to unmark a row that is gone.
void PopupAuction::UpdateList(const GetAuctionParamOutput* response) {
    Find<Node>("PositionList").DestroyChildren();
    _dicItems.Clear();
    _dicItems_BUY.Clear();
    _selectedItem = nullptr;
    const bool isState = _tab == eTab::state;
    const int limit = Tables().GameConfigInt("AUCTION_RESTRICTSALE");
    if (!response || response->_listData.empty()) {
        Show("NoList_Buy", !isState);
        Show("NoList_Sell", isState);
        UpdateInformation(0, nullptr, 1);
        Show("SortSet_Sell/CountLabel", isState);
        if (isState) FillText("SortSet_Sell/CountLabel", 0, limit);
        // Zero records that there is no page, while the label still reads 1 of 1.
        _curPage = _maxPage = 0;
        FillText("Page/Page_Number", 1, 1);
        return;
    }
    Hide("NoList_Buy");
    Hide("NoList_Sell");
    // Listings and requests are kept in separate maps, so two lots of different kinds with the
    // same index do not displace each other. Each later lookup therefore needs the type as well as
    // the index.
    for (const auto& row : response->_listData)
        (row->_type == GetAuctionPramOutPutData::kRequest ? _dicItems_BUY : _dicItems).Set(row->_idx, row);
    Node* first = MakeRows(response->_listData);
    _sellCount = response->_count;
    Show("SortSet_Sell/CountLabel", isState);
    if (isState) FillText("SortSet_Sell/CountLabel", response->_count, limit);
    _curPage = response->_page;
    _maxPage = response->_maxPage;
    FillText("Page/Page_Number", std::max(_curPage, 1), std::max(_maxPage, 1));
    // The list is not empty here, so there is a first lot to select. The maps are already filled,
    // which UpdateInformation needs for its lookup.
    const auto& head = response->_listData.front();
    UpdateInformation(head->_idx, first, head->_type);
}

Node* PopupAuction::MakeRows(const List<Shared<GetAuctionPramOutPutData>>& rows) {
    Node* first = nullptr;
    Node& list = Find<Node>("PositionList");
    const bool isState = _tab == eTab::state;
    // Read once, so that the days left in all rows are counted from the same moment.
    const double nowMs = Util::gettimeof64bit(Util::GetCurrentTime());
    const int period = Tables().GameConfigInt("AUCTION_SALESPERIOD");
    for (const auto& shared : rows) {
        const GetAuctionPramOutPutData& row = *shared;
        const bool isRequest = row._type == GetAuctionPramOutPutData::kRequest;
        Node& view = Instantiate(kRowLayouts[isState ? 1 : 0], &list);
        // The name carries the row's identity: index 42 with type 1 becomes "42,1", which Message
        // splits again on a press. Changing the format here means changing it there.
        view.SetName(Format("{0},{1}", row._idx, row._type));
        if (!first) first = &view;
        ShowItemCard(view.Find<Node>("Info/PositionCard"), ItemOf(row), CardType::Item_Normal);
        View info(view.Find<Node>("Info"));
        info.FillText("Price", ShownPrice(row));
        if (isState) {
            info.FillText("Label", AuctionRules::DaysLeft(row._registerTimeDouble, period, nowMs));
            info.Show("Label");
            info.Hide("UnitPrice");
            info.Show("Sell", !isRequest);
            info.Show("Buy", isRequest);
            info.SetSprite("Background", isRequest ? "box-blackbase-green-outline" : "box-blackbase-70op");
        } else {
            // The unit price comes from the shown price, so on the sell tab it is already less the
            // commission. When no unit price can be given, 0 is shown.
            info.FillText("UnitPrice", AuctionRules::UnitPrice(ShownPrice(row), row._itemCount).value_or(0));
            info.Show("UnitPrice");
        }
        // Marks a request that the bag cannot fill: with 4 held and 10 asked for, 4 < 10 shows the
        // mark. Buy turns down the same case.
        View(view).Show("Possible",
                        isRequest && !isState && Inventory::Instance().GetItemCount(row._itemId) < row._itemCount);
        // The rows are made after the popup has wired its buttons; the card with them.
        SceneDirector::BuildButtonMessage(view, this, &PopupAuction::Message);
    }
    // The grid is laid out once, after the last row has been added.
    list.Get<Grid>().Reposition();
    return first;
}

// The result is null when the last list answer held no such lot, and callers have to test for
// that.
Shared<GetAuctionPramOutPutData> PopupAuction::Selected(std::uint8_t type) const {
    return (type == GetAuctionPramOutPutData::kRequest ? _dicItems_BUY : _dicItems).Get(_itemIdx);
}

// Index 0 means that nothing is chosen. A null `selectedItem` takes the mark off the row chosen
// before; a lot that is not in the maps shows the empty panel instead of the details.
void PopupAuction::UpdateInformation(std::int64_t itemIdx, Node* selectedItem, std::uint8_t type) {
    _itemIdx = itemIdx;
    if (!selectedItem && _selectedItem) {
        View(*_selectedItem).Hide("Sellect");
        _selectedItem = nullptr;
    }
    // The state tab mixes both kinds of lot, so Cancel uses this type to know which map holds the
    // chosen one.
    _lastSelectedType = type;
    const auto row = itemIdx == 0 ? nullptr : Selected(type);
    if (!row) {
        Show("NoSellect");
        Hide("Info");
        return;
    }
    if (selectedItem) {
        // The old mark is hidden before the new one is shown, so a second press on the same row
        // leaves it marked.
        if (_selectedItem) View(*_selectedItem).Hide("Sellect");
        _selectedItem = selectedItem;
        View(*selectedItem).Show("Sellect");
    }
    Hide("NoSellect");
    const auto item = ItemOf(*row);
    ShowItemCard(Find<Node>("Info/PositionCard"), item, CardType::Item_Normal, _itemDropToolTip.Get());
    ShowLotDetails(item);
    View info(Find<Node>("Info"));
    if (item->getDesignData()) {
        info.SetText("InvenItem/Label",
                     Format(Tables().String(Texts::kHeldInBag), Inventory::Instance().GetItemCount(row->_itemId)));
    }
    info.FillText("Price/Label", ShownPrice(*row));
    // One action fits each tab: buy a listing, sell to a request, or cancel a registration. The
    // state tab hides the price here.
    info.Show("Buy", _tab == eTab::buy);
    info.Show("Sell", _tab == eTab::sell);
    info.Show("Price", _tab != eTab::state);
    info.Show("Cancel", _tab == eTab::state);
    Show("Info");
}

// Both notices are hidden before the design row is checked, so an item without one does not keep
// the notices of the lot shown before it.
void PopupAuction::ShowLotDetails(const Shared<Item>& item) {
    View top(Find<Node>("Info/TopLabel"));
    top.Hide("SellInfo");
    top.Hide("AuctionInfo");
    const auto design = item->getDesignData();
    if (!design) return;
    const auto grade = design->GetDesignItemGrade();
    const auto type = design->GetItemType();
    // The lot's own texts: its card shows the enchantment, and the bag's reasons for a ban are the bag's.
    top.FillText("Name", item->getBaseName());
    top.FillText("Grade/Label", grade ? Tables().String(grade->_name) : "");
    top.FillText("MainType/Label", type ? Tables().String(type->_mainLanguageId) : "");
    top.FillText("SubType/Label", type ? Tables().String(type->_subLanguageId) : "");
    SetText(kAbilities, Tables().GetEquipAbilityLanguage(item, false));
    // The scroll position belongs to the previous lot's text, so it goes back to the start.
    Find<ScrollView>("Info/ItemDescInfo/Equip/Scrollview").ResetPosition();
    top.Show("SellInfo", design->_salePrice == 0);
    top.Show("AuctionInfo", design->_banAuction == kNeverTraded);
}

void PopupAuction::UpdateMoney() { FillText("Money/Count", GameData::Instance()._gold()); }
void PopupAuction::UpdateCash() {
    const GameData& account = GameData::Instance();
    // Widened to 64 bits before the addition, so the sum is not formed in a narrower type.
    FillText("Cash/Count", std::int64_t{account._cash()} + account._eventCash());
}

// Takes the choice of the category popup and saves it for the next opening. The list restarts at
// page 1, as the old page number may not exist under the new filter.
void PopupAuction::UpdateFilter(int mainType, int type, int subType) {
    _mainType = static_cast<std::uint8_t>(mainType);
    _type = type;
    _subType = subType;
    Option::SetOption(Option::OptionType::AuctionMainType, mainType);
    Option::SetOption(Option::OptionType::AuctionType, type);
    Option::SetOption(Option::OptionType::AuctionSubType, subType);
    ShowCategory();
    ClearSearch();
    RequestUpdateList(1);
}

// Saves all eight toggles, the one for all grades at index 0 included, and then restarts the list
// in the same way as UpdateFilter.
void PopupAuction::UpdateGrade(const std::array<bool, 8>& gradeToggle) {
    _gradeToggle = gradeToggle;
    for (int k = 0; k < 8; ++k)
        Option::SetOptionAuctionGrade(Option::OptionType::AuctionGrade, k + 1, gradeToggle[k] ? 1 : 0);
    ClearSearch();
    RequestUpdateList(1);
}

// Buttons are told apart by node name, so renaming a node in the layout breaks its action. The
// paging arrows and the tabs are known by their parent's name, and a press that matches nothing is
// tried as a press on a row.
void PopupAuction::Message(Button& button) {
    const std::string& name = button.Name();
    const Node* parent = button.GetNode().Parent();
    const std::string parentName = parent ? parent->Name() : "";
    if (name == "Close") {
        Close();
        SendRequest<WWWGetStorageCount>();
    } else if (name == "Off") {
        SelectTab(button);
    } else if (name == "Sort1") {
        Popups().Show<PopupAuctionFilter>().InitPopup(_mainType, _type, _subType);
    } else if (name == "Sort2") {
        Popups().Show<PopupAuctionGrade>().InitPopup(_gradeToggle);
    } else if (name == "Sort3") {
        Popups().Show<PopupAuctionEquipFilter>().InitPopup();
    } else if (name == "Search") {
        Search(button);
    } else if (name == "Price1" || name == "Price2" || name == "Grade") {
        // False lets a second press on the same key turn its direction.
        UpdateSort(name == "Price1" ? eSort::price_eachcount : name == "Price2" ? eSort::price : eSort::grade, false);
        RequestUpdateList(1);
    } else if (name == "Buy" || name == "Sell") {
        Buy();
    } else if (name == "ItemSellect") {
        if (_sellCount < Tables().GameConfigInt("AUCTION_RESTRICTSALE"))
            Popups().Show<PopupItemInfo>().InitPopup(true);
        else
            ToastTop(Texts::kLotLimit);
    } else if (name == "Cancel") {
        Cancel();
    } else if (parentName == "Before" || parentName == "Minus5" || parentName == "Next" || parentName == "Puls5") {
        Page(parentName);
    } else {
        // A press on a row or its card: the row is the node right under the list.
        for (Node* node = &button.GetNode(); node && node->Parent(); node = node->Parent()) {
            // Climbs from the pressed button until the parent is the list, since the button may
            // sit several levels inside the row.
            if (node->Parent()->Name() != "PositionList") continue;
            const auto parts = Split(node->Name(), ',');
            if (parts.Count() == 2)
                UpdateInformation(ParseLong(parts[0]), node, static_cast<std::uint8_t>(ParseInt(parts[1])));
            break;
        }
    }
}

// The pressed button is the tab's "Off" half, so its parent's name tells the tab. Names other than
// TabBuy and TabSell lead to the sell tab.
void PopupAuction::SelectTab(Button& button) {
    _selectedItem = nullptr;
    // The market's tabs start with the empty-search text in the field; the player's own tab has no search.
    Input& input = Find<Input>("SortSet_Buy/NameInput");
    input.SetText(Tables().String(kTextEmptySearch));
    const std::string tab = button.GetNode().Parent() ? button.GetNode().Parent()->Name() : "";
    eTab next = eTab::sell;
    if (tab == "TabBuy") next = eTab::buy;
    if (tab == "TabSell") {
        next = eTab::state;
        input.SetText("");
    }
    // Set before UpdateSort, which reads it for the default directions. UpdateTab comes last
    // because its request sends the sort chosen here.
    _tab = next;
    UpdateSort(eSort::price_eachcount, true);
    UpdateTab(next);
}

void PopupAuction::Page(const std::string& step) {
    // A result below 1 means that the step leads to no page; the player is told and the list stays
    // as it is.
    const int target = AuctionRules::PageAfter(step, _curPage, _maxPage, kLastPage);
    if (target < 1) return ToastTop(kTextNoPage);
    RequestUpdateList(target);
}

// Turns the typed text into a list of item ids on this side, so the server is sent ids rather than
// the name.
void PopupAuction::Search(Button& button) {
    _search = Find<Input>("SortSet_Buy/NameInput").Text();
    _searchItemIdList.clear();
    // Length is counted in decoded characters, not bytes: 14 Korean syllables take 42 bytes in
    // UTF-8 and still pass, while a fifteenth is refused.
    if (DecodeUtf8(_search).size() > kLongestSearch) return ToastTop(kTextSearchTooLong);
    // Only the empty-search text asks for the whole market; an emptied field searches every traded name.
    if (!_search.empty() && _search == Tables().String(kTextEmptySearch)) {
        _search.clear();
        return RequestUpdateList(1, &button);
    }
    // A full name of an untraded item gets its own message. A partial or unknown name passes on to
    // the id search.
    if (const auto exact = AuctionSearch::ByExactName(_search); exact && !AuctionSearch::IsTraded(*exact))
        return ToastTop(kTextNotTraded);
    _searchItemIdList = AuctionSearch::IdsByName(_search);
    // An unfiltered request sends an empty text, so this fixed text keeps a search that found no
    // ids distinct from a request for the whole market.
    _search = "0";
    RequestUpdateList(1, &button);
}

// Checks what can be known here and opens the confirmation; the request itself is sent by OnBuy.
// On the sell tab the same button fills a purchase request, which needs items in the bag instead
// of gold.
void PopupAuction::Buy() {
    if (!_selectedItem || _tab == eTab::state) return;
    const bool isFill = _tab == eTab::sell;
    const auto row = Selected(isFill ? GetAuctionPramOutPutData::kRequest : GetAuctionPramOutPutData::kListing);
    if (!row) return;
    if (row->_userId == GameData::Instance()._userId) return ToastCenter(kTextOwnLot);
    if (!isFill && GameData::Instance()._gold() < row->_itemPrice) return ToastCenter(Texts::kNotEnoughGold);
    if (isFill && Inventory::Instance().GetItemCount(row->_itemId) < row->_itemCount)
        return ToastCenter(kTextTooFewItems);
    Popups().Show<PopupBuySell>().InitPopup(
        isFill ? PopupBuySell::eType::auctionBuyBUY : PopupBuySell::eType::auctionBuy, ShownPrice(*row),
        CurrencyId::kGold);
}

void PopupAuction::OnBuy() {
    // A list answer may have replaced the rows while the confirmation was open.
    const bool isFill = _tab == eTab::sell;
    const auto row = Selected(isFill ? GetAuctionPramOutPutData::kRequest : GetAuctionPramOutPutData::kListing);
    const auto design = row ? Tables().GetDesignItem(row->_itemId) : nullptr;
    // Covers both a lot that is no longer listed and an item without a design row, which
    // FillAuctionItemKind needs.
    if (!design) return;
    SendRequest<WWWBuyAuction>([&](BuyAuctionParamInput& input) {
        input._BUY = isFill;
        input._auctionIdx = row->_idx;
        FillAuctionItemKind(input, *design);
    });
}

// The current page is asked for again, so that the list reflects the trade.
void PopupAuction::OnCompleteBuy() {
    MsgBox::Tell(_tab == eTab::sell ? kTextFilled : kTextBought);
    RequestUpdateList(-1);
}

void PopupAuction::Cancel() {
    // The answer comes later, so the row is looked up inside the lambda and not before the
    // question.
    MsgBox::Ask(kTextCancelAsk, WhileAlive([this] {
                    const auto row = Selected(_lastSelectedType);
                    const auto design = row ? Tables().GetDesignItem(row->_itemId) : nullptr;
                    if (!design) return;
                    SendRequest<WWWCancelAuction>([&](CancelAuctionParamInput& input) {
                        input._BUY = row->_type == GetAuctionPramOutPutData::kRequest;
                        input._auctionIdx = row->_idx;
                        FillAuctionItemKind(input, *design);
                    });
                }));
}

void PopupAuction::OnCompleteCancel() {
    MsgBox::Tell(kTextCancelled);
    RequestUpdateList(-1);
}

// Does nothing if the item is not in the bag or has no design row or item type.
void PopupAuction::SellItem(std::int64_t itemIdx, Button* button, bool BUY) {
    const auto item = Inventory::Instance().GetItemData(itemIdx);
    const auto design = item ? item->getDesignData() : nullptr;
    if (!design || !design->GetItemType()) return;
    SendRequest<WWWGetAuctionPrice>(
        [&](GetAuctionPriceParamInput& input) {
            input._itemIdx = itemIdx;
            input._BUY = BUY;
            FillAuctionItemKind(input, *design);
            // The level and magic ids belong to this one item, and FillAuctionItemKind sees just
            // the design row, so they are added here.
            input._enchantLevel = static_cast<std::uint8_t>(item->_enchantLevel);
            input._magicId = item->_magicId;
            input._magicClientId = item->_magicClientId;
        },
        button);
}
