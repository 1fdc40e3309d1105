#pragma once

#include "ui/popup/popup_base.h"

/// A guild's information, the player's own or another's.
class PopupGuildDetail : public Popup<PopupType::GuildDetail> {
public:
    void InitPopup(int guildId, bool isOtherGuild) { NotBuilt(); }
};
