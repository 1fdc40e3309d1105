#pragma once

#include "net/web/endpoint.h"
#include "protocol/essence/sanctum_records.h"

/// A sanctum of the other world with its participants; the answer opens it.
class WWWGetNewEssenceDetail : public Endpoint<GetNewEssenceDetailParamInput, GetNewEssenceDetailParamOutput> {
public:
    WWWGetNewEssenceDetail() : Endpoint("content/newEssence/getNewEssenceDetail/") {}

    bool isIndicator() const override { return isCreateIndicator; }

    bool isCreateIndicator = false;

private:
    void OnSuccess() override;
};

/// Has the server count what a sanctum of the other world has produced.
class WWWCalcNewEssence : public Endpoint<CalcNewEssenceParamInput, CalcEventEssenceParamOutput> {
public:
    WWWCalcNewEssence() : Endpoint("content/newEssence/calcNewEssence/") {}

    bool isIndicator() const override { return false; }

private:
    void OnSuccess() override;
};

class WWWGetNewEssenceProduction : public Endpoint<GetNewEssenceProductionParamInput, SanctumProductionParamOutput> {
public:
    WWWGetNewEssenceProduction() : Endpoint("content/newEssence/getNewEssenceProduction/") {}

    void Req() override;

private:
    void OnSuccess() override;
};

class WWWAttendNewEssence : public Endpoint<AttendNewEssenceParamInput, SanctumChangeParamOutput> {
public:
    WWWAttendNewEssence() : Endpoint("content/newEssence/attendNewEssence/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

class WWWDeployNewEssence : public Endpoint<DeployNewEssenceParamInput, SanctumChangeParamOutput> {
public:
    WWWDeployNewEssence() : Endpoint("content/newEssence/deployNewEssence/") {}

private:
    void OnSuccess() override;
};

class WWWLockNewEssence : public Endpoint<LockNewEssenceParamInput, SanctumItemsParamOutput> {
public:
    WWWLockNewEssence() : Endpoint("content/newEssence/lockNewEssence/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

class WWWCloseNewEssence : public Endpoint<CloseNewEssenceParamInput, CloseNewEssenceParamOutput> {
public:
    WWWCloseNewEssence() : Endpoint("content/newEssence/closeNewEssence/") {}

private:
    void OnSuccess() override;
};

/// Closes many sanctums of one world at once, as the abandon filter chose them.
class WWWCloseNewEssenceMulti : public Endpoint<CloseNewEssenceMultiParamInput, CloseNewEssenceMultiParamOutput> {
public:
    WWWCloseNewEssenceMulti() : Endpoint("content/newEssence/closeNewEssenceMulti/") {}

private:
    void OnSuccess() override;
};

struct NewEssenceData;
struct OtherWorldTile;

/// The participants of a tile's sanctum, with the waiting indicator; its answer opens the sanctum popup. `button` is
/// held until the answer.
void RequestNewEssenceDetail(const OtherWorldTile& tile, Button* button);
void RequestNewEssenceCalculation(const OtherWorldTile& tile);
/// Collects what a tile's sanctum has made for the player.
void RequestNewEssenceProduction(const OtherWorldTile& tile, Button* button);
/// Closes the sanctum of a tile; false when no tile of the player holds it.
bool CloseNewEssence(const NewEssenceData& sanctum, Button* button);
void CloseNewEssence(const OtherWorldTile& tile, Button* button);
