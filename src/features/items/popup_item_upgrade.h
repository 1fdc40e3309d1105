#pragma once

#include "state/records/storage.h"
#include "ui/popup/popup_base.h"

class PopupItemUpgrade : public Popup<PopupType::ItemUpgrade> {
public:
    void InitPopup(std::int64_t baseItemIdx) { NotBuilt(); }
    /// Upgrades a held item with a ticket from the mailbox; the mailbox receives the ticket with the item chosen.
    void InitPopup(const Shared<Storage>& storage, Button* button) { NotBuilt(); }
    void EndUpgrade() { NotBuilt(); }
    void EndEnchant() { NotBuilt::Quietly(); }
};
