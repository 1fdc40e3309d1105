#pragma once

#include "net/web/endpoint.h"
#include "protocol/world/report_records.h"

/// Greets the monster that has been found in an area.
class WWWGreetingExploreWorld : public Endpoint<GreetingExploreWorldParamInput, GreetingExploreWorldParamOutput> {
public:
    WWWGreetingExploreWorld() : Endpoint("content/world/greetingExploreWorld/") {}

    static void Send(const World& area, Button* button = nullptr);

private:
    void OnSuccess() override;
};

/// Greets several found monsters.
class WWWGreetingAll : public Endpoint<GreetingExploreWorldAllParamInput, GreetingExploreWorldAllParamOutput> {
public:
    WWWGreetingAll() : Endpoint("content/world/greetingAll/") {}

    static void Send(const List<Shared<World>>& areas, Button* button = nullptr);

private:
    void OnSuccess() override;
};

/// Catches found monsters without a battle.
class WWWQuickCatchMonster : public Endpoint<QuickCatchMonsterParamInput, QuickCatchMonsterParamOutput> {
public:
    WWWQuickCatchMonster() : Endpoint("content/world/quickCatchMonster/") {}

    static void Send(const List<Shared<World>>& areas, Button* button = nullptr);

private:
    void OnSuccess() override;
};

/// Redraws the open lists of found monsters, after one has been greeted, caught or given up. The answer of a quick
/// catch leaves the world menu's monster mark as it stands, and passes false.
void RefreshFoundMonsterLists(bool updatesMenuMark = true);
