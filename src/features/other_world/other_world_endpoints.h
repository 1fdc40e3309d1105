#pragma once

#include "net/web/endpoint.h"
#include "protocol/other_world/other_world_records.h"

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

    bool isIndicator() const override { return false; }

private:
    void OnSuccess() override;
};

/// Founds the player's city in an other world: its lord, registration building and trade centre.
class WWWCreateCity : public Endpoint<CreateCityParamInput, CreateCityParamOutput> {
public:
    WWWCreateCity() : Endpoint("content/otherworld/createCity/") {}

private:
    void OnSuccess() override;
};

/// The tiles of the city being entered.
class WWWGetTile : public Endpoint<GetTileParamInput, GetTileParamOutput> {
public:
    WWWGetTile() : Endpoint("content/otherworld/GetTile/") {}

    void Req() override;

private:
    void OnSuccess() override;
};

/// Collects what a city's watch houses have earned.
class WWWReportOtherWorld : public Endpoint<ReportOtherWorldParamInput, ReportOtherWorldParamOutput> {
public:
    WWWReportOtherWorld() : Endpoint("content/otherworld/ReportOtherWorld/") {}

private:
    void OnSuccess() override;
};

/// The fortresses of the city being entered.
class WWWGetFortress : public Endpoint<GetFortressParamInput, GetFortressParamOutput> {
public:
    WWWGetFortress() : Endpoint("content/otherworld/getFortress/") {}

    void Req() override;

private:
    void OnSuccess() override;
};

/// The town of the city being entered: its lord, registration building and trade centre.
class WWWGetOtherTown : public Endpoint<GetOtherTownParamInput, GetOtherTownParamOutput> {
public:
    WWWGetOtherTown() : Endpoint("content/otherworld/getOtherTown/") {}

    void Req() override;

private:
    void OnSuccess() override;
};

/// The trade centre of a city, as the server keeps it. No screen asks for it.
class WWWGetTradeCenter : public Endpoint<GetTradeCenterParamInput, GetTradeCenterParamOutput> {
public:
    WWWGetTradeCenter() : Endpoint("content/otherworld/getTradeCenter/") {}

private:
    void OnSuccess() override;
};

/// Buys units of a good of the trade centre.
class WWWBuyTradeCenter : public Endpoint<BuyTradeCenterParamInput, BuyTradeCenterParamOutput> {
public:
    WWWBuyTradeCenter() : Endpoint("content/otherworld/buyTradeCenter/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// Refills the trade centre's count of the day, for gems.
class WWWInitTradeCenter : public Endpoint<InitTradeCenterParamInput, InitTradeCenterParamOutput> {
public:
    WWWInitTradeCenter() : Endpoint("content/otherworld/InitTradeCenter/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// Raises the trade centre a level.
class WWWUpgradeTradeCenter : public Endpoint<UpgradeTradeCenterParamInput, UpgradeTradeCenterParamOutput> {
public:
    WWWUpgradeTradeCenter() : Endpoint("content/otherworld/upgradeTradeCenter/") {}

private:
    void OnSuccess() override;
};

/// Collects a city's income from the map or the chooser. A full item storage refuses first, whether or not the city is
/// known; without the city nothing is sent.
void RequestCityReport(const CityInfoData* city, Button* button);

/// Stations a hero at a watch house, or with none empties it.
class WWWDeployGuardpost : public Endpoint<DeployGuardpostParamInput, DeployGuardpostParamOutput> {
public:
    WWWDeployGuardpost() : Endpoint("content/otherworld/DeployGuardpost/") {}

private:
    void OnSuccess() override;
};

/// Raises a watch house a level.
class WWWUpgradeGuardpost : public Endpoint<UpgradeGuardpostParamInput, UpgradeGuardpostParamOutput> {
public:
    WWWUpgradeGuardpost() : Endpoint("content/otherworld/UpgradeGuardpost/") {}

private:
    void OnSuccess() override;
};

struct GuardPost;

/// Sends `WWWDeployGuardpost` for a watch house, with a hero or, with 0, without one.
void SendDeployGuardpost(const GuardPost& post, std::int64_t charIdx, int charId, Button* button);
/// Sends `WWWDeployGuardpost` that leaves the guard post without its hero.
inline void SendDeployGuardpostEmpty(const GuardPost& post, Button* button) { SendDeployGuardpost(post, 0, 0, button); }
