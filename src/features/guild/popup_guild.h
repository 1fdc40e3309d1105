#pragma once

#include "protocol/guild/guild_records.h"

struct DesignGuildBossScheduleData;
struct RaidGuild;
struct RaidSchedule;
struct RaidUser;
struct DesignMonsterData;
#include "ui/popup/popup_base.h"

class Button;
class Label;
class MsgBox;
struct DesignGuildBossEventData;

/// The player's own guild: a header with the guild's record, the attendance and the vote, and tabs for the chat
/// board with the notice, the guild boss and the raid. It exists only through replies: every tab is drawn by the
/// answer to its request, and every change goes out as a request whose answer calls back here.
class PopupGuild : public Popup<PopupType::Guild> {
public:
    enum class Tab : std::uint8_t { none, chat, boss, raid, max };
    using eTab = Tab;
    enum class eTabState { none, On, Off, max };
    /// Who may come in: anyone at once, or those whom a leader accepts.
    enum class eJoinWay : std::uint8_t { none, always, recognition };
    enum class eChatType : std::uint8_t {
        none,
        chat,
        join,
        leave,
        voteStart,
        voteEnd,
        agitFacilityBuild,
        agitFacilityDestroy,
        agitFacilityActive,
        startRaidSubGroup,
        changeOwner,
        changeSameOwner,
        max
    };

    /// The longest chat line and notice, in UTF-16 units.
    static constexpr int kLineLength = 80;
    /// From this height on the board scrolls.
    static constexpr float kBoardViewHeight = 560;

    void InitPopup(int guildId, bool isOpenRailTab);
    void RequestInformation(bool isOpenVote);
    void UpdateInformation(const GetGuildPramOutPutData& guild, GuildPosition position);
    void UpdateVote(const GetGuildVotePramOutPutData& vote, bool isVote);
    void OnUpdateVote();
    void UpdateAgitInfo(const AgitPramOutPutData& hall);
    void AddChat();
    void UpdateListChat(const List<GetGuildTabChatPramOutPutData>& rows, std::int64_t lastChatIdx);
    void UpdateBoss(const GetGuildTabListParamOutput& response);
    void UpdateBoss(bool isNewBossReward, const GetGuildTabNewBossPramOutPutData& boss,
                    const GetGuildTabNewBossUserPramOutPutData& user, std::uint8_t newBossBattleMemCnt,
                    std::uint8_t newBossMemCnt);
    void UpdateTime();
    void UpdateBossAP();
    void UpdateEventBossUI();
    void callBackStartGuildNewBossBattle(Node& box, Button& button);
    void RequestTab(Tab tab);
    void UpdateTab(Tab tab);
    void UpdateTab() { UpdateTab(_tab); }
    void ChangeTab(Tab tab);
    void UpdateAttendUI();
    enum class eRaidBtnState { Build, Wait, Fire, Challenge, Challenging, Size };

    void UpdateRaidBossTab();
    void OpenRaidBoss();
    void UpdateRaidBossRewardPrevSchedule(int scheduleIdx);
    void OpenRaidBattlePopup();
    void callBackConstructRaid(bool isYes);
    /// The short form of a raid boss's hit points: billions, millions, thousands or the whole number.
    static std::string RaidHpText(std::int64_t hp);
    /// A siege weapon's state and its label, or none when its raid row is missing.
    static std::optional<std::pair<eRaidBtnState, std::string>> RaidWeaponState(const RaidGuild& weapon,
                                                                                const RaidUser* part,
                                                                                int ingBattleSubGroup);
    void Message(Button& button) override;

    const GetGuildVotePramOutPutData& VoteData() const { return _voteData; }
    Tab CurrentTab() const { return _tab; }
    std::int64_t LastChatIdx() const { return _lastChatIdx; }
    const List<GetGuildTabChatPramOutPutData>& ChatRows() const { return _dataListChat; }

    /// Where each row of the board stands: `ys` gets the height of each row (0 for a kind that is not shown), and the
    /// answer is the height that the rows take.
    static float LayOutBoard(const List<GetGuildTabChatPramOutPutData>& rows, List<float>& ys);
    /// The time of a chat line: today, yesterday or earlier.
    static std::string ChatTime(DateTime added, DateTime now);
    /// The remaining-time text of a collected attendance, up to the next midnight.
    static std::string AttendLeft(DateTime now);
    /// Whether two dates fall on the same day, by year and day of the year.
    static bool IsSameDay(DateTime a, DateTime b) { return a.Year() == b.Year() && a.DayOfYear() == b.DayOfYear(); }
    /// The player's share of the rage that the summoning needs, in percent, each side capped at that need.
    static float RageShare(int myRage, int guildRage, int minSummonRage);
    /// A countdown of the boss's states: days and hours, hours and minutes, or under a minute.
    static std::string BossTimeLeft(TimeSpan left);
    /// The countdown of the boss's rest: the hours of its last day and the minutes.
    static std::string RestTimeLeft(TimeSpan left);
    /// Who may summon the boss and fire a siege weapon.
    static bool IsOfficer(GuildPosition position);

private:
    void OnUpdate() override;
    void OnSubmitChat();
    void OnSubmitNotice();
    void OnNoticeDelete();
    void OpenInput(bool isNotice);
    void FindAttendParts();
    void FillChatRow(Node& row, const GetGuildTabChatPramOutPutData& line, DateTime now);
    void SendGuildChange(const std::string& notice, Button* button);
    void DrawBossPanel(const GetGuildTabNewBossPramOutPutData& boss);
    void DrawBossHp(const GetGuildTabNewBossPramOutPutData& boss, const DesignMonsterData& monster);
    void DrawRage(const GetGuildTabNewBossPramOutPutData& boss, const DesignGuildBossScheduleData& schedule);
    void TickBossTimes();
    void BossMessage(Button& button);
    void UpdateRaidBossExploration(const RaidSchedule& current, const RaidSchedule* previous);
    void UpdateRaidBossPreparation(const RaidSchedule& current);
    void UpdateBossPreparationSubGroup(const RaidSchedule& schedule, const RaidGuild& weapon, const RaidUser* part,
                                       int ingBattleSubGroup);
    void UpdateRaidBossAnimation();
    /// Sets each weapon's mark on its bone of the boss, once per hub.
    void FollowRaidBoss();
    void ChangeRaidHitAnimation();
    void RaidMessage(Button& button);
    void PressWeapon(int subGroupId);

    Tab _tab = Tab::none;
    int _guildId = 0;
    GuildPosition _position = GuildPosition::None;
    Shared<GetGuildPramOutPutData> _guildInfo;
    std::int64_t _lastChatIdx = 0;
    List<GetGuildTabChatPramOutPutData> _dataListChat;
    List<Handle<Node>> _itemListChat;
    GetGuildVotePramOutPutData _voteData;
    bool _isVote = false;
    float _refreshTime = 1;
    float _refreshTimeRaid = 0;
    int _prevSeconds = -1;
    Handle<Button> _noticeBtn;
    Handle<Node> _curEmblem;
    Handle<Label> _attendLabel;
    Handle<Label> _attendLeftLabel;
    Handle<Node> _attendBtn;
    Handle<Node> _attendBtnDisable;

    // The boss tab.
    Handle<Label> _autoStartTime;
    Handle<Label> _runawayTime;
    Handle<Label> _ap;
    Handle<Label> _apTime;
    Shared<DesignGuildBossEventData> _bossEvent;
    int _newBossScheduleId = 0;
    int _newBossScheduleLv = 0;
    int _newBossUserMyRage = 0;
    int _newBossScheduleRage = 0;
    std::int64_t _newBossUserMyAttack = 0;
    std::uint8_t _newBossBattleMemCnt = 0;
    std::uint8_t _newBossMemCnt = 0;
    GetGuildTabNewBossPramOutPutData::State _newBossState = GetGuildTabNewBossPramOutPutData::State::None;
    DateTime _requestRewardTime = DateTime::Epoch();
    std::string formatHpText;

    // The raid tab.
    int _curRaidScheduleIdx = 0;
    int _prevRaidScheduleIdx = 0;
    int _ingBattleRaidSubGroup = 0;
    int _preRaidSubGroup = 0;
    /// The weapon that the fire question is about; the request is made only on "Yes".
    std::pair<int, int> _fireWeapon;
    Handle<Node> _raidRigPosition;
    bool _checkRigPos = false;
    float _rigPosXFirst = 0, _rigPosYFirst = 0;
    bool _isPopupClose = false;
};
