/*
 * Edits the monster filter on a private copy. InitPopup copies the shared filter from GameData
 * into _filter, presses and typed numbers change that copy, and UpdateState repaints the buttons
 * from it. Message tells buttons apart by their own name and their parent's, so the node names in
 * the popup are part of the logic. OK copies _filter back and has an open monster picker rebuild
 * its list, while No and Close leave the shared filter as it was.
 */
#include "features/dungeon/popup_dungeon_monster_filter.h"

#include "design/core/heroes/domain/design_adventurer.h"
#include "design/table_manager.h"
#include "features/dungeon/popup_dungeon_monster.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "state/game_data.h"
#include "ui/cards/lists/object_list_bottom.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupDungeonMonsterFilter);

namespace {

// Positions count from 1 to match the node names Button1, Button2 and so on.
constexpr int kEvery = 1;

// Ties a button group to the filter field that holds its bits. The length includes position 1, so
// a group of length 5 offers four choices of its own.
struct BitSet {
    std::string_view group;
    int MonsterFilterInfo::* bits;
    int length;
};
constexpr BitSet kSets[] = {{"GradeOption", &MonsterFilterInfo::_grade, MonsterFilterInfo::_gradeLength},
                            {"AttributeOption", &MonsterFilterInfo::_attr, MonsterFilterInfo::_attrLength},
                            {"ConditionOption", &MonsterFilterInfo::_cond, MonsterFilterInfo::_condLength}};

List<int> EveryAdventurer() {
    List<int> ids;
    for (const auto& row : TableManager::Get<DesignAdventurer>()._rows) ids.Add(row->_index);
    return ids;
}

}  // namespace

// With length 4 and positions 2 and 3 set, pressing 4 completes the set and position 1 is set too.
// Pressing 3 next clears 3 and 1 and leaves 2 and 4.
void PopupDungeonMonsterFilter::ToggleBtn(int& bits, int position, int length) {
    if (position == kEvery) {
        if (Util::isBit(bits, kEvery)) {
            bits = 0;
        } else {
            for (int each = 1; each <= length; ++each) bits = Util::setBit(bits, each);
        }
        return;
    }
    if (Util::isBit(bits, position)) {
        bits = Util::resetBit(Util::resetBit(bits, position), kEvery);
        return;
    }
    bits = Util::setBit(bits, position);
    bool isFull = true;
    for (int each = 2; each <= length; ++each) isFull &= Util::isBit(bits, each);
    if (isFull) bits = Util::setBit(bits, kEvery);
}

// The list holds 0 beside the real ids while every kind is chosen, so dropping one kind has to
// drop 0 as well.
void PopupDungeonMonsterFilter::ToggleAdventurer(List<int>& adventurers, int adventurerId) {
    if (adventurerId == 0) {
        adventurers = adventurers.Contains(0) ? List<int>{} : EveryAdventurer();
        // The 0 is added after the ids are filled in, and an empty table leaves the list empty
        // instead of holding a lone 0.
        if (!adventurers.empty()) adventurers.Add(0);
        return;
    }
    if (adventurers.Contains(adventurerId)) {
        adventurers.Remove(adventurerId);
        adventurers.Remove(0);
        return;
    }
    adventurers.Add(adventurerId);
    // The full table is compared here because the last missing kind may be the one just added. The
    // test for 0 keeps it from being added twice.
    if (!adventurers.Contains(0) && EveryAdventurer().All([&](int id) { return adventurers.Contains(id); }))
        adventurers.Add(0);
}

void PopupDungeonMonsterFilter::InitPopup() {
    constexpr int kTextMinLevel = 52228, kTextMaxLevel = 52229, kTextMinEnchant = 52231, kTextMaxEnchant = 52232;
    // The copy comes first because the table below takes its flags and bounds from _filter by
    // value.
    _filter.copy(*GameData::Instance()._dungeonMonsterFilter);
    const struct {
        std::string_view path;
        int placeholder;
        void (PopupDungeonMonsterFilter::*handler)(Input&);
        bool isOn;
        int bound;
    } inputs[] = {{"Ranges/LvRange/Min", kTextMinLevel, &PopupDungeonMonsterFilter::OnSubmitMinLv, _filter._lvEnable,
                   _filter._lvMin},
                  {"Ranges/LvRange/Max", kTextMaxLevel, &PopupDungeonMonsterFilter::OnSubmitMaxLv, _filter._lvEnable,
                   _filter._lvMax},
                  {"Ranges/EnchantRange/Min", kTextMinEnchant, &PopupDungeonMonsterFilter::OnSubmitMinEnchant,
                   _filter._enchantEnable, _filter._enchantMin},
                  {"Ranges/EnchantRange/Max", kTextMaxEnchant, &PopupDungeonMonsterFilter::OnSubmitMaxEnchant,
                   _filter._enchantEnable, _filter._enchantMax}};
    for (const auto& each : inputs) {
        Input& input = Find<Input>(each.path);
        input.SetPlaceholder(Tables().String(each.placeholder));
        // A range that is switched off shows empty boxes, though its bounds stay in _filter. The
        // text is set before the handler is attached, so filling a fresh box does not reach
        // Submit.
        input.SetText(each.isOn ? std::to_string(each.bound) : "");
        input.onChange.Set(this, each.handler);
    }
    // UpdateList makes the visitor cells that UpdateState then paints, so this order matters.
    UpdateList();
    UpdateState();
}

void PopupDungeonMonsterFilter::UpdateList() {
    Grid& grid = Find<Grid>("Adventurers/ScrollView/Grid");
    List<std::pair<int, std::string>> items{{0, Tables().String(Texts::kAllKinds)}};
    for (const auto& row : TableManager::Get<DesignAdventurer>()._rows)
        items.Add({row->_index, Tables().String(row->_name)});
    grid.Show(items.Count(), Find("Prefab_Adventurer"), [&](Node& item, int index) {
        // The cell's name carries the visitor id, which UpdateState and Message parse back.
        // Renaming the cells would break both.
        item.SetName(std::to_string(items[index].first));
        View(item).SetText("Label", items[index].second);
    });
    Find<ScrollView>("Adventurers/ScrollView").ResetPosition();
}

void PopupDungeonMonsterFilter::SetBtn(Sprite& sprite, Button& button, bool isOn) {
    sprite.SetSprite(isOn ? "bigbt01-blue" : "bigbt01-gray");
    // The button's normal sprite is given the same name, so the button and its sprite agree on the
    // look.
    button.SetNormalSprite(sprite.SpriteName());
}

void PopupDungeonMonsterFilter::UpdateState() {
    for (const BitSet& set : kSets) {
        for (int position = 1; position <= set.length; ++position) {
            Button& button = Find<Button>(Format("{0}/Button{1}", set.group, position));
            SetBtn(button.GetNode().Get<Sprite>(), button, Util::isBit(_filter.*set.bits, position));
        }
    }
    for (const auto& [path, isOn] :
         {std::pair{"Ranges/LV", _filter._lvEnable}, {"Ranges/Enchant", _filter._enchantEnable}}) {
        Button& button = Find<Button>(path);
        SetBtn(button.GetNode().Get<Sprite>(), button, isOn);
    }
    for (Node* item : Find("Adventurers/ScrollView/Grid").Children()) {
        if (!item->IsActive() || !item->TryGet<Button>()) continue;
        SetBtn(item->Get<Sprite>(), item->Get<Button>(), _filter._adventurers.Contains(ParseInt(item->Name())));
    }
}

// Typing a number also switches its range on, but emptying the box only sets the bound to 0 and
// leaves the switch alone. Typing 30 as the lowest level gives _lvMin 30 and _lvEnable true;
// clearing it gives 0 with the range still on. Text that is not a number counts as 0 too.
void PopupDungeonMonsterFilter::Submit(Input& input, int& bound, bool& isEnabled) {
    const std::string text = input.Text();
    if (text.empty()) {
        bound = 0;
    } else if (const auto number = TryParseInt(text)) {
        bound = *number;
        isEnabled = true;
    } else {
        bound = 0;
    }
    UpdateState();
}

void PopupDungeonMonsterFilter::OnSubmitMinLv(Input& input) { Submit(input, _filter._lvMin, _filter._lvEnable); }
void PopupDungeonMonsterFilter::OnSubmitMaxLv(Input& input) { Submit(input, _filter._lvMax, _filter._lvEnable); }
void PopupDungeonMonsterFilter::OnSubmitMinEnchant(Input& input) {
    Submit(input, _filter._enchantMin, _filter._enchantEnable);
}
void PopupDungeonMonsterFilter::OnSubmitMaxEnchant(Input& input) {
    Submit(input, _filter._enchantMax, _filter._enchantEnable);
}

void PopupDungeonMonsterFilter::Message(Button& button) {
    const std::string& name = button.Name();
    const Node* parent = button.GetNode().Parent();
    if (name == "No" || name == "Close") return Close();
    if (name == "OK") {
        // The shared filter is written before the picker's list is rebuilt, so the rebuild can
        // already see the new choice.
        GameData::Instance()._dungeonMonsterFilter->copy(_filter);
        if (auto* picker = Popups().GetPopupScript<PopupDungeonMonster>(); picker && picker->_objectList)
            picker->_objectList->InitList();
        return Close();
    }
    if (name == "LV") _filter._lvEnable = !_filter._lvEnable;
    if (name == "Enchant") _filter._enchantEnable = !_filter._enchantEnable;
    if (name.starts_with("Button") && parent) {
        for (const BitSet& set : kSets) {
            // The group's name picks the field and the digits after the six letters of "Button"
            // give the position, so Button3 under GradeOption toggles position 3 of _grade.
            if (parent->Name() == set.group) ToggleBtn(_filter.*set.bits, ParseInt(name.substr(6)), set.length);
        }
    }
    if (parent && parent->Name() == "Grid") ToggleAdventurer(_filter._adventurers, ParseInt(name));
    UpdateState();
}
