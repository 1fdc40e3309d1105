#pragma once

#include "ui/popup/popup_base.h"

class Character;
struct DesignSetItemData;

/// The pieces and bonuses of an item set.
class PopupSetItemTip : public Popup<PopupType::SetItemTip> {
public:
    /// With a hero, the bonuses that it reaches; with none, those of the set alone.
    void InitPopup(int setItemId, const Shared<Character>& character);
    void Message(Button& button) override;

private:
    void MoveSetItem(const std::string& value);

    Shared<DesignSetItemData> _designSetItem;
    Shared<Character> _character;
};
