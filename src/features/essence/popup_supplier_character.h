#pragma once

#include "ui/popup/popup_base.h"

class Character;
class CharacterList;
struct Essence;

/// Chooses the hero who produces at an essence, previewing the production that they would give.
class PopupSupplierCharacter : public Popup<PopupType::SupplierCharacter> {
public:
    void InitPopup(Shared<Essence> essence);
    void UpdateCharacterInfo();
    void Message(Button& button) override;

private:
    void SelectCharacter(const Shared<BaseObject>& object);
    void Setting(Button& button);

    Shared<Essence> _essence;
    Handle<CharacterList> _listScript;
    Shared<Character> _infoCharacter;
};
