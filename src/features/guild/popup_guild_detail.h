#pragma once

#include "protocol/guild/guild_records.h"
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
    /// How long a member has been away, as his row tells it.
    static std::string AwayText(DateTime lastLogout, DateTime now);
    /// The agreeing share of the vote on an owner away for so many whole days, in ten-thousandths; 0 when too soon.
    static int VoteRate(int days);
    /// The agreeing votes that the vote needs among so many members, rounded up; the owner and the proposer do not
    /// count.
    static std::int16_t NeededVotes(int memberCount, int rate);

private:
    void ShowGuild();
    void UpdateDetailType();
    void OnChange();
    void SaveOrClose(Button& button);
    void OnLeave(Node& box, Button& button);
    void OnLeaveTry(Node& box, Button& button);
    void SendLeave(Button* button);
    bool RowMessage(Button& button);
    const GetGuildMemberPramOutPutData* FindMember(int userId) const;
    void ProposeVote();
    void ChangePosition(GuildPosition position, Button& button);

    Handle<Input> _nameInput;
    ePosition _detailType = ePosition::None;
    int _guildId = 0;
    bool _isOtherGuild = false;
    GetGuildPramOutPutData _guildInfo;
    GetGuildPramOutPutData _guildInfoAfter;
    int _newMemberCount = 0;
    int _medal = 0;
    GetGuildVotePramOutPutData _voteData;
    List<GetGuildMemberPramOutPutData> _dataList;
    int _selectedItemIdx = 0;
};
