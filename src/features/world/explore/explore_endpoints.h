#pragma once

#include "net/web/endpoint.h"
#include "protocol/world/explore_records.h"

/// Sends a hero to explore an area.
class WWWExploreWorld : public Endpoint<ExploreWorldParamInput, ExploreWorldParamOutput> {
public:
    WWWExploreWorld() : Endpoint("content/world/exploreWorld/") {}

    /// Whether a start is unanswered. One that its queue has dropped does not count.
    static bool _prevExplore();
    /// Sends the start, or tells the player that another is still unanswered.
    static void Start(int worldId, std::int64_t charIdx, std::uint8_t exploreType, bool isTutorialCheck = false);

    void Req() override;

private:
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
    bool LogsUnhandledFailure(STATE) const override { return false; }
};

/// Takes turns off an exploration with items.
class WWWShortenExploreWorld : public Endpoint<ShortenExploreWorldParamInput, ShortenExploreWorldParamOutput> {
public:
    WWWShortenExploreWorld() : Endpoint("content/world/shortenExploreWorld/") {}

private:
    void OnSuccess() override;
};

/// Calls a hero home without a result.
class WWWCancelExploreWorld : public Endpoint<CancelExploreWorldParamInput, CancelExploreWorldParamOutput> {
public:
    WWWCancelExploreWorld() : Endpoint("content/world/cancelExploreWorld/") {}

    static void Send(const World& area);

private:
    void OnSuccess() override;
};

/// Gives up the monster that has been found in an area.
class WWWFleeExploreWorld : public Endpoint<FleeExploreWorldParamInput, FleeExploreWorldParamOutput> {
public:
    WWWFleeExploreWorld() : Endpoint("content/world/fleeExploreWorld/") {}

    static void Send(const World& area, Button* button = nullptr);

private:
    void OnSuccess() override;
};

/// Ends an exploration and brings what it has found.
class WWWResultExploreWorld : public Endpoint<ResultExploreWorldParamInput, ResultExploreWorldParamOutput> {
public:
    WWWResultExploreWorld() : Endpoint("content/world/resultExploreWorld/") {}

    /// Collects one area, outside the report. The handle is empty once the request has ended or been dropped.
    static Handle<WWWData> Send(const World& area, Button* button = nullptr, bool useCash = false);

    void Req() override;

private:
    void OnAnswer() override;
    void OnSuccess() override;
    bool OnFailure(STATE result) override;
    bool LogsUnhandledFailure(STATE) const override { return false; }
};

/// Redraws the open popups that show an area or the hero who has come back from it, cancelled or collected; the hero
/// information popup's list goes back to its start.
void ShowExplorerReturned(int worldId, std::int64_t charIdx);
