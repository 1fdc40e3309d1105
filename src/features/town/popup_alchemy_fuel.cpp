#include "features/town/popup_alchemy_fuel.h"

#include "design/core/items/design_item.h"
#include "design/core/items/design_item_grade.h"
#include "design/feature/town/design_production.h"
#include "design/table_manager.h"
#include "features/essence/popup_supplier_fuel.h"
#include "features/items/popup_item_divide.h"
#include "features/town/facility_endpoints.h"
#include "foundation/texts.h"
#include "model/check_delete_object.h"
#include "state/inventory.h"
#include "state/records/town.h"
#include "ui/cards/cards.h"
#include "ui/cards/item_sell_drag.h"
#include "ui/cards/lists/item_list.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP_WITH(PopupAlchemyFuel,
                    [](PopupAlchemyFuel& popup, const auto& words) { popup.InitPopup(ParseInt(words.Get(0, "8"))); });
REGISTER_POPUP_WITH(PopupSupplierFuelConfirm, [](PopupSupplierFuelConfirm& popup, const auto& words) {
    popup.InitPopup(ParseLong(words.Get(0, "0")), ParseLong(words.Get(1, "0")));
});

namespace {

Shared<Town> Workshop(int facilityId) { return Inventory::Instance().GetTownFacility(facilityId); }

}  // namespace

std::int64_t PopupAlchemyFuel::FuelValue(std::int64_t materialExchange, double fuelPenalty) {
    if (fuelPenalty == 0) return 0;
    return static_cast<std::int64_t>(static_cast<double>(materialExchange) / fuelPenalty);
}

std::int64_t PopupAlchemyFuel::PickerMaximum(std::int64_t count, std::int64_t value, std::int64_t remaining) {
    if (value <= 0 || remaining >= value * count) return count;
    return (remaining + value - 1) / value;
}

std::int64_t PopupAlchemyFuel::ValueOf(const Item& item) const {
    const auto& design = item.getDesignData();
    const auto grade = design ? Tables().GetDesignItemGrade(design->_grade) : nullptr;
    return grade ? FuelValue(grade->_materialExchange, _fuelPenalty) : 0;
}

std::int64_t PopupAlchemyFuel::Remaining() const {
    const std::int64_t limit = _designProduction ? _designProduction->_limitCount : 0;
    return limit - Workshop(_facilityId)->_value - _getFuel;
}

void PopupAlchemyFuel::InitPopup(int facilityId) {
    _facilityId = facilityId;
    const auto facility = Workshop(facilityId);
    _designProduction = facility->_period > 0 ? Tables().GetProduction(ToInt32(facility->_period)) : nullptr;
    if (!_designProduction) return CloseNow();
    _fuelPenalty = _designProduction->_fuelPenalty;
    auto& trigger = Find("Info/PositionTrigger").GetOrAdd<ItemSellTrigger>();
    trigger._delegate = WhileAlive([this](Shared<Item> item) { SelectItem(item, true); });
    _listScript = AddObjectList<ItemList>(Find("PositionList"));
    _listScript->GetNode().SetName("ItemList");
    _listScript->_isCloneInventory = true;
    _listScript->_toolTipScript = GetNode().GetOrAdd<ItemCardToolTip>();
    _listScript->init(CardType::Item_Sell_SelectItem, 7, 1,
                      [this](Button*, const Shared<BaseObject>& data) { SelectItem(data.As<Item>(), false); });
    _sellList.Build(Find<Grid>("Info/ItemList/ScrollView/Grid"), Find("Info/ItemList/Slot"), *_listScript, *this,
                    [this](Button& btn) { onReleaseSell(btn); });
    Find<ScrollView>("Info/ItemList/ScrollView").ResetPosition();
    UpdateSelectedItem();
}

void PopupAlchemyFuel::SelectItem(const Shared<Item>& item, bool isDropped) {
    if (!item || !item->getDesignData()) return;
    if (!isDropped && !_listScript->GetSelectedDictionary().Contains(item->_idx)) return;
    _listScript->releaseSeletedCard();
    if (item->getDesignData()->_salePrice == 0) return void(MsgBox::Tell(Texts::kNoFuelValue));
    if (!isDropped && _isMaxCount) return ToastTop(Texts::kSlotsFull);
    if (item->_count < 1) return;
    const std::int64_t value = ValueOf(*item);
    if (item->_count == 1) {
        if (isOverFuel(0)) return ToastTop(Texts::kFuelFull);
        return addSelectedItem(item->Copy());
    }
    if (_dividePopup) return;
    if (isOverFuel(0)) return ToastTop(Texts::kFuelFull);
    if (isOverFuel(value)) {
        auto one = item->Copy();
        one->_count = 1;
        return addSelectedItem(one);
    }
    auto& divide = Popups().Show<PopupItemDivide>();
    _dividePopup = divide;
    divide.InitPopup(item, WhileAlive([this](Shared<Item> part) { resultDevide(part); }),
                     PickerMaximum(item->_count, value, Remaining()));
}

void PopupAlchemyFuel::resultDevide(const Shared<Item>& item) {
    if (item && item->_count > 0) addSelectedItem(item->Copy());
    _listScript->initList(false, true);
}

void PopupAlchemyFuel::addSelectedItem(const Shared<Item>& item) {
    if (_sellList.Add(item)) UpdateSelectedItem();
}

void PopupAlchemyFuel::onReleaseSell(Button& btn) {
    _listScript->releaseSeletedCard();
    if (const auto slot = _sellList.FilledSlotOf(btn)) {
        _sellList.Remove(*slot);
        UpdateSelectedItem();
    }
}

void PopupAlchemyFuel::initList() {
    _listScript->releaseSeletedCard();
    _sellList.Clear();
    _listScript->initCloneList();
    UpdateSelectedItem();
}

void PopupAlchemyFuel::UpdateSelectedItem() {
    _sellList.Redraw();
    getTotalSellPrice();
    _listScript->onSortAndFilter(ItemFilter::max, false, false);
}

void PopupAlchemyFuel::getTotalSellPrice() {
    const List<Shared<Item>> filled = _sellList.Filled();
    std::int64_t total = 0;
    for (const auto& item : filled) total += item->_count * ValueOf(*item);
    FillText("Info/TopLabel/ItemCount/Label", filled.Count(), kSlots);
    _getFuel = total;
    _isMaxCount = filled.Count() == kSlots;
    SetText("Info/TopLabel/Result/Label", Format(isOverFuel(0) ? "[FF0000FF]{0:N0}" : "{0:N0}", total));
}

void PopupAlchemyFuel::Message(Button& btn) {
    const std::string& name = btn.Name();
    if (name == "Close" || name == "Back") return Close();
    if (name == "Fuel")
        CheckDeleteObject::Check(_sellList.Filled(), nullptr, WhileAlive([this](bool yes) { OnSellConfirm(yes); }));
}

void PopupAlchemyFuel::OnSellConfirm(bool result) {
    if (!result) return;
    _listSell = _sellList.Filled().Where([](const auto& item) { return item->_count >= 1; });
    if (_listSell.empty()) return;
    const std::int64_t limit = _designProduction ? _designProduction->_limitCount : 0;
    const std::int64_t remaining = limit - Workshop(_facilityId)->_value;
    if (remaining - _getFuel < 0) return Popups().Show<PopupSupplierFuelConfirm>().InitPopup(remaining, _getFuel);
    OnSellItem();
}

void PopupAlchemyFuel::OnSellItem() {
    // Read again, as every answer replaces the town's records.
    const auto facility = Workshop(_facilityId);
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
        Popups().IfOpen(&PopupSupplierFuel::OnSellItem);
        Popups().IfOpen(&PopupAlchemyFuel::OnSellItem);
        return Close();
    }
    if (btn.Name() == "No" || btn.Name() == "Close") Close();
}
