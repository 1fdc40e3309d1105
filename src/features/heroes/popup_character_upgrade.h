#pragma once

#include "ui/popup/popup_base.h"

class Character;
class CharacterCard;

/// Raises a hero's level with gold, by one level or by up to ten.
class PopupCharacterUpgrade : public Popup<PopupType::CharacterUpgrade> {
public:
    void InitPopup(const Shared<Character>& character);
    /// The answer has raised the hero's level: the preview moves on.
    void UpdateLevel();
    void UpdateMoneyInfo() override;
    void Message(Button& button) override;
    /// The levels of the larger upgrade: up to ten, and never past the grade's last level.
    static int GetMultiUpgradeMaxValue(const Character& hero);

private:
    void initData();
    void UpdateCharacterInfo(View side, CharacterCard& card);
    void Upgrade(Button& button, bool isMulti);

    Shared<Character> _character;
    Handle<CharacterCard> _beforeCard;
    Handle<CharacterCard> _afterCard;
    Handle<Button> _lockBtn;
};
