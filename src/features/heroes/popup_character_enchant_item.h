#pragma once

#include "features/mail/popup_mail_choices.h"

/// Chooses the hero whom an enchant item from the mailbox raises, and shows what the hero gains.
class PopupCharacterEnchantItem : public Popup<PopupType::CharacterEnchantItem, MailChoice> {
public:
    void InitPopup(const Shared<Storage>& storage, Button* button);
    void Message(Button& button) override;

private:
    void UpdateCharacterInfo();

    Handle<CharacterList> _listScript;
    Shared<Character> _selectCharacter;
};
