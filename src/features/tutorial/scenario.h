#pragma once

#include "features/tutorial/dialogue_player.h"

/// Plays the story scenes. A story runs exactly while this exists; it goes with its scene.
class Scenario : public DialoguePlayer {
public:
    using ScenarioEndDelegate = std::function<void(int group)>;

    Scenario();
    /// Makes the player if there is none, so follow it with `StartScenario`.
    static Scenario& Instance();

    /// True when it started. `conditionID` is the area, monster, dungeon or stage that brought it about.
    static bool CheckScenario(int group, int conditionID, ScenarioEndDelegate del = {});
    static bool IsScenario() { return static_cast<bool>(Service<Handle<Scenario>>()); }
    static bool IsScenarioComplete(int group);
    static void NextScenario();
    static void RemoveScenario();
    /// The group is complete only once the server has agreed.
    static void SendScenario(int group, int conditionID);

    void StartScenario(int group, int conditionID, ScenarioEndDelegate del);

private:
    void End() override;
    void OnNewSpeaker(const DialogueStep& step) override;

    ScenarioEndDelegate _scenarioCallback;
};
