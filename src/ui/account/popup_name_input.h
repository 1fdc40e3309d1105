#pragma once

#include "model/item.h"
#include "state/records/storage.h"
#include "ui/popup/popup_base.h"

/// Asks for the account's name: its first, or a new one paid for with an item or a delivery in the mailbox.
class PopupNameInput : public Popup<PopupType::NameInput> {
public:
    void InitPopup();
    void Message(Button& button) override;
    void ChangeName(const std::string& name, Button& reqButton);
    /// The server has accepted the account's first name.
    void ChangeSuccess();

    Shared<Storage> _storage;
    Shared<Item> _item;
};
