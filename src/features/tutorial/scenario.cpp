/*
 * Starts, reports and ends story scenes on top of the shared dialogue player. CheckScenario
 * decides whether a story may run, StartScenario removes a running tutorial, reports the story and
 * plays its steps, and End gives the reward and the callback before destroying the player.
 * CheckScenario, NextScenario and RemoveScenario test IsScenario before they ask for the instance,
 * since asking would create one and so count as a running story.
 */
#include "features/tutorial/scenario.h"

#include "app/account/account_screens.h"
#include "app/account/guidance_endpoints.h"
#include "app/analytics/analytics_integration.h"
#include "design/feature/story/design_scenario.h"
#include "design/table_manager.h"
#include "features/tutorial/tutorial.h"
#include "state/game_data.h"
#include "ui/cards/cards.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextSkipStory = 53754;

/// What is played from the book is neither reported nor rewarded.
bool IsReplay() { return Popups().IsOpenPopup(PopupType::BookScenarioDetail); }

void ShowStoryReward(int group) {
    const auto lastStep = Tables().getScenarioLastStep(group);
    // The reward is read from the group's last step alone, so a reward on an earlier step shows
    // nothing here.
    if (lastStep && lastStep->_rewardID > 0) {
        AccountScreens::ShowTutorialRewardGet(DisplayItem(lastStep->_rewardID, lastStep->_rewardValue));
    }
}

}  // namespace

Scenario::Scenario()
    : DialoguePlayer({.folder = "Scenario/",
                      .overlayName = "ScenarioObject",
                      .speakerAbove = "Skip",
                      .skipQuestion = kTextSkipStory,
                      .skipDelay = 0.01f,
                      .idleDelay = 0.01f}) {}

Scenario& Scenario::Instance() {
    Handle<Scenario>& instance = Service<Handle<Scenario>>();
    if (!instance) instance = Engine::Instance().SceneRoot().AddChild("Scenario").Add<Scenario>();
    return *instance;
}

bool Scenario::CheckScenario(int group, int conditionID, ScenarioEndDelegate del) {
    if (GameData::Instance().IsExpedition() || IsScenario()) return false;
    // A completed story runs again only while the book's detail popup is open. On false, del is
    // dropped without being called.
    if (IsScenarioComplete(group) && !IsReplay()) return false;
    Instance().StartScenario(group, conditionID, std::move(del));
    return true;
}

bool Scenario::IsScenarioComplete(int group) { return Inventory::Instance().IsScenarioComplete(group); }

void Scenario::StartScenario(int group, int conditionID, ScenarioEndDelegate del) {
    Tutorial::RemoveTutorial();
    if (!IsReplay()) AnalyticsIntegration::Instance().LogFirstTimeExperience(Format("scenario_try_{0}", group));
    _scenarioCallback = std::move(del);
    // The report goes out as the story starts, so skipping it or leaving the scene does not hold
    // it back.
    SendScenario(group, conditionID);
    Play(group, Tables().getScenario(group));
}

void Scenario::NextScenario() {
    if (IsScenario()) Instance().Next();
}

void Scenario::OnNewSpeaker(const DialogueStep& step) {
    Log::Normal(Format("NextScenario() - {0},{1},{2},{3}", step._group, step._step, step._rigFolder, step._rigData));
}

void Scenario::End() {
    if (!IsReplay() && !IsTestScene()) {
        ShowStoryReward(_curGroup);
        if (_scenarioCallback) Contain(ClassName(), [&] { _scenarioCallback(_curGroup); });
    }
    // This destroys the object itself, so nothing may touch its members afterwards.
    RemoveScenario();
}

void Scenario::RemoveScenario() {
    if (IsScenario()) Instance().GetNode().DestroyNow();
}

void Scenario::SendScenario(int group, int conditionID) {
    if (IsTestScene() || IsReplay() || IsScenarioComplete(group)) return;
    SendRequest<WWWScenario>([&](auto& input) {
        input._scenarioID = group;
        input._conditionID = conditionID;
    });
}
