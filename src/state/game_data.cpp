/*
 * Keeps the logged-in account's state and passes changes on to the view and the reports. The
 * currency setters store a value and redraw the top bar or report a crossed bracket, while the
 * timed points have no running timer: each read works them out from a stored count and its update
 * time. The leader queries start from `_myLeaderInfo`, which refreshes the shared record, and then
 * look the hero up in the inventory. The constructor creates the shared records once, and `Init`
 * clears those of the account in place, so pointers to them stay valid across logins.
 */
#include "state/game_data.h"

#include "foundation/new_object_data_manager.h"
#include "model/character.h"
#include "state/action_points.h"
#include "state/agit.h"
#include "state/auction_filter.h"
#include "state/currency.h"
#include "state/expedition_info.h"
#include "state/hooks.h"
#include "state/inventory.h"
#include "state/invite_essence_user_data.h"
#include "state/records/arena.h"
#include "state/records/dimension.h"
#include "state/records/monster_filter.h"
#include "state/records/shop.h"
#include "state/union_manager.h"

namespace {

/// The analytics cohort of the amounts from `from` up to the next bracket.
struct CohortBracket {
    // Inclusive: an amount equal to `from` is already in the bracket.
    std::int64_t from;
    int bracket;
};

constexpr int kGoldCohort = 1;
constexpr int kSpendingCohort = 2;

// Must stay in ascending order, because `BracketOf` keeps the last match. 100'000 gold is still
// bracket 5, 100'001 is bracket 10, and anything under 50'000 is bracket 0.
constexpr CohortBracket kGoldBrackets[] = {{50'000, 5},        {100'001, 10},     {300'001, 30},    {500'001, 50},
                                           {1'000'001, 100},   {3'000'001, 300},  {5'000'001, 500}, {10'000'001, 1000},
                                           {30'000'001, 3000}, {50'000'001, 5000}};
// Serves both spending totals, which share a category and differ only in the name they report.
// Ascending, like the gold brackets.
constexpr CohortBracket kSpendingBrackets[] = {{10'000, 1},      {30'001, 3},       {50'001, 5},      {100'001, 10},
                                               {300'001, 30},    {500'001, 50},     {1'000'001, 100}, {3'000'001, 300},
                                               {5'000'001, 500}, {10'000'001, 1000}};

int BracketOf(std::span<const CohortBracket> brackets, std::int64_t amount) {
    int found = 0;
    for (const auto& [from, bracket] : brackets) {
        if (amount >= from) found = bracket;
    }
    return found;
}

// Reports only when the bracket changes, in either direction: gold going from 120'000 to 90'000
// sends `gold_5`, while 120'000 to 200'000 stays in bracket 10 and sends nothing.
void ReportCohort(int category, std::string_view name, std::span<const CohortBracket> brackets, std::int64_t before,
                  std::int64_t after) {
    const int bracket = BracketOf(brackets, after);
    if (bracket != BracketOf(brackets, before)) Hooks::Reports().LogCustomCohort(category, Format(name, bracket));
}

template <class Count>
struct TimedPoints {
    Count count;
    TimeSpan untilNext;
};

/// Runs one of `Util`'s regeneration rules on a stored count.
template <class Count, class Rule, class... Limit>
TimedPoints<Count> Regenerated(Rule rule, DateTime updateTime, Count stored, Limit... limit) {
    // The rule fills `gained` and `after` by reference. `after` is dropped and nothing is written
    // back, so repeated reads start from the same stored count and never add the same points
    // twice.
    Count gained = 0;
    DateTime after;
    const TimeSpan untilNext = rule(updateTime, stored, gained, after, limit...);
    // With 3 stored and 2 gained the count is 5. The cast is there because adding two 16-bit
    // counts yields an `int`.
    return {static_cast<Count>(stored + gained), untilNext};
}

auto ArenaTickets(const GameData& account) {
    return Regenerated(&Util::getPvpActionPointTime, account._pvpActionPointUpdateTime, account.pvpActionPoint);
}

auto TowerPoints(const GameData& account) {
    return Regenerated(&Util::getAPJustHourTime, account._dimensionAPUpdateTime, account.dimensionAP,
                       account._dimensionAPMax);
}

// The count and its time come from the fragment record, but the limit is a field of the account.
auto FragmentPoints(const GameData& account) {
    const DimensionAPInfo& points = *account._dimensionFragmentAP;
    return Regenerated(&Util::getAPJustHourTime, points._apTime, points._apCount, account._dimensionFragmentAPMax);
}

auto ReportTickets(const GameData& account) {
    return Regenerated(&Util::getExploreAPTime, account._exploreActionPointUpdateTime, account.exploreActionPoint);
}

auto GuildBossTries(const GameData& account) {
    return Regenerated(&Util::getNewBossAPTime, account._newBossAPTime, account.newBossAP);
}

template <class... Records>
void CreateAll(Shared<Records>&... records) {
    ((records = MakeShared<Records>()), ...);
}

// Null when no leader is set, that is, when the index is 0 or less, so callers have to test the
// result.
Shared<Character> LeaderHero(const GameData& account) {
    const std::int64_t idx = account._myLeaderInfo()->_characterIdx;
    return idx > 0 ? account._inventory->GetCharacterData(idx) : nullptr;
}

}  // namespace

GameData::GameData() {
    // A new `Shared` field that outlives a login belongs in this list, since other methods
    // dereference these without a check.
    CreateAll(_inventory, _expeditionInfo, _agit, _inviteEssenceUserData, _premiumService, _dungeonMonsterFilter,
              _newObjectDataManager, _currency, _dimensionEventCubeAP, _dimensionFragmentAP, _userInfo, _userGameInfo,
              myLeaderInfo, _newBossSchedule, _prevPvpInfo, _curPvpInfo, _pvpParty, _eventPvp, _auctionFilter);
}

void GameData::Init() {
    // Assigns a default-built base part over the current one, which resets every field of
    // `GameDataLoginState` at once. A field added there is covered without a change here; one
    // added to `GameData` itself is not.
    static_cast<GameDataLoginState&>(*this) = {};
    _inventory->Clear();
    _expeditionInfo->Clear();
    UnionManager::Instance().clear();
    _dungeonMonsterFilter->reset();
    _agit->Clear();
    _inviteEssenceUserData->Clear();
    _newObjectDataManager->Clear();
    _newObjectDataManager->Init();
    _premiumService->Clear();
    Hooks::Reports().OnAccountReset();
}

void GameData::set_gold(std::int64_t value) {
    // Has to run before the assignment, while `gold` still holds the old amount to compare with.
    ReportCohort(kGoldCohort, "gold_{0}", kGoldBrackets, gold, value);
    gold = value;
    Hooks::View().UpdateWorldTopInfo();
    Hooks::View().UpdateOtherWorldTopInfo();
    // Only a rise counts as progress. From 1'000 to 1'500 reports 500; a drop to 1'200 reports
    // nothing but lowers the baseline, so a later 1'300 reports 100.
    if (gold > _beforeMoney) {
        Hooks::Reports().SendMissionProgress(DesignMissionListData::Condition::Get_Gold, ToInt32(gold - _beforeMoney),
                                             false, 0);
        UnionManager::Instance().CheckHave_Gold(gold);
    }
    _beforeMoney = gold;
}

void GameData::set_cash(int value) {
    cash = value;
    Hooks::View().UpdateWorldTopInfo();
}

void GameData::set_eventCash(int value) {
    eventCash = value;
    Hooks::View().UpdateWorldTopInfo();
}

void GameData::set_actionPoint(int value) {
    actionPoint = value;
    Hooks::View().UpdateWorldTopInfo();
}

void GameData::set_honorPoint(int value) {
    honorPoint = value;
    Hooks::View().UpdateWorldTopInfo();
}

void GameData::set_accumCash(int value) {
    // Compares with the old total, so it comes before the assignment, as in `set_gold`.
    ReportCohort(kSpendingCohort, "cash_{0}", kSpendingBrackets, accumCash, value);
    accumCash = value;
}

void GameData::set_accumRealMoney(int value) {
    ReportCohort(kSpendingCohort, "realMoney_{0}", kSpendingBrackets, accumRealMoney, value);
    accumRealMoney = value;
}

std::int16_t GameData::_pvpActionPoint() const { return ArenaTickets(*this).count; }

TimeSpan GameData::_pvpActionPointRemainTime() const { return ArenaTickets(*this).untilNext; }

std::int16_t GameData::_dimensionAP() const { return TowerPoints(*this).count; }

TimeSpan GameData::_dimensionAPRemainTime() const { return TowerPoints(*this).untilNext; }

std::int16_t GameData::_dimensionFragmentAPCount() const { return FragmentPoints(*this).count; }

TimeSpan GameData::_dimensionFragmentAPRemainTime() const { return FragmentPoints(*this).untilNext; }

int GameData::_exploreActionPoint() const { return ReportTickets(*this).count; }

TimeSpan GameData::_exploreActionPointRemainTime() const { return ReportTickets(*this).untilNext; }

int GameData::_newBossAP() const { return GuildBossTries(*this).count; }

TimeSpan GameData::_newBossAPRemainTime() const { return GuildBossTries(*this).untilNext; }

// Unlike the other timed points, a refill replaces the count instead of adding to it: with 2
// tickets left and a refill of 5 the result is 5, not 7. The new time is stored along with it, so
// the next read counts from the refill. This is why the getter is not const.
std::int16_t GameData::_auctionActionPoint() {
    std::int16_t refill = 0;
    DateTime refillTime;
    Util::getAuctionActionPointTime(_auctionActionPointUpdateTime, auctionActionPoint, refill, refillTime);
    if (refill > 0) {
        auctionActionPoint = refill;
        _auctionActionPointUpdateTime = refillTime;
    }
    return auctionActionPoint;
}

TimeSpan GameData::_auctionActionPointRemainTime() const {
    // Takes just the waiting time. The count that `Regenerated` adds up would not fit here, where
    // a refill replaces the old tickets. Nothing is stored, so asking for the time does not use up
    // the refill.
    return Regenerated(&Util::getAuctionActionPointTime, _auctionActionPointUpdateTime, auctionActionPoint).untilNext;
}

// Can be const because it changes the record behind the pointer, not the pointer. The hero index
// is left alone. Callers get the live record, not a copy.
const Shared<LeaderInfo>& GameData::_myLeaderInfo() const {
    myLeaderInfo->_userId = _userId;
    myLeaderInfo->_userName = _userName;
    myLeaderInfo->_honorPoint = honorPoint;
    return myLeaderInfo;
}

Shared<AliveObject> GameData::GetMyLeaderObject() const { return LeaderHero(*this); }

int GameData::GetMyLeaderId() const {
    const auto leader = LeaderHero(*this);
    return leader ? leader->_designId : 0;
}

int GameData::GetMyLeaderGrade() const {
    const auto leader = LeaderHero(*this);
    // Falls back to grade 1, not to 0 as the id and the skin do.
    return leader ? leader->_grade : 1;
}

int GameData::GetMyLeaderSkinId() const {
    const auto leader = LeaderHero(*this);
    return leader ? leader->_skinId : 0;
}

void GameData::ResetAutoPVP() {
    _isAutoPVP = _isAutoPVPStart = false;
    _autoPVPCount = _autoPVPWinCount = _autoPVPLoseCount = _autoPVPDrawCount = 0;
}

// Empties the summed rewards too, so the next automatic run does not start from the last one's
// total. `_dimensionRewardList` is left as it is.
void GameData::ResetAutoDimensionPlay() {
    _isCheckDimensionPlay = _isAutoDimensionPlay = false;
    _autoDimensionPlayCount = _autoCurDimensionPlayCount = 0;
    _sumDimensionRewardList.Clear();
}
