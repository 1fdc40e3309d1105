#pragma once

#include "net/web/endpoint.h"
#include "protocol/raid/raid_records.h"

/// The current raid and the one before. A refusal passes in silence.
class WWWGetRaidSchedule : public Endpoint<GetRaidScheduleParamInput, GetRaidScheduleParamOutput> {
public:
    WWWGetRaidSchedule() : Endpoint("content/Raid/GetRaidSchedule/") {}

    void Req() override;

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// An officer fires a finished siege weapon, which opens a battle round.
class WWWCompleteConstruct : public Endpoint<CompleteConstructParamInput, CompleteConstructParamOutput> {
public:
    WWWCompleteConstruct() : Endpoint("content/Raid/completeConstruct/") {}

private:
    /// The records come with any result.
    void StoreRecords();
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// A member gives up a monster and materials to a siege weapon.
class WWWConsumeConstruct : public Endpoint<ConsumeConstructParamInput, ConsumeConstructParamOuput> {
public:
    WWWConsumeConstruct() : Endpoint("content/Raid/consumeConstruct/") {}

private:
    /// The records come with any result.
    void StoreRecords();
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// Collects the player's rank reward of the raid before, which the server mails.
class WWWGetRaidUserReward : public Endpoint<GetRaidUserRewardParamInput, GetRaidUserRewardParamOutput> {
public:
    WWWGetRaidUserReward() : Endpoint("content/Raid/GetRaidUserReward/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE) override { return true; }
};

/// The guilds of a raid by battle points.
class WWWGetRaidBossRanking : public Endpoint<GetRaidBossRankingParamInput, GetRaidBossRankingParamOutput> {
public:
    WWWGetRaidBossRanking() : Endpoint("content/rank/getRaidBossRanking/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE) override { return true; }
};

/// The members of the player's guild in a raid, by battle or by construct points.
class WWWGetRaidBossGuildRanking
    : public Endpoint<GetRaidBossGuildRankingParamInput, GetRaidBossGuildRankingParamOutput> {
public:
    WWWGetRaidBossGuildRanking() : Endpoint("content/rank/getRaidBossGuildRanking/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE) override { return true; }
};

/// The guild's siege weapons and the player's parts in them; nothing sends it.
class WWWGetRaidGuild : public Endpoint<GetRaidGuildParamInput, GetRaidGuildParamOutput> {
public:
    WWWGetRaidGuild() : Endpoint("content/Raid/GetRaidGuild/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE) override { return true; }
};

/// The player's part in one siege weapon; nothing sends it.
class WWWGetRaidUser : public Endpoint<GetRaidUserParamInput, GetRaidUserParamOutput> {
public:
    WWWGetRaidUser() : Endpoint("content/Raid/GetRaidUser/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE) override { return true; }
};
