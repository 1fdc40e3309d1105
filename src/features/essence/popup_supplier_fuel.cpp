#include "features/essence/popup_supplier_fuel.h"
#include "features/essence/essence_views.h"

#include "design/feature/essence/design_essence_production.h"
#include "features/essence/essence_endpoints.h"
#include "features/items/popup_item_divide.h"
#include "features/town/popup_alchemy_fuel.h"
#include "foundation/texts.h"
#include "model/check_delete_object.h"
#include "state/inventory.h"
#include "state/records/essence.h"
#include "state/records/world.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP_WITH(PopupSupplierFuel,
                    [](PopupSupplierFuel& popup, const auto& words) { popup.InitPopup(EssenceOnArea(words)); });

std::int64_t PopupSupplierFuel::PickerMaximum(std::int64_t count, std::int64_t unit, std::int64_t room,
                                              bool isDropped) {
    if (unit <= 0 || unit * count <= room) return count;
    const std::int64_t whole = room / unit;
    if (isDropped) return whole + 1;
    return room - whole * unit > 0 ? whole + 1 : whole;
}

std::int64_t PopupSupplierFuel::Remaining() const { return _essence->_maxEssence - _essence->_essence; }

std::int64_t PopupSupplierFuel::Loaded() const { return _essence->_owner._manager._setMaterial; }

bool PopupSupplierFuel::isOverFuel(std::int64_t added) const {
    return added + Loaded() + _picker.Total() >= Remaining();
}

void PopupSupplierFuel::InitPopup(Shared<Essence> essence) {
    _essence = std::move(essence);
    _designEssence = _essence ? _essence->GetDesignEssenceProduction() : nullptr;
    if (!_designEssence) return CloseNow();
    _fuelPenalty = _designEssence->_fuelPenalty;
    ItemPicker::Rules rules;
    rules.slots = kSlots;
    rules.textWorthless = Texts::kNoFuelValue;
    rules.isDropToolTip = true;
    rules.valueOf = [this](const Item& item) { return item.GetFuelValue(_fuelPenalty); };
    rules.isFull = [this](std::int64_t added) { return isOverFuel(added); };
    rules.dividerMaximum = [this](const Item& stack, std::int64_t unit, bool isDropped) {
        return PickerMaximum(stack._count, unit, Remaining() - Loaded() - _picker.Total(), isDropped);
    };
    rules.prepareDivider = [this](PopupItemDivide& divide) {
        divide._supplierOldLabelShow = _designEssence->_maxShare == 1;
    };
    _picker.Build(*this, std::move(rules), "Info/ItemList/Grid");
}

void PopupSupplierFuel::ReloadList() { _picker.ReloadList(); }

void PopupSupplierFuel::initList() { _picker.Restart(); }

void PopupSupplierFuel::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "No" || name == "Close" || name == "Back") return Close();
    if (name == "Fuel") {
        _fuelBtn = &button;
        const List<Shared<Item>> owned =
            _picker.Slots().Filled().Where([](const auto& item) { return item->_idx >= 1; });
        CheckDeleteObject::Check(owned, nullptr, WhileAlive([this](bool yes) { OnSellConfirm(yes); }));
    }
}

void PopupSupplierFuel::OnSellConfirm(bool result) {
    if (!result) return;
    _listSell = _picker.Slots().Filled().Where([](const auto& item) { return item->_idx >= 1 && item->_count >= 1; });
    if (_listSell.empty()) return;
    const std::int64_t remaining = Remaining();
    const std::int64_t after = Loaded() + _picker.Total();
    if (remaining < after) return Popups().Show<PopupSupplierFuelConfirm>().InitPopup(remaining, after);
    OnSellItem();
}

void PopupSupplierFuel::OnSellItem() {
    if (_isSending || _listSell.empty()) return;
    const auto area = Inventory::Instance().GetWorldByEssenceIdx(_essence->_idx);
    if (!area) return TellEssenceGone({PopupType::Supplier, PopupType::SupplierOld, PopupType::SupplierFuel});
    // The button stays free. The busy sign takes every tap while the request is out, but any answer of a request that
    // shows the sign takes it down, whichever request put it up. The notices are such a request: the calendar's answer
    // fetches them, at most every 20 seconds, past the queue, so that their answer can come while this request still
    // waits behind the calendar's or is on its way. A second "Fuel" tap then, 400 ms or more after the first, passes
    // the request layer's throttle and sends the same `_listSell` again, and a stack picked in part would be burned
    // twice (items lost). The guard alone keeps that second send back; this request's answer lifts it.
    _isSending = true;
    auto& www = WebConnector::Instance().Add<WWWAddEssenceFuel>();
    www._inputParam._worldIdx = area->_idx;
    www._inputParam._worldId = area->_worldId;
    www._inputParam._essenceId = _essence->_essenceId;
    www._inputParam._listData = _listSell;
    www._callBack = WhileAlive([this](WWWData&) { _isSending = false; });
    www.Req();
}
