/*
 * Sells outfits in tabs and confirms a purchase in a second popup. InitPopup prepares the tab
 * roots and filter masks, InitTab builds the tabs from three config lists, and ChangeTab fills the
 * shown root with rows named by shop id. Clicks read that id back: SelectSkinShopItem sets
 * _selectShopId, draws the details and may open PopupSkinShopConfirm, which checks the offer and
 * sends WWWBuyItem. _curTabIndex, _selectShopId and _shopObjList describe the shown tab together,
 * so ChangeTab sets or clears them before it lists anything. Both popups repeat a time check.
 */
#include "features/skins/popup_skin_shop.h"

#include "app/analytics/analytics_integration.h"
#include "app/global.h"
#include "app/scene_director.h"
#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_job.h"
#include "design/core/heroes/design_character_skin.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/core/items/design_item.h"
#include "design/core/shop/design_shop.h"
#include "design/table_manager.h"
#include "features/heroes/hero_stat_rows.h"
#include "features/heroes/popup_character_filter.h"
#include "features/modes/library_manager.h"
#include "features/shop/popup_quick_shop_list.h"
#include "features/shop/popup_shop.h"
#include "features/shop/popup_shop_confirm.h"
#include "features/shop/shop_endpoints.h"
#include "features/skins/skin_looks.h"
#include "features/skins/skin_manager.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "net/content/down_load_texture.h"
#include "net/content/res_manager.h"
#include "platform/widgets/layout.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/object_rig.h"

REGISTER_POPUP(PopupSkinShop);
REGISTER_POPUP(PopupSkinShopConfirm);

namespace {

using Type = PopupSkinShop::CategoryData::Type;

constexpr std::string_view kSkinShopEntry = "Prefab/Object/Prefab_SkinShopItem";
constexpr std::string_view kShopEntry = "Prefab/Object/Prefab_ShopItem";
constexpr std::string_view kTabEntry = "SkinShop/Tab";
constexpr float kTabCheck = 0.5f;
constexpr int kShopFigureRenderQ = 6;
constexpr float kFigureWidth = 220, kFigureHeight = 170;
constexpr int kOpenEndedYear = 2400;
constexpr int kServerOffsetHours = 9;
constexpr int kTextSaleWindow = 68524;
constexpr int kTextShortOfPrice = 68507;
constexpr int kTextNoHero = 68508;

Shared<DesignShopData> ShopRow(int shopId) { return Tables().getDesignShopDictionary().Get(shopId); }

bool IsOwned(const DesignShopData& shop) {
    const auto skin = SkinOfShopRow(shop);
    return skin && SkinManager::Instance().IsBuy(skin->_id);
}

/// A time of the design tables, which run nine hours ahead of UTC, in the zone of the chosen language.
std::string DisplayTime(DateTime serverTime) {
    // With GetUtc() at 1, a table time of 18:00 moves by 1 - 9 = -8 hours and shows as 10:00; at 9
    // it is unchanged.
    return serverTime.AddHours(Global::GetUtc() - kServerOffsetHours).ToString(Util::kDesignDateFormat);
}

/// The price item's icon and count under `path`.
void ShowPrice(View view, std::string_view path, int itemId, std::int64_t count) {
    if (const auto item = Tables().GetDesignItem(itemId))
        ResManager::SetAtlasAuto(view.GetNode().Find<Sprite>(Format("{0}/Icon", path)), *item);
    view.FillText(Format("{0}/Label", path), count);
}

}  // namespace

void PopupSkinShop::InitPopup() {
    UpdateMoneyInfo();
    _tabRootObj.Set(Type::Promotion, &Find("PromotionList"));
    _tabRootObj.Set(Type::Normal, &Find("NormalList"));
    _tabRootObj.Set(Type::Shop, &Find("SkinChangeList"));
    // The masks must be full before FirstSelectTab lists rows, because CheckShowFilter reads them
    // for a Normal tab.
    ClearShowFilter();
    InitTab();
    FirstSelectTab();
}

void PopupSkinShop::UpdateMoneyInfo() {
    const auto item = Tables().GetDesignItem(_skinCurrency);
    if (item) ResManager::SetAtlasAuto(Find<Sprite>("Money/Icon"), *item);
    Label& count = FillText("Money/Label", Inventory::Instance().GetItemCount(_skinCurrency));
    if (item) count.SetColor(item->_textColor);
}

void PopupSkinShop::InitTab() {
    const List<int> categories = ConfigList("SkinShopCategory"), types = ConfigList("SkinShopType"),
                    names = ConfigList("SkinShopTabName");
    // Entry i of the three lists together describes tab i, so lists of unequal length build no tab
    // at all, and FirstSelectTab then has nothing to choose from.
    if (categories.Count() != types.Count() || types.Count() != names.Count()) {
        Log::Error("SkinShop Error gameConfig SkinShopCategory, SkinShopType, SkinShopTabName count different");
        return;
    }
    _promotionBanner = Tables().GameConfig("SkinShopBanner");
    Grid& grid = Find<Grid>("Tabs");
    grid.GetNode().DestroyChildren();
    for (int i = 0; i < categories.Count(); ++i) {
        const CategoryData& tab =
            _categoryDataList.emplace_back(CategoryData{categories[i], static_cast<Type>(types[i]), names[i]});
        Node& button = Instantiate(kTabEntry, &grid.GetNode());
        button.SetName(Format("{0}", i));
        for (const char* face : {"On", "Off"}) {
            View(button).SetText(face, Tables().String(tab._name));
            button.Find<Button>(face).onClick.Set(this, &PopupSkinShop::SelectTab);
        }
        _tabObj.Set(i, &button);
        // Tabs may share a category; its rows are fetched and sorted once.
        if (!_categoryShopList.Contains(tab._category)) {
            List<Shared<DesignShopData>> rows = TableManager::Get<DesignShop>().FindShopCategoryList(tab._category);
            rows.SortBy([](const auto& shop) { return shop->_order; });
            _categoryShopList.Set(tab._category, rows);
        }
        // A closed tab is hidden, not left out, so button indexes and _categoryDataList stay in
        // step.
        button.SetActive(CheckOpenTab(tab._category));
    }
    grid.Reposition();
    Repeat(kTabCheck, kTabCheck, &PopupSkinShop::UpdateOpenTab);
}

// A tab is open as long as one of its category's rows is on sale at this moment; a category with
// no rows is closed.
bool PopupSkinShop::CheckOpenTab(int category) {
    const DateTime now = Util::GetCurrentTime();
    return TableManager::Get<DesignShop>().FindShopCategoryList(category).Any(
        [&](const auto& shop) { return shop->IsActiveTime(now); });
}

// Runs on the timer and only hides tabs. If the tab in view is among them, another is chosen,
// after the loop so that FirstSelectTab sees the final state of all buttons.
void PopupSkinShop::UpdateOpenTab() {
    bool isHidden = false, isShownHidden = false;
    for (const auto& [index, button] : _tabObj) {
        if (!button->IsActive() || CheckOpenTab(_categoryDataList[index]._category)) continue;
        button->SetActive(false);
        isHidden = true;
        isShownHidden |= index == _curTabIndex;
    }
    if (isShownHidden) FirstSelectTab();
    if (isHidden) Find<Grid>("Tabs").Reposition();
}

void PopupSkinShop::FirstSelectTab() {
    for (const auto& [index, button] : _tabObj) {
        if (button->IsActive()) return ChangeTab(index);
    }
    if (!_categoryDataList.empty()) ChangeTab(0);
}

void PopupSkinShop::SelectTab(Button& tab) {
    // The clicked button is the On or Off face; the index is the name of its parent.
    const Node* face = tab.GetNode().Parent();
    if (const auto index = face ? TryParseInt(face->Name()) : std::nullopt) ChangeTab(*index);
}

void PopupSkinShop::ChangeTab(int tabIndex) {
    if (tabIndex < 0 || tabIndex >= _categoryDataList.Count()) return;
    _curTabIndex = tabIndex;
    for (const auto& [index, button] : _tabObj) {
        View(*button).Show("On", index == tabIndex);
        View(*button).Show("Off", index != tabIndex);
    }
    for (const auto& [type, root] : _tabRootObj) root->SetActive(false);
    // Cleared so that the first pick in the new tab is not taken for a second click on the same
    // row, which would open the confirmation.
    _selectShopId = 0;
    _shopObjList.Clear();
    const CategoryData& tab = _categoryDataList[tabIndex];
    Node* root = _tabRootObj.Get(tab._type);
    if (!root) return;
    root->SetActive(true);
    // This type lists ordinary shop cells, whose clicks go to SelectShopItem; it has no
    // preselected row and draws no details.
    if (tab._type == Type::Shop) {
        Grid& grid = root->Find<Grid>("ScrollView/Grid");
        grid.GetNode().DestroyChildren();
        for (const auto& shop : _categoryShopList.Get(tab._category)) {
            Node& cell = Instantiate(kShopEntry, &grid.GetNode());
            cell.SetName(Format("{0}", shop->_id));
            PopupShop::UpdateShopInfo(cell, *shop);
            cell.Get<Button>().onClick.Set(this, &PopupSkinShop::SelectShopItem);
            _shopObjList.Set(shop->_id, &cell);
        }
        grid.Reposition();
        root->Find<ScrollView>("ScrollView").ResetPosition();
        return;
    }
    if (tab._type == Type::Promotion && !_promotionBanner.empty())
        DownLoadTexture::Instance().Add(_promotionBanner, &root->Find<Texture>("Banner"), false);
    ListSkinRows(tab, *root);
}

void PopupSkinShop::ListSkinRows(const CategoryData& tab, Node& root) {
    Grid& grid = root.Find<Grid>("ScrollView/Grid");
    grid.GetNode().DestroyChildren();
    Node* preselected = nullptr;
    Node* first = nullptr;
    for (const auto& shop : _categoryShopList.Get(tab._category)) {
        const auto skin = SkinOfShopRow(*shop);
        if (!skin) continue;
        // Only the Normal tab obeys the hero filter; the Promotion tab lists its skins whatever
        // the masks are.
        if (tab._type == Type::Normal && CheckShowFilter(skin->_characterId)) continue;
        Node& row = Instantiate(kSkinShopEntry, &grid.GetNode());
        row.SetName(Format("{0}", shop->_id));
        const bool isForSale = UpdateSkinShopInfo(row, *shop);
        row.Get<Button>().onClick.Set(this, &PopupSkinShop::SelectSkinShopItem);
        row.Find<Button>("Buy").onClick.Set(this, &PopupSkinShop::SelectSkinShopItem);
        _shopObjList.Set(shop->_id, &row);
        if (!first) first = &row;
        if (!preselected && isForSale) preselected = &row;
    }
    grid.Reposition();
    root.Find<ScrollView>("ScrollView").ResetPosition();
    // Prefers the first row not yet owned: with rows 11 and 12 owned and 13 not, 13 is picked; if
    // all are owned, 11 is. ChangeTab has zeroed _selectShopId, so this pick draws the details
    // without opening the confirmation.
    if (!preselected) preselected = first;
    // With no row listed, the details stay as they were.
    if (preselected) SelectSkinShopItem(preselected->Get<Button>());
}

bool PopupSkinShop::UpdateSkinShopInfo(Node& row, const DesignShopData& shop) {
    const auto skin = SkinOfShopRow(shop);
    if (!skin) return false;
    View view(row);
    ShowSkinEntry(view, *skin);
    ShowPrice(view, "Buy", shop._sellType, shop._price);
    Node& badge = row.Find("Badge");
    for (Node* child : badge.Children()) child->SetActive(false);
    // The label picks the badge in three steps: "Honor3" shows the Honor badge with the name of
    // honor 3, a label equal to a badge node's name shows that node, and other text such as "30"
    // is set into the sale text. An empty label shows no badge.
    const std::string& label = shop._label;
    if (label.starts_with("Honor")) {
        const auto honor = Tables().GetDesignHonor(TryParseInt(label.substr(5)).value_or(0));
        View(badge).Show("Honor");
        View(badge).SetText("Honor/Label", honor ? Tables().String(honor->_name) : "");
    } else if (Node* named = label.empty() ? nullptr : badge.TryFind(label)) {
        named->SetActive(true);
    } else if (!label.empty()) {
        View(badge).Show("Sale");
        View(badge).SetText("Sale/Label", Format(Tables().String(Texts::kSaleOff), label));
    }
    return !SkinManager::Instance().IsBuy(skin->_id);
}

// Row 12 clicked once is selected and drawn; clicked again it opens the confirmation. The Buy
// button inside a row does both at once, so it needs no earlier click. The comparison is made
// before _selectShopId is overwritten.
void PopupSkinShop::SelectSkinShopItem(Button& button) {
    const bool isBuy = button.Name() == "Buy";
    Node* row = isBuy ? button.GetNode().Parent() : &button.GetNode();
    const auto shopId = row ? TryParseInt(row->Name()) : std::nullopt;
    if (!shopId) return;
    const bool isAgain = *shopId == _selectShopId;
    _selectShopId = *shopId;
    if (!isAgain || isBuy) SelectSkinShop();
    if (isAgain || isBuy) ShowBuyConfirmPopup();
}

void PopupSkinShop::SelectSkinShop() {
    // Comes first so that the marks follow the choice even when the skin or hero is missing and
    // the details are left alone.
    UpdateShopList();
    const auto shop = SelectedRow();
    const auto skin = shop ? SkinOfShopRow(*shop) : nullptr;
    const auto hero = skin ? HeroOfSkin(*skin) : nullptr;
    if (!hero) return;
    Node& root = ShownRoot();
    View detail(root.Find("Detail"));
    // The stage belongs to the shown tab's root, so the rig is made anew on each choice and the
    // former one is destroyed first.
    if (_figure) _figure->GetNode().Destroy();
    _figure = ObjectRig::Create(detail.GetNode().Find("Stage"));
    ShowSkinFigure(*_figure, *hero, skin.Get(), detail.GetNode().Find<Sprite>("StageBack"), kShopFigureRenderQ);
    _figure->SetFlipX(true);
    _figure->SetScale(kFigureWidth, kFigureHeight);
    detail.SetText("Title", Tables().String(skin->_skinName));
    if (_categoryDataList[_curTabIndex]._type == Type::Promotion) {
        const bool isOpenEnded = shop->_endTime.Year() >= kOpenEndedYear;
        detail.SetText("TimeLabel", isOpenEnded
                                        ? ""
                                        : Format(Tables().String(kTextSaleWindow), DisplayTime(shop->_startTime),
                                                 DisplayTime(shop->_endTime), Global::GetUtcText()));
    }
    detail.SetText("Stat/Label", skin->GetAbilityLanguage());
    detail.GetNode().Find<ScrollView>("Stat").ResetPosition();
}

void PopupSkinShop::UpdateShopList() {
    if (_curTabIndex < 0) return;
    if (_categoryDataList[_curTabIndex]._type == Type::Shop) {
        for (const auto& [id, cell] : _shopObjList) {
            if (const auto shop = ShopRow(id)) PopupShop::UpdateShopInfo(*cell, *shop);
        }
        return;
    }
    List<Node*> owned;
    for (const auto& [id, row] : _shopObjList) {
        const auto shop = ShopRow(id);
        const bool isOwned = shop && IsOwned(*shop);
        View(*row).Show("SoldOut", isOwned);
        View(*row).Show("Select", id == _selectShopId);
        if (isOwned) owned.Add(row);
    }
    // Each owned row moves to the end in turn, which keeps their order among themselves: A, B, C,
    // D with A and C owned becomes B, C, D, A and then B, D, A, C. Count() - 1 is the last valid
    // index, as the moved row is counted among the children. Doing it again gives the same order.
    for (Node* row : owned) row->SetSiblingIndex(row->Parent()->Children().Count() - 1);
    ShownRoot().Find<Grid>("ScrollView/Grid").Reposition();
}

void PopupSkinShop::ShowBuyConfirmPopup() {
    const auto shop = SelectedRow();
    // A second click on an owned row ends here without a popup.
    if (!shop || IsOwned(*shop)) return;
    Popups().Show<PopupSkinShopConfirm>().InitPopup(shop->_id);
}

void PopupSkinShop::SelectShopItem(Button& button) {
    const auto id = TryParseInt(button.Name());
    const auto shop = id ? ShopRow(*id) : nullptr;
    if (!shop) return;
    if (!shop->_packageItem.empty()) return Popups().Show<PopupShopPackageConfirm>().InitPopup(shop, button.GetNode());
    Popups().Show<PopupShopConfirm>().InitPopup(shop, button.GetNode());
}

void PopupSkinShop::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Filter") return Popups().Show<PopupCharacterFilter>().InitPopup(*this);
    if (name != "Close") return;
    const GameData& account = GameData::Instance();
    const auto honor = Tables().GetDesignHonorByPoint(account.honorPoint);
    Analytics().LogRetention("shopSkin_close", honor ? honor->GetFullName() : "");
    using enum SceneDirector::LoadingType;
    // The first id that is set decides the scene, the fragment event before the library; with
    // neither, it is the world.
    if (account._dimensionFragmentEventID >= 1) return SceneDirector::ChangeScene("DimensionFragment", Normal);
    if (LibraryManager::Instance()._libraryId >= 1) return SceneDirector::ChangeScene("Library", Normal);
    SceneDirector::ChangeScene("World", Normal);
}

void PopupSkinShop::UpdateFilter() {
    const bool isNarrowed = !IsAllShowFilter(ShowFilter::Battle) || !IsAllShowFilter(ShowFilter::JobGrade);
    Button& filter = Find<Button>("NormalList/Filter");
    const char* sprite = isNarrowed ? "subbt01-yellow" : "subbt01-gray";
    filter.SetNormalSprite(sprite);
    filter.SetStateSprites(sprite, sprite);
}

bool PopupSkinShop::CheckShowFilter(int characterId) const {
    const auto hero = Tables().GetDesignCharacter(characterId);
    const auto job = hero ? Tables().GetDesignCharacterJob(hero->_job) : nullptr;
    // A hero or job missing from the tables is not filtered out.
    if (!job) return false;
    // A grade or a fighting style outside the filter's choices has no bit set, and goes as soon as it narrows.
    const auto isCleared = [&](ShowFilter filter, int bit) {
        return !(bit >= 0 && bit < _showFilterCount.Get(filter) && ((_showFilter.Get(filter) >> bit) & 1) != 0);
    };
    // Bit 5 - grade stands for a job grade, so grade 5 is bit 0 and grade 3 is bit 2. With a count
    // of 4 the full mask is 15; clearing bit 2 leaves 11, and (11 >> 2) & 1 is 0, so heroes of
    // grade 3 are filtered out. A group whose mask is full is not tested.
    if (!IsAllShowFilter(ShowFilter::JobGrade) && isCleared(ShowFilter::JobGrade, 5 - job->_jobGrade)) return true;
    // Fighting style is tested for attack jobs only, so narrowing that group leaves other jobs in
    // the list.
    return !IsAllShowFilter(ShowFilter::Battle) &&
           job->_type == static_cast<int>(DesignCharacterJobData::eType::Attack) &&
           isCleared(ShowFilter::Battle, hero->_fightType);
}

void PopupSkinShop::ClearShowFilter() {
    for (const ShowFilter filter : {ShowFilter::Battle, ShowFilter::JobGrade}) {
        const int count = CharacterListSort::ShowFilterCount(filter);
        _showFilterCount.Set(filter, count);
        // One bit per choice, all set: a count of 3 gives (1 << 3) - 1 = 7. IsAllShowFilter
        // compares the current mask with this total.
        _showTotalFilter.Set(filter, (1 << count) - 1);
        _showFilter.Set(filter, (1 << count) - 1);
    }
    UpdateFilter();
}

// Needs a chosen tab: _curTabIndex must not be -1, and the tab's type must have a root.
Node& PopupSkinShop::ShownRoot() const { return *_tabRootObj.Get(_categoryDataList[_curTabIndex]._type); }

Shared<DesignShopData> PopupSkinShop::SelectedRow() const { return _selectShopId ? ShopRow(_selectShopId) : nullptr; }

// The confirmation.

void PopupSkinShopConfirm::InitPopup(int shopId) {
    _designShop = ShopRow(shopId);
    const auto skin = _designShop ? SkinOfShopRow(*_designShop) : nullptr;
    const auto hero = skin ? HeroOfSkin(*skin) : nullptr;
    // Without a skin and its hero there is nothing to offer, so the popup closes before any timer
    // is started.
    if (!hero) return Close();
    PopupSkinShop::UpdateSkinShopInfo(Find("Card"), *_designShop);
    SetText("Desc", Tables().String(skin->_skinName));
    SetText("LongDesc", Tables().String(_designShop->_longDescription));
    // The offer shows the hero's card in the frame of its job grade, on no backdrop of the hero's.
    ShowJobGradeFrame(Find("Info"), *DisplayHero(hero->_index));
    ShowSkinHero(Find("Info"), *hero);
    SetText("Info/Ability/Label", skin->GetAbilityLanguage());
    UpdateMoneyInfo();
    UpdateTime();
    Repeat(kTabCheck, kTabCheck, &PopupSkinShopConfirm::UpdateTime);
}

void PopupSkinShopConfirm::UpdateMoneyInfo() {
    if (!_designShop) return;
    // Message compares the price with this stored count, so it is only as fresh as the last call.
    _haveTicket = Inventory::Instance().GetItemCount(_designShop->_sellType);
    ShowPrice(*this, "Have", _designShop->_sellType, _haveTicket);
}

void PopupSkinShopConfirm::UpdateTime() {
    if (!_designShop || !_isTimeShown) return;
    if (_designShop->_endTime.Year() > kOpenEndedYear) {
        // Ends the work of later timer runs, which return at the first check.
        _isTimeShown = false;
        SetText("TimeLabel", "");
        return;
    }
    const TimeSpan left = _designShop->_endTime - Util::GetCurrentTime();
    // The largest unit that reaches one names the time: 30 hours left has TotalDays 1.25 and uses
    // the text in days, 40 minutes has TotalHours below 1 and uses minutes. Under a minute, or
    // past the end, the last text is used.
    const std::string text =
        left.TotalDays() >= 1      ? Format(Tables().String(Texts::kSaleEndsInDays), ToInt64(left.TotalDays()))
        : left.TotalHours() >= 1   ? Format(Tables().String(Texts::kSaleEndsInHours), ToInt64(left.TotalHours()))
        : left.TotalMinutes() >= 1 ? Format(Tables().String(Texts::kSaleEndsInMinutes), ToInt64(left.TotalMinutes()))
                                   : Tables().String(Texts::kSaleEndsThisMinute);
    SetText("TimeLabel", text);
}

void PopupSkinShopConfirm::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return Close();
    if (name != "Buy" || !_designShop) return;
    const auto skin = SkinOfShopRow(*_designShop);
    // One chain, so one message at most: short of the price, then hero missing, then sale over.
    // Holding exactly the price is enough.
    if (_haveTicket < _designShop->_price) {
        MsgBox::Ask(kTextShortOfPrice, WhileAlive([this] { OnNotEnoughTicket(); }));
    } else if (skin && !Inventory::Instance().GetCharacterDataWithDesignId(skin->_characterId)) {
        // Only asked about: the outfit can be bought before the hero.
        MsgBox::Ask(kTextNoHero, WhileAlive([this] { GotoBuy(); }));
    } else if (!_designShop->IsActiveTime(Util::GetCurrentTime())) {
        MsgBox::Tell(Texts::kSaleEnded);
    } else {
        Buy();
    }
}

void PopupSkinShopConfirm::OnNotEnoughTicket() { PopupQuickShopList::QuickShop(_designShop->_sellType); }

void PopupSkinShopConfirm::GotoBuy() { Buy(); }

// _designShop must be set, which Message checks before it can lead here. Each call orders one
// piece.
void PopupSkinShopConfirm::Buy() {
    SendRequest<WWWBuyItem>([&](auto& input) {
        input._shopId = _designShop->_id;
        input._buyCount = 1;
    });
}
