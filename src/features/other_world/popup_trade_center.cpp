/*
 * Sells goods in a city's trade centre, restores its trades for a price, and raises its level.
 * `_selectedId` is the centre of the main popup: pressing a card or a tab changes it, and
 * `UpdateInformation` then derives the chosen good, its cost, the buttons and the slider from it.
 * How many units can be bought is bounded by the trades left, the good's own limit and what the
 * history leaves of it. The cost multiplier is shared state outside the popup, so it is put back
 * to 1 when the popup goes. The town's data has to be in the inventory before either popup opens.
 */
#include "features/other_world/popup_trade_center.h"

#include "design/core/items/design_item.h"
#include "design/feature/town/design_facility.h"
#include "design/feature/town/design_facility_image.h"
#include "design/feature/town/design_facility_level.h"
#include "design/feature/town/design_production.h"
#include "design/feature/town/design_production_category.h"
#include "design/table_manager.h"
#include "features/events/event_buff_manager.h"
#include "features/other_world/other_world_endpoints.h"
#include "features/shop/popup_quick_shop_list.h"
#include "features/town/production_views.h"
#include "foundation/texts.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/other_world.h"
#include "ui/cards/cards.h"
#include "ui/cards/item_card.h"
#include "ui/common/popup_buy_sell.h"
#include "ui/costs/check_consume_lists.h"
#include "ui/costs/check_consume_production.h"
#include "ui/design_icons.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupOtherWorldTradeCenter);
REGISTER_POPUP(PopupOtherWorldTradeCenterUpgrade);

namespace {

constexpr int kTextBuy = 105005;
constexpr int kTextTradesLeft = 105002;
constexpr int kTextRange = 105003;
constexpr int kTextNoneLeftOfIt = 53685;
constexpr int kTextNoTradesLeft = 53689;
constexpr int kTextCountFull = 105010;
constexpr int kTextNextCount = 105202;

// The record itself, not a copy, so each call sees the present count and level. It needs a loaded
// town: there is no fallback for a missing one.
TradeCenterData& Trade() { return *Inventory::Instance().GetOtherTownParam()->_tradeCenterData; }

const DesignProductionCategory& Categories() { return TableManager::Get<DesignProductionCategory>(); }

// An unknown facility gives type 0.
int ProductionTypeOf(int facilityId) {
    const auto facility = Tables().GetFacility(facilityId);
    return facility ? facility->_productionType : 0;
}

// The first supply figure is the number of trades that the centre holds when full at this level.
int Supply(int facilityId, std::int16_t level) {
    const auto row = Tables().GetFacilityLevel(facilityId, level);
    return row && !row->_supply.empty() ? row->_supply.front() : 0;
}

int ResetBuff(int worldId) {
    return EventBuffManager::Instance().GetPlayerBuffValue(EventBuff::type::down_otherworld_trade_center_reset_price,
                                                           {._otherWorldId = worldId});
}

/// The grid cell of a card's button: its name is the good's production id.
int ProductionIdOf(const Button& button) {
    // Climbs from the button until the parent is the node named "Grid", which leaves `holder` at
    // the cell. `initProduction` names each cell after its good's index, so that name is the id.
    const Node* holder = &button.GetNode();
    while (holder && holder->Parent() && holder->Parent()->Name() != "Grid") holder = holder->Parent();
    // A name that is no number gives 0, which `SelectItem` ignores.
    return holder ? TryParseInt(holder->Name()).value_or(0) : 0;
}

}  // namespace

// ---- The rules.

OrderedMap<int, int> PopupOtherWorldTradeCenter::ReadTradeHistory(const TradeCenterData& trade) {
    const auto drop = [](const List<std::string>& parts) {
        return parts.Where([](const std::string& part) { return !Trim(part).empty(); });
    };
    // Blank parts are dropped before pairing, so a comma at the end of a list adds no entry.
    const List<std::string> types = drop(Split(trade._strItemTypeList, ','));
    const List<std::string> counts = drop(Split(trade._strItemCountList, ','));
    OrderedMap<int, int> history;
    // Runs to the shorter list, so an id without a count, or a count without an id, is left out.
    for (int i = 0; i < std::min(types.Count(), counts.Count()); ++i) {
        const auto production = Tables().GetProduction(TryParseInt(Trim(types[i])).value_or(0));
        if (production) history.TryAdd(production->_productionItem, TryParseInt(Trim(counts[i])).value_or(0));
    }
    return history;
}

// The smallest of three bounds. With 8 trades left, a limit of 5 and 2 left in the history the
// result is 2; without a history entry it is 5. It is never below 0.
int PopupOtherWorldTradeCenter::GetLimitCount(const TradeCenterData& trade, const DesignProductionData& good,
                                              const OrderedMap<int, int>& history) {
    int limit = std::min<int>(trade._remainTradeCount, good._limitCount);
    if (const int* left = history.Find(good._productionItem)) limit = std::min(limit, *left);
    return std::max(0, limit);
}

// ---- The trade centre.

void PopupOtherWorldTradeCenter::InitPopup(int cityId, int) {
    _cityId = cityId;
    _facilityId = Trade()._id;
    const auto city = Inventory::Instance().GetCityInfo(cityId);
    _tradeCenterIdx = city ? city->_tradeCenterIdx : Trade()._idx;
    SetText("Infomation/On/MakeItemBtn/Label", Tables().String(kTextBuy));
    if (const auto facility = Tables().GetFacility(_facilityId)) {
        SetText("Title", Tables().String(facility->_name));  // the frame's title label
        SetText("TopInfo/FacilityIcon/Label", Tables().String(facility->_name));
        if (const auto image = Tables().GetFacilityImageDefault(_facilityId)) {
            SetSprite("TopInfo/FacilityIcon", image->_folder + image->_atlas, image->_image);
        }
    }
    _checkConsumeScript = Find<CheckConsumeTradeCenter>("Infomation/On/Resource/ConsumeCondition");
    FillText("TopInfo/Level/Label", Trade()._level);
    UpdateTradeHistoryList();
    SetupCategoryBtnList(0);
    UpdateInformation();
    UpdateMoneyInfo();
}

void PopupOtherWorldTradeCenter::UpdateMoneyInfo() {
    const GameData& account = GameData::Instance();
    SetText("Money/Count", Format("{0:N0}", account._gold()));
    // Widened before the addition, so that the sum is made in 64 bits.
    SetText("Cash/Count", Format("{0:N0}", static_cast<std::int64_t>(account.cash) + account.eventCash));
}

void PopupOtherWorldTradeCenter::UpdateTradeHistoryList() { _dicTradeHistoryList = ReadTradeHistory(Trade()); }

void PopupOtherWorldTradeCenter::SetupCategoryBtnList(int selectedId) {
    const int productionType = ProductionTypeOf(_facilityId);
    auto categories = Categories().GetCategoryList(productionType).Values();
    categories.Sort([](const auto& a, const auto& b) { return a->_order < b->_order; });
    // Only categories on sale at this moment get a tab. `Buy` asks again, as a sale can end while
    // the popup is open.
    categories = categories.Where([](const auto& category) { return category->IsMakeTime(); });
    Node& grid = Find("Filter/Grid");
    ProductionViews::BuildCategoryTabs(grid, _tabTemplate, GetNode(), categories);
    for (Button* button : grid.GetAllInChildren<Button>()) {
        button->onClick.Set(this, &PopupOtherWorldTradeCenter::OnSelectCategory);
    }
    // With no tab to press, the goods list is still rebuilt, which clears the cards and the
    // heading.
    if (categories.empty()) return initProduction();
    // Tabs are found by name, which is the category number; `initProduction` reads the number back
    // from the same name.
    _selectTabCategory = grid.Find(Format("{0}", categories.front()->_category));
    ProductionViews::SetCategoryTab(_selectTabCategory.Get(), true);
    // The parameter is an item, whereas `_selectedId` is a production index, so the good that
    // makes the item is looked up first. A value of 0 asks for no good in particular.
    if (selectedId > 0) {
        for (const auto& good : Tables().GetProductionByType(productionType, categories.front()->_category)) {
            if (good->_productionItem == selectedId) _selectedId = good->_index;
        }
    }
    initProduction();
}

// Builds the cards of the chosen category with each good's full limit as its count;
// `UpdateInformation` afterwards replaces the counts that the history has lowered. It therefore
// has to run before that method.
void PopupOtherWorldTradeCenter::initProduction() {
    const int productionType = ProductionTypeOf(_facilityId);
    const int category = _selectTabCategory ? TryParseInt(_selectTabCategory->Name()).value_or(0) : 0;
    const auto categoryRow = Categories().GetData(category, productionType);
    SetText("ItemList/StaticLabel", categoryRow ? Tables().String(categoryRow->_name) : "");
    // Emptied together with the grid, since its entries belong to the cards destroyed below.
    _cardList.Clear();
    Node& grid = Find("ItemList/ScrollView/Grid");
    grid.DestroyChildren();
    for (const auto& good : Tables().GetProductionByType(productionType, category)) {
        Node& holder = grid.AddChild(Format("{0}", good->_index));
        ItemCard& card =
            ShowItemCard(holder, DisplayItem(good->_productionItem, good->_limitCount), CardType::Item_TradeCenter);
        _cardList.TryAdd(good->_index, card);
        // A good above the centre's level passes the level it needs, and otherwise -1 says that
        // there is no such bar. At level 3, a good of level 5 gives 5 and a good of level 2 gives
        // -1.
        card.setFacilityLevel(Trade()._level < good->_level ? good->_level : -1);
        for (Button* button : holder.GetAllInChildren<Button>()) {
            button->onClick.Set(this, &PopupOtherWorldTradeCenter::SelectItem);
        }
        // 0 means that nothing is chosen, so the first good of the category becomes the choice; a
        // choice made earlier is kept.
        if (_selectedId == 0) _selectedId = good->_index;
    }
    grid.Get<Grid>().Reposition();
    Find<ScrollView>("ItemList/ScrollView").ResetPosition();
}

// Brings the whole popup in line with `_selectedId`, the trade record and the history. It leaves
// the grid's cells as they are, so it is enough after a new choice but not after a change of
// category.
void PopupOtherWorldTradeCenter::UpdateInformation() {
    const TradeCenterData& trade = Trade();
    for (const auto& [id, card] : _cardList) {
        const auto good = Tables().GetProduction(id);
        if (!card || !good) continue;
        // Only goods in the history are redrawn; the others still show the full limit they were
        // built with.
        if (const int* left = _dicTradeHistoryList.Find(good->_productionItem)) {
            card->setCard(DisplayItem(good->_productionItem, *left), CardType::Item_TradeCenter);
        }
        // Worked out again, so that a raised level shows on the cards without building them anew.
        card->setFacilityLevel(trade._level < good->_level ? good->_level : -1);
    }
    SetText("ItemList/Count", Format(Tables().String(kTextTradesLeft), trade._remainTradeCount));
    // Kept as a member because `LimitCount`, `Buy` and the slider work from it. It has to be set
    // before they run.
    _selectProduction = Tables().GetProduction(_selectedId);
    const auto item = _selectProduction ? Tables().GetDesignItem(_selectProduction->_productionItem) : nullptr;
    // No category on sale, or a category with no goods (a sale period can bring either), leaves no good chosen: the
    // steps that read its rows (its item, its price) are skipped, since they would read a row that is not there; the
    // rest runs. "On" stays shown, and Buy answers that nothing is chosen. Departing from those steps, the fields they
    // would fill (name, card, item info, cost) are cleared when no good is chosen, since otherwise "On" would go on
    // showing the good chosen before (another category's name, card and price) once an empty category is pressed.
    Show("Infomation/On", true);
    const View on(Find("Infomation/On"));
    if (item) {
        on.SetText("Name/Label", Tables().String(item->_name));
        ProductionViews::ShowProduct(on, *item, 1, _selectedId);
        on.Hide("Condition");
    } else {
        on.SetText("Name/Label", "");
        on.GetNode().Find("ItemInfo/ItemCard").DestroyChildren();
        for (const char* field : {"ItemInfo/Type", "ItemInfo/Info1", "ItemInfo/Info2", "ItemInfo/Info3"}) {
            on.SetText(field, "");
        }
        on.Hide("ItemInfo/SellInfo");
        on.Hide("ItemInfo/ActionInfo");
        if (_checkConsumeScript) _checkConsumeScript->clear();
    }
    if (_checkConsumeScript && _selectProduction) {
        _checkConsumeScript->init(_selectProduction, this, WorldId(), _isProductEventBuff);
    }
    on.Show("HotTime", _isProductEventBuff);
    if (ResetBuff(WorldId()) > 0) _isResetEventBuff = true;
    Show("Reset/HotTime", _isResetEventBuff);
    // Goes over every card and not just the new one, so the mark of the good chosen before is
    // taken away as well.
    for (const auto& [id, card] : _cardList) {
        if (card) card->Select(id == _selectedId);
    }
    // With no good chosen no level is too small, so Buy is shown: left as the good before set them, the buttons would
    // go on refusing for that good's level, and Buy's answer that nothing is chosen could not be reached.
    const bool isTooSmall = _selectProduction && trade._level < _selectProduction->_level;
    on.Show("MakeItemBtn", !isTooSmall);
    on.Show("NotEnoughLVBtn", isTooSmall);
    if (isTooSmall) on.SetText("NotEnoughLVBtn/Label", Tables().String(kTextBuy));
    FillText("TopInfo/Level/Label", trade._level);
    // Last, since the slider's range needs the chosen good, and setting its count refreshes the
    // cost that was set up above.
    InitSlider();
}

// Worked out at each call and not stored, so the slider, the buttons and the label follow the
// present trade record. With no good chosen it is 0.
int PopupOtherWorldTradeCenter::LimitCount() const {
    return _selectProduction ? GetLimitCount(Trade(), *_selectProduction, _dicTradeHistoryList) : 0;
}

void PopupOtherWorldTradeCenter::InitSlider() {
    _craftCountFormat = Tables().String(Texts::kTimesCount);
    _craftCountSlider = Find<Slider>("Infomation/On/CountSlider/Slider");
    _craftCountSlider->onChange.Set(this, &PopupOtherWorldTradeCenter::OnSliderChange);
    // Set silently, so that the reset does not run `OnSliderChange`.
    _craftCountSlider->SetValueSilently(0);
    const int limit = LimitCount();
    // A new good starts at one unit, or at none when nothing of it can be bought. A count picked
    // for the good before is not carried over.
    ShowCount(limit > 0 ? 1 : 0);
    SetText("Infomation/On/CountSlider/StaticLabel",
            Format(Tables().String(kTextRange), Trade()._remainTradeCount > 0 ? 1 : 0, limit));
}

// The count, its label and the cost change together here; the slider and the buttons both go
// through this method so that they cannot drift apart.
void PopupOtherWorldTradeCenter::ShowCount(int count) {
    _craftCountValue = count;
    SetText("Infomation/On/CountSlider/Label", Format(_craftCountFormat, count));
    CheckConsume::refreshMultipleConsume(count);
}

float PopupOtherWorldTradeCenter::SliderPosition(int count, int limit) {
    // With one unit to choose, the slider stays at its start. With none, the count is 0 and the slider goes to the
    // end, as the formula has it.
    if (limit == 1) return 0;
    // Spreads the counts 1 to `limit` evenly from 0 to 1: with a limit of 5, a count of 1 sits at
    // 0, 3 at 0.5 and 5 at 1. A limit of 1 would divide 0 by 0, which is why it is answered
    // before.
    return static_cast<float>(count - 1) / static_cast<float>(limit - 1);
}

void PopupOtherWorldTradeCenter::OnSliderChange(Slider& slider) {
    const int limit = LimitCount();
    // The fraction is cut off and the result held between 1 and the limit. With a limit of 5, a
    // slider at 0.5 gives 2.5 and so 2; at 0.1 it gives 0, which is raised to 1.
    const int count = std::max(limit > 0 ? 1 : 0, std::min(limit, static_cast<int>(slider.Value() * limit)));
    // Snaps the slider to the place of the whole count, 0.25 for a count of 2 out of 5. Set
    // silently, as it would otherwise call this handler again.
    if (count >= 1) slider.SetValueSilently(SliderPosition(count, limit));
    ShowCount(count);
}

void PopupOtherWorldTradeCenter::SelectItem(Button& button) {
    const int id = ProductionIdOf(button);
    // A press on the good already chosen stops here, so the count set for it is not put back to 1.
    if (id == 0 || id == _selectedId) return;
    if (const Handle<ItemCard>* old = _cardList.Find(_selectedId); old && *old) (*old)->Select(false);
    _selectedId = id;
    UpdateInformation();
}

void PopupOtherWorldTradeCenter::OnSelectCategory(Button& button) {
    ProductionViews::SetCategoryTab(_selectTabCategory.Get(), false);
    // The pressed button sits inside its tab; the tab is the node that carries the category number
    // as its name.
    Node* tab = button.GetNode().Parent();
    if (!tab) return;
    ProductionViews::SetCategoryTab(tab, true);
    _selectTabCategory = *tab;
    // Forgets the good of the former category, so that `initProduction` picks the first one of the
    // new category. Otherwise the old id would stay chosen with no card to show it.
    _selectedId = 0;
    initProduction();
    UpdateInformation();
}

int PopupOtherWorldTradeCenter::WorldId() const {
    const auto city = Inventory::Instance().GetCityInfo(_cityId);
    return city ? city->_worldId : GameData::Instance()._otherWorldID;
}

int PopupOtherWorldTradeCenter::SupplyOfLevel() const { return Supply(_facilityId, Trade()._level); }

// Checks from the narrowest reason to the widest, so the player is told the one that fits: no good
// chosen, none left of it, no trades left, cannot pay, storage full, sale over.
void PopupOtherWorldTradeCenter::Buy(Button& button) {
    if (_selectedId < 1 || !_selectProduction) return ToastCenter("Not Selected !!!");
    // The count on the card is what the history left of this good, so it can be 0 while the centre
    // still has trades for others.
    if (const Handle<ItemCard>* card = _cardList.Find(_selectedId);
        card && *card && (*card)->GetItem() && (*card)->GetItem()->_count == 0) {
        return ToastTop(kTextNoneLeftOfIt);
    }
    if (Trade()._remainTradeCount == 0) return ToastTop(kTextNoTradesLeft);
    // Silent, because for a good above the centre's level `UpdateInformation` shows the
    // "NotEnoughLVBtn" button in place of this one.
    if (Trade()._level < _selectProduction->_level) return;
    // Asked for the whole count, not for one unit.
    if (!_checkConsumeScript || !_checkConsumeScript->CanPay(_craftCountValue)) {
        return (void)MsgBox::Tell(Texts::kCannotPay);
    }
    if (GameData::Instance().isItemFull(0)) return (void)MsgBox::Tell(Texts::kStorageFull);
    const auto category = Categories().GetData(_selectProduction->_category, _selectProduction->_productionType);
    if (!category || !category->IsMakeTime()) return ToastTop(Texts::kRecipeGone);
    SendRequest<WWWBuyTradeCenter>(
        [&](auto& input) {
            input._worldId = WorldId();
            input._productionId = _selectedId;
            input._tradeCenterIdx = _tradeCenterIdx;
            input._tradeCenterId = Trade()._id;
            input._craftCount = _craftCountValue;
            input._isEventBuff = _isProductEventBuff;
        },
        &button);
}

void PopupOtherWorldTradeCenter::OfferReset() {
    // At the full count for this level there is nothing to restore, so no price is asked.
    if (Trade()._remainTradeCount == SupplyOfLevel()) return ToastTop(kTextCountFull);
    std::int64_t price = TryParseLong(Tables().GameConfig("TRADECENTER_RESETPRICE")).value_or(0);
    if (const int buff = ResetBuff(WorldId()); buff > 0) {
        _isResetEventBuff = true;
        // The price is reduced before the question is shown, and `initTradeCallBack` checks
        // against the price that the question holds.
        price = CheckConsumeTradeCenter::Discounted(static_cast<int>(price), buff);
    }
    auto& buySell = Popups().Show<PopupBuySell>();
    buySell.InitPopup(PopupBuySell::eType::Init_TradeCenter, price, CurrencyId::kEventCash);
    // Two lives are guarded: `WhileAlive` covers this popup and the handle covers the question, as
    // either may be gone when the press arrives.
    buySell.OnButton("Ok", WhileAlive([this, popup = Handle<PopupBuySell>(buySell)] {
                         if (popup) initTradeCallBack(popup->Find<Button>("Ok"), *popup);
                     }));
}

void PopupOtherWorldTradeCenter::initTradeCallBack(Button& button, PopupBuySell& buySell) {
    const GameData& account = GameData::Instance();
    if (static_cast<std::int64_t>(account.cash) + account.eventCash < buySell.getPrice()) {
        buySell.Close();
        MsgBox::Ask(Texts::kGemsShort, [] { PopupQuickShopList::QuickShop(CurrencyId::kEventCash); });
        return;
    }
    // Asked once more, since the trades may have been renewed while the question was open; paying
    // would then bring nothing.
    if (Trade()._remainTradeCount == SupplyOfLevel()) {
        buySell.Close();
        return ToastTop(kTextCountFull);
    }
    SendRequest<WWWInitTradeCenter>(
        [&](auto& input) {
            input._tradeCenterIdx = _tradeCenterIdx;
            input._worldId = WorldId();
            input._isEventBuff = _isResetEventBuff;
        },
        &button);
    // Closed after the request, since `button` belongs to the question and is handed to the
    // request.
    buySell.Close();
}

void PopupOtherWorldTradeCenter::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") {
        // The multiplier is kept on the class, not in this popup's cost check. Left at the last
        // count, it would go on multiplying costs shown elsewhere.
        CheckConsume::refreshMultipleConsume(1);
        return Close();
    }
    if (name == "MakeItemBtn") return Buy(button);
    if (name == "Reset") return OfferReset();
    if (name == "Upgrade") {
        if (Trade()._level >= Tables().GetFacilityMaxLevel(_facilityId)) return ToastTop(Texts::kAsLargeAsCanBe);
        return Popups().Show<PopupOtherWorldTradeCenterUpgrade>().InitPopup(_cityId);
    }
    if (name == "Plus" || name == "Minus") {
        const int limit = LimitCount();
        // One step, held to the same range as the slider. With a limit of 5, Plus at 5 gives 6 and
        // so 5 again; Minus at 1 gives 0 and so 1.
        const int count = std::max(limit > 0 ? 1 : 0, std::min(limit, _craftCountValue + (name == "Plus" ? 1 : -1)));
        if (_craftCountSlider) _craftCountSlider->SetValueSilently(SliderPosition(count, limit));
        ShowCount(count);
    }
}

// Covers the ways of closing that do not go through the "Close" button.
void PopupOtherWorldTradeCenter::OnDestroy() { CheckConsume::refreshMultipleConsume(1); }

// ---- The upgrade.

void PopupOtherWorldTradeCenterUpgrade::InitPopup(int cityId) {
    _cityId = cityId;
    _checkConsumeFacilityUpgrade = Find<CheckConsumeFacilityUpgrade>("Normal/Resource/CheckConsume");
    SetText("MaxLevel/Label", Tables().String(Texts::kCampAtTopLevel));
    UpdateInfo();
}

void PopupOtherWorldTradeCenterUpgrade::UpdateMoneyInfo() {
    SetText("Money/Count", Format("{0:N0}", GameData::Instance()._gold()));
}

// Only the next level's row decides whether an upgrade is offered. Without it the popup shows its
// top-level notice and stops before the cost is set up.
void PopupOtherWorldTradeCenterUpgrade::UpdateInfo() {
    UpdateMoneyInfo();
    const TradeCenterData& trade = Trade();
    const auto current = Tables().GetFacilityLevel(trade._id, trade._level);
    const auto next = Tables().GetFacilityLevel(trade._id, static_cast<std::int16_t>(trade._level + 1));
    Show("Normal", next != nullptr);
    Show("Upgrade", next != nullptr);
    Show("MaxLevel", next == nullptr);
    if (!next) return;
    // A missing row for the present level is no obstacle: the level is then taken from the trade
    // record.
    FillText("Normal/UpgradeBenefit/BeforeLevel", current ? current->_level : trade._level);
    FillText("Normal/UpgradeBenefit/AfterLevel", next->_level);
    SetText("Normal/UpgradeBenefit/StaticLabel1",
            Format(Tables().String(kTextNextCount), next->_supply.empty() ? 0 : next->_supply.front()));
    Node& grid = Find("Normal/UpgradeBenefit/ItemPosition");
    grid.DestroyChildren();
    for (const auto& good : Tables().GetProductionByType(ProductionTypeOf(trade._id))) {
        // Shows just the goods that the upgrade opens: going from level 3 to 4 lists the goods of
        // level 4, not those already on sale at 3.
        if (good->_level != next->_level) continue;
        ShowItemCard(grid.AddChild(Format("{0}", good->_index)), DisplayItem(good->_productionItem, good->_limitCount),
                     CardType::Item_TradeCenter);
    }
    grid.Get<Grid>().Reposition();
    if (_checkConsumeFacilityUpgrade) _checkConsumeFacilityUpgrade->init(next, this);
}

void PopupOtherWorldTradeCenterUpgrade::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return Close();
    if (name != "Upgrade") return;
    // Checks the cost that `UpdateInfo` set up for the next level.
    if (!_checkConsumeFacilityUpgrade || !_checkConsumeFacilityUpgrade->CanPay())
        return ToastTop(Texts::kCannotPayThat);
    const auto city = Inventory::Instance().GetCityInfo(_cityId);
    const TradeCenterData& trade = Trade();
    SendRequest<WWWUpgradeTradeCenter>(
        [&](auto& input) {
            input._worldId = city ? city->_worldId : GameData::Instance()._otherWorldID;
            input._cityId = _cityId;
            input._tradeCenterId = trade._id;
            input._tradeCenterIdx = trade._idx;
            // The level before the upgrade, as the record still holds it.
            input._level = trade._level;
        },
        &button);
}
