#include "design/core/messages/design_guide.h"
#include "design/feature/story/design_scenario.h"
#include "design/feature/story/design_tutorial.h"
#include "design/table_manager.h"
#include "standin/handler.h"
#include "standin/handlers/account_parts.h"

namespace {

/// True the first time.
bool MarkSeen(List<int>& seen, int id) {
    if (seen.Contains(id)) return false;
    seen.Add(id);
    return true;
}

void GiveStepReward(Account& account, const Shared<DialogueStep>& lastStep) {
    if (lastStep && lastStep->_rewardID > 0) account.Give(lastStep->_rewardID, lastStep->_rewardValue);
}

const AccountSeed kVeteranHasSeenAll([](Account& account) {
    if (!account.IsVeteran()) return;
    auto& seen = account.Part<Guidance>();
    seen._tutorials = EnumValues<TutorialGroup>().Map(&ToInt<TutorialGroup>);
    seen._scenarios = TableManager::Get<DesignScenario>()._dicDesignScenario.Keys();
});

const Handler kGetTutorial("content/account/getTutorial/",
                           [](Account& account, const WWWParamInput&, GetTutorialParamOutput& out) {
                               out._tutorialData = account.Part<Guidance>()._tutorials;
                           });

const Handler kTutorial("content/account/tutorial/",
                        [](Account& account, const TutorialParamInput& in, TutorialParamOutput& out) {
                            out._tutorialGroup = in._tutorialGroup;
                            if (MarkSeen(account.Part<Guidance>()._tutorials, in._tutorialGroup)) {
                                GiveStepReward(account, Tables().getTutorialLastStep(in._tutorialGroup));
                            }
                        });

const Handler kGetScenario("content/scenario/getScenario/",
                           [](Account& account, const GetScenarioParamInput&, GetScenarioParamOutput& out) {
                               out._scenarioList = account.Part<Guidance>()._scenarios;
                           });

const Handler kScenario("content/scenario/scenario/",
                        [](Account& account, const ScenarioParamInput& in, ScenarioParamOutput& out) {
                            out._scenarioID = in._scenarioID;
                            out._conditionID = in._conditionID;
                            out._isProcess = MarkSeen(account.Part<Guidance>()._scenarios, in._scenarioID);
                            if (out._isProcess) GiveStepReward(account, Tables().getScenarioLastStep(in._scenarioID));
                        });

const Handler kGetGuide("content/account/getGuide/",
                        [](Account& account, const GetGuideParamInput&, GetGuideParamOutput& out) {
                            out._guideList = account.Part<Guidance>()._guides;
                        });

const Handler kGuideReward("content/account/guideReward/", [](Account& account, const GuideRewardParamInput& in,
                                                              GuideRewardParamOutput& out) {
    const auto guide = Tables().getGuide(in._guideID);
    Require(guide && MarkSeen(account.Part<Guidance>()._guides, in._guideID), "That guide has no reward left");
    account.Give(guide->_rewardType, guide->_rewardCount);
    out._guideID = in._guideID;
    out._gold = account._profile._gold;
    out._cash = account._profile._cash;
    out._eventCash = account._profile._eventCash;
    out._actionPoint = account._profile._actionPoint;
});

}  // namespace
