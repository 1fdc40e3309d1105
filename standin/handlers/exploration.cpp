/*
 * Runs area explorations for the client: sending a hero out, shortening or cancelling the trip,
 * settling its result, and then fleeing from, greeting or catching the monster it turned up. An
 * account's area is the shared state, holding the hero, the turns cut off, and the monster and
 * dungeon found. SendExplorer puts the hero on it, a result or cancellation takes the hero off,
 * and a found monster stays behind until DismissMonster removes it. The rigging records and
 * console commands at the end let tests replace the dice and set up a situation directly.
 */
#include "design/core/heroes/lord/design_honor.h"
#include "design/core/items/design_item.h"
#include "design/core/monsters/design_monster.h"
#include "design/feature/world/design_explore.h"
#include "design/feature/world/design_world.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "model/character.h"
#include "protocol/world/explore_records.h"
#include "protocol/world/report_records.h"
#include "standin/calendar.h"
#include "standin/handler.h"
#include "standin/handlers/camp_parts.h"
#include "standin/handlers/hero_parts.h"
#include "state/action_points.h"
#include "state/currency.h"
#include "state/inventory.h"

namespace {

// A hero counts as busy here while some area holds its index. Monsters never explore, so an index
// that belongs to a monster is ruled out before the areas are searched.
const Workplace kExploring([](Account& account, std::int64_t idx, bool isMonster) {
    return !isMonster && account._areas.Any([&](const Account::Area& area) { return area._charIdx == idx; });
});

using Find = DesignExploreBaseData;

/// What the next results are made to find, for tests. Without it they find what the dice say.
struct RiggedFinds : Record {
    // Compared with the kinds that DrawFinds passes to Finds: "monster", "dungeon", "merchant" and
    // "camp". An empty text leaves the choice to the dice.
    std::string _kind;
    RECORD(Record, _kind)
};

/// Whether greeted and caught monsters leave their gift, for tests: "always" or "never". Without it, half of them do.
struct RiggedGifts : Record {
    std::string _draw;
    RECORD(Record, _draw)
};

// Decides one kind of find. Unrigged, a percent of 4 succeeds on draws 0 to 3. Rigged, the percent
// is ignored: a kind is found if it is the one named, and "both" lets all kinds through, merchant
// and camp included.
bool Finds(Account& account, std::string_view kind, int percent) {
    const std::string& rigged = account.Part<RiggedFinds>()._kind;
    return rigged.empty() ? Util::Next(100) < percent : rigged == kind || rigged == "both";
}

/// The rules' forecasts, which know of this one hero and of none of the account's bonuses.
const Inventory& ForecastsFor(Account& account, std::int64_t heroIdx) {
    // This inventory is a single shared instance, so the hero is written into it anew before each
    // use; otherwise the forecasts could rest on an earlier state of the hero.
    Inventory& inventory = Inventory::Instance();
    inventory._characterList.Set(heroIdx, account.GetHero(heroIdx).ToCharacter());
    return inventory;
}

// Checks that the named hero is on the area and copies the ids into the answer. Call it before
// SendHeroHome, which zeroes the hero fields that it tests and copies. The returned reference is
// the account's own area, so changes made through it last.
Account::Area& ExploredArea(Account& account, const ExplorationParamInput& in, ExplorationParamOutput& out) {
    Account::Area& area = account.GetArea(in._worldId);
    // Zero marks an area without an explorer, so it is refused by itself; a request naming hero 0
    // would otherwise match a free area.
    Require(area._charIdx != 0 && area._charIdx == in._charIdx, "That hero is not exploring there");
    out._worldIdx = area._idx;
    out._worldId = area._worldId;
    out._charIdx = area._charIdx;
    out._charId = area._charId;
    return area;
}

// Frees the area for the next explorer. The shortened turns go too, or they would also cut the
// next trip. The exploration type stays, and kResultExplore still reads it afterwards.
void SendHeroHome(Account::Area& area) {
    area._charIdx = 0;
    area._charId = 0;
    area._shortenTurn = 0;
}

void SendExplorer(Account& account, Account::Area& area, std::int64_t heroIdx, std::uint8_t exploreType) {
    Require(exploreType == World::eExploreType::normal || exploreType == World::eExploreType::detailed,
            "No such way to explore");
    // An area takes one occupant, either an explorer or a camp. This is tested before anything on
    // the area changes.
    Require(area._charIdx == 0 && area._campIdx == 0, "The area is not free");
    IdleHero(account, heroIdx);
    // Raises a lower state to open but never lowers a higher one, so an area that is further along
    // keeps its progress.
    area._state = std::max<std::uint8_t>(area._state, World::eExploreState::open);
    area._charIdx = heroIdx;
    area._charId = account.GetHero(heroIdx)._characterId;
    area._exploreType = exploreType;
    Calendar::Of(account).Stamp(area);
}

// Gives the time that many minutes from now as the double used in messages and stored limits; 0
// gives the present moment.
double WireTimeIn(int minutes) { return Util::gettimeof64bit(Util::GetCurrentTime().AddMinutes(minutes)); }

// A find lapses by its limit alone: nothing clears its id at that moment, so both must be tested
// before the slot counts as taken.
bool IsStillThere(int findId, double limit) { return findId > 0 && limit > WireTimeIn(0); }

const Handler kExplore("content/world/exploreWorld/",
                       [](Account& account, const ExploreWorldParamInput& in, ExploreWorldParamOutput& out) {
                           Account::Area& area = account.GetArea(in._worldId);
                           // Monsters bar the way only until the area is open, so the table row is
                           // looked up just for areas below that state.
                           const bool isGuarded = area._state < World::eExploreState::open &&
                                                  RequireRow(Tables().GetWorld(in._worldId), "area").IsMonsterDefense();
                           Require(!isGuarded, "The area is not free");
                           SendExplorer(account, area, in._charIdx, in._exploreType);

                           // The hero is on the area by now, so ExploredArea passes and serves to
                           // fill in the ids of the answer.
                           out._data = ExploredArea(account, in, out);
                           out._gold = account.Count(CurrencyId::kGold);
                           out._cash = account._profile._cash;
                           out._eventCash = account._profile._eventCash;
                       });

const Handler kShorten("content/world/shortenExploreWorld/",
                       [](Account& account, const ShortenExploreWorldParamInput& in,
                          ShortenExploreWorldParamOutput& out) {
                           Account::Area& area = ExploredArea(account, in, out);
                           const auto& item = RequireRow(Tables().GetDesignItem(in._itemId), "item");
                           account.Take(in._itemId, in._itemCount);
                           // Uses add up over the trip: two items worth 3 turns each add 6, on top
                           // of what was cut before. PayForResult subtracts the sum from the turns
                           // left.
                           area._shortenTurn += item._useFunctionValue * in._itemCount;
                           out._data = area;
                           out._itemList = account.Changes();
                       });

const Handler kCancelExplore("content/world/cancelExploreWorld/",
                             [](Account& account, const CancelExploreWorldParamInput& in,
                                CancelExploreWorldParamOutput& out) {
                                 // The answer's ids are filled in before the hero leaves, so it
                                 // still names the hero while its area data shows the place as
                                 // free. Items spent on shortening are not given back.
                                 Account::Area& area = ExploredArea(account, in, out);
                                 SendHeroHome(area);
                                 out._data = area;
                             });

// Charges for a result as the request asks: an exploration point, cash for the turns left, or
// nothing. It needs the hero still on the area, since the forecast of the trip's length depends on
// who explores.
void PayForResult(Account& account, const Account::Area& area, const ResultExploreWorldParamInput& in) {
    ConnectParamOutPut& profile = account._profile;
    int regained = 0;
    DateTime updated = Util::gettimeof64bit(profile._exploreActionPointUpdateTimeDouble);
    Util::getExploreAPTime(updated, profile._exploreActionPoint, regained, updated);
    // Points regained since the last update are credited before one is spent, so a stored count of
    // 0 with one point due still pays for a result.
    profile._exploreActionPoint += regained;
    profile._exploreActionPointUpdateTimeDouble = Util::gettimeof64bit(updated);
    if (in._useExploreAP) Require(profile._exploreActionPoint-- > 0, "No exploration points");

    // Bonuses may have ended it sooner than this forecast, so the client's word is taken for a free result.
    if (!in._useCash) return;
    const int turns =
        ForecastsFor(account, area._charIdx).GetExploreTurn(area._worldId, area._charIdx, area._exploreType);
    // Turns left are the length plus the starting turn, less the turns cut and the present turn. A
    // 10-turn trip begun on turn 20, cut by 3, has 10 + 20 - 3 - 24 = 3 left on turn 24.
    const std::int64_t left = turns + area._totalTurn - area._shortenTurn - Calendar::Of(account)._totalTurn;
    // The price is for at least one turn, so paying with cash costs something even when the
    // forecast says that the trip is over.
    account.Take(CurrencyId::kEventCash, Inventory::GetExploreFinishPrice(std::max(1, ToInt32(left))));
}

// The answer lists each item once, however many of the turns found it.
void AddFoundLine(List<ItemReportTownPramOutPutData>& lines, int itemId, std::int64_t count) {
    // Rumor lines are passed over, so a found item never adds to one, even with the same id.
    // Finding 2 and later 3 of an item leaves one line of 5.
    for (ItemReportTownPramOutPutData& line : lines) {
        if (line._designId == itemId && !line._isRumor) {
            line._count += count;
            return;
        }
    }
    ItemReportTownPramOutPutData& line = lines.emplace_back();
    line._designId = itemId;
    line._count = count;
}

// Fills the result. Items go to the account at once, while a monster or dungeon is only noted on
// the area with a time limit. Merchant and camp are rolled separately, and neither depends on the
// area's tables.
void DrawFinds(Account& account, Account::Area& area, ResultExploreWorldParamOutput& out) {
    const Inventory& forecasts = ForecastsFor(account, area._charIdx);
    const int id = area._worldId;
    const bool isDetailed = area._exploreType == World::eExploreType::detailed;
    const int pool = Tables().GetWorldRandomExploreType(id);
    // The seed selects which weight of each row counts. Intimacy, stability and the thoroughness
    // of the search thus shift the odds within the same pool.
    const int seed = Tables().GetWorldRandomExploreSeedType(id, area._intimacy, area._stabilityLevel, isDetailed);
    const auto draw = [seed](const List<Shared<Find>>& rows) {
        return Util::PickWeighted(rows, [seed](const auto& row) { return row->_seedList.Get(seed); });
    };

    // A forecast of 0 still gives one draw. Draws are independent, so the same item may come up
    // repeatedly.
    const int count = std::max(1, forecasts.GetExploreSuccessCount(id, area._charIdx, area._exploreType));
    for (int i = 0; i < count; ++i) {
        const auto item = draw(Tables().GetExploreItemSameType(pool, Find::kRegularEvent, isDetailed));
        // Each pass draws from the same rows with the same seed, so an empty draw ends the loop
        // rather than being retried.
        if (!item) break;
        account.Give(item->_id, item->_count);
        AddFoundLine(out._resultItemList, item->_id, item->_count);
    }

    // A row is drawn first and the chance rolled after, so the rate decides whether something is
    // found and the weights decide what. A monster still waiting is kept; one past its limit may
    // be replaced.
    const auto monster = draw(Tables().GetExploreMonsterSameType(pool, Find::kRegularEvent, isDetailed));
    if (monster && !IsStillThere(area._findMonsterId, area._findMonsterLimitDouble) &&
        Finds(account, "monster", forecasts.GetExploreMonsterRate(id, area._charIdx, area._exploreType))) {
        area._findMonsterId = monster->_id;
        // Limits in the table are minutes: 90 keeps the monster until an hour and a half from now.
        area._findMonsterLimitDouble = WireTimeIn(monster->_timeLimit);
    }
    const auto dungeon = draw(Tables().GetExploreDungeonSameType(pool, Find::kRegularEvent, isDetailed));
    // Besides an unexpired find, a dungeon already on the area also blocks a new one.
    if (dungeon && area._dungeonIdx == 0 && !IsStillThere(area._findDungeonId, area._findDungeonLimitDouble) &&
        Finds(account, "dungeon", forecasts.GetExploreDungeonRate(id, area._charIdx, area._exploreType))) {
        area._findDungeonId = dungeon->_id;
        area._findDungeonLimitDouble = WireTimeIn(dungeon->_timeLimit);
    }
    constexpr int kRarePercent = 4;
    out._isCreateGeneralStore = Finds(account, "merchant", kRarePercent);
    if (out._isCreateGeneralStore) out._generalStoreData = MakeShared<GeneralStore>(account.Part<Merchant>().Arrive());
    Camps& camps = account.Part<Camps>();
    // With a found base already in place the dice are not rolled, so there is at most one at a
    // time.
    if (camps._foundBase._campIdx == 0 && Finds(account, "camp", kRarePercent)) out._camp = camps.FindBase(account);
}

const Handler kResultExplore("content/world/resultExploreWorld/", [](Account& account,
                                                                     const ResultExploreWorldParamInput& in,
                                                                     ResultExploreWorldParamOutput& out) {
    Account::Area& area = ExploredArea(account, in, out);
    PayForResult(account, area, in);
    DrawFinds(account, area, out);
    // The exchange sets the new state and yields the old one in a single step, so the area's
    // reward is given only on the result that changes the state. It comes before Changes() is read
    // below, so that the answer can list the reward.
    if (std::exchange(area._state, World::eExploreState::explore) != World::eExploreState::explore) {
        for (const auto& [itemId, count] : Tables().GetWorld(area._worldId)->_rewardItemList)
            account.Give(itemId, count);
    }
    // Must follow payment and finds, as both look up the hero through the area.
    SendHeroHome(area);

    out._data = area;
    out._useCash = in._useCash;
    out._exploreType = area._exploreType;
    out._itemList = account.Changes();
    out._cash = account._profile._cash;
    out._eventCash = account._profile._eventCash;
    out._exploreAP = account._profile._exploreActionPoint;
    out._exploreAPTimeDouble = account._profile._exploreActionPointUpdateTimeDouble;
});

/// Takes the found monster off an area.
Shared<DesignMonsterData> DismissMonster(Account::Area& area) {
    Require(area._findMonsterId > 0, "No monster is waiting there");
    area._findMonsterLimitDouble = 0;
    // The id is zeroed as it is read, so a monster can be dismissed only once; naming the same
    // area again fails the check above.
    return TableManager::Get<DesignMonster>().GetMonster(std::exchange(area._findMonsterId, 0));
}

// Rolls for a monster's gift and describes it for the client. A present type of 0 means that the
// monster has none, even when gifts are rigged to "always". The item's id and count are filled in
// whether or not it was given.
PresentBook DrawBook(Account& account, const DesignMonsterData& monster) {
    constexpr int kBookPercent = 50;
    PresentBook book;
    const std::string& rigged = account.Part<RiggedGifts>()._draw;
    book._isResult =
        monster._presentItemType > 0 && (rigged.empty() ? Util::Next(100) < kBookPercent : rigged == "always");
    book._rewardItem = MakeShared<Item>();
    if (book._isResult) {
        account.Give(monster._presentItemType, monster._presentItemValue);
        // A book given is named by the stack that now holds it, as the client shows only an item that it holds.
        const auto isBook = [&](const Shared<Item>& item) { return item->_designId == monster._presentItemType; };
        // A copy is taken because the count is overwritten below: after a gift of 2 to a stack of
        // 10, the book must say 2 while the account's stack keeps 12.
        if (const auto held = account.Changes().Find(isBook)) book._rewardItem = held->Copy();
    }
    book._rewardItem->_designId = monster._presentItemType;
    book._rewardItem->_count = monster._presentItemValue;
    return book;
}

// Shared by the single and the collective greeting, whose answers have the same fields. The
// monster leaves, intimacy rises and a gift may follow.
template <class Greeting>
void GreetMonster(Account& account, int worldId, Greeting& out) {
    Account::Area& area = account.GetArea(worldId);
    const auto monster = DismissMonster(area);
    // Intimacy stops at the area's fourth threshold: with a threshold of 100, 95 plus 10 gives
    // 100.
    area._intimacy = std::min(area._intimacy + monster->_intimacyPlus, Tables().GetWorld(worldId)->_needIntimacyPoint4);
    out._worldId = worldId;
    out._data = area;
    out._presentBook = DrawBook(account, *monster);
    out._itemList = account.Changes();
    // Clears the changes already reported, so that in kGreetAll each answer lists only the items
    // of its own greeting.
    account.ForgetChanges();
}

const Handler kFlee("content/world/fleeExploreWorld/",
                    [](Account& account, const FleeExploreWorldParamInput& in, FleeExploreWorldParamOutput& out) {
                        // Fleeing uses up the monster without intimacy or a gift; its returned
                        // data is not needed.
                        DismissMonster(account.GetArea(in._worldId));
                        out._data = account.GetArea(in._worldId);
                    });

const Handler kGreet("content/world/greetingExploreWorld/",
                     [](Account& account, const GreetingExploreWorldParamInput& in,
                        GreetingExploreWorldParamOutput& out) { GreetMonster(account, in._worldId, out); });

const Handler kGreetAll("content/world/greetingAll/", [](Account& account, const GreetingExploreWorldAllParamInput& in,
                                                         GreetingExploreWorldAllParamOutput& out) {
    for (const auto& entry : in._list) GreetMonster(account, entry._worldId, out._list.emplace_back());
});

const Handler kQuickCatch("content/world/quickCatchMonster/", [](Account& account,
                                                                 const QuickCatchMonsterParamInput& in,
                                                                 QuickCatchMonsterParamOutput& out) {
    constexpr int kHonorPerGrade = 10;
    for (const auto& entry : in._catchMonsterDataList) {
        const auto monster = DismissMonster(account.GetArea(entry._worldId));
        const auto caught = out._listMonData.emplace_back(MakeShared<BattleOpenRegionMonsterPramOutPutData>());
        // Some monsters turn into another when caught; a _rewardMonster of 0 means that the
        // monster joins as itself.
        caught->_monsterId = monster->_rewardMonster > 0 ? monster->_rewardMonster : monster->_index;
        const Account::Beast& beast = account.AddMonster(caught->_monsterId);
        caught->_idx = beast._idx;
        caught->_conditionId = beast._conditionId;
        caught->_firstmetTimeDouble = WireTimeIn(0);
        out._dataList.Add(account.GetArea(entry._worldId));
        // Monsters without a present add no book, so this list can be shorter than the list of
        // catches. A failed roll still adds one, marked as no result.
        if (monster->_presentItemType > 0) out._presentBookList.Add(DrawBook(account, *monster));
        out._getHonorPoint += kHonorPerGrade * monster->_grade;
    }
    ConnectParamOutPut& profile = account._profile;
    // Honor is summed over the catches and credited once here: grades 2 and 3 give 20 + 30 = 50.
    out._honorPoint = profile._honorPoint += out._getHonorPoint;
    // The record follows the current honor upwards only, so it stays put while the honor is below
    // it.
    out._maxHonorPoint = profile._maxHonorPoint = std::max(profile._maxHonorPoint, profile._honorPoint);
    out._industryPoint = profile._industryPoint;
    out._maxIndustryPoint = profile._maxIndustryPoint;
    out._cash = profile._cash;
    out._eventCash = profile._eventCash;
    out._actionPoint = ToInt32(account.Count(CurrencyId::kActionPoint));
    out._catchMonsterDataList = in._catchMonsterDataList;
    out._itemList = account.Changes();
});

/// `finds monster|dungeon|both|nothing`: what explorations find from now on, besides items.
/// A hero (the first by default) has just set out to explore the area.
const StandInCommand kSendExplorer("explorer", [](const StandInCommand::Words& words) {
    Account& account = Accounts::Instance().Latest();
    // The first word is the area's id, the optional second the hero's index. Going straight to
    // SendExplorer skips the monster guard test of kExplore, so a guarded area can be entered too.
    const std::int64_t hero = words.Count() > 1 ? ParseLong(words[1]) : account._heroes.front()._idx;
    SendExplorer(account, account.GetArea(ParseInt(words[0])), hero, 0);
    return std::string();
});

// The word is kept as given, so "merchant" or "camp" also works and forces that find alone.
// "nothing" matches no kind and so suppresses them all.
const StandInCommand kRigFinds("finds", [](const StandInCommand::Words& words) {
    Accounts::Instance().Latest().Part<RiggedFinds>()._kind = words[0];
    return std::string();
});

/// `gifts always|never`: whether the monsters greeted or caught from now on leave their gift.
const StandInCommand kRigGifts("gifts", [](const StandInCommand::Words& words) {
    // Only "always" brings gifts; other words withhold them. The setting holds until the next such
    // command.
    Accounts::Instance().Latest().Part<RiggedGifts>()._draw = words[0];
    return std::string();
});

/// The client learns of it with its next result or login.
const StandInCommand kExplorePoints("explore-points", [](const StandInCommand::Words& words) {
    ConnectParamOutPut& profile = Accounts::Instance().Latest()._profile;
    profile._exploreActionPoint = ParseInt(words[0]);
    // Regaining restarts from now; with the old time kept, the next result would add the points
    // due since then to the count just set.
    profile._exploreActionPointUpdateTimeDouble = WireTimeIn(0);
    return std::string();
});

}  // namespace
