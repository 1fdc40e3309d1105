#pragma once

#include "battle/flow/requests/battle_endpoint.h"
#include "net/web/endpoint.h"
#include "protocol/arena/arena_records.h"

/// One request of a search for an opponent. The searching popup asks again while the answer is still waiting.
class WWWMatching : public Endpoint<PvpMatchingInput, PvpMatchingOutput> {
public:
    bool isIndicator() const override { return false; }

protected:
    using Endpoint::Endpoint;

    void OnSuccess() override;
    bool OnFailure(STATE result) override;
    /// What a found match does to the account before the searching popup hears of it.
    virtual void TakeMatch() {}
};

/// Searches for a ranking opponent. Only the request that ends a search shows the busy indicator.
class WWWPvpMatching : public WWWMatching {
public:
    WWWPvpMatching() : WWWMatching("content/Pvp/pvpMatching/") {}

    bool isIndicator() const override { return _inputParam._isCancel; }

private:
    void TakeMatch() override;
};

/// Looks for a friend or a guild member to fight for friendship. It costs nothing.
class WWWFriendShipMatching : public WWWMatching {
public:
    WWWFriendShipMatching() : WWWMatching("content/Pvp/FriendShipMatching/") {}
};

/// A ranking battle against the matched opponent.
class WWWBattlePvp : public BattleEndpoint<BattlePvpParamInput, BattlePvpParamOutput> {
public:
    WWWBattlePvp() : BattleEndpoint("content/battle/battlePvp/", {BattleType::Battle_PVP}) {}

private:
    void OnSuccess() override;
    void TakeRankChange();
};

/// A friendly battle; it changes no balance, rank or party.
class WWWBattlePvpFriendShip : public BattleEndpoint<BattlePvpFriendShipParamInput, BattleSimulationParamOutput> {
public:
    WWWBattlePvpFriendShip()
        : BattleEndpoint("content/battle/battlePvpFriendShip/",
                         {.sentType = BattleType::Battle_PVP, .loadsAs = BattleType::Battle_PVP_FriendShip}) {}

private:
    void OnSuccess() override;
};

/// Replaces the party that defends the player.
class WWWPvpChangeParty : public Endpoint<PvpChangePartyInput, PvpChangePartyOutput> {
public:
    WWWPvpChangeParty() : Endpoint("content/Pvp/pvpChangeParty/") {}

private:
    void OnSuccess() override;
};

/// The player's standing in this season and the last, and the defending party.
class WWWGetPvpMyRank : public Endpoint<GetPvpMyRankParamInput, GetPvpMyRankParamOutput> {
public:
    WWWGetPvpMyRank() : Endpoint("content/Pvp/getPvpMyRank/") {}

    /// The answer opens the arena afresh.
    bool _openPopup = false;

private:
    void OnSuccess() override;
};

/// A page of the plain ranking, the next one after those already shown.
class WWWGetPvpRank : public Endpoint<GetPvpRankParamInput, GetPvpRankParamOutput> {
public:
    WWWGetPvpRank() : Endpoint("content/Pvp/getPvpRank/") {}

    void Req() override;

private:
    void OnSuccess() override;
};

/// A page of the ranking with the players' parties, from the top or around the player. The sender fills the input.
class WWWGetPvpRank2 : public Endpoint<GetPvpRank2ParamInput, GetPvpRank2ParamOutput> {
public:
    WWWGetPvpRank2() : Endpoint("content/Pvp/getPvpRank2/") {}

    void Req() override;

private:
    void OnSuccess() override;
};

/// A page of the player's battles, newest first.
class WWWGetPvpRecord : public Endpoint<GetPvpRecordParamInput, GetPvpRecordParamOutput> {
public:
    WWWGetPvpRecord() : Endpoint("content/Pvp/getPvpRecord/") {}

    void Req() override;

private:
    void OnSuccess() override;
};

/// Receives one of the season's rewards.
class WWWGetPvpReward : public Endpoint<GetPvpRewardParamInput, GetPvpRewardParamOutput> {
public:
    WWWGetPvpReward() : Endpoint("content/Pvp/getPvpReward/") {}

    static void Send(RankingRewardType type, Button* button = nullptr);

private:
    void OnSuccess() override;
};

/// The arena event. An answer without one leaves the held event as it is.
class WWWGetEventPvpInfo : public Endpoint<GetEventPvpInfoInput, GetEventPvpInfoOutput> {
public:
    WWWGetEventPvpInfo() : Endpoint("content/Pvp/GetEventPvpInfo/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// Opens the arena once the standing is up to date.
void RequestArenaPopup();
