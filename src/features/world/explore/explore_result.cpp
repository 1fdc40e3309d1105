/*
 * Fetches the result of an exploration, applies it to the player's state and shows it. Send fills
 * in the request and calls Req, which turns away a repeat that comes too soon; OnAnswer lifts that
 * wait. OnSuccess then works in a fixed order: it updates the account, compares the area's old
 * state with the new one to learn what was found, and after that lets the inventory take the new
 * state. The redraw, the completion counts and the popups follow. Req and OnAnswer share one
 * PendingResult, while the helpers work on the account, inventory and popup singletons.
 */
#include "features/world/explore/explore_endpoints.h"

#include "app/analytics/analytics_integration.h"
#include "app/providers/game_services_manager.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/core/missions/achievement_type.h"
#include "design/core/monsters/design_monster.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/dungeon/dungeon_kinds.h"
#include "design/feature/essence/design_essence_production.h"
#include "design/feature/essence/design_event_essence_invite.h"
#include "design/feature/essence/design_event_essence_production.h"
#include "design/feature/story/design_scenario.h"
#include "design/table_manager.h"
#include "features/missions/mission_endpoints.h"
#include "features/tutorial/scenario.h"
#include "features/tutorial/tutorial.h"
#include "features/world/explore/exploration.h"
#include "features/world/honor_gate.h"
#include "features/world/map/world_manager.h"
#include "features/world/menu/global_menu.h"
#include "features/world/report/popup_search_report.h"
#include "features/world/report/popup_search_result.h"
#include "features/world/report/search_outcome.h"
#include "features/world/report/search_report_data_manager.h"
#include "features/world/world_scene.h"
#include "foundation/log.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "model/item.h"
#include "net/web/endpoint.h"
#include "net/web/web_connector.h"
#include "net/web/www_data.h"
#include "protocol/world/explore_records.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/hooks.h"
#include "state/inventory.h"
#include "state/mission_progress.h"
#include "state/records/server_time.h"
#include "state/records/shop.h"
#include "state/records/world.h"
#include "state/union_manager.h"
#include "ui/effects/world_effects.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

namespace {

using ExploreAnswer = ResultExploreWorldParamOutput;
using Goal = MissionProgress::Condition;

/// When the last result request left, in whole seconds of the running time; -1 before the first.
struct PendingResult {
    int prevSeconds = -1;
};

// A request within this many seconds of the last is refused, unless that one was answered
// meanwhile. After a request at second 10, those at 11 and 12 are refused and one at 13 goes out.
constexpr int kPatienceSeconds = 3;

void CountGoal(Goal goal, int amount = 1) { WWWMissionProgress::SendProgress(goal, amount); }

/// Counts one of the consecutive goals that stand for the steps `firstStep` to `lastStep`.
void CountGradedGoal(Goal firstGoal, int firstStep, int lastStep, int step) {
    // This relies on the goals standing in the enum in the order of their steps, without gaps. For
    // steps 4 to 7, a dungeon of grade 6 gives firstGoal + 6 - 4, the third goal of the series. A
    // step outside the range counts nothing.
    if (step >= firstStep && step <= lastStep)
        CountGoal(static_cast<Goal>(static_cast<int>(firstGoal) + step - firstStep));
}

void CountForUnions(UnionManager::Condition condition) {
    UnionManager::Instance().SendProgress(condition, 0, 1, false);
}

void CountAchievement(AchievementType achievement) {
    GameServicesManager::Instance().ReportAchievement(ToInt(achievement), 1);
}

std::string LevelAndName(int level, int nameId) {
    return Format(Tables().String(Texts::kLevelShort), level) + " " + Tables().String(nameId);
}

// Answers 0 both for no find and for one whose time has run out, so an expired dungeon or monster
// leaves its place free for a new find.
int UnlessExpired(int findId, DateTime limit) { return findId > 0 && !HasExpired(limit) ? findId : 0; }

void ApplyResultToAccount(const ExploreAnswer& answer) {
    GameData& account = GameData::Instance();
    account.set_cash(answer._cash);
    account.set_eventCash(answer._eventCash);
    account.exploreActionPoint = answer._exploreAP;
    account._exploreActionPointUpdateTime = Util::gettimeof64bit(answer._exploreAPTimeDouble);
    if (answer._dungeonCloseAds > 0) account._dungeonAdsList.Set(answer._data._worldId, answer._dungeonCloseAds);
    if (answer._monsterEventIdx > 0) {
        const auto event = MakeShared<MonsterEventData>();
        event->_idx = answer._monsterEventIdx;
        event->_worldId = answer._worldId;
        event->_eventId = answer._monsterEventId;
        account._monsterEventList.Set(answer._worldId, event);
    }

    // Gold arrives among the items but is kept on the account, so it is split off before the rest
    // goes to the inventory. Its count is the new balance, not a gain: of two gold lines with 500
    // and 650 the last one wins and the account holds 650. Without a gold line the balance stays.
    const auto isGold = [](const Shared<Item>& item) { return item->_designId == CurrencyId::kGold; };
    if (const auto gold = answer._itemList.Where(isGold); !gold.empty()) account.set_gold(gold.back()->_count);
    Inventory::Instance().changeItemListData(answer._itemList.Where(std::not_fn(isGold)));
}

// Records how the area stood before this result. It must run before OnSuccess hands the new area
// to the inventory; after that, the state read here would already be the new one and finds would
// no longer stand out.
SearchOutcome OutcomeOf(const ExploreAnswer& answer) {
    using State = World::eExploreState;
    const auto held = Inventory::Instance().GetWorld(answer._data._worldId);
    const auto before = held ? World::Copy(held) : MakeShared<World>();
    // The first exploration is the step from none or open to explore. An area that was already at
    // explore gives false.
    return {.worldID = answer._data._worldId,
            .characterIdx = answer._charIdx,
            .characterID = answer._charId,
            .itemList = answer._resultItemList,
            .beforeFindDungeonId = UnlessExpired(before->_findDungeonId, before->_findDungeonLimit),
            .beforeFindMonsterId = UnlessExpired(before->_findMonsterId, before->_findMonsterLimit),
            .beforeFindEssenceIdx = before->_findEssenceIdx,
            .beforeFindEventEssenceIdx = before->_eventEssenceIdx,
            .isFirstExplore = (before->_state == State::none || before->_state == State::open) &&
                              answer._data._state == State::explore,
            .prevWorld = before};
}

// Tells what is new. A dungeon or monster counts if its place was empty or expired and now holds a
// live one: 0 before and 15 after is a find, 12 before and 15 after is not. An essence goes by its
// index alone, without a time limit, and an event essence relies on the answer's own flag instead
// of the earlier state.
SearchReportData ReportOf(const ExploreAnswer& answer, const SearchOutcome& before) {
    const auto& after = answer._data;
    return {._output = answer,
            ._findDungeon =
                before.beforeFindDungeonId == 0 && UnlessExpired(after._findDungeonId, after._findDungeonLimit) > 0,
            ._findMonster =
                before.beforeFindMonsterId == 0 && UnlessExpired(after._findMonsterId, after._findMonsterLimit) > 0,
            ._findEssence = before.beforeFindEssenceIdx == 0 && after._findEssenceIdx > 0,
            ._findEventEssence = answer._isNewEventEssence && after._eventEssenceIdx > 0};
}

void CountFoundDungeon(int dungeonId) {
    const Shared<DesignDungeonData> dungeon = Tables().GetDungeon(dungeonId);
    if (!dungeon) return;
    Analytics().LogRetention("dungeon_find", Tables().String(dungeon->_name));
    CountAchievement(AchievementType::findDungeon);
    CountGoal(Goal::Find_Dungeon);
    CountForUnions(UnionManager::Condition::Find_Dungeon);
    // A fortress has a goal of its own and leaves here, so it does not add to the graded goals
    // even with a grade from 4 to 7.
    if (dungeon->_type == DungeonKind::Fortress) return CountGoal(Goal::Find_FortDungeon);
    CountGradedGoal(Goal::Find_Dungeon_Grade_4, 4, 7, dungeon->_dungeonGrade);
}

void CountFoundMonster(int monsterId) {
    const auto monster = TableManager::Get<DesignMonster>().GetMonster(monsterId);
    if (!monster) return;
    if (monster->_isBoss == MonsterBossType::WorldBoss) {
        Analytics().LogRetention("boss_find", HonorGate::NameOf(*HonorGate::PlayerGrade()));
    } else {
        Analytics().LogRetention("monster_find", Tables().String(monster->_name));
    }
}

// The same id is looked up in both tables. The checks do not exclude each other, and each match
// counts toward its own series of level goals.
void CountFoundSanctum(int eventEssenceId) {
    if (const Shared<DesignEventEssenceProductionData> sanctum = Tables().getEventEssenceProduction(eventEssenceId)) {
        Analytics().LogRetention("event_essence_find_new", LevelAndName(sanctum->_level, sanctum->_name));
        CountGradedGoal(Goal::Find_EventSanctum_Level_1, 1, 5, sanctum->_level);
    }
    if (const Shared<DesignEventEssenceInviteData> invitation = Tables().getEventEssenceInvite(eventEssenceId))
        CountGradedGoal(Goal::Find_InviteSanctum_Level_1, 1, 5, invitation->_level);
}

void CountFinds(const SearchReportData& report) {
    const ExploreAnswer& answer = report._output;
    // Counts the item lines that came from rumors, not the quantities in them. Three such lines
    // send one progress of 3; without any, nothing is sent.
    if (const int rumored = answer._resultItemList.CountIf([](const auto& line) { return line._isRumor; }))
        CountGoal(Goal::Rumor_Item, rumored);
    if (report._findDungeon) CountFoundDungeon(answer._data._findDungeonId);
    if (report._findMonster) CountFoundMonster(answer._data._findMonsterId);
    if (report._findEssence) {
        if (const Shared<DesignEssenceProductionData> essence = Tables().getEssenceProduction(answer._essenceId)) {
            Analytics().LogRetention(answer._isNewEssence ? "essence_find_new" : "essence_find",
                                     LevelAndName(essence->_level, essence->_name));
        }
    }
    if (report._findEventEssence) CountFoundSanctum(answer._eventEssenceId);
}

/// Comes before anything of the result is applied or counted.
void CountEnding(const ExploreAnswer& answer) {
    const std::string areaName = Exploration::AreaName(answer._worldId);
    Analytics().LogRetention("explore_complete", areaName);
    if (answer._useCash) {
        Analytics().LogRetention("explore_complete_immedi", areaName);
        CountGoal(Goal::Search_Immediately);
        CountForUnions(UnionManager::Condition::Search_Immediately);
    }
}

// The completion counts for each result, the opening just for an area's first. The flag has to
// come from OutcomeOf, because the inventory already holds the new state when this runs.
void CountCompletion(const ExploreAnswer& answer, bool isFirstExplore) {
    if (isFirstExplore) {
        const std::string areaName = Exploration::AreaName(answer._worldId);
        Analytics().LogRetention("world_open", areaName);
        CountGoal(Goal::New_Area);
        WWWMissionProgress::SendProgress(Goal::Area_Open, 1, true, answer._worldId);
    }
    CountGoal(Goal::Search_Complete);
    CountForUnions(UnionManager::Condition::Search_Complete);
    CountAchievement(AchievementType::completeExplore);
}

// The start and end times arrive as text. They are parsed before the inventory gets the store, so
// whoever reads it there finds both set.
void WelcomeMerchant(const Shared<GeneralStore>& merchant) {
    Analytics().LogRetention("generalstore_find");
    GameData::Instance()._isGeneralStoreRefresh = false;
    merchant->_startTime = ParseServerTime(merchant->_strStartTime);
    merchant->_endTime = ParseServerTime(merchant->_strEndTime);
    Inventory::Instance()._generalStore = merchant;
}

void RedrawWorldAfterResult() {
    WorldScene* scene = WorldScene::Current();
    if (!scene) return;
    scene->UpdateTopInfo();
    WorldScene::IfMap(&WorldManager::UpdateWorldState, WorldScene::kEveryArea);
    scene->CheckDungeonEvent();
    scene->CheckGeneralStore();
    scene->CheckCamp();
    WorldScene::IfMenu(&GlobalMenu::CheckFastSearchAfterTutorial);
}

// Goes by the last step of each story group of the area. Groups that end in a monster defense or
// battle are sent. The first group that ends in a world opening and passes CheckScenario stops the
// walk, so the order of the list decides which groups are still reached.
void AdvanceAreaStories(int worldId) {
    using enum DesignScenarioData::Type;
    for (const int group : Tables().getScenarioListFromWorldID(0, worldId)) {
        const auto lastStep = Tables().getScenarioLastStep(group);
        if (!lastStep) continue;
        if (lastStep->_type == MonsterDefense || lastStep->_type == MonsterBattle)
            Scenario::SendScenario(group, worldId);
        if (lastStep->_type == WorldOpen && Scenario::CheckScenario(group, worldId)) return;
    }
}

// Used when no search report is open. A camp discovery comes first and is told of a merchant found
// with it, then a merchant alone, then the plain result. The plain result needs the world scene;
// the other two appear without it.
void ShowSingleResult(const SearchOutcome& outcome, bool foundCampBase, bool foundMerchant) {
    Popups().Close(PopupType::SearchInfo);
    Popups().Close(PopupType::SearchSpeedUp);
    if (WorldScene::Current()) {
        if (outcome.isFirstExplore) WorldScene::IfMap(&WorldManager::AddOpenEffect, outcome.worldID);
        WorldScene::IfMenu(&GlobalMenu::UpdateSearchReport);
        Tutorial::SendTutorial(TutorialGroup::SearchComplete);
    }
    if (foundCampBase) {
        Popups().Show<PopupFXCampDiscovery>(PopupAnimation::None).InitPopup(foundMerchant, outcome);
    } else if (foundMerchant) {
        Popups().Show<PopupFXGeneralStoreAppear>(PopupAnimation::None).InitPopup(false, outcome);
    } else if (WorldScene::Current()) {
        Popups().Show<PopupSearchResult>().InitPopup(outcome);
    }
    ShowExplorerReturned(outcome.worldID, outcome.characterIdx);
    AdvanceAreaStories(outcome.worldID);
}

}  // namespace

// The handle is made before Req runs, because Req may dispose of the request on the spot. Callers
// can't take a returned handle as proof that anything was sent.
Handle<WWWData> WWWResultExploreWorld::Send(const World& area, Button* button, bool useCash) {
    auto& www = WebConnector::Instance().Add<WWWResultExploreWorld>(button);
    const Handle<WWWData> request(&www);
    www._inputParam.SetExploration(area);
    www._inputParam._useCash = useCash;
    www.Req();
    return request;
}

void WWWResultExploreWorld::Req() {
    int& prevSeconds = Service<PendingResult>().prevSeconds;
    const int now = ToInt32(Time().sinceStart);
    // The -1 needs its own test. At second 1 of the running time the difference would be 1 - (-1)
    // = 2, and the very first request would be refused.
    if (prevSeconds != -1 && now - prevSeconds < kPatienceSeconds) {
        ToastTop(Texts::kStillWaiting);
        return Dispose();
    }
    // Also when the request layer then drops the request for leaving too soon after another.
    prevSeconds = now;
    _inputParam._turnBuffValue = Hooks::Queries().GetExploreTurnBuff(GameData::Instance()._honorPoint(),
                                                                     _inputParam._worldId, _inputParam._charId);
    Endpoint::Req();
}

// Moves the recorded time back by the whole wait, so the next request passes at once: an answer at
// second 20 records 17, and 20 - 17 is no longer below 3. An answer at second 2 records -1, which
// Req lets through as well.
void WWWResultExploreWorld::OnAnswer() {
    Service<PendingResult>().prevSeconds = ToInt32(Time().sinceStart) - kPatienceSeconds;
}

void WWWResultExploreWorld::OnSuccess() {
    ExploreAnswer& answer = _outputParam;
    CountEnding(answer);
    Inventory& inventory = Inventory::Instance();
    answer._data.ToDateTime();
    ApplyResultToAccount(answer);

    const SearchOutcome outcome = OutcomeOf(answer);
    const SearchReportData report = ReportOf(answer, outcome);
    const bool hasCamp = answer._camp && answer._camp->_campIdx > 0;
    // Has to be read before SetCampData below, while the inventory still tells whether a camp base
    // was known. An index below 1 stands for none.
    const bool foundCampBase = hasCamp && inventory._findCampBase->_campIdx < 1;
    CountFinds(report);
    // From here on the inventory holds the new state, and the old one is left just in
    // outcome.prevWorld.
    inventory.SetWorld(answer._data);
    if (hasCamp) {
        answer._camp->Init();
        inventory.SetCampData(answer._camp);
    }
    RedrawWorldAfterResult();
    CountCompletion(answer, outcome.isFirstExplore);
    // The map's merchant button finds the new merchant at its next look, not in this redraw.
    if (answer._isCreateGeneralStore) WelcomeMerchant(answer._generalStoreData);

    // An open report takes the result itself. ShowSingleResult is then skipped, along with its
    // popups, tutorial step and story check.
    if (auto* popup = Popups().GetPopupScript<PopupSearchReport>()) {
        if (report._findEssence) CountGoal(Goal::Find_Essence);
        popup->ResultExploreWorld(report, foundCampBase);
    } else {
        ShowSingleResult(outcome, foundCampBase, answer._isCreateGeneralStore);
    }
}

// An open report is told to end whatever the reason. Only events that are out of step are dealt
// with here, with a message and a redraw, and answer true; other failures are logged and answer
// false.
bool WWWResultExploreWorld::OnFailure(STATE result) {
    Popups().IfOpen(&PopupSearchReport::EndReportAfter, 0.2f);
    if (result != STATE::STATE_EVENT_NOT_SYNC) {
        Log::Error(Format("response content error : {0}", ToInt(result)));
        return false;
    }
    ToastTop(Texts::kEventChanged);
    RedrawWorldAfterResult();
    return true;
}
