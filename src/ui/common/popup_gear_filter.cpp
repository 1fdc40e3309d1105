/*
 * Offers kinds of equipment as a grid of buttons and reports the selected key on "OK". GearChoices
 * collects the keys with their texts, InitPopup makes a cell for each, and a press only moves the
 * selection through Select.
 */
#include "ui/common/popup_gear_filter.h"

#include "app/scene_director.h"
#include "design/core/items/design_item_type.h"
#include "design/table_manager.h"
#include "foundation/texts.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kAllGear = 0;

/// The three families of accessories share the keys of the first.
int FilterKeyOf(const DesignItemTypeData& type) {
    if (type.IsAccessoryRingType()) return ToInt(EquipDetailType::combat_ring);
    if (type.IsAccessoryNecklaceType()) return ToInt(EquipDetailType::combat_necklace);
    if (type.IsAccessoryEarringType()) return ToInt(EquipDetailType::combat_earring);
    return type._subType;
}

/// The text id of each key on offer.
OrderedMap<int, int> GearChoices(int gearType) {
    OrderedMap<int, int> choices{{kAllGear, Texts::kAll}};
    for (const auto& [subType, type] : Tables().GetItemTypeByType().GetOrEmpty(ToInt(ItemMainType::equip))) {
        const int key = FilterKeyOf(*type);
        // Without a gear type, a kind must be its own key, which leaves out the accessory families
        // that borrow another's. With one, they are let in under the shared key, and TryAdd keeps
        // the first text so that the key gets a single button.
        if (gearType > 0 ? type->_gearType == gearType : key == subType) choices.TryAdd(key, type->_subLanguageId);
    }
    return choices;
}

}  // namespace

REGISTER_POPUP(PopupGearFilter);

void PopupGearFilter::InitPopup(ResultEquipFilter del, int initNum, int gearType) {
    _del = std::move(del);
    const OrderedMap<int, int> choices = GearChoices(gearType);
    Find<Grid>("GearFilterBtn/Filter")
        .Show(choices.Count(), Find("GearFilterBtn/Template"), [&](Node& cell, int index) {
            const auto& [key, textId] = choices.AtPosition(index);
            // OnSelect parses the key back out of this name, so it must stay a plain number.
            cell.SetName(std::to_string(key));
            View(cell).SetText("StaticLabel", Tables().String(textId));
            SceneDirector::BuildButtonMessage(cell, this, &PopupGearFilter::OnSelect);
            _filterList.Set(key, cell.Get<Button>());
        });
    // Has to follow the grid, since Select colours the buttons gathered there. A key that isn't on
    // offer falls back to all.
    Select(choices.Contains(initNum) ? initNum : kAllGear);
}

void PopupGearFilter::Select(int key) {
    _result = key;
    for (const auto& [buttonKey, button] : _filterList) {
        button->SetNormalSprite(buttonKey == key ? "bigbt01-blue" : "bigbt01-gray");
    }
}

void PopupGearFilter::Message(Button& button) {
    if (button.Name() != "OK") return;
    if (_del) _del(_result);
    Close();
}
