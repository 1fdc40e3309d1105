#include "features/essence/popup_supplier_fuel.h"
#include "features/essence/essence_views.h"

#include "design/core/items/design_item.h"
#include "design/core/items/design_item_grade.h"
#include "design/feature/essence/design_essence_production.h"
#include "design/table_manager.h"
#include "features/essence/essence_endpoints.h"
#include "features/items/popup_item_divide.h"
#include "features/town/popup_alchemy_fuel.h"
#include "foundation/texts.h"
#include "model/check_delete_object.h"
#include "state/inventory.h"
#include "state/records/essence.h"
#include "state/records/world.h"
#include "ui/cards/cards.h"
#include "ui/cards/item_sell_drag.h"
#include "ui/cards/lists/item_list.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP_WITH(PopupSupplierFuel,
                    [](PopupSupplierFuel& popup, const auto& words) { popup.InitPopup(EssenceOnArea(words)); });

std::int64_t PopupSupplierFuel::UnitValue(std::int64_t materialExchange, double fuelPenalty) {
    if (fuelPenalty == 0) return 0;
    return static_cast<std::int64_t>(static_cast<double>(materialExchange) / fuelPenalty);
}

std::int64_t PopupSupplierFuel::PickerMaximum(std::int64_t count, std::int64_t unit, std::int64_t room,
                                              bool isDropped) {
    if (unit <= 0 || unit * count <= room) return count;
    const std::int64_t whole = room / unit;
    if (isDropped) return whole + 1;
    return room - whole * unit > 0 ? whole + 1 : whole;
}

std::int64_t PopupSupplierFuel::UnitOf(const Item& item) const {
    const auto& design = item.getDesignData();
    const auto grade = design ? Tables().GetDesignItemGrade(design->_grade) : nullptr;
    return grade ? UnitValue(grade->_materialExchange, _fuelPenalty) : 0;
}

std::int64_t PopupSupplierFuel::Remaining() const { return _essence->_maxEssence - _essence->_essence; }

std::int64_t PopupSupplierFuel::Loaded() const { return _essence->_owner._manager._setMaterial; }

bool PopupSupplierFuel::isOverFuel(std::int64_t added) const { return added + Loaded() + _getFuel >= Remaining(); }

void PopupSupplierFuel::InitPopup(Shared<Essence> essence) {
    _essence = std::move(essence);
    _designEssence = _essence ? _essence->GetDesignEssenceProduction() : nullptr;
    if (!_designEssence) return CloseNow();
    _fuelPenalty = _designEssence->_fuelPenalty;
    auto& trigger = Find("Info/PositionTrigger").GetOrAdd<ItemSellTrigger>();
    trigger._delegate = WhileAlive([this](Shared<Item> item) { SelectItem(item, true); });
    _listScript = AddObjectList<ItemList>(Find("PositionList"));
    _listScript->GetNode().SetName("ItemList");
    _listScript->_isCloneInventory = true;
    _listScript->_toolTipScript = GetNode().GetOrAdd<ItemCardToolTip>();
    _listScript->init(CardType::Item_Sell_SelectItem, 7, 1,
                      [this](Button*, const Shared<BaseObject>& data) { SelectItem(data.As<Item>(), false); });
    _sellList.Build(
        Find<Grid>("Info/ItemList/Grid"), Find("Info/ItemList/Slot"), *_listScript, *this,
        [this](Button& button) { onReleaseSell(button); }, kSlots);
    UpdateSelectedItem();
}

void PopupSupplierFuel::SelectItem(const Shared<Item>& item, bool isDropped) {
    if (!item || !item->getDesignData()) return;
    if (!isDropped && !_listScript->GetSelectedDictionary().Contains(item->_idx)) return;
    _listScript->releaseSeletedCard();
    if (item->getDesignData()->_salePrice == 0) return void(MsgBox::Tell(Texts::kNoFuelValue));
    const std::int64_t unit = UnitOf(*item);
    if (!isDropped && _isMaxCount) return ToastTop(Texts::kSlotsFull);
    if (item->_count < 1) return;
    if (item->_count == 1) {
        if (isOverFuel(0)) return ToastTop(Texts::kFuelFull);
        return addSelectedItem(item->Copy());
    }
    if (_dividePopup) return;
    if (isOverFuel(0)) return ToastTop(Texts::kFuelFull);
    if (isOverFuel(unit)) {
        auto one = item->Copy();
        one->_count = 1;
        return addSelectedItem(one);
    }
    auto& divide = Popups().Show<PopupItemDivide>();
    _dividePopup = divide;
    divide._supplierOldLabelShow = _designEssence->_maxShare == 1;
    const std::int64_t room = Remaining() - Loaded() - _getFuel;
    divide.InitPopup(item, WhileAlive([this](Shared<Item> part) { resultDevide(part); }),
                     PickerMaximum(item->_count, unit, room, isDropped));
}

void PopupSupplierFuel::resultDevide(const Shared<Item>& item) {
    if (item && item->_count > 0) addSelectedItem(item->Copy());
    getTotalSellPrice();
    _listScript->initList(false, true);
}

void PopupSupplierFuel::addSelectedItem(const Shared<Item>& item) {
    if (_sellList.Add(item)) UpdateSelectedItem();
}

void PopupSupplierFuel::onReleaseSell(Button& button) {
    _listScript->releaseSeletedCard();
    if (const auto slot = _sellList.FilledSlotOf(button)) _sellList.Remove(*slot);
    UpdateSelectedItem();
}

void PopupSupplierFuel::ReloadList() { _listScript->initList(false, true); }

void PopupSupplierFuel::initList() {
    _listScript->releaseSeletedCard();
    _sellList.Clear();
    getTotalSellPrice();
    _listScript->initCloneList();
    UpdateSelectedItem();
}

void PopupSupplierFuel::UpdateSelectedItem() {
    _sellList.Redraw();
    getTotalSellPrice();
    _listScript->onSortAndFilter(ItemFilter::max, false, false);
}

void PopupSupplierFuel::getTotalSellPrice() {
    const List<Shared<Item>> filled = _sellList.Filled();
    std::int64_t total = 0;
    // Counts times values are summed in 64 bits: a full stack of a rich grade overflows 32.
    for (const auto& item : filled) total += item->_count * UnitOf(*item);
    FillText("Info/TopLabel/ItemCount/Label", filled.Count(), kSlots);
    const bool isRed = Loaded() + total >= Remaining();
    SetText("Info/TopLabel/Result/Label", Format(isRed ? "[FF0000FF]{0:N0}" : "{0:N0}", total));
    _isMaxCount = filled.Count() == kSlots;
    _getFuel = total;
}

void PopupSupplierFuel::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "No" || name == "Close" || name == "Back") return Close();
    if (name == "Fuel") {
        _fuelBtn = &button;
        const List<Shared<Item>> owned = _sellList.Filled().Where([](const auto& item) { return item->_idx >= 1; });
        CheckDeleteObject::Check(owned, nullptr, WhileAlive([this](bool yes) { OnSellConfirm(yes); }));
    }
}

void PopupSupplierFuel::OnSellConfirm(bool result) {
    if (!result) return;
    _listSell = _sellList.Filled().Where([](const auto& item) { return item->_idx >= 1 && item->_count >= 1; });
    if (_listSell.empty()) return;
    const std::int64_t remaining = Remaining();
    if (remaining < Loaded() + _getFuel)
        return Popups().Show<PopupSupplierFuelConfirm>().InitPopup(remaining, Loaded() + _getFuel);
    OnSellItem();
}

void PopupSupplierFuel::OnSellItem() {
    if (_isSending || _listSell.empty()) return;
    const auto area = Inventory::Instance().GetWorldByEssenceIdx(_essence->_idx);
    if (!area) return TellEssenceGone({PopupType::Supplier, PopupType::SupplierOld, PopupType::SupplierFuel});
    // The button stays free; the guard alone keeps a second tap from burning the same items twice, and any answer
    // lifts it.
    _isSending = true;
    auto& www = WebConnector::Instance().Add<WWWAddEssenceFuel>();
    www._inputParam._worldIdx = area->_idx;
    www._inputParam._worldId = area->_worldId;
    www._inputParam._essenceId = _essence->_essenceId;
    www._inputParam._listData = _listSell;
    www._callBack = WhileAlive([this](WWWData&) { _isSending = false; });
    www.Req();
}
