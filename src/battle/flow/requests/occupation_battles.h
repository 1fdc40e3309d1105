#pragma once

#include "battle/flow/requests/battle_endpoint.h"
#include "protocol/battle/occupation_battle_records.h"

/// Takes a dungeon that was found while exploring.
class WWWBattleOccupyDungeon : public BattleEndpoint<BattleBattleOccupyParamInput, BattleBattleOccupyParamOutput> {
public:
    WWWBattleOccupyDungeon()
        : BattleEndpoint("content/battle/battleOccupyDungeon/", {BattleType::Battle_Occupy_Dungeon}) {}

private:
    void OnSuccess() override;
};

/// Clears a found dungeon away.
class WWWBattleCoercionCancelOccupyDungeon
    : public BattleEndpoint<BattleCoercionCancelOccupyDungeonParamInput, BattleCoercionCancelOccupyDungeonParamOutput> {
public:
    WWWBattleCoercionCancelOccupyDungeon()
        : BattleEndpoint("content/battle/battleCoercionCancelOccupyDungeon/",
                         {BattleType::Battle_CoercionCancelOccupyDungeon}) {}

private:
    void OnSuccess() override;
};

/// Defends one of the player's dungeons.
class WWWBattleDungeonEventAttacked
    : public BattleEndpoint<BattleDungeonEventAttackedParamInput, BattleDungeonEventAttackedParamOutput> {
public:
    WWWBattleDungeonEventAttacked()
        : BattleEndpoint("content/battle/battleDungeonEventAttacked/", {BattleType::Battle_DungeonEventAttacked}) {}

private:
    void OnSuccess() override;
};

/// Takes an essence, which may be another player's. Sent at once.
class WWWBattleOccupyEssence : public BattleEndpoint<BattleOccupyEssenceParamInput, BattleOccupyEssenceParamOutput> {
public:
    WWWBattleOccupyEssence()
        : BattleEndpoint("content/battle/battleOccupyEssence/",
                         {.sentType = BattleType::Battle_Occupy_Essence, .isSentAtOnce = true}) {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// Takes a sanctum to which the player was invited. Sent at once.
class WWWBattleOccupyEventEssence
    : public BattleEndpoint<BattleOccupyEventEssenceParamInput, BattleOccupyEventEssenceParamOutput> {
public:
    WWWBattleOccupyEventEssence()
        : BattleEndpoint("content/battle/battleOccupyEventEssence/",
                         {.sentType = BattleType::Battle_Occupy_EventEssence, .isSentAtOnce = true}) {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};
