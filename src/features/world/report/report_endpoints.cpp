/*
 * Sends the requests to greet one found monster, greet several, or catch several without a battle,
 * and carries the answers into the account, the mission counts and the popups. A static `Send`
 * fills the input from areas; `OnSuccess` stores the changed areas and items first, then counts
 * progress and redraws the open lists. Both greetings go through `ApplyGreeting`, while a catch is
 * applied by `ApplyQuickCatch` when the battle skip effect calls back. The old values of an area
 * have to be read before `StoreAreaWithoutMonster` replaces them.
 */
#include "features/world/report/report_endpoints.h"

#include "app/analytics/analytics_integration.h"
#include "app/providers/game_services_manager.h"
#include "battle/flow/requests/battle_answers.h"
#include "design/core/heroes/lord/design_title.h"
#include "design/core/missions/achievement_type.h"
#include "design/core/monsters/design_monster.h"
#include "design/table_manager.h"
#include "features/collections/collection_func.h"
#include "features/missions/mission_endpoints.h"
#include "features/monsters/popup_monster_report.h"
#include "features/titles/title_manager.h"
#include "features/world/explore/exploration.h"
#include "features/world/menu/global_menu.h"
#include "features/world/report/get_skill_book.h"
#include "features/world/report/popup_search_report.h"
#include "features/world/report/popup_search_report_greeting.h"
#include "features/world/report/popup_search_report_skip_result.h"
#include "features/world/report/report_filters.h"
#include "features/world/world_scene.h"
#include "foundation/option.h"
#include "model/item.h"
#include "net/web/endpoint.h"
#include "protocol/world/report_records.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/mission_progress.h"
#include "state/records/rewards.h"
#include "state/records/world.h"
#include "state/union_manager.h"
#include "ui/effects/popup_fx_battle_skip.h"
#include "ui/effects/world_effects.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

namespace {

using CatchAnswer = QuickCatchMonsterParamOutput;

/// Names an area and its monster event in any of the records that have those fields.
template <class Entry>
void NameFoundMonster(Entry& entry, const World& area) {
    entry._worldIdx = area._idx;
    entry._worldId = area._worldId;
    // Without a monster event for the area the two event fields keep the defaults of the record.
    if (Shared<MonsterEventData> event; GameData::Instance().GetEventMonsterData(area._worldId, event)) {
        entry._monsterEventIdx = event->_idx;
        entry._monsterEventId = event->_eventId;
    }
}

// Drops the area's event monster together with its old record. Whether a find remains is decided
// by the answer's record, as nothing here clears its monster id.
void StoreAreaWithoutMonster(const GetWorldPramOutPutData& area) {
    GameData::Instance()._monsterEventList.Remove(area._worldId);
    Inventory::Instance().SetWorld(area);
}

// Expects the new area to be stored already: the current points and level are looked up by area
// id, and just the old points are passed in. With 120 points before and 150 now, the toast names
// 30.
void AnnounceIntimacy(int worldId, int pointsBefore) {
    constexpr int kTextIntimacyGained = 53501;
    const int levelBefore = Tables().GetIntimacyID(worldId, pointsBefore);
    const int level = Exploration::IntimacyLevel(worldId);
    ToastBottom(Format(Tables().String(kTextIntimacyGained), Exploration::IntimacyPoints(worldId) - pointsBefore), 2);
    if (level == levelBefore) return;
    Popups()
        .Show<PopupFXMonsterCloseness>(PopupAnimation::None)
        .InitPopup(worldId, level, Exploration::AreaName(worldId), Tables().GetIntimacyString(levelBefore),
                   Tables().GetIntimacyString(level));
    // A lower level still gets the popup above, but it counts for no mission and starts no union
    // check.
    if (level < levelBefore) return;
    WWWMissionProgress::SendProgress(MissionProgress::Condition::Intimacy, level, true);
    UnionManager::Instance().CheckIntimacy_Area();
}

// The area must already be held by the inventory, since its old record supplies the monster's
// grade and the points from before the greeting.
void ApplyGreeting(const GetWorldPramOutPutData& after, const List<Shared<Item>>& itemList) {
    constexpr int kTextIntimacyAtTop = 53537;
    Inventory::Instance().changeItemListData(itemList);
    const auto before = Inventory::Instance().GetWorld(after._worldId);
    if (const Shared<DesignMonsterData> monster = FoundMonsterOf(*before))
        Analytics().LogRetention("battle_catchmonster_greeting", std::to_string(monster->_grade));

    // The number is copied out here, so it stays the old one even if storing the answer writes
    // into the record that `before` points to.
    const int pointsBefore = before->_intimacy;
    // Read before the store as well. Afterwards, a greeting that has just reached the top would be
    // told that the area was there already, and its level popup and mission progress would be
    // lost.
    const bool wasAtTop = Exploration::HasTopIntimacy(after._worldId);
    StoreAreaWithoutMonster(after);
    wasAtTop ? ToastBottom(kTextIntimacyAtTop, 2) : AnnounceIntimacy(after._worldId, pointsBefore);
}

// Takes the whole number at once, so that greeting several monsters reports to missions, union and
// achievements one time and not once for each monster.
void CountGreetings(int count) {
    WWWMissionProgress::SendProgress(MissionProgress::Condition::Greeting, count);
    UnionManager::Instance().SendProgress(UnionManager::Condition::Greeting, 0, count, false);
    GameServicesManager::Instance().ReportAchievement(ToInt(AchievementType::greeting), count);
}

// The two lists run in parallel, one entry in both for each caught monster, and so are emptied
// together.
void ForgetNewMonsters() {
    GameData::Instance()._getMonsterIdxs.clear();
    GameData::Instance()._getMonsterIDList.clear();
}

/// Keeps the caught monsters as the newly caught ones, and gives how many of each grade were caught.
OrderedMap<int, int> KeepCaughtMonsters(const CatchAnswer& answer) {
    GameData& account = GameData::Instance();
    Inventory::Instance().addMonsterListData(answer._listMonData);
    // Emptied before the loop, so that the lists hold this catch alone and not the one before it.
    ForgetNewMonsters();
    OrderedMap<int, int> countByGrade;
    for (const auto& caught : answer._listMonData) {
        const int grade = TableManager::Get<DesignMonster>().GetMonster(caught->_monsterId)->_grade;
        account._getMonsterIdxs.Add(caught->_idx);
        account._getMonsterIDList.Add(caught->_monsterId);
        WWWMissionProgress::SendProgress(MissionProgress::Condition::Monster_Catch_Grade, 1, false, grade);
        CollectionFunc::UpdateCollection(CollectionFunc::eCollectType::eMonster, caught->_monsterId, 0, 0,
                                         caught->_enchantLevel);
        // A grade met for the first time starts from 0. Two caught monsters of grade 3 and one of
        // grade 5 give 3: 2 and 5: 1.
        ++countByGrade.GetOrAdd(grade);
    }
    return countByGrade;
}

// When nothing was caught, the kind of the last gain stays as it was; the map is then empty too,
// and no title moves.
void CountCatches(const CatchAnswer& answer, const OrderedMap<int, int>& countByGrade) {
    if (const int count = answer._listMonData.Count(); count > 0) {
        GameData::Instance()._getMonsterType = MonsterGetType::CatchMonster;
        WWWMissionProgress::SendProgress(MissionProgress::Condition::Monster_Catch, count);
        UnionManager::Instance().SendProgress(UnionManager::Condition::Monster_Catch, 0, count, false);
    }
    for (const auto& [grade, count] : countByGrade)
        TitleManager::Instance().CallUpdateProgressForGrade(TitleType::Monster_Catch, grade, count);
}

void CountCatchAttempts(const CatchAnswer& answer, const List<QuickCatchMonsterData>& requests) {
    // Each caught monster answers one request only. Two found monsters of one kind may be asked for at once; were
    // one caught, matching by kind alone would count both as caught and neither as missed, where every monster the
    // answer lacks is a failed catch.
    List<int> unclaimed;
    for (const auto& caught : answer._listMonData) unclaimed.Add(caught->_monsterId);
    MissionProgress progress;
    for (const auto& request : requests) {
        const auto monster = TableManager::Get<DesignMonster>().GetMonster(request._monsterId);
        // A match uses up its entry. Asked for monsters 7, 7 and 9 with a single 7 caught, the
        // first request counts as caught, and the second 7 and the 9 as missed.
        if (unclaimed.Remove(request._monsterId)) {
            progress.SendProgress_CatchMonster(monster);
        } else {
            progress.SendProgress_CatchMonster_Failed(monster);
        }
    }
    // Comes after the loop, one time for all the attempts gathered in `progress`.
    progress.Req();
}

// Runs from the effect's callback and not on arrival of the answer. Areas, items and monsters are
// all stored before the lists are redrawn.
void ApplyQuickCatch(const CatchAnswer& answer, const List<QuickCatchMonsterData>& requests) {
    GameData& account = GameData::Instance();
    Inventory::Instance().changeItemListData(answer._itemList);
    for (const auto& area : answer._dataList) StoreAreaWithoutMonster(area);
    account.set_cash(answer._cash);
    account.set_eventCash(answer._eventCash);
    account.set_actionPoint(answer._actionPoint);
    BattleAnswers::SetHonor(answer._honorPoint, answer._maxHonorPoint, answer._industryPoint, answer._maxIndustryPoint);
    const OrderedMap<int, int> countByGrade = KeepCaughtMonsters(answer);
    CountCatchAttempts(answer, requests);
    CountCatches(answer, countByGrade);

    RefreshFoundMonsterLists(false);
    // The result popup belongs to these two lists. It is handed the answer itself, so the newly
    // caught ones can be forgotten right after; with neither list open they stay in `GameData`.
    if (Popups().IsOpenPopup(PopupType::MonsterReport) || Popups().IsOpenPopup(PopupType::SearchReportGreeting)) {
        Popups().Show<PopupSearchReportSkipResult>().InitPopup(answer);
        ForgetNewMonsters();
    }
    WorldScene::CheckShowEffect();
}

}  // namespace

void RefreshFoundMonsterLists(bool updatesMenuMark) {
    Popups().IfOpen(&PopupSearchReport::UpdateReportState);
    Popups().IfOpen(&PopupMonsterReport::UpdateMonsterList);
    Popups().IfOpen(&PopupSearchReportGreeting::UpdateMonsterList);
    if (updatesMenuMark) WorldScene::IfMenu(&GlobalMenu::UpdateMonsterReport);
}

void WWWGreetingExploreWorld::Send(const World& area, Button* button) {
    SendRequest<WWWGreetingExploreWorld>([&](auto& input) { NameFoundMonster(input, area); }, button);
}

void WWWGreetingExploreWorld::OnSuccess() {
    using enum GetSkillBook::eType;
    const PresentBook& book = _outputParam._presentBook;
    ApplyGreeting(_outputParam._data, _outputParam._itemList);
    // Has to follow `ApplyGreeting`, which raises a toast on both of its branches: the book is
    // attached to the last message panel.
    GetSkillBook::Attach(InstanceMsg::Instance().getLastPanel()->GetNode(), book._isResult ? greet : greet_failed,
                         book._rewardItem);
    CountGreetings(1);
    RefreshFoundMonsterLists();
    Popups().Close(PopupType::Battle);
}

void WWWGreetingAll::Send(const List<Shared<World>>& areas, Button* button) {
    SendRequest<WWWGreetingAll>(
        [&](auto& input) {
            // Adds one entry for each area, in the order of the list.
            for (const auto& area : areas) NameFoundMonster(input._list.emplace_back(), *area);
        },
        button);
}

void WWWGreetingAll::OnSuccess() {
    List<Shared<Item>> books;
    for (const GreetingDataOutput& greeting : _outputParam._list) {
        ApplyGreeting(greeting._data, greeting._itemList);
        // A greeting without a book is still applied and counted; it just adds nothing here. The
        // popup opens even when the list of books stays empty.
        if (greeting._presentBook._isResult) books.Add(greeting._presentBook._rewardItem);
    }
    // Counts the greetings in the answer, not the areas that were asked for.
    CountGreetings(_outputParam._list.Count());
    RefreshFoundMonsterLists();
    Popups().Show<PopupSearchReportGreeting>().InitPopup(books);
}

void WWWQuickCatchMonster::Send(const List<Shared<World>>& areas, Button* button) {
    SendRequest<WWWQuickCatchMonster>(
        [&](auto& input) {
            for (const auto& area : areas) {
                QuickCatchMonsterData& entry = input._catchMonsterDataList.emplace_back();
                NameFoundMonster(entry, *area);
                // The id also serves after the answer: `CountCatchAttempts` compares it with the
                // caught monsters to tell catches from misses.
                entry._monsterId = area->_findMonsterId;
            }
        },
        button);
}

void WWWQuickCatchMonster::OnSuccess() {
    // Of several books, the first alone is kept for the open popup.
    if (Popups().IsOpenPopup(PopupType::FindMonster) && !_outputParam._presentBookList.empty())
        GameData::Instance()._presentBook = MakeShared<PresentBook>(_outputParam._presentBookList.front());
    // The callback takes copies of the answer and the requests, as it runs later and must not lean
    // on this endpoint still being there. Until then the areas, balances and monsters stay as they
    // were.
    Popups().Show<PopupFxBattleSkip01>().InitPopup(
        Option::GetOption(Option::OptionType::BattleCharList, ""),
        Option::GetOption(Option::OptionType::BattleMonList, ""),
        [answer = _outputParam, requests = _inputParam._catchMonsterDataList] { ApplyQuickCatch(answer, requests); });
}
