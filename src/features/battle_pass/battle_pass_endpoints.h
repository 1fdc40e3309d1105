#pragma once

#include "net/web/endpoint.h"
#include "protocol/battle_pass/battle_pass_records.h"

/// Fetches the season, its missions and the rewards taken.
class WWWGetBattlePass : public Endpoint<WWWParamInput, GetBattlePassParamOutput> {
public:
    WWWGetBattlePass() : Endpoint("content/battlePass/GetBattlePass") {}

private:
    void OnSuccess() override;
};

/// Sets the season up for an account that has none.
class WWWInitBattlePass : public Endpoint<WWWParamInput, InitBattlePassParamOutput> {
public:
    WWWInitBattlePass() : Endpoint("content/battlePass/InitBattlePass") {}

private:
    void OnSuccess() override;
};

/// Collects a completed mission's points.
class WWWRewardBattlePassMission
    : public Endpoint<RewardBattlePassMissionParamInput, RewardBattlePassMissionParamOutput> {
public:
    WWWRewardBattlePassMission() : Endpoint("content/battlePass/RewardBattlePassMission") {}

private:
    void OnSuccess() override;
};

/// Claims a level's free or paid reward, or the bonus reward; it arrives by mail.
class WWWRewardBattlePassItem : public Endpoint<RewardBattlePassItemParamInput, RewardBattlePassItemParamOutput> {
public:
    WWWRewardBattlePassItem() : Endpoint("content/battlePass/RewardBattlePassItem") {}

private:
    void OnSuccess() override;
};

/// Deals new missions: free when due, for cash before.
class WWWResetBattlePassMission : public Endpoint<ResetBattlePassMissionParamInput, ResetBattlePassMissionParamOutput> {
public:
    WWWResetBattlePassMission() : Endpoint("content/battlePass/ResetBattlePassMission") {}

private:
    void OnSuccess() override;
};

/// Turns pass-point items into points.
class WWWAddBattlePassPoint : public Endpoint<AddBattlePassPointParamInput, AddBattlePassPointParamOutput> {
public:
    WWWAddBattlePassPoint() : Endpoint("content/battlePass/AddBattlePassPoint") {}

private:
    void OnSuccess() override;
};
