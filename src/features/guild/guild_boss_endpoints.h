#pragma once

#include "net/web/endpoint.h"
#include "protocol/guild/guild_boss_records.h"

/// The guild's last boss, for its record popup.
class WWWGetGuildNewBossRecord : public Endpoint<WWWParamInput, GetGuildNewBossRecordParamOutput> {
public:
    WWWGetGuildNewBossRecord() : Endpoint("content/guild/GetGuildNewBossRecord/") {}

private:
    void OnSuccess() override;
};

/// The player's battles against the current boss, for the damage meter.
class WWWGetGuildNewBossBattleRecord : public Endpoint<WWWParamInput, GetGuildNewBossBattleRecordParamOutput> {
public:
    WWWGetGuildNewBossBattleRecord() : Endpoint("content/guild/GetGuildNewBossBattleRecord/") {}

private:
    void OnSuccess() override;
};

/// The members by the damage they dealt to the current boss.
class WWWGetGuildNewBossRanking : public Endpoint<GetGuildNewBossRankingParamInput, GetGuildNewBossRankingParamOutput> {
public:
    WWWGetGuildNewBossRanking() : Endpoint("content/rank/GetGuildNewBossRanking/") {}

private:
    void OnSuccess() override;
};

/// Claims the rewards of a finished boss.
class WWWGetGuildNewBossReward : public Endpoint<WWWParamInput, GetGuildNewBossRewardParamOutput> {
public:
    WWWGetGuildNewBossReward() : Endpoint("content/guild/GetGuildNewBossReward/") {}

private:
    void OnSuccess() override;
};

/// The guild's points in the running guild-boss event.
class WWWGetGuildEventPoint : public Endpoint<GetGuildEventPointParamInput, GetGuildEventPointParamOutput> {
public:
    WWWGetGuildEventPoint() : Endpoint("content/guild/GetGuildEventPoint/") {}

private:
    void OnSuccess() override;
    bool LogsUnhandledFailure(STATE) const override { return false; }
};

/// An officer summons the guild boss before its countdown does.
class WWWStartGuildNewBossBattle : public Endpoint<> {
public:
    WWWStartGuildNewBossBattle() : Endpoint("content/guild/StartGuildNewBossBattle/") {}

    static void OnUpdateGuild();

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

namespace GuildBossIcons {

/// The guild-boss mark of the current scene's menu: the world's, the other world's or the fragment world's, and the
/// library's too when `isLibraryToo`.
void Refresh(bool isLibraryToo = false);
/// Every guild mark of the current scene's menu: the boss and the hall's notice, and on the world's the raid boss.
void RefreshGuildMarks();

}  // namespace GuildBossIcons
