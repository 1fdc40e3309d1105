#pragma once

#include "net/web/endpoint.h"
#include "protocol/world/expedition_records.h"
#include "state/expedition_info.h"

/// Looks for a player to visit, and tries again while nobody is found.
class WWWExpeditionMatching : public Endpoint<ExpeditionMatchingParamInput, ExpeditionMatchingParamOutput> {
public:
    /// `reqCount` is 1 for a first search, and 0 for another during a visit.
    static void Send(int reqCount, int reqGold, Button* button = nullptr);

    WWWExpeditionMatching() : Endpoint("content/Expedition/ExpeditionMatching/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// Loads another player's world, one step to a request; the last answer enters it.
class WWWGetWorldUser : public Endpoint<GetWorldUserParamInput, GetWorldUserParamOutput> {
public:
    using eStep = GetWorldUserParamOutput::Step;

    static void Visit(int userId, ExpeditionInfo::eType type, Button* button = nullptr);

    WWWGetWorldUser() : Endpoint("content/world/getWorldUser/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

/// Refreshes a dungeon of the visited player, and opens it.
class WWWExpeditionGetDungeon : public Endpoint<ExpeditionGetDungeonParamInput, ExpeditionGetDungeonParamOutput> {
public:
    static void Send(std::int64_t dungeonIdx, Button* button = nullptr);

    WWWExpeditionGetDungeon() : Endpoint("content/Expedition/ExpeditionGetDungeon/") {}

private:
    void OnSuccess() override;
};

/// Repeats the expedition that was just won.
class WWWExpeditionAgain : public Endpoint<WWWParamInput, ExpeditionAgainParamOutput> {
public:
    WWWExpeditionAgain() : Endpoint("content/Expedition/ExpeditionAgain/") {}

private:
    void OnSuccess() override;
};

/// Has the server run one whole expedition.
class WWWExpeditionQuick : public Endpoint<ExpeditionQuickParamInput, ExpeditionQuickParamOutput> {
public:
    static void Send(int remainRepeatCount, Button* button = nullptr);
    /// True from the request until its report has been closed.
    static bool& _isAlready();

    WWWExpeditionQuick() : Endpoint("content/Expedition/ExpeditionQuick/") {}

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
};

class WWWExpeditionQuickSettingGet : public Endpoint<WWWParamInput, ExpeditionQuickSettingGetParamOutput> {
public:
    WWWExpeditionQuickSettingGet() : Endpoint("content/Expedition/ExpeditionQuickSettingGet/") {}

private:
    void OnSuccess() override;
};

class WWWExpeditionQuickSettingChange
    : public Endpoint<ExpeditionQuickSettingChangeParamInput, ExpeditionQuickSettingChangeParamOutput> {
public:
    WWWExpeditionQuickSettingChange() : Endpoint("content/Expedition/ExpeditionQuickSettingChange/") {}

private:
    void OnSuccess() override;
};

/// Collects the gold that visitors have left in one of the player's dungeons.
class WWWExpeditionReward : public Endpoint<ExpeditionRewardParamInput, ExpeditionRewardParamOutput> {
public:
    static void Send(const Dungeon& dungeon, Button* button = nullptr);

    WWWExpeditionReward() : Endpoint("content/Expedition/ExpeditionReward/") {}

private:
    void OnSuccess() override;
};
