// The dimension's towers, cubes and corridor: what each account has climbed, spent and cleared, and their battles,
// fought by the engine against the design rows.

#include "design/core/heroes/lord/design_honor.h"
#include "design/core/items/design_item.h"
#include "design/feature/modes/cube_stage.h"
#include "design/feature/modes/design_corridor.h"
#include "design/feature/modes/design_cube.h"
#include "design/feature/modes/design_dimension.h"
#include "design/feature/modes/design_dimension_event.h"
#include "design/feature/modes/design_event_cube.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "platform/runtime/random.h"
#include "protocol/battle/mode_battle_records.h"
#include "protocol/modes/mode_records.h"
#include "standin/accounts.h"
#include "standin/handler.h"
#include "standin/handlers/battle_parts.h"
#include "state/action_points.h"

namespace {

using EventType = DesignDimensionEventData::EventType;

/// Revives bought within this much of the day's end are refused: the day would be over before the cube is fought.
constexpr int kReviveCutMinutes = 10;

// The tower and cube clocks travel and are stored as doubles; this overload turns the current time
// into that form, and FromWire turns it back into a DateTime for the hourly point count.
double TowerClock() { return Util::gettimeof64bit(Util::GetCurrentTime()); }
DateTime FromWire(double milliseconds) { return Util::gettimeof64bit(milliseconds); }
int Today() { return Util::getyearmonthday(Util::GetCurrentTime()); }

/// One tower of the account: its level, the floor it has reached, its failures and its points.
struct TowerProgress : Record {
    int _eventId = 0;
    std::uint8_t _level = 1;
    std::int16_t _floor = 0;
    // Stamped when the tower is first touched and again when its level changes; getDimension
    // answers it as the update time, and it plays no part in the points.
    double _seasonTimeDouble = 0;
    std::int16_t _apCount = 0;
    // The moment from which the next hourly point is counted. It belongs with _apCount, so whoever
    // changes one has to decide what happens to the other.
    double _apTimeDouble = 0;
    // Keyed by floor number alone, with at most one entry per floor, which is why the list has to
    // be emptied when the level changes.
    List<GetDimensionFloorListPramOutPutData> _fails;
    RECORD(Record, _eventId, _level, _floor, _seasonTimeDouble, _apCount, _apTimeDouble, _fails)
};

struct Towers : Record {
    List<TowerProgress> _towers;
    RECORD(Record, _towers)
};

// Looks among the running events only. The reference outlives the local list it was found in, so
// it relies on the tables keeping the row.
const DesignDimensionEventData& RunningTower(int eventId) {
    const auto running = Tables().GetDimensionEventList();
    const auto tower = running.Find([&](const auto& row) { return row->_eventID == eventId; });
    // A tower that has closed is answered as a season that no longer exists, which sends the player home.
    Require(static_cast<bool>(tower), "no such tower runs", WWWState::STATE_DIMENSION_SEASON_NOT_EXIST);
    return *tower;
}

// The cap on a tower's points is the automatic stack count of its ticket item. A tower without a
// ticket item has a cap of 0, so it starts with no points.
int PointsCap(const DesignDimensionEventData& tower) {
    const auto ticket = tower.GetNeedItem();
    return ticket ? ticket->_automaticsStackCount : 0;
}

// Finds the account's progress in a tower or starts it at level 1, floor 0, with full points and
// both clocks at now. The reference points into the list, so don't hold it across a call that may
// add another tower.
TowerProgress& TowerOf(Account& account, int eventId) {
    // Looked up before the saved progress, so a tower that no longer runs is refused even for an
    // account that has already climbed it.
    const DesignDimensionEventData& row = RunningTower(eventId);
    auto& towers = account.Part<Towers>()._towers;
    const int at = towers.FindIndex([&](const TowerProgress& tower) { return tower._eventId == eventId; });
    if (at >= 0) return towers[at];
    TowerProgress& tower = towers.emplace_back();
    tower._eventId = eventId;
    tower._apCount = static_cast<std::int16_t>(PointsCap(row));
    tower._seasonTimeDouble = tower._apTimeDouble = TowerClock();
    return tower;
}

/// Adds the points of the full hours since the last update, as the client counts them.
std::int16_t Regenerate(TowerProgress& tower) {
    std::int16_t gained = 0;
    DateTime after;
    Util::getAPJustHourTime(FromWire(tower._apTimeDouble), tower._apCount, gained, after,
                            PointsCap(RunningTower(tower._eventId)));
    // The clock moves only together with a gain. If it moved on each call, a client asking every
    // few minutes would push its next point away again and again.
    if (gained > 0) {
        tower._apCount = static_cast<std::int16_t>(tower._apCount + gained);
        tower._apTimeDouble = Util::gettimeof64bit(after);
    }
    return tower._apCount;
}

// Brings the points up to date, checks that they suffice and takes them. The count has to be
// positive: the battle passes 1, and the skip checks its own count first.
void SpendPoints(TowerProgress& tower, int count) {
    // Fullness has to be read before the points are taken. With a cap of 10, spending 1 from 10
    // restarts the clock at now, while spending 1 from 6 leaves it alone, so the part of an hour
    // already waited still counts.
    const bool wasFull = Regenerate(tower) >= PointsCap(RunningTower(tower._eventId));
    Require(tower._apCount >= count, "not enough tower points");
    tower._apCount = static_cast<std::int16_t>(tower._apCount - count);
    // The clock of a full tower starts again at the spending.
    if (wasFull) tower._apTimeDouble = TowerClock();
}

// Ties a floor id sent by the client to the tower's event and current level. After a level change
// the floors of the level before are refused too, for battles as for skips.
const DesignDimensionData& FloorOf(const TowerProgress& tower, int dimensionId) {
    const auto floor = Tables().GetDimension(dimensionId);
    Require(floor && floor->_eventID == tower._eventId && floor->_level == tower._level, "not a floor of this level");
    return *floor;
}

int FloorCount(const TowerProgress& tower) { return Tables().GetDimensionList(tower._eventId, tower._level).Count(); }

// Gives the failure counter of a floor for reading or writing, adding an entry for a floor that
// has none. The reference stays good only until the list grows or is cleared.
std::int16_t& FailsOf(TowerProgress& tower, std::int16_t stage) {
    const int at = tower._fails.FindIndex([&](const auto& entry) { return entry._floor == stage; });
    if (at >= 0) return tower._fails[at]._fail;
    auto& entry = tower._fails.emplace_back();
    entry._floor = stage;
    return entry._fail;
}

const Handler kGetDimension("content/dimension/getDimension/",
                            [](Account& account, const GetDimensionParamInput& in, GetDimensionParamOutput& out) {
                                TowerProgress& tower = TowerOf(account, in._dimensionEventID);
                                // Has to run before the fields are copied, so that the count and
                                // the clock in the answer belong together and include the hours
                                // since the last request.
                                Regenerate(tower);
                                out._dimensionEventID = in._dimensionEventID;
                                out._data._dimensionEventId = tower._eventId;
                                out._data._floor = tower._floor;
                                out._data._level = tower._level;
                                out._data._updateTimeDouble = tower._seasonTimeDouble;
                                out._data._APInfo._apDesignId = RunningTower(tower._eventId)._needItemType;
                                out._data._APInfo._apCount = tower._apCount;
                                out._data._APInfo._apTimeDouble = tower._apTimeDouble;
                            });

const Handler kGetFloorList("content/dimension/getDimensionFloorList/",
                            [](Account& account, const GetDimensionFloorListParamInput& in,
                               GetDimensionFloorListParamOutput& out) {
                                out._dimensionEventID = in._dimensionEventID;
                                // The stored list has the type of the answer, so it is copied
                                // whole. It holds failures, not progress: a floor won at the first
                                // try has no entry.
                                out._list = TowerOf(account, in._dimensionEventID)._fails;
                            });

const Handler kGetGuildList("content/dimension/getDimensionGuildList/",
                            [](Account& account, const GetDimensionGuildListParamInput& in,
                               GetDimensionGuildListParamOutput& out) {
                                // The result is dropped, but the call still refuses a tower that
                                // isn't running and starts the account's progress in one that is.
                                TowerOf(account, in._dimensionEventID);
                                out._dimensionEventID = in._dimensionEventID;
                            });

// Moves a season tower up to its next level once the floors of the present one are cleared. The
// checks all come before the first change, and the points and their clock carry over untouched.
const Handler kNextSeason("content/dimension/NextDimensionSeason/",
                          [](Account& account, const NextDimensionSeasonReq& in, WWWParamOutput&) {
                              TowerProgress& tower = TowerOf(account, in._dimensionEventID);
                              Require(RunningTower(tower._eventId)._eventType == EventType::Season, "not a season");
                              // Compares the highest floor cleared with the number of floors,
                              // which relies on stages being numbered from 1 without gaps: on a
                              // level of 10 floors, 10 passes and 9 is refused.
                              Require(tower._floor >= FloorCount(tower), "floors are left to clear");
                              // The next level is read from the row of the floor last reached. A
                              // row that names its own level as the next marks the end of the
                              // climb.
                              const auto top = Tables().GetDimension(tower._eventId, tower._level, tower._floor);
                              Require(top && top->_nextLevel != top->_level, "the last level");
                              // Without this check the account could land on an empty level, where
                              // FloorOf would find nothing to fight.
                              Require(Tables().GetDimensionList(tower._eventId, top->_nextLevel).Count() > 0,
                                      "the next level has no floors");
                              tower._level = static_cast<std::uint8_t>(top->_nextLevel);
                              tower._floor = 0;
                              // Failures of floor 3 on the old level would otherwise be shown
                              // against floor 3 of the new one.
                              tower._fails.clear();
                              tower._seasonTimeDouble = TowerClock();
                          });

// Fights one floor for one point. A first win pays the first reward and raises the floor reached,
// a repeated win pays the ordinary reward, and a loss is added to the floor's failures, even on a
// floor cleared before.
const Handler kBattleDimension("content/battle/battleDimension/", [](Account& account,
                                                                     const BattleDimensionParamInput& in,
                                                                     BattleDimensionParamOutput& out) {
    TowerProgress& tower = TowerOf(account, in._dimensionEventID);
    const DesignDimensionData& floor = FloorOf(tower, in._dimensionId);
    // With floor 3 reached, stages 1 to 3 can be repeated and stage 4 is the next to win; stage 5
    // is refused.
    Require(floor._stage <= tower._floor + 1, "that floor is still locked");
    // Paid before the fight, so a lost battle costs the point as well.
    SpendPoints(tower, 1);
    // Decided before the floor reached is raised below, because afterwards the same comparison
    // would no longer tell a first win from a repeat.
    const bool isFirst = floor._stage > tower._floor;
    if (FightStage(account, in, out, floor._id)) {
        out._rewardList = isFirst ? GiveRewards(account, {{floor._firstRewardType, floor._firstRewardValue}})
                                  : GiveRewards(account, {{floor._rewardType, floor._rewardValue}});
        if (isFirst) tower._floor = floor._stage;
    } else {
        ++FailsOf(tower, floor._stage);
    }
    out._dimensionEventID = in._dimensionEventID;
    out._dimensionId = in._dimensionId;
    Settle(account, out);
});

// Pays the ordinary reward of a cleared floor several times over without a battle, for one point a
// time. It never raises the floor reached and never pays a first reward.
const Handler kDimensionSkip("content/battle/battleDimensionSkip/", [](Account& account,
                                                                       const BattleDimensionSkipParamInput& in,
                                                                       BattleDimensionSkipParamOutput& out) {
    constexpr int kHonourPerSkip = 5;
    TowerProgress& tower = TowerOf(account, in._dimensionEventID);
    const DesignDimensionData& floor = FloorOf(tower, in._dimensionId);
    Require(floor._stage <= tower._floor, "only a cleared floor is skipped");
    // A count of zero or less has to be stopped here: SpendPoints would let it through, and a
    // negative one would add points instead of taking them.
    Require(in._skipCount >= 1, "nothing to skip");
    Require(in._charIdxList.Count() == in._charIdList.Count(), "heroes without their designs");
    // The two lists run in parallel: each entry names one of the account's heroes and the design
    // the client believes it has, and a single mismatch refuses the whole skip before anything is
    // spent.
    for (int i = 0; i < in._charIdxList.Count(); ++i)
        Require(account.GetHero(in._charIdxList[i])._characterId == in._charIdList[i], "not that hero");
    SpendPoints(tower, in._skipCount);
    // The reward value is widened to 64 bits before it is multiplied, so a large value times many
    // skips does not overflow an int.
    out._rewardList =
        GiveRewards(account, {{floor._rewardType, static_cast<std::int64_t>(floor._rewardValue) * in._skipCount}});
    auto& profile = account._profile;
    const int before = profile._honorPoint;
    // Three skips add 15 honour. The maximum below follows the current points up but not down, so
    // it keeps the highest value reached.
    profile._honorPoint += kHonourPerSkip * in._skipCount;
    profile._maxHonorPoint = std::max(profile._maxHonorPoint, profile._honorPoint);
    out._getHonorPoint = profile._honorPoint - before;
    out._curHonorPoint = profile._honorPoint;
    out._maxHonorPoint = profile._maxHonorPoint;
    out._curIndustryPoint = profile._industryPoint;
    out._maxIndustryPoint = profile._maxIndustryPoint;
    out._dimensionEventID = in._dimensionEventID;
    out._dimensionId = in._dimensionId;
    out._skipCount = in._skipCount;
    out._leftAP = tower._apCount;
    out._apTimeDouble = tower._apTimeDouble;
    out._gold = account.Count(CurrencyId::kGold);
    out._cash = profile._cash;
    out._eventCash = profile._eventCash;
    out._actionPoint = profile._actionPoint;
    out._itemList = account.Changes();
});

/// The weekday cubes: today's tickets, the days finished and revived today, and every cube ever cleared.
struct Cubes : Record {
    // The day, as Today() gives it, to which the next three lists belong. The two clear lists
    // outlast it.
    int _day = 0;
    // Holds weekdays rather than cube ids, so winning one level finishes all levels of that
    // weekday until a revive or a new day.
    List<int> _complete;
    // Parallel to _reviveCounts: the same index in both describes one weekday, so they have to be
    // added to and cleared together.
    List<int> _reviveDays;
    List<int> _reviveCounts;
    List<CubeClearInfo> _cleared;
    List<CorridorClearInfo> _corridors;
    RECORD(Record, _day, _complete, _reviveDays, _reviveCounts, _cleared, _corridors)
};

/// A new day brings the day's tickets back and every cube to life.
Cubes& CubesOf(Account& account) {
    Cubes& cubes = account.Part<Cubes>();
    if (cubes._day == Today()) return cubes;
    cubes._day = Today();
    cubes._complete.clear();
    cubes._reviveDays.clear();
    cubes._reviveCounts.clear();
    const std::int64_t daily = Tables().GameConfigInt("CUBE_DAILYTICKET");
    const std::int64_t held = account.Count(CurrencyId::kDimensionCubeAP);
    // Tops up to the daily number and no further: with 3 tickets a day, an account holding 1 gets
    // 2, and one holding 5 keeps its 5.
    if (held < daily) account.Give(CurrencyId::kDimensionCubeAP, daily - held);
    return cubes;
}

// Adds an entry at the first clear and leaves it alone afterwards, so there is one per design and
// its time stays that of the first clear.
template <class Clear>
void NoteClear(List<Clear>& cleared, int designId) {
    if (cleared.Any([&](const Clear& clear) { return clear._designId == designId; })) return;
    Clear& clear = cleared.emplace_back();
    clear._designId = designId;
    clear._isClear = true;
    clear._strLastChangeTime = Util::GetCurrentTime().ToString();
}

// Being listed is what counts as cleared; the _isClear flag is not consulted.
template <class Clear>
bool IsCleared(const List<Clear>& cleared, int designId) {
    return cleared.Any([&](const Clear& clear) { return clear._designId == designId; });
}

int RevivesOf(const Cubes& cubes, int day) {
    const int at = cubes._reviveDays.IndexOf(day);
    return at >= 0 ? cubes._reviveCounts[at] : 0;
}

/// The prices in the configuration, cheapest first; each revive of a day costs the next, and then the last.
std::int64_t RevivePrice(int revives) {
    List<int> prices;
    for (const std::string& price : Split(Tables().GameConfig("CUBE_REVIVEPRICE"), ',')) {
        // Entries that are not numbers are skipped, so a stray one does not stop the sale as long
        // as one price is left.
        if (const auto value = TryParseInt(price)) prices.Add(*value);
    }
    Require(!prices.empty(), "no revive is sold");
    prices.Sort();
    // Prices of 10, 20 and 50 give 10 for the first revive (index 0), 20 for the second, and 50
    // for the third and each one after it.
    return prices[std::min(revives, prices.Count() - 1)];
}

const Handler kGetCube("content/dimensionCube/getDimensionCube/",
                       [](Account& account, const WWWParamInput&, GetDimensionCubeParamOutput& out) {
                           // Taken before the tickets are counted in the next line, because on a
                           // new day this call is what refills them.
                           const Cubes& cubes = CubesOf(account);
                           out._cubeAP = ToInt32(account.Count(CurrencyId::kDimensionCubeAP));
                           out._lastUpdateTimeDouble = TowerClock();
                           out._completeList = cubes._complete;
                           out._reviveListKey = cubes._reviveDays;
                           out._reviveListValue = cubes._reviveCounts;
                           for (const auto& clear : cubes._cleared)
                               out._cubeClearInfoList.Add(MakeShared<CubeClearInfo>(clear));
                       });

// Reopens a finished weekday for cash. It lifts the finished mark but gives no ticket back, so a
// rewarded fight still needs one.
const Handler kReviveCube("content/dimensionCube/reviveDimensionCube/", [](Account& account,
                                                                           const ReviveDimensionCubeParamInput& in,
                                                                           ReviveDimensionCubeParamOutput& out) {
    Cubes& cubes = CubesOf(account);
    // Since CubesOf has already turned the day, a revive sent after midnight for yesterday's cube
    // finds the list empty and is refused.
    Require(cubes._complete.Contains(in._dayOfWeek), "that cube is not finished");
    const DateTime now = Util::GetCurrentTime();
    // Measures the time left until the next midnight: at 23:50:00 exactly ten minutes remain and
    // the revive is sold, at 23:51 it is refused.
    Require(now.Date().AddDays(1) - now >= TimeSpan::FromMinutes(kReviveCutMinutes), "the day is nearly over");
    const int revives = RevivesOf(cubes, in._dayOfWeek);
    // Charged by the revives already bought today, so this has to come before the count goes up,
    // or the first revive would cost the second price.
    account.Take(CurrencyId::kCash, RevivePrice(revives));
    cubes._complete.Remove(in._dayOfWeek);
    const int at = cubes._reviveDays.IndexOf(in._dayOfWeek);
    if (at >= 0) {
        ++cubes._reviveCounts[at];
    } else {
        cubes._reviveDays.Add(in._dayOfWeek);
        cubes._reviveCounts.Add(1);
    }
    out._completeList = cubes._complete;
    out._reviveListKey = cubes._reviveDays;
    out._reviveListValue = cubes._reviveCounts;
    out._itemList = account.Changes();
});

/// The random drops of a cube's battle, drawn by their seeds.
template <class Row>
OrderedMap<int, std::int64_t> RandomDrops(const Row& cube) {
    OrderedMap<int, std::int64_t> drops;
    if (cube._sumSeed < 1) return drops;
    int roll = static_cast<int>(Random::Instance().Range(0.0f, static_cast<float>(cube._sumSeed)));
    for (const auto& drop : cube._randomRewardList) {
        // With seeds of 30 and 70, a roll of 45 passes the first, leaving 15, and 15 is below 70,
        // so the second drops. A roll that outlasts the whole list drops nothing.
        if (roll < drop->_seed) {
            drops.GetOrAdd(drop->_itemId) += drop->_itemCount;
            break;
        }
        roll -= drop->_seed;
    }
    return drops;
}

// The design rows count rewards in int, while the drops and GiveRewards work with 64-bit counts.
OrderedMap<int, std::int64_t> Widen(const OrderedMap<int, int>& rewards) {
    OrderedMap<int, std::int64_t> wide;
    for (const auto& [itemId, count] : rewards) wide.GetOrAdd(itemId) += count;
    return wide;
}

// needHonor is the key of an honour row, not a number of points. The account's points are turned
// into a row as well and the two are compared by _index. Zero or less asks for nothing, and a
// missing row on either side refuses.
void RequireHonour(const Account& account, int needHonor) {
    if (needHonor <= 0) return;
    const auto held = Tables().GetDesignHonorByPoint(account._profile._honorPoint);
    const auto needed = Tables().GetDesignHonor(needHonor);
    Require(held && needed && held->_index >= needed->_index, "the honour is too low");
}

// Fights a weekday cube. A win with a ticket pays the rewards, records the clear and finishes the
// weekday; a loss costs the ticket but leaves the weekday open for another try.
const Handler kBattleCube("content/battle/battleDimensionCube/",
                          [](Account& account, const BattleDimensionCubeParamInput& in,
                             BattleDimensionCubeParamOutput& out) {
                              Cubes& cubes = CubesOf(account);
                              const auto found = Tables().GetCube(in._dayOfWeek, in._level);
                              Require(static_cast<bool>(found), "no such cube");
                              const DesignCubeData& cube = *found;
                              Require(!cubes._complete.Contains(cube._dayOfWeek), "that cube is finished for today");
                              if (cube._level > 1) {
                                  const auto below = Tables().GetCube(cube._dayOfWeek, cube._level - 1);
                                  Require(static_cast<bool>(below), "no level below");
                                  // A level above the first opens in one of two ways: by having
                                  // cleared the level just below it, or by enough honour.
                                  if (!IsCleared(cubes._cleared, below->_id)) RequireHonour(account, cube._needHonor);
                              }
                              // Without a ticket the guardian can still be fought, for nothing.
                              const bool paid = account.Count(CurrencyId::kDimensionCubeAP) >= 1;
                              if (paid) account.Take(CurrencyId::kDimensionCubeAP, 1);
                              // FightStage has to stay on the left of the &&. The other way round,
                              // a fight without a ticket would not be fought at all.
                              if (FightStage(account, in, out, cube._id) && paid) {
                                  out._rewardList = GiveRewards(account, Widen(cube._rewardList));
                                  out._randomRewardList = GiveRewards(account, RandomDrops(cube));
                                  // Asked before NoteClear, which would make this always true and
                                  // the first reward impossible to win.
                                  if (!IsCleared(cubes._cleared, cube._id))
                                      out._firstRewardList = GiveRewards(account, Widen(cube._firstRewardList));
                                  NoteClear(cubes._cleared, cube._id);
                                  cubes._complete.Add(cube._dayOfWeek);
                                  out._completeDimensionCubeDay = cube._dayOfWeek;
                              }
                              out._dayOfWeek = in._dayOfWeek;
                              out._level = in._level;
                              out._dimensionCubeAP = ToInt32(account.Count(CurrencyId::kDimensionCubeAP));
                              Settle(account, out);
                          });

/// The event cube's highest level cleared.
struct EventCube : Record {
    // Starting at 0, it opens level 1 alone, as a battle may go at most one level above it.
    std::int16_t _lastLevel = 0;
    RECORD(Record, _lastLevel)
};

// The overview request names no level, so the ticket shown is that of level 1, or the weekday
// cubes' ticket if there is no such row. A battle charges the ticket of its own level.
int EventCubeTicket() {
    const auto first = Tables().GetEventCubeLevel(1);
    return first ? first->_needItemType : CurrencyId::kDimensionCubeAP;
}

const Handler kGetEventCube("content/dimensionCube/getDimensionEventCube/",
                            [](Account& account, const WWWParamInput&, GetDimensionEventCubeParamOutput& out) {
                                out._APInfo._apDesignId = EventCubeTicket();
                                out._APInfo._apCount = static_cast<std::int16_t>(account.Count(EventCubeTicket()));
                                out._APInfo._apTimeDouble = out._lastUpdateTimeDouble = TowerClock();
                                out._lastLevel = account.Part<EventCube>()._lastLevel;
                            });

// Unlike a weekday cube, this one takes its ticket for every fight, has no first reward and is not
// finished for the day by a win, so a level can be repeated while tickets last.
const Handler kBattleEventCube("content/battle/battleDimensionEventCube/",
                               [](Account& account, const BattleDimensionEventCubeParamInput& in,
                                  BattleDimensionEventCubeParamOutput& out) {
                                   Require(Tables().CheckEventCube(), "the event cube is closed");
                                   const auto found = Tables().GetEventCubeLevel(in._level);
                                   Require(static_cast<bool>(found), "no such level");
                                   const DesignEventCubeData& cube = *found;
                                   std::int16_t& lastLevel = account.Part<EventCube>()._lastLevel;
                                   Require(cube._level <= lastLevel + 1, "that level is still locked");
                                   RequireHonour(account, cube._needHonor);
                                   account.Take(cube._needItemType, 1);
                                   if (FightStage(account, in, out, cube._id)) {
                                       out._rewardList = GiveRewards(account, Widen(cube._rewardList));
                                       out._randomRewardList = GiveRewards(account, RandomDrops(cube));
                                       // The maximum keeps a repeat of a lower level from locking
                                       // levels again: winning level 2 with 5 cleared leaves 5.
                                       lastLevel = std::max(lastLevel, cube._level);
                                   }
                                   out._level = in._level;
                                   out._lastLevel = lastLevel;
                                   out._APInfo._apDesignId = cube._needItemType;
                                   out._APInfo._apCount = static_cast<std::int16_t>(account.Count(cube._needItemType));
                                   out._APInfo._apTimeDouble = out._lastUpdateTimeDouble = TowerClock();
                                   Settle(account, out);
                               });

const Handler kGetCorridor("content/corridor/getCorridor/",
                           [](Account& account, const WWWParamInput&, GetCorridorParamOutput& out) {
                               out._lastUpdateTimeDouble = TowerClock();
                               // Corridor clears live in the cubes' record but do not depend on
                               // the day, so it is read directly, without CubesOf and its daily
                               // reset.
                               for (const auto& clear : account.Part<Cubes>()._corridors)
                                   out._clearInfoList.Add(MakeShared<CorridorClearInfo>(clear));
                           });

// A corridor stage asks for no ticket, honour or earlier stage, only that it exists. Each win pays
// the ordinary reward.
const Handler kBattleCorridor("content/battle/battleCorridor/",
                              [](Account& account, const BattleCorridorParamInput& in, BattleCorridorParamOutput& out) {
                                  const auto found = Tables().GetCorridor(in._corridorId);
                                  Require(static_cast<bool>(found), "no such corridor stage");
                                  auto& cleared = account.Part<Cubes>()._corridors;
                                  if (FightStage(account, in, out, found->_id)) {
                                      out._rewardList = GiveRewards(account, Widen(found->_rewardList));
                                      // Has to come before NoteClear, as in the weekday cubes, so
                                      // that the first reward is paid on the first win and not
                                      // again.
                                      if (!IsCleared(cleared, found->_id))
                                          out._firstRewardList = GiveRewards(account, Widen(found->_firstRewardList));
                                      NoteClear(cleared, found->_id);
                                  }
                                  Settle(account, out);
                              });

Account& Latest() { return Accounts::Instance().Latest(); }

/// `tower-points EVENT COUNT`: the tower's points now, as though the last were spent this moment.
const StandInCommand kTowerPoints("tower-points", [](const StandInCommand::Words& words) {
    TowerProgress& tower = TowerOf(Latest(), ParseInt(words[0]));
    tower._apCount = static_cast<std::int16_t>(ParseInt(words[1]));
    // Restarting the clock keeps hours that passed before the command from being added on top of
    // the count just set. The count itself is not held to the cap.
    tower._apTimeDouble = TowerClock();
    return std::string();
});

/// `tower-floor EVENT FLOOR [LEVEL]`: the floor reached, on that level.
const StandInCommand kTowerFloor("tower-floor", [](const StandInCommand::Words& words) {
    TowerProgress& tower = TowerOf(Latest(), ParseInt(words[0]));
    tower._floor = static_cast<std::int16_t>(ParseInt(words[1]));
    // Without the third word the level stays as it is. Neither form clears the failures, as a real
    // change of level does.
    if (words.HasIndex(2)) tower._level = static_cast<std::uint8_t>(ParseInt(words[2]));
    return std::string();
});

/// `tower-fails EVENT FLOOR COUNT`.
const StandInCommand kTowerFails("tower-fails", [](const StandInCommand::Words& words) {
    FailsOf(TowerOf(Latest(), ParseInt(words[0])), static_cast<std::int16_t>(ParseInt(words[1]))) =
        static_cast<std::int16_t>(ParseInt(words[2]));
    return std::string();
});

/// `cube-finished DAY`: that weekday's cube is finished for today.
const StandInCommand kCubeFinished("cube-finished", [](const StandInCommand::Words& words) {
    Cubes& cubes = CubesOf(Latest());
    const int day = ParseInt(words[0]);
    // Keeps each weekday in the list once, as the battle does by refusing a finished one.
    if (!cubes._complete.Contains(day)) cubes._complete.Add(day);
    return std::string();
});

/// `cube-new-day`: the cubes' day turns, as at midnight.
const StandInCommand kCubeNewDay("cube-new-day", [](const StandInCommand::Words&) {
    // No real day equals 0, so the next call of CubesOf does the reset: tickets topped up,
    // finished days and revives cleared, clears kept.
    Latest().Part<Cubes>()._day = 0;
    return std::string();
});

}  // namespace
