#pragma once

#include "net/web/endpoint.h"
#include "protocol/world/world_records.h"

/// Fetches every area that the player has touched.
class WWWGetWorld : public Endpoint<WWWParamInput, GetWorldParamOutput> {
public:
    WWWGetWorld() : Endpoint("content/world/getWorld/") {}

private:
    void OnSuccess() override;
};

/// Fetches the rumours of the day.
class WWWGetRumor : public Endpoint<GetRumorParamInput, GetRumorParamOutput> {
public:
    WWWGetRumor() : Endpoint("content/World/getRumor/") {}

private:
    void OnSuccess() override;
};

/// Looks for a player by name or by user code, and visits them.
class WWWGetUser : public Endpoint<GetUserParamInput, GetUserParamOutput> {
public:
    WWWGetUser() : Endpoint("content/world/getUser/") {}

private:
    void OnSuccess() override;
};

/// Fetches which found monsters belong to an event.
class WWWGetMonsterEvent : public Endpoint<WWWParamInput, WWWGetMonsterEventParamOutput> {
public:
    WWWGetMonsterEvent() : Endpoint("content/world/getMonsterEvent/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// Asks how a world boss stands.
class WWWGetWorldBoss : public Endpoint<GetWorldBossParamInput, GetWorldBossParamOutput> {
public:
    WWWGetWorldBoss() : Endpoint("content/world/getWorldBoss/") {}

    bool isCreateIndicator = false;

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
    bool isIndicator() const override { return isCreateIndicator; }
};

/// Pays a world boss to leave.
class WWWCalmdownWorldBoss : public Endpoint<CalmdownWorldBossParamInput, CalmdownWorldBossParamOutput> {
public:
    WWWCalmdownWorldBoss() : Endpoint("content/world/CalmdownWorldBoss/") {}

private:
    void OnSuccess() override;
};

/// Claims the reward for a world boss. The answer changes nothing here.
class WWWGetWorldBossReward : public Endpoint<GetWorldBossRewardParamInput, GetWorldBossRewardParamOutput> {
public:
    WWWGetWorldBossReward() : Endpoint("content/world/getWorldBossReward/") {}
};
