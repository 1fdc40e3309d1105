#pragma once

#include "battle/flow/requests/battle_endpoint.h"
#include "protocol/battle/world_battle_records.h"

/// Fights a monster that was met while exploring, to catch it.
class WWWBattleCatchMonster : public BattleEndpoint<BattleCatchMonsterParamInput, BattleCatchMonsterParamOutput> {
public:
    WWWBattleCatchMonster()
        : BattleEndpoint("content/battle/battleCatchMonster/", {BattleType::Battle_Catch_Monster}) {}

private:
    void OnSuccess() override;
};

/// Fights the guards of an area.
class WWWBattleOpenRegion : public BattleEndpoint<BattleOpenRegionParamInput, BattleOpenRegionParamOutput> {
public:
    WWWBattleOpenRegion() : BattleEndpoint("content/battle/battleOpenRegion/", {BattleType::Battle_Open_Region}) {}

private:
    void OnSuccess() override;
};

/// Raids a dungeon of the visited player.
class WWWBattleExpedition : public BattleEndpoint<BattleExpeditionParamInput, BattleExpeditionParamOutput> {
public:
    WWWBattleExpedition() : BattleEndpoint("content/battle/battleExpedition/", {BattleType::Battle_Expedition}) {}

private:
    void OnSuccess() override;
};

/// Attacks another player's camp base.
class WWWBattleCampBase : public BattleEndpoint<BattleCampBaseReq, BattleCampBaseAck> {
public:
    WWWBattleCampBase() : BattleEndpoint("content/battle/battleCampBase/", {BattleType::Battle_CampBase, false}) {}

private:
    void OnSuccess() override;
};

/// Fights the guards of a tile of the other world.
class WWWBattleOtherOpenRegion
    : public BattleEndpoint<BattleOtherOpenRegionParamInput, BattleOtherOpenRegionParamOutput> {
public:
    WWWBattleOtherOpenRegion()
        : BattleEndpoint("content/otherbattle/battleOtherOpenRegion/",
                         {.loadsAs = BattleType::Battle_Other_Open_Region}) {}

private:
    void OnSuccess() override;
};

/// Attacks a fortress or its boss; the caller sets the battle type.
class WWWBattleFortress : public BattleEndpoint<BattleFortressParamInput, BattleFortressParamOutput> {
public:
    WWWBattleFortress() : BattleEndpoint("content/otherbattle/battleFortress/", {}) {}

private:
    void OnSuccess() override;
};

/// Fights the guild's boss. Sent at once.
class WWWBattleNewBossMonster : public BattleEndpoint<BattleNewBossMonsterParamInput, BattleNewBossMonsterParamOutput> {
public:
    WWWBattleNewBossMonster()
        : BattleEndpoint("content/battle/battleNewBossMonster/",
                         {.isSentAtOnce = true, .loadsAs = BattleType::Battle_NewBossMonster}) {}

    /// The boss changed while the party was chosen: the guild's boss tab is read again.
    static void callBackUpdate();

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// Attacks the raid boss with one of the guild's siege weapons. Sent at once.
class WWWBattleRaidBoss : public BattleEndpoint<BattleRaidBossParamInput, BattleRaidBossParamOutput> {
public:
    WWWBattleRaidBoss()
        : BattleEndpoint("content/battle/battleRaidBoss/",
                         {.sentType = BattleType::Battle_Raid_Boss, .takesFriends = false, .isSentAtOnce = true}) {}

    // The raid and the guild's rank of the last raid battle, for the raid's screens.
    static inline int _afterRaidScheduleIdx = 0;
    static inline Shared<GetRaidBossRankingParamOutputData> _afterRaidRankData;

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};
