#pragma once

#include "net/web/endpoint.h"
#include "protocol/multi_world/multi_world_records.h"

/// The state of every multi-world group and the server's time, fetched on the way into the mode.
class WWWGetMultiWorld : public Endpoint<GetMultiWorldParamInput, GetMultiWorldParamOutput> {
public:
    WWWGetMultiWorld() : Endpoint("content/MultiWorld/getMultiWorld/") {}

    void Req() override;

private:
    void OnSuccess() override;
};

/// A request that raises one of a group's counters. It names the server time of the last full state, and an answer
/// that the group was reset meanwhile sends the player back to the world.
template <class Input, class Output>
class MultiWorldCountRequest : public Endpoint<Input, Output> {
public:
    void Req() override;

protected:
    using Endpoint<Input, Output>::Endpoint;
    bool OnFailure(WWWData::STATE result) override;
};

/// One more level of the group's buff.
class WWWBuyBuffMultiWorld : public MultiWorldCountRequest<BuyBuffMultiWorldParamInput, BuyBuffMultiWorldParamOutput> {
public:
    WWWBuyBuffMultiWorld() : MultiWorldCountRequest("content/MultiWorld/BuyBuffMultiWorld/") {}

private:
    void OnSuccess() override;
};

/// The day's reward for enough battles in a group.
class WWWGetTryRewardMultiWorld
    : public MultiWorldCountRequest<GetTryRewardMultiWorldParamInput, GetTryRewardMultiWorldParamOutput> {
public:
    WWWGetTryRewardMultiWorld() : MultiWorldCountRequest("content/MultiWorld/GetTryRewardMultiWorld/") {}

private:
    void OnSuccess() override;
};

/// Heals every wounded and fallen hero of a group.
class WWWResurrectionMultiWorld
    : public MultiWorldCountRequest<ResurrectionMultiWorldParamInput, ResurrectionMultiWorldParamOutput> {
public:
    WWWResurrectionMultiWorld() : MultiWorldCountRequest("content/MultiWorld/ResurrectionMultiWorld/") {}

private:
    void OnSuccess() override;
};
