/*
 * Remembers, for one account at a time, which tutorials, stories and guides it has already seen,
 * and answers the requests that read or extend those lists. A seed fills the tutorial and scenario
 * lists, with more in them for veterans than for others. Requests that report something finished
 * go through one check-and-add helper, and its answer decides whether a reward follows, so a
 * repeated report pays nothing more. Tutorial and scenario rewards go out through the mailbox,
 * while guide rewards are given to the account directly. The commands at the side edit the same
 * lists for the account that connected last.
 */
#include "design/core/messages/design_guide.h"
#include "design/feature/story/design_scenario.h"
#include "design/feature/story/design_tutorial.h"
#include "design/table_manager.h"
#include "standin/accounts.h"
#include "standin/handler.h"
#include "standin/handlers/account_parts.h"
#include "standin/handlers/progress_parts.h"

namespace {

/// True the first time.
bool MarkSeen(List<int>& seen, int id) {
    // The list is used as a set. Callers hang rewards on the result, so an id that is already
    // there must give false.
    if (seen.Contains(id)) return false;
    seen.Add(id);
    return true;
}

// Posts nothing when the group has no last step or when that step carries no positive reward id,
// so callers can pass a lookup's result unchecked.
void GiveStepReward(Account& account, const Shared<DialogueStep>& lastStep) {
    if (lastStep && lastStep->_rewardID > 0) Mailbox::Post(account, lastStep->_rewardID, lastStep->_rewardValue);
}

/// The other world's first visit completes these by a touch of the place that they point at; they have no steps.
bool IsCompletedByTouch(TutorialGroup group) {
    using enum TutorialGroup;
    return group == FirstWorldMap || group == TouchOtherWorldTown || group == TouchWatchHouse;
}

/// One without sample steps would only swallow the press that starts it. Those that unlock a place have to run.
bool IsIdleTutorial(TutorialGroup group) {
    // All three tests must hold. A group with rows in the table, a name ending in _Open or a place
    // to touch stays unseen and can still run.
    return !TableManager::Get<DesignTutorial>()._dicDesignTutorial.Contains(ToInt(group)) &&
           !EnumName(group).ends_with("_Open") && !IsCompletedByTouch(group);
}

const AccountSeed kSeedGuidance([](Account& account) {
    // It tells old players about raids. For a new one it would cut the welcome tutorial short.
    constexpr int kRaidStory = 38;
    // This is a reference, so the assignments below change the account's own part.
    auto& seen = account.Part<Guidance>();
    seen._scenarios = {kRaidStory};
    if (!account.IsVeteran()) {
        seen._tutorials = EnumValues<TutorialGroup>().Where(&IsIdleTutorial).Map(&ToInt<TutorialGroup>);
        return;
    }
    // A veteran has every tutorial group marked, idle or not, and below also every scenario group
    // in the table.
    seen._tutorials = EnumValues<TutorialGroup>().Map(&ToInt<TutorialGroup>);
    // MarkSeen keeps the raid story from being listed twice: with keys 37 and 38 the list becomes
    // 38, 37.
    for (const int group : TableManager::Get<DesignScenario>()._dicDesignScenario.Keys())
        MarkSeen(seen._scenarios, group);
});

const StandInCommand kSeenTutorial("seen-tutorial", [](const StandInCommand::Words& words) {
    // The result is dropped on purpose of the command: the group counts as seen, but no reward is
    // posted.
    MarkSeen(Accounts::Instance().Latest().Part<Guidance>()._tutorials, ParseInt(words[0]));
    return std::string();
});

const StandInCommand kForgetTutorial("forget-tutorial", [](const StandInCommand::Words& words) {
    // Once removed, the group's next report counts as the first again and posts its last step's
    // reward again.
    Accounts::Instance().Latest().Part<Guidance>()._tutorials.Remove(ParseInt(words[0]));
    return std::string();
});

/// `forget-scenario GROUP`: that story is still to be told, from the next login.
const StandInCommand kForgetScenario("forget-scenario", [](const StandInCommand::Words& words) {
    Accounts::Instance().Latest().Part<Guidance>()._scenarios.Remove(ParseInt(words[0]));
    return std::string();
});

const Handler kGetTutorial("content/account/getTutorial/",
                           [](Account& account, const WWWParamInput&, GetTutorialParamOutput& out) {
                               out._tutorialData = account.Part<Guidance>()._tutorials;
                           });

const Handler kTutorial("content/account/tutorial/",
                        [](Account& account, const TutorialParamInput& in, TutorialParamOutput& out) {
                            // The group is echoed for a repeated report too; only the reward
                            // depends on its being new.
                            out._tutorialGroup = in._tutorialGroup;
                            if (MarkSeen(account.Part<Guidance>()._tutorials, in._tutorialGroup)) {
                                GiveStepReward(account, Tables().getTutorialLastStep(in._tutorialGroup));
                            }
                        });

const Handler kTutorialReset("test/tutorialReset/",
                             [](Account& account, const TutorialResetParamInput& in, TutorialParamOutput& out) {
                                 auto& seen = account.Part<Guidance>();
                                 out._tutorialGroup = in._tutorialGroup;
                                 seen._tutorials.Remove(in._tutorialGroup);
                                 // Max stands for everything here: it empties the tutorial and
                                 // scenario lists but leaves the guides. Another group removes
                                 // only itself.
                                 if (in._tutorialGroup != ToInt(TutorialGroup::Max)) return;
                                 seen._tutorials.clear();
                                 seen._scenarios.clear();
                             });

const Handler kGetScenario("content/scenario/getScenario/",
                           [](Account& account, const GetScenarioParamInput&, GetScenarioParamOutput& out) {
                               out._scenarioList = account.Part<Guidance>()._scenarios;
                           });

const Handler kScenario("content/scenario/scenario/",
                        [](Account& account, const ScenarioParamInput& in, ScenarioParamOutput& out) {
                            out._scenarioID = in._scenarioID;
                            out._conditionID = in._conditionID;
                            // Tells the client whether this report was the first; the same flag
                            // decides the reward below.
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
    // The guide is looked up first, so an unknown id is not marked. A known one is marked before
    // it is paid, so a second request for it fails here.
    Require(guide && MarkSeen(account.Part<Guidance>()._guides, in._guideID), "That guide has no reward left");
    account.Give(guide->_rewardType, guide->_rewardCount);
    out._guideID = in._guideID;
    // The balances are read after Give, so that they include what it added to the profile.
    out._gold = account._profile._gold;
    out._cash = account._profile._cash;
    out._eventCash = account._profile._eventCash;
    out._actionPoint = account._profile._actionPoint;
});

}  // namespace
