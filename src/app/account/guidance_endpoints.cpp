/*
 * Applies the server's answers about tutorials, story scenes and guides. Each handler first
 * records the result in Inventory, then reports or shows rewards, and last refreshes the world map
 * if that scene is showing. Design tables decide whether there is a reward, looked up by the group
 * or id in the answer. Screens are reached through AccountScreens, and items that went to storage
 * are followed by a request for the storage count.
 */
#include "app/account/guidance_endpoints.h"

#include "app/account/account_screens.h"
#include "app/analytics/analytics_integration.h"
#include "app/scene_director.h"
#include "design/core/items/design_item.h"
#include "design/core/messages/design_guide.h"
#include "design/feature/story/design_scenario.h"
#include "design/feature/story/design_tutorial.h"
#include "design/table_manager.h"
#include "model/item.h"
#include "net/chains/feature_requests.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/popup/popup_manager.h"

namespace {

// Compared with the design item's _type; only such items are shown as an amount of currency after
// a guide.
constexpr int kCurrencyItemType = 99;

// The reward belongs to the last step of the group. A group that has no last step, or one with a
// reward id below 1, shows nothing and sends no request.
void ShowTutorialReward(int group) {
    const auto lastStep = Tables().getTutorialLastStep(group);
    if (!lastStep || lastStep->_rewardID < 1) return;
    // This item is made only for the popup and is not added to the inventory.
    const auto reward = MakeShared<Item>();
    reward->_designId = lastStep->_rewardID;
    reward->_count = lastStep->_rewardValue;
    reward->_isCondition = true;
    AccountScreens::ShowTutorialRewardGet(reward);
    FeatureRequests::Send(FeatureRequests::GetStorageCount);
}

// Maps a finished tutorial to the part of the world map it changes. Groups that are not listed
// need no refresh and fall to the default.
void FollowTutorialOnWorldMap(TutorialGroup group) {
    using enum TutorialGroup;
    using namespace AccountScreens;
    switch (group) {
    case FirstWorld:
    case DungeonManage:
    case Search: return CheckWorldTutorial();
    case Dungeon: return UpdateDungeonTutorial();
    case FastSearch: return UpdateFastSearchTutorial();
    case SearchComplete: return UpdateSearchCompleteTutorial();
    case MonsterDefense: return UpdateMonsterDefenseTutorial();
    case DimensionTower_Open:
    case DimensionCube_Open:
        // With the entrance popup already open its state is only updated; otherwise the entrance
        // is opened for this group. The library case below follows the same pattern.
        return Popups().IsOpenPopup(PopupType::DimensionEntrance) ? UpdateDimensionState() : OpenDimension(group);
    case GoOtherWorld_Open: return OpenGoOtherWorld();
    case Library_Open:
        return Popups().IsOpenPopup(PopupType::LibraryEntrance) ? UpdateLibraryState() : OpenLibrary(group);
    case MultiWorld_Open: return OpenMultiWorld();
    default: return;
    }
}

}  // namespace

void WWWTutorial::OnSuccess() {
    const auto group = static_cast<TutorialGroup>(_outputParam._tutorialGroup);
    // Recorded before any screen is refreshed, so the refreshes below run with the tutorial
    // already in the inventory.
    Inventory::Instance().AddTutorial(_outputParam._tutorialGroup);
    AnalyticsIntegration::Instance().LogFirstTimeExperience(Format("tutorial_complete_{0}", group));
    ShowTutorialReward(_outputParam._tutorialGroup);
    // Stands outside the scene test because its target is the world-map popup, which is looked up
    // by itself.
    if (group == TutorialGroup::GoMultiWorld_Open) AccountScreens::OpenGoMultiWorld();
    if (SceneDirector::IsScene("World")) FollowTutorialOnWorldMap(group);
}

void WWWTutorialReset::OnSuccess() {
    Inventory& inventory = Inventory::Instance();
    // Max is no real group here but stands for "all". Any other value removes that one tutorial
    // and leaves the stories alone.
    if (_outputParam._tutorialGroup != ToInt(TutorialGroup::Max))
        return inventory.RemoveTutorial(_outputParam._tutorialGroup);
    inventory.ClearTutorial();
    inventory.ClearScenario();
}

void WWWScenario::OnSuccess() {
    // An answer without this flag changes nothing: no record, no analytics event and no reward.
    if (!_outputParam._isProcess) return;
    const int id = _outputParam._scenarioID;
    Inventory::Instance().AddScenario(id);
    AnalyticsIntegration::Instance().LogFirstTimeExperience(Format("scenario_complete_{0}", id));
    const auto lastStep = Tables().getScenarioLastStep(id);
    if (!lastStep) return;
    // Story rewards get no popup here; only the storage count is fetched again.
    if (lastStep->_rewardID > 0) FeatureRequests::Send(FeatureRequests::GetStorageCount);
    using enum DesignScenarioData::Type;
    // Only a story that ends in a battle or opens a world affects the map. The condition id is
    // passed on as the world id.
    if ((lastStep->_type == MonsterBattle || lastStep->_type == WorldOpen) && SceneDirector::IsScene("World")) {
        AccountScreens::UpdateSenarioReward(_outputParam._conditionID);
    }
}

void WWWGuideReward::OnSuccess() {
    GameData& account = GameData::Instance();
    // The answer carries new balances, not differences, so they replace the old values. All four
    // are set before UpdateMoneyInfo redraws them.
    account.set_gold(_outputParam._gold);
    account.set_cash(_outputParam._cash);
    account.set_eventCash(_outputParam._eventCash);
    account.set_actionPoint(_outputParam._actionPoint);
    Inventory::Instance().AddGuide(_outputParam._guideID);
    SceneDirector::Instance().UpdateMoneyInfo();

    const auto guide = Tables().getGuide(_outputParam._guideID);
    // A missing guide makes the reward null too, so the test of reward below also covers the use
    // of guide.
    const auto reward = guide ? Tables().GetDesignItem(guide->_rewardType) : nullptr;
    if (reward && reward->_type == kCurrencyItemType) {
        AccountScreens::ShowMailGetCurrency(reward->_detailType, guide->_rewardCount);
    }
}
