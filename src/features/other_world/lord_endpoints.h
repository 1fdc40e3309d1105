#pragma once

#include "net/web/endpoint.h"
#include "protocol/other_world/lord_records.h"

/// Raises the lord a level.
class WWWUpgradeLordLevel : public Endpoint<UpgradeLordLevelParamInput, UpgradeLordLevelParamOutput> {
public:
    WWWUpgradeLordLevel() : Endpoint("content/otherworld/upgradeLordLevel/") {}

private:
    void OnSuccess() override;
};

/// Raises one of the lord's ten skills a level.
class WWWUpgradeLordSkill : public Endpoint<UpgradeLordSkillParamInput, UpgradeLordSkillParamOutput> {
public:
    WWWUpgradeLordSkill() : Endpoint("content/otherworld/upgradeLordSkill/") {}

private:
    void OnSuccess() override;
};

/// Chooses which skill of each of the lord's five pairs is active.
class WWWChangeActiveSkillLord : public Endpoint<ChangeActiveSkillParamInput, ChangeActiveSkillParamOutput> {
public:
    WWWChangeActiveSkillLord() : Endpoint("content/otherworld/changeActiveSkillLord/") {}

private:
    void OnSuccess() override;
};

/// The heroes of the city being entered that rest after a lost battle.
class WWWGetWaitBattleTime : public Endpoint<GetWaitBattleTimeParamInput, GetWaitBattleTimeParamOutput> {
public:
    WWWGetWaitBattleTime() : Endpoint("content/otherworld/getWaitBattleTIme/") {}

    void Req() override;

private:
    void OnSuccess() override;
};

/// Ends every hero's rest at once, for cash.
class WWWInitWaitBattleTime : public Endpoint<InitWaitBattleTimeParamInput, InitWaitBattleTimeParamOutput> {
public:
    WWWInitWaitBattleTime() : Endpoint("content/otherworld/InitWaitBattleTIme/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// Registers the heroes that may fight in a city's battles.
class WWWDeployRegistration : public Endpoint<DeployRegistrationParamInput, DeployRegistrationParamOutput> {
public:
    WWWDeployRegistration() : Endpoint("content/otherworld/deployRegistration/") {}

private:
    void OnSuccess() override;
};

/// Raises the registration building a level, which gives it more places.
class WWWUpgradeRegistration : public Endpoint<UpgradeRegistrationParamInput, UpgradeRegistrationParamOutput> {
public:
    WWWUpgradeRegistration() : Endpoint("content/otherworld/upgradeRegistration/") {}

private:
    void OnSuccess() override;
};
