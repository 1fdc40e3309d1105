#pragma once

#include "net/web/endpoint.h"
#include "protocol/town/town_records.h"

/// Builds a facility on a free slot.
class WWWBuildFacility : public Endpoint<BuildFacilityParamInput, BuildFacilityParamOutput> {
public:
    WWWBuildFacility() : Endpoint("content/town/buildFacility/") {}

private:
    void OnSuccess() override;
};

/// Raises a facility by one level, paid with the level's items or with a ticket.
class WWWUpgradeFacility : public Endpoint<UpgradeFacilityParamInput, UpgradeFacilityParamOutput> {
public:
    WWWUpgradeFacility() : Endpoint("content/town/upgradeFacility/") {}

private:
    void OnSuccess() override;
};

/// Pulls a facility down. Nothing is paid back.
class WWWDestroyFacility : public Endpoint<DestroyFacilityParamInput, DestroyFacilityParamOutput> {
public:
    WWWDestroyFacility() : Endpoint("content/town/destoryFacility/") {}

private:
    void OnSuccess() override;
};

/// Moves a facility to another slot, changing places with what stood there.
class WWWFacilityMove : public Endpoint<MoveFacilityParamParamInput, MoveFacilityParamParamOutput> {
public:
    WWWFacilityMove() : Endpoint("content/town/moveFacility/") {}

private:
    void OnSuccess() override;
};

/// Turns a facility over; the server answers which way it faces now.
class WWWFacilityRotate : public Endpoint<RotateFacilityParamParamInput, RotateFacilityParamParamOutput> {
public:
    WWWFacilityRotate() : Endpoint("content/town/rotateFacility/") {}

private:
    void OnSuccess() override;
};

/// Collects what waits on a facility.
class WWWProfitFacility : public Endpoint<ProfitFacilityParamInput, ProfitFacilityParamOutput> {
public:
    WWWProfitFacility() : Endpoint("content/town/ProfitFacility/") {}

private:
    void OnSuccess() override;
};

/// Makes items from a recipe of a production facility.
class WWWProductionTown : public Endpoint<ProductionTownParamInput, ProductionTownParamOutput> {
public:
    WWWProductionTown() : Endpoint("content/world/productionTown/") {}

    void Req() override;

private:
    void OnSuccess() override;
};

/// Renames the town.
class WWWChangeTownName : public Endpoint<ChangeTownNameParamInput, ChangeTownNameParamOutput> {
public:
    WWWChangeTownName() : Endpoint("content/world/changeTownName/") {}

    void Req() override;

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// Raises the town to its next level.
class WWWExtendTown : public Endpoint<ExtendTownParamInput, ExtendTownParamOutput> {
public:
    WWWExtendTown() : Endpoint("content/world/extendTown/") {}

private:
    void OnSuccess() override;
};

/// Chooses what the alchemy workshop makes, paying the choice's cost.
class WWWChangeItemAlchemyFacility
    : public Endpoint<ChangeItemAlchemyFacilityParamInput, ChangeItemAlchemyFacilityParamOutput> {
public:
    WWWChangeItemAlchemyFacility() : Endpoint("content/town/ChangeItemAlchemyFacility/") {}

private:
    void OnSuccess() override;
};

/// Gives items up as the alchemy workshop's fuel.
class WWWAddFuelAlchemyFacility : public Endpoint<AddFuelAlchemyFacilityParamInput, AddFuelAlchemyFacilityParamOutput> {
public:
    WWWAddFuelAlchemyFacility() : Endpoint("content/town/AddFuelAlchemyFacility/") {}

private:
    void OnSuccess() override;
};
