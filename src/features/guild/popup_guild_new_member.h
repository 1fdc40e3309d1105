#pragma once

#include "features/guild/guild_records.h"
#include "ui/popup/popup_base.h"

/// Those who wait to be let into the guild, for its leaders.
class PopupGuildNewMember : public Popup<PopupType::GuildNewMember> {
public:
    void RequestList() { NotBuilt::Quietly(); }
    void UpdateList(const GetGuildNewMemberListParamOutput& response) { NotBuilt::Quietly(); }
    /// The applicant's name, or nothing when he is not listed.
    std::string GetUserName(int userId) const { return {}; }
};
