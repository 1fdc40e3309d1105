#pragma once

#include "net/web/endpoint.h"
#include "protocol/events/event_records.h"

/// Claims a login stamp's reward, or with day 0 the reward for enough stamped days.
class WWWEventLoginReward : public Endpoint<EventLoginRewardParamInput, EventLoginRewardParamOutput> {
public:
    WWWEventLoginReward() : Endpoint("content/Event/eventLoginReward/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// Brings the login events up to date. Nothing asks for it at present.
class WWWEventLoginRefresh : public Endpoint<WWWParamInput, EventLoginRefreshParamOutput> {
public:
    WWWEventLoginRefresh() : Endpoint("content/Event/eventLoginRefresh/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// Claims the reward of a time window.
class WWWEventAccessReward : public Endpoint<EventAccessRewardParamInput, EventAccessRewardParamOutput> {
public:
    WWWEventAccessReward() : Endpoint("content/Event/eventAccessReward/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// Claims the next reward of the day's chain.
class WWWEventAccessKeepReward : public Endpoint<EventAccessKeepRewardParamInput, EventAccessRewardParamOutput> {
public:
    WWWEventAccessKeepReward() : Endpoint("content/Event/eventAccessKeepReward/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// Claims the reward of an honour step.
class WWWEventHonorReward : public Endpoint<EventHonorRewardParamInput, EventHonorRewardParamOutput> {
public:
    WWWEventHonorReward() : Endpoint("content/Event/eventHonorReward/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};
