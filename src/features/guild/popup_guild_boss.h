#pragma once

#include "protocol/guild/guild_boss_records.h"
#include "ui/popup/popup_base.h"

class Label;
struct DesignGuildBossRewardData;

/// The player's own battles against the current boss, one at a time: each fighter's damage dealt, taken and healed.
class PopupGuildBossBattleResultDamageMeter : public Popup<PopupType::GuildBoss_BattleResult_DamageMeter> {
public:
    struct RecordData {
        int _char = 0;
        std::int64_t _charAtk = 0, _charDam = 0, _charHeal = 0;
    };

    void InitPopup(const List<GetGuildNewBossBattleRecordPramOutPutData>& list);
    void Message(Button& button) override;
    int Index() const { return _index; }
    /// The five places of a record, and the largest of their values (at least 1), which fills a bar.
    static List<RecordData> Rows(const GetGuildNewBossBattleRecordPramOutPutData& record, std::int64_t& most);

private:
    void Redraw();
    void DrawButtons();
    void DrawParty(const GetGuildNewBossBattleRecordPramOutPutData& record);
    void DrawBoss(const GetGuildNewBossBattleRecordPramOutPutData* record);

    List<GetGuildNewBossBattleRecordPramOutPutData> _list;
    int _index = 0;
    List<RecordData> _recordDataList;
};

/// What the current boss would give the player now, block by block, with each item's chance.
class PopupGuildBossCurrentReward : public Popup<PopupType::GuildBoss_CurrentReward> {
public:
    void InitPopup(int schedule, int lv, int rage, int sumRage, std::int64_t attack, std::uint8_t battleMemCnt,
                   std::uint8_t memCnt);
    void Message(Button& button) override;
    /// The value of the chance label: 100 without a row, 0 with no weight reached, else the row's share in percent.
    static double Chance(int seed, std::int64_t reachedSeeds, bool hasRow);

private:
    int _schedule = 0, _lv = 0, _rage = 0, _sumRage = 0;
    std::int64_t _attack = 0;
    std::uint8_t _battleMemCnt = 0, _memCnt = 0;
};

/// How one block of the boss's rewards is counted, at this level and the next.
class PopupGuildBoss_CurrentRewardInfo : public Popup<PopupType::GuildBoss_CurrentRewardInfo> {
public:
    enum class eType { GuildAchiveReward, TryReward, ContributionReward, Rank1st, Rank2nd, Rank3rd, MoreReward };

    void InitPopup(eType type, int schedule, int lv, int rage, int sumRage, std::uint8_t battleMemCnt,
                   std::uint8_t memCnt);
    void Message(Button& button) override;

    // The formulas, in doubles as the server works them; each is shown as 0 when it falls below 0.
    static std::int64_t LevelDraws(const DesignGuildBossRewardData& row, int lv);
    static std::int64_t TryDraws(const DesignGuildBossRewardData& row, int battleMemCnt, int memCnt);
    static std::int64_t RageDraws(const DesignGuildBossRewardData& row, int rage, int sumRage);
    static std::int64_t RankDraws(const DesignGuildBossRewardData& row, int lv, int place);
};

/// The rewards of a boss that the player has just claimed.
class PopupGuildBossReward : public Popup<PopupType::GuildBoss_Reward> {
public:
    void InitPopup(const GetGuildNewBossRewardParamOutput& reward);
    void Message(Button& button) override;

private:
    int _scheduleId = 0;
};

/// The guild's last boss and its three best members.
class PopupGuildBossHistory : public Popup<PopupType::GuildBossHistory> {
public:
    void InitPopup(const GetGuildNewBossRecordPramOutPutData& record);
};

/// The members by their damage to the current boss.
class PopupGuildBossRanking : public Popup<PopupType::GuildBossRanking> {
public:
    void InitPopup(List<GetGuildNewBossRankingPramOutPutData> ranking);

private:
    List<GetGuildNewBossRankingPramOutPutData> _ranking;
};

/// The boss the guild killed and the one that comes after it.
class PopupGuildBossKillNew : public Popup<PopupType::GuildBossKill_New> {
public:
    void InitPopup(int bossId, int lv, int nextBossId, int nextLv);
    void Message(Button& button) override;
};

/// The guild's points in a guild-boss event, for the boss just finished.
class PopupGuildBossEventPoint : public Popup<PopupType::GuildBossEventPoint> {
public:
    void InitPopup(const GetGuildEventPointParamOutput& points);
};

/// How the guild's rage weakens the boss: one line for each threshold.
class PopupGuildRagePoint : public Popup<PopupType::GuildRagePoint> {
public:
    void InitPopup(int scheduleId);
    static std::string Lines(int minSummonRage, const OrderedMap<int, int>& rageEffects);
};
