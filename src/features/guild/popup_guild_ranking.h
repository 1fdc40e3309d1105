#pragma once

#include "protocol/guild/guild_records.h"
#include "ui/popup/popup_base.h"

struct DesignGuildBossEventData;

/// The guilds by medals of the month and, while a guild-boss event runs, of the event, with the player's guild in a
/// row of its own. Each ranking is asked for once until the guild hub is built again; a chosen guild's hall can be
/// visited.
class PopupGuildRanking : public Popup<PopupType::GuildRanking> {
public:
    enum class eTab { eNormal, eEvent, max };

    void InitPopup(int guildId);
    void UpdateTab(eTab tab);
    void Request();
    void UpdateList(const List<GetGuildMedalRankingPramOutPutData>& ranking);
    void UpdateList();
    void ResetBlock();
    void Message(Button& button) override;

    static void ResetUpdate();
    static void ResetUpdateCur() { ResetUpdate(); }
    /// The rows of the list, in order: the player's guild is among them only within the listed ranks.
    const List<GetGuildMedalRankingPramOutPutData>& Listed() const { return _listed; }

private:
    void ShowRow(Node& row, int index);
    void ShowMyRecord(const GetGuildMedalRankingPramOutPutData* mine);
    void Select(Button& button);

    Shared<DesignGuildBossEventData> _bossEvent;
    int _guildId = 0;
    int _selectGuild = 0;
    eTab _tab = eTab::max;
    std::array<bool, 2> _isUpdateBlock{};
    List<GetGuildMedalRankingPramOutPutData> _listed;
};

/// The running vote on an owner who stays away, and the player's word in it.
class PopupGuildVote : public Popup<PopupType::GuildVote> {
public:
    void InitPopup(const GetGuildVotePramOutPutData& voteData, bool isVote);
    void Message(Button& button) override;

    /// How long the vote still runs, in whole hours or minutes, never below one minute.
    static std::string RemainingText(TimeSpan remaining);

private:
    GetGuildVotePramOutPutData _voteData;
    bool _isVote = false;
};
