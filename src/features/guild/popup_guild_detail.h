#pragma once

#include "features/guild/guild_records.h"
#include "ui/popup/popup_base.h"

/// A guild's information, the player's own or another's.
class PopupGuildDetail : public Popup<PopupType::GuildDetail> {
public:
    void InitPopup(int guildId, bool isOtherGuild) { NotBuilt(); }
    void RequestInformation() { NotBuilt::Quietly(); }
    void RequestList() { NotBuilt::Quietly(); }
    void UpdateList(const GetGuildMemberListParamOutput& response) { NotBuilt::Quietly(); }
};
