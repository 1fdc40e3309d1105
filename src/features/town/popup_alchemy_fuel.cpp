/*
 * Lets the player burn bag items as fuel for one facility, sent in a single request. InitPopup
 * reads the facility record and its recipe, then gives the picker rules that call back into this
 * popup for an item's worth, the full check and the piece limit. The "Fuel" button leads through a
 * deletion check to OnSellConfirm, which stores the filled slots; OnSellItem sends that stored
 * list, either at once or after the confirmation popup.
 */
#include "features/town/popup_alchemy_fuel.h"

#include "design/feature/town/design_production.h"
#include "design/table_manager.h"
#include "features/essence/popup_supplier_fuel.h"
#include "features/town/facility_endpoints.h"
#include "foundation/texts.h"
#include "model/check_delete_object.h"
#include "state/inventory.h"
#include "state/records/town.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP_WITH(PopupAlchemyFuel,
                    [](PopupAlchemyFuel& popup, const auto& words) { popup.InitPopup(ParseInt(words.Get(0, "8"))); });
REGISTER_POPUP_WITH(PopupSupplierFuelConfirm, [](PopupSupplierFuelConfirm& popup, const auto& words) {
    popup.InitPopup(ParseLong(words.Get(0, "0")), ParseLong(words.Get(1, "0")));
});

// Rounds up, so the last piece may overshoot: with 25 left and pieces worth 10, (25 + 9) / 10
// offers 3, while a stack of 2 is offered whole. The test on value also keeps the division from a
// zero.
std::int64_t PopupAlchemyFuel::PickerMaximum(std::int64_t count, std::int64_t value, std::int64_t remaining) {
    if (value <= 0 || remaining >= value * count) return count;
    return (remaining + value - 1) / value;
}

// What already lies in the slots counts as spent, so the room shrinks with the picks before
// anything is sent.
std::int64_t PopupAlchemyFuel::Remaining() const {
    const std::int64_t limit = _designProduction ? _designProduction->_limitCount : 0;
    return limit - _townFacility->_value - _picker.Total();
}

void PopupAlchemyFuel::InitPopup(int facilityId) {
    _facilityId = facilityId;
    _townFacility = Inventory::Instance().GetTownFacility(facilityId);
    // For this facility `_period` is the recipe's row id; at zero or less there is no recipe, and
    // the popup closes before the picker is built.
    _designProduction = _townFacility->_period > 0 ? Tables().GetProduction(ToInt32(_townFacility->_period)) : nullptr;
    if (!_designProduction) return CloseNow();
    _fuelPenalty = _designProduction->_fuelPenalty;
    ItemPicker::Rules rules;
    rules.textWorthless = Texts::kNoFuelValue;
    rules.isDropToolTip = true;
    rules.isCopyAboveToolTip = true;
    rules.valueOf = [this](const Item& item) { return item.GetFuelValue(_fuelPenalty); };
    rules.isFull = [this](std::int64_t added) { return isOverFuel(added); };
    rules.dividerMaximum = [this](const Item& stack, std::int64_t value, bool) {
        return PickerMaximum(stack._count, value, Remaining());
    };
    _picker.Build(*this, std::move(rules), "Info/ItemList/ScrollView/Grid");
}

void PopupAlchemyFuel::initList() { _picker.Restart(); }

void PopupAlchemyFuel::Message(Button& btn) {
    const std::string& name = btn.Name();
    if (name == "Close" || name == "Back") return Close();
    if (name == "Fuel")
        CheckDeleteObject::Check(_picker.Slots().Filled(), nullptr,
                                 WhileAlive([this](bool yes) { OnSellConfirm(yes); }));
}

void PopupAlchemyFuel::OnSellConfirm(bool result) {
    if (!result) return;
    // Kept in a member because the confirmation popup calls OnSellItem later, without arguments.
    _listSell = _picker.Slots().Filled().Where([](const auto& item) { return item->_count >= 1; });
    if (_listSell.empty()) return;
    const std::int64_t limit = _designProduction ? _designProduction->_limitCount : 0;
    const std::int64_t remaining = limit - _townFacility->_value;
    const std::int64_t fuel = _picker.Total();
    // An exact fit needs no question: with 100 left, 100 is sent at once and 101 asks first.
    if (remaining - fuel < 0) return Popups().Show<PopupSupplierFuelConfirm>().InitPopup(remaining, fuel);
    OnSellItem();
}

void PopupAlchemyFuel::OnSellItem() {
    const auto facility = _townFacility;
    const List<Shared<Item>> items = _listSell;
    SendRequest<WWWAddFuelAlchemyFacility>([&](auto& input) {
        facility->CopyTo(input._data);
        input._itemList = items;
    });
}

void PopupSupplierFuelConfirm::InitPopup(std::int64_t remaining, std::int64_t fuel) {
    SetText("Essence/Count", Format("{0:N0}", remaining));
    SetText("Fuel/Count", Format("{0:N0}", fuel));
}

void PopupSupplierFuelConfirm::Message(Button& btn) {
    if (btn.Name() == "Ok") {
        // Two fuel popups share this confirmation, so the answer is offered to both.
        Popups().IfOpen(&PopupSupplierFuel::OnSellItem);
        Popups().IfOpen(&PopupAlchemyFuel::OnSellItem);
        return Close();
    }
    if (btn.Name() == "No" || btn.Name() == "Close") Close();
}
