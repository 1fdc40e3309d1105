#pragma once

#include "net/web/endpoint.h"
#include "protocol/town/town_report_records.h"

/// Makes one of the owned advisers the town's.
class WWWSetNpc : public Endpoint<SetNpcParamInput, SetNpcParamOutput> {
public:
    WWWSetNpc() : Endpoint("content/Town/setNpc/") {}

private:
    void OnSuccess() override;
};

/// Deploys heroes to the town's hero slots, in the order given.
class WWWDeployTown : public Endpoint<DeployTownParamInput, DeployTownParamOutput> {
public:
    WWWDeployTown() : Endpoint("content/world/deployTown/") {}

private:
    void OnSuccess() override;
};
