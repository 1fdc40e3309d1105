/*
 * Runs a workshop that uses fuel to make one chosen product: the main view, the choice of product,
 * the warning before a change, and the level-up. The main view looks the town record up in the
 * inventory each time it needs it, so it follows whatever was stored last. The choice of product
 * keeps the record it opened with, and its request is sent from its own button or by the warning
 * calling OnSelect. Costs are judged by consume scripts, which are given a row through init before
 * CanPay is asked.
 */
#include "design/core/items/design_item.h"
#include "design/feature/town/design_facility.h"
#include "design/feature/town/design_facility_level.h"
#include "design/feature/town/design_production.h"
#include "design/table_manager.h"
#include "features/town/facility_endpoints.h"
#include "features/town/popup_alchemy_fuel.h"
#include "features/town/popup_facility.h"
#include "features/town/town_kinds.h"
#include "foundation/log.h"
#include "foundation/option.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "model/item.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/town.h"
#include "ui/cards/cards.h"
#include "ui/cards/item_card.h"
#include "ui/costs/check_consume_lists.h"
#include "ui/costs/check_consume_production.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"
#include "ui/util_nodes.h"

// With no word given, the facility id falls back to 8.
REGISTER_POPUP_WITH(PopupAlchemy,
                    [](PopupAlchemy& popup, const auto& words) { popup.InitPopup(ParseInt(words.Get(0, "8"))); });
REGISTER_POPUP_WITH(PopupAlchemySelectItem, [](PopupAlchemySelectItem& popup, const auto& words) {
    popup.InitPopup(ParseInt(words.Get(0, "8")));
});
REGISTER_POPUP(PopupAlchemyWarning);
// Unlike the two above, this popup takes a slot and not a facility id; without a word it is slot
// 1.
REGISTER_POPUP_WITH(PopupAlchemyUpgrade, [](PopupAlchemyUpgrade& popup, const auto& words) {
    popup.InitPopup(static_cast<std::int16_t>(ParseInt(words.Get(0, "1"))));
});

namespace {

using namespace TownKinds;

constexpr int kTextFuelEach = 106708;
constexpr int kTextCycle = 106710;
constexpr int kTextCycleLength = 106752;
constexpr int kTextChooseProductFirst = 53723;
constexpr int kGaugeSeconds = 20;
constexpr float kFirstSelectDelay = 0.2f;

// Here _period holds the id of the production row. At 0 or less no product is set and the result
// is null, as it may also be for an id without a row.
Shared<DesignProductionData> ProductOf(const Town& facility) {
    return facility._period > 0 ? Tables().GetProduction(ToInt32(facility._period)) : nullptr;
}

// The first _supply number of the level's row is the cycle in minutes. A level without a row gives
// 0.
int CycleOf(const Town& facility, int level) {
    const auto row = Tables().GetFacilityLevel(facility._facilityId, level);
    return row ? row->_supply.Get(0) : 0;
}

void SendTicketUpgrade(const Shared<Town>& facility, int ticketId, Button& button) {
    if (facility->_idx == 0) return;
    SendRequest<WWWUpgradeFacility>(
        [&](auto& input) {
            facility->CopyTo(input._data);
            input._useUpgradeTicketId = ticketId;
        },
        &button);
}

}  // namespace

// The workshop.

std::pair<int, int> PopupAlchemy::CycleMinutes(TimeSpan elapsed, int cycle, bool hasFuel) {
    // Without fuel both numbers are 0. With fuel the elapsed minutes stop at the cycle: for a
    // cycle of 10, 4 minutes give 4 of 10 and 25 minutes give 10 of 10.
    if (!hasFuel) return {0, 0};
    return {std::min(cycle, elapsed.Minutes()), cycle};
}

Shared<Town> PopupAlchemy::Record() const { return Inventory::Instance().GetTownFacility(_facilityId); }

void PopupAlchemy::InitPopup(int facilityId) {
    _facilityId = facilityId;
    const auto design = Tables().GetFacility(facilityId);
    Show("Demolish", design && design->_canDemolish);
    UpdateMoneyInfo();
    UpdateInfo();
}

void PopupAlchemy::UpdateMoneyInfo() { SetText("Money/Count", Format("{0:N0}", GameData::Instance().gold)); }

// With no product chosen, the parts about fuel and time are hidden and the work ends there.
// Otherwise exactly one of BeforeSellectFuel, NeedMoreFuel and Effect is shown.
void PopupAlchemy::UpdateInfo() {
    const auto facility = Record();
    const auto product = facility->_idx != 0 ? ProductOf(*facility) : nullptr;
    // The record's product replaces the remembered item. Without one, the remembered item stays.
    if (product) _selectBaseItemID = product->_productionItem;
    FillText("TopInfo/Level/Label", facility->_level);
    const bool isShort = product && facility->_value < product->_productionItemValue;
    if (_selectBaseItemID == 0) {
        Show("BeforeSellectItem");
        for (const char* part : {"AfterSellectItem", "AfterSellectItem/BeforeSellectFuel",
                                 "AfterSellectItem/NeedMoreFuel", "AfterSellectItem/Effect", "BaseInfo/FuelBtn"})
            Hide(part);
        return;
    }
    Hide("BeforeSellectItem");
    Show("AfterSellectItem");
    Show("BaseInfo/FuelBtn");
    // If one item needs 5 fuel, a stock of 0 shows BeforeSellectFuel, 3 shows NeedMoreFuel, and 5
    // or more shows Effect.
    Show("AfterSellectItem/BeforeSellectFuel", facility->_value == 0 && isShort);
    Show("AfterSellectItem/NeedMoreFuel", facility->_value != 0 && isShort);
    Show("AfterSellectItem/Effect", !isShort);
    Node& holder = Find("BaseInfo/ItemPosition");
    // This method runs again on each refresh, so the old card has to go before a new one is added.
    holder.DestroyChildren();
    auto item = DisplayItem(_selectBaseItemID, 1);
    item->_isCondition = true;
    ShowItemCard(holder, item, CardType::Item_AlchemySelectItem);
    SetText("AfterSellectItem/AlchemyInfo/AmountLabel",
            Format(Tables().String(kTextFuelEach), product ? product->_productionItemValue : 1));
    // Has to follow the Show calls, because UpdateTime gives up while the gauge is hidden.
    UpdateTime();
}

void PopupAlchemy::UpdateTime() {
    Node* gauge = TryFind("AfterSellectItem/AlchemyInfo/TimeGuage");
    const auto facility = Record();
    if (!gauge || !gauge->IsActiveInHierarchy() || _selectBaseItemID == 0 || facility->_idx == 0) return;
    SetText("BaseInfo/FuelBtn/FuelLabel", Format("{0:N0}", facility->_value));
    const auto product = ProductOf(*facility);
    if (!product) return;
    // The same measure as isShort in UpdateInfo: fuel for one whole item must be there. With less,
    // the gauge reads 0 of 0.
    const bool hasFuel = facility->_value >= product->_productionItemValue;
    const auto [shown, cycle] =
        CycleMinutes(Util::GetCurrentTime() - facility->_time, CycleOf(*facility, facility->_level), hasFuel);
    SetValue("AfterSellectItem/AlchemyInfo/TimeGuage", GaugeValue(shown, cycle));
    SetText("AfterSellectItem/AlchemyInfo/TimeGuage/Label", Format(Tables().String(kTextCycle), shown, cycle));
}

void PopupAlchemy::OnUpdate() {
    const int seconds = static_cast<int>(Time().sinceStart);
    // A value of -1 lets the first check through at once. After that the gauge is refreshed at
    // most every 20 seconds, which is enough for a display in whole minutes.
    if (_prevWorkCheckSeconds != -1 && seconds - _prevWorkCheckSeconds < kGaugeSeconds) return;
    _prevWorkCheckSeconds = seconds;
    UpdateTime();
}

void PopupAlchemy::Message(Button& btn) {
    const std::string& name = btn.Name();
    if (name == "Close") return Close();
    if (name == "Demolish") return AskDemolish();
    const auto facility = Record();
    if (name == "Upgrade") {
        if (facility->_level >= Tables().GetFacilityMaxLevel(_facilityId)) return ToastTop(Texts::kAsLargeAsCanBe);
        return Popups().Show<PopupAlchemyUpgrade>().InitPopup(facility->_slot);
    }
    if (name == "SellectItemBtn" || name == "ChangeItemBtn")
        return Popups().Show<PopupAlchemySelectItem>().InitPopup(_facilityId);
    if (name == "FuelBtn") {
        if (_selectBaseItemID == 0) return ToastTop(kTextChooseProductFirst);
        // The fuel's rules come from the product's row; without it there is nothing to fill.
        if (facility->_idx != 0 && ProductOf(*facility)) Popups().Show<PopupAlchemyFuel>().InitPopup(_facilityId);
    }
}

// The choice of product.

void PopupAlchemySelectItem::InitPopup(int facilityId) {
    _facilityId = facilityId;
    _townFacility = Inventory::Instance().GetTownFacility(facilityId);
    const auto& facility = _townFacility;
    const auto design = Tables().GetFacility(facilityId);
    Node& grid = Find("ItemList/ScrollView/Grid");
    grid.DestroyChildren();
    _cardList.Clear();
    // Without a design row the loop gets an empty list, and the grid stays empty.
    for (const auto& recipe :
         design ? Tables().GetProductionByType(design->_productionType) : List<Shared<DesignProductionData>>{}) {
        // The holder is named after the recipe's id, and SelectItem reads the id back from that
        // name.
        Node& holder = grid.AddChild(Format("{0}", recipe->_index));
        auto item = DisplayItem(recipe->_productionItem, 1);
        item->_isCondition = true;
        ItemCard& card = ShowItemCard(holder, item, CardType::Item_AlchemySelectItem);
        _cardList.Set(recipe->_index, card);
        // A recipe above the facility's level passes on the level it needs, any other -1. At
        // facility level 2, a recipe of level 4 gives 4 and one of level 1 gives -1.
        card.setFacilityLevel(facility->_level < recipe->_level ? recipe->_level : -1);
        for (Button* button : holder.GetAllInChildren<Button>())
            button->onClick.Set(this, &PopupAlchemySelectItem::SelectItem);
        // The first recipe becomes the default choice, which FirstSelect then presses.
        if (_selectedId == 0) _selectedId = recipe->_index;
    }
    grid.Get<Grid>().Reposition();
    Find<ScrollView>("ItemList/ScrollView").ResetPosition();
    // Needed before FirstSelect runs, since SelectItem hands the chosen recipe to this script.
    _checkConsumeScript = Find<CheckConsumeFacility>("Resource/ConsumeCondition");
    Delay(kFirstSelectDelay, &PopupAlchemySelectItem::FirstSelect);
}

// Goes through SelectItem just as a tap does, so the mark on the card and the cost are set
// together. With an empty list nothing is selected.
void PopupAlchemySelectItem::FirstSelect() {
    const Handle<ItemCard>* card = _cardList.Find(_selectedId);
    if (!card || !*card) return;
    if (Button* button = (*card)->GetNode().TryGetInChildren<Button>()) SelectItem(*button);
}

// The button may lie deep inside a card, so this climbs to the node directly under Grid, whose
// name is the recipe's id. A button outside a Grid ends at a node without a parent and is ignored.
void PopupAlchemySelectItem::SelectItem(Button& btn) {
    Node* holder = &btn.GetNode();
    while (holder && holder->Parent() && holder->Parent()->Name() != "Grid") holder = holder->Parent();
    if (!holder || !holder->Parent()) return;
    const int id = ParseInt(holder->Name());
    // The old mark is cleared before the new one is set, so tapping the chosen card again leaves
    // it marked.
    if (const Handle<ItemCard>* old = _cardList.Find(_selectedId); old && *old) (*old)->Select(false);
    _selectedId = id;
    if (const Handle<ItemCard>* card = _cardList.Find(id); card && *card) (*card)->Select(true);
    if (const auto recipe = Tables().GetProduction(id); recipe && _checkConsumeScript)
        _checkConsumeScript->init(recipe, this);
}

// Called from Message here and from the warning's "Yes". The button is the one that was pressed,
// in either popup, and goes along with the request.
void PopupAlchemySelectItem::OnSelect(Button& btn) {
    if (_selectedId <= 0) return;
    // The record as it was when the list opened, even if an answer has replaced it since.
    const auto facility = _townFacility;
    const int productionId = _selectedId;
    SendRequest<WWWChangeItemAlchemyFacility>(
        [&](auto& input) {
            facility->CopyTo(input._data);
            input._productionId = productionId;
        },
        &btn);
}

void PopupAlchemySelectItem::Message(Button& btn) {
    if (btn.Name() == "Close") return Close();
    if (btn.Name() != "SellectItem") return;
    // The cost is checked before the warning, so the player is not asked to confirm a change they
    // cannot pay for.
    if (!_checkConsumeScript || !_checkConsumeScript->CanPay()) return ToastTop(Texts::kCannotPay);
    // A stored 1 means the warning was turned off. The default 0 shows it, and the request then
    // waits for "Yes".
    if (Option::GetOption(Option::OptionType::AlchemyWarning, 0) == 1) return OnSelect(btn);
    Popups().Show<PopupAlchemyWarning>().InitPopup();
}

// The warning before a change of product.

// The mark starts as the layout has it, ticked: "Yes" alone stops the warning from coming back.
void PopupAlchemyWarning::InitPopup() {}

void PopupAlchemyWarning::Message(Button& btn) {
    const std::string& name = btn.Name();
    if (name == "Check") {
        Node& mark = Find("Check/On");
        mark.SetActive(!mark.IsActive());
        return;
    }
    if (name == "Yes") {
        // The mark is saved only here, so leaving by Close keeps the option as it was, whatever
        // the mark shows.
        Option::SetOption(Option::OptionType::AlchemyWarning, Find("Check/On").IsActive() ? 1 : 0);
        // If the choice of product is no longer open, the option is still saved but no change is
        // sent.
        if (auto* choice = Popups().GetPopupScript<PopupAlchemySelectItem>()) choice->OnSelect(btn);
        return Close();
    }
    if (name == "Close") Close();
}

// The level-up.

Shared<Town> PopupAlchemyUpgrade::Record() const { return Inventory::Instance().GetTownFacility(_slot); }

void PopupAlchemyUpgrade::InitPopup(std::int16_t slot) {
    // Set first, because Record looks the facility up by this slot, where the workshop uses the
    // facility id.
    _slot = slot;
    // Must be found before UpdateInformation, which gives it the row to be paid for.
    _checkConsumeScript = Find<CheckConsumeFacilityUpgrade>("Normal/Resource/CheckConsume");
    UpdateInformation();
    UpdateMoneyInfo();
}

void PopupAlchemyUpgrade::UpdateMoneyInfo() { SetText("Money/Count", Format("{0:N0}", GameData::Instance().gold)); }

// Both parts are hidden first, so a later call can switch from one to the other. At the highest
// level the work ends before a cost is set, as there is no next level to pay for.
void PopupAlchemyUpgrade::UpdateInformation() {
    const auto facility = Record();
    Hide("Normal");
    Hide("MaxLevel");
    if (facility->_level >= Tables().GetFacilityMaxLevel(facility->_facilityId)) {
        Hide("Upgrade");
        Show("MaxLevel");
        Util::SetDisableButton(Find("TicketUpgrade"));
        return;
    }
    Show("Normal");
    const View benefit = Find("Normal/UpgradeBenefit");
    benefit.FillText("Now/BeforeLevel", facility->_level);
    benefit.FillText("After/AfterLevel", facility->_level + 1);
    benefit.SetText("Now/Label", Format(Tables().String(kTextCycleLength), CycleOf(*facility, facility->_level)));
    benefit.SetText("After/Label", Format(Tables().String(kTextCycleLength), CycleOf(*facility, facility->_level + 1)));
    // The cost comes from the row of the level aimed at: at level 3 it is the row of level 4.
    if (const auto next = Tables().GetFacilityLevel(facility->_facilityId, facility->_level + 1);
        next && _checkConsumeScript)
        _checkConsumeScript->init(next, this);
}

// The record is looked up once the player agrees, so the request carries the facility as it is
// then and not as it was when the question opened.
void PopupAlchemyUpgrade::CheckExistFacilityTicket() {
    AskFacilityTicket(*this, [this](int ticketId, Button& yes) {
        _upgradeTicketId = ticketId;
        SendTicketUpgrade(Record(), ticketId, yes);
    });
}

void PopupAlchemyUpgrade::Message(Button& btn) {
    const std::string& name = btn.Name();
    if (name == "Close") return Close();
    if (name == "TicketUpgrade") return CheckExistFacilityTicket();
    if (name != "Upgrade") return;
    if (!_checkConsumeScript || !_checkConsumeScript->CanPay()) return ToastCenter(Texts::kCannotPay);
    const auto facility = Record();
    if (facility->_idx == 0) return;
    // The same request as for a ticket, but with no ticket id set. The cost check above belongs to
    // this path alone; a ticket upgrade does not ask CanPay.
    SendRequest<WWWUpgradeFacility>([&](auto& input) { facility->CopyTo(input._data); }, &btn);
}
