#pragma once

#include "features/guild/guild_records.h"
#include "ui/popup/popup_base.h"

class Input;

/// A guild's information, the player's own or another's. What it offers follows the player's position in that guild:
/// an outsider joins, a member leaves, leaders see the applicants, and the owner edits the introduction, the join rule
/// and the nation, which are sent when the popup closes.
class PopupGuildDetail : public Popup<PopupType::GuildDetail> {
public:
    using ePosition = GuildPosition;
    /// The longest introduction, in UTF-16 units.
    static constexpr int kDescLength = 80;

    void InitPopup(int guildId, bool isOtherGuild);
    void RequestInformation();
    void UpdateInformation(const GetGuildInfoParamOutput& response);
    void RequestList();
    void UpdateList(const GetGuildMemberListParamOutput& response);
    void SetNationId(int nationId);
    void UpdateJoinWay(std::uint8_t joinWay);
    void Message(Button& button) override;

    /// The first units of a text, cut so that no character is split.
    static std::string CutUtf16(const std::string& text, int units);

private:
    void ShowGuild();
    void UpdateDetailType();
    void OnChange();
    void SaveOrClose(Button& button);
    void OnLeave();
    void SendLeave(Button* button);

    Handle<Input> _nameInput;
    ePosition _detailType = ePosition::None;
    int _guildId = 0;
    bool _isOtherGuild = false;
    GetGuildPramOutPutData _guildInfo;
    GetGuildPramOutPutData _guildInfoAfter;
    int _newMemberCount = 0;
    int _medal = 0;
    GetGuildVotePramOutPutData _voteData;
};
