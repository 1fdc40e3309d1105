#pragma once

#include "state/records/monster_filter.h"
#include "ui/popup/popup_base.h"

class Input;
class Sprite;

/// Narrows the monsters that the dungeon monster picker offers: by grade, attribute, condition, level and enchant
/// ranges and the visitor kinds they draw. It edits a copy, which "OK" keeps until the next login.
class PopupDungeonMonsterFilter : public Popup<PopupType::DungeonMonsterFilter> {
public:
    using FilterInfo = MonsterFilterInfo;

    void InitPopup();
    void UpdateList();
    void UpdateState();
    static void SetBtn(Sprite& sprite, Button& button, bool isOn);
    /// Position 1 stands for all: pressed when set it clears the set, otherwise it sets all; another position clears
    /// position 1 when it is cleared, and sets it when it completes the set.
    static void ToggleBtn(int& bits, int position, int length);
    /// The visitor kinds, 0 standing for all of them.
    static void ToggleAdventurer(List<int>& adventurers, int adventurerId);
    void OnSubmitMinLv(Input& input);
    void OnSubmitMaxLv(Input& input);
    void OnSubmitMinEnchant(Input& input);
    void OnSubmitMaxEnchant(Input& input);
    void Message(Button& button) override;

    FilterInfo _filter;

private:
    void Submit(Input& input, int& bound, bool& isEnabled);
};
