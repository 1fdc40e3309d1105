#pragma once

#include "features/other_world/other_world_records.h"
#include "net/web/endpoint.h"

/// The player's cities.
class WWWGetCityInfo : public Endpoint<WWWParamInput, GetCityInfoParamOutput> {
public:
    WWWGetCityInfo() : Endpoint("content/otherworld/getCityInfo/") {}

private:
    void OnSuccess() override;
};

/// The heroes registered in each world.
class WWWGetRegistration : public Endpoint<GetRegistrationParamInput, GetRegistrationParamOutput> {
public:
    WWWGetRegistration() : Endpoint("content/otherworld/getRegistration/") {}

    void Req() override;

private:
    void OnSuccess() override;
};

/// The guard posts and their heroes.
class WWWGetGuardpost : public Endpoint<GetGuardpostParamInput, GetGuardpostParamOutput> {
public:
    WWWGetGuardpost() : Endpoint("content/otherworld/GetGuardpost/") {}

    void Req() override;

private:
    void OnSuccess() override;
};

/// The player's sanctums in `_selectWorld`, or without one in every world.
class WWWGetNewEssence : public Endpoint<GetNewEssenceParamInput, GetNewEssenceParamOutput> {
public:
    WWWGetNewEssence() : Endpoint("content/newEssence/getNewEssence/") {}

    void Req() override;

private:
    void OnSuccess() override;
};

/// Gives the player a city in each world that has none.
class WWWCreateWorld : public Endpoint<CreateWorldParamInput, CreateWorldParamOutput> {
public:
    WWWCreateWorld() : Endpoint("content/otherworld/createWorld/") {}

private:
    void OnSuccess() override;
};

/// Plays a city's turns up to the present.
class WWWCalcSchedule : public Endpoint<CalcScheduleParamInput, CalcScheduleParamOutput> {
public:
    WWWCalcSchedule() : Endpoint("content/otherworld/CalcSchedule/") {}

private:
    void OnSuccess() override;
};

struct GuardPost;

/// Sends `WWWDeployGuardpost` that leaves the guard post without its hero.
inline void SendDeployGuardpostEmpty(const GuardPost& post, Button* button) { NotBuilt(); }
