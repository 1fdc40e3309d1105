#pragma once

#include "state/records/storage.h"
#include "ui/popup/popup_base.h"

/// Chooses the hero whom a promotion item from the mailbox promotes.
class PopupUsePromotionItem : public Popup<PopupType::UsePromotionItem> {
public:
    void InitPopup(const Shared<Storage>& storage, Button* button) { NotBuilt(); }
};

/// Chooses the hero whose honour title in a world an item from the mailbox raises.
class PopupMailBoxHonorUp : public Popup<PopupType::MailBoxHonorUp> {
public:
    void InitPopup(const Shared<Storage>& storage, Button* button) { NotBuilt(); }
};

/// Chooses the monster that an enchant item from the mailbox raises.
class PopupMailBoxMonsterUpgrade : public Popup<PopupType::MailBoxMonsterUpgrade> {
public:
    void InitPopup(const Shared<Storage>& storage, Button* button) { NotBuilt(); }
};
