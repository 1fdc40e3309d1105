#pragma once

#include "battle/flow/requests/battle_endpoint.h"
#include "protocol/battle/mode_battle_records.h"

/// Fights on a floor of the tower.
class WWWBattleDimension : public BattleEndpoint<BattleDimensionParamInput, BattleDimensionParamOutput> {
public:
    WWWBattleDimension() : BattleEndpoint("content/battle/battleDimension/", {BattleType::Battle_DimensionTower}) {}
    void Req() override;

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// Fights the boss of a day's cube.
class WWWBattleDimensionCube : public BattleEndpoint<BattleDimensionCubeParamInput, BattleDimensionCubeParamOutput> {
public:
    WWWBattleDimensionCube()
        : BattleEndpoint("content/battle/battleDimensionCube/", {BattleType::Battle_DimensionCube}) {}

private:
    void OnSuccess() override;
};

/// Fights the boss of the event cube.
class WWWBattleDimensionEventCube
    : public BattleEndpoint<BattleDimensionEventCubeParamInput, BattleDimensionEventCubeParamOutput> {
public:
    WWWBattleDimensionEventCube()
        : BattleEndpoint("content/battle/battleDimensionEventCube/", {BattleType::Battle_DimensionCube}) {}

private:
    void OnSuccess() override;
};

/// Fights a stage of the fragment.
class WWWBattleDimensionFragment
    : public BattleEndpoint<BattleDimensionFragmentParamInput, BattleDimensionFragmentParamOutput> {
public:
    WWWBattleDimensionFragment()
        : BattleEndpoint("content/battle/battleDimensionFragment/", {BattleType::Battle_DimensionFragment}) {}
    void Req() override;

private:
    void OnSuccess() override;
};

/// Fights a boss of the corridor.
class WWWBattleCorridor : public BattleEndpoint<BattleCorridorParamInput, BattleCorridorParamOutput> {
public:
    WWWBattleCorridor() : BattleEndpoint("content/battle/battleCorridor/", {BattleType::Battle_DimensionCorridor}) {}

private:
    void OnSuccess() override;
};

/// Fights a stage of the library.
class WWWBattleLibrary : public BattleEndpoint<BattleLibraryParamInput, BattleLibraryParamOutput> {
public:
    WWWBattleLibrary() : BattleEndpoint("content/battle/battleLibrary/", {BattleType::Battle_Library}) {}
    void Req() override;

private:
    void OnSuccess() override;
};

/// Fights a stage of a multi-world group. Sent at once.
class WWWBattleMultiWorld : public BattleEndpoint<BattleMultiWorldParamInput, BattleMultiWorldParamOutput> {
public:
    WWWBattleMultiWorld()
        : BattleEndpoint("content/battle/battleMultiWorld/",
                         {.sentType = BattleType::Battle_MultiWorld, .isSentAtOnce = true}) {}
    void Req() override;

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// Settles a number of battles on a floor of the tower without fighting them. Sent at once.
class WWWBattleDimensionSkip : public Endpoint<BattleDimensionSkipParamInput, BattleDimensionSkipParamOutput> {
public:
    WWWBattleDimensionSkip() : Endpoint("content/battle/battleDimensionSkip/") {}
    void Req() override;

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};
