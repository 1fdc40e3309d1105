#pragma once

#include "protocol/guild/guild_records.h"
#include "ui/popup/popup_base.h"

/// Those who wait to be let into the guild, for its leaders to accept or turn away.
class PopupGuildNewMember : public Popup<PopupType::GuildNewMember> {
public:
    void InitPopup(int guildId);
    void RequestList();
    void UpdateList(const GetGuildNewMemberListParamOutput& response);
    /// The applicant's name, or nothing when he is not listed.
    std::string GetUserName(int userId) const;
    void Message(Button& button) override;

private:
    int _guildId = 0;
    List<GetGuildNewMemberPramOutPutData> _dataList;
};
