// The suppressors on the player's areas, kept with the account: built, staffed, fuelled, boosted, levelled and
// demolished, with their cycles run on the stand-in's clock.
#include "design/core/heroes/lord/design_honor.h"
#include "design/feature/world/design_world.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "model/character.h"
#include "platform/runtime/text.h"
#include "protocol/essence/sanctum_records.h"
#include "protocol/essence/suppressor_records.h"
#include "standin/accounts.h"
#include "standin/handler.h"
#include "standin/handlers/hero_parts.h"
#include "state/currency.h"
#include "state/suppressor_cycle.h"

namespace {

// Keeps each suppressor as a record in the account and works out its progress only when something
// asks for it, with no timer running. Requests that name a suppressor go through HeldSuppressor,
// which finds it and lets RunSuppressor settle the cycles ended by now, before the handler checks
// or changes anything. Handlers that alter the staff, fuel or level run it once more, so that the
// state and the area's copy of level and points match the answer. The area refers back to its
// suppressor by index, and building and demolishing keep that link in step with the list.
struct Suppressors : Record {
    List<SuppressorData> _held;
    RECORD(Record, _held)
};

// Tells whether a hero staffs one of the suppressors. The index alone does not say whether a hero
// or a monster is meant, so monsters are ruled out first.
const Workplace kSuppressorWork([](Account& account, std::int64_t idx, bool isMonster) {
    return !isMonster && account.Part<Suppressors>()._held.Any(
                             [&](const SuppressorData& suppressor) { return suppressor._characterIdx == idx; });
});

// In milliseconds, which the 60'000 per minute in RunSuppressor relies on.
double SuppressorClockNow() { return Util::gettimeof64bit(Util::GetCurrentTime()); }

const DesignWorldData& AreaDesignOf(int worldId) {
    const auto design = Tables().GetWorld(worldId);
    Require(design != nullptr, "No such area");
    return *design;
}

/// The points that complete a level, 0 at the top.
int SuppressorLimitAt(const DesignWorldData& design, int level) {
    // The list is indexed by the current level: with 10 and 20 in it, level 0 needs 10 points,
    // level 1 needs 20, and level 2 is past the end and gives 0. RunSuppressor takes a limit of 0
    // as neither full nor having room.
    return design._needSuppressorValueList.Get(level, 0);
}

// Gives null for an unstaffed suppressor, whose index is below 1, and for a hero that the account
// no longer holds. The callers turn null into 0, which stops the work.
Shared<Character> SuppressorHeroOf(Account& account, std::int64_t idx) {
    if (idx < 1) return nullptr;
    const int at = account._heroes.FindIndex([&](const Account::Hero& hero) { return hero._idx == idx; });
    return at >= 0 ? account._heroes[at].ToCharacter() : nullptr;
}

// The length depends on the hero, the area and the boost, so cycles must be settled before one of
// these changes, or past time would be counted at the new pace.
int SuppressorCycleMinutes(Account& account, const SuppressorData& suppressor) {
    const auto hero = SuppressorHeroOf(account, suppressor._characterIdx);
    if (!hero) return 0;
    return SuppressorOneTimeMinute(hero, AreaDesignOf(suppressor._worldId), suppressor._isBoost);
}

int SuppressorMaterialPerCycle(Account& account, const SuppressorData& suppressor) {
    const auto hero = SuppressorHeroOf(account, suppressor._characterIdx);
    if (!hero) return 0;
    return SuppressorOneTimeNeedMaterial(*hero, AreaDesignOf(suppressor._worldId));
}

/// Runs the cycles that have ended since the last, one point each, as long as fuel lasts and the level has room.
void RunSuppressor(Account& account, SuppressorData& suppressor) {
    using enum SuppressorData::SuppressorState;
    const double now = SuppressorClockNow();
    // Both stay fixed for the whole run, since the loop changes neither the hero nor the boost.
    // Without a hero both are 0, and canWork is false.
    const int cycle = SuppressorCycleMinutes(account, suppressor);
    const int need = SuppressorMaterialPerCycle(account, suppressor);
    const auto canWork = [&] {
        return cycle > 0 && need > 0 && suppressor._setMaterial >= need && suppressor._stabilityPointLimit > 0 &&
               suppressor._stabilityPoint < suppressor._stabilityPointLimit;
    };
    if (!canWork()) {
        // A suppressor that cannot work on entry has its clock moved up to now, so the stretch
        // behind it does not turn into cycles once it is staffed or fuelled.
        suppressor._lastUpdateTimeDouble = now;
    } else {
        // The clock advances by whole cycles and not to now, which keeps the begun part. With
        // 10-minute cycles, 5 fuel each, ample fuel and room, 35 minutes give 3 points for 15 fuel
        // and leave 5 minutes towards the fourth. The condition is tested again before each cycle,
        // so fuel never drops below zero and points never pass the limit.
        while (canWork() && suppressor._lastUpdateTimeDouble + cycle * 60'000.0 <= now) {
            suppressor._lastUpdateTimeDouble += cycle * 60'000.0;
            suppressor._setMaterial -= need;
            ++suppressor._stabilityPoint;
        }
    }
    const bool isFull =
        suppressor._stabilityPointLimit > 0 && suppressor._stabilityPoint >= suppressor._stabilityPointLimit;
    // Full comes first, since a full level also fails canWork and would otherwise read as stopped.
    // The call to canWork here sees the fuel left after the loop.
    suppressor._state = isFull ? LEVEL_UP : canWork() ? RUNNING : STOP;
    // The area carries its own copy of points and level. It outlasts the suppressor, and a new one
    // built there starts from it.
    Account::Area& area = account.GetArea(suppressor._worldId);
    area._stabilityPoint = suppressor._stabilityPoint;
    area._stabilityLevel = suppressor._stabilityLevel;
}

/// The player's suppressor that the request names, brought up to now.
SuppressorData& HeldSuppressor(Account& account, std::int64_t idx, int suppressorId) {
    // Index and id must both match. The reference points into the account's list, so it must not
    // be used after a suppressor is added or removed.
    auto& held = account.Part<Suppressors>()._held;
    const int at = held.FindIndex([&](const SuppressorData& each) { return each._idx == idx; });
    Require(at >= 0 && held[at]._suppressorId == suppressorId, "Not the player's suppressor");
    RunSuppressor(account, held[at]);
    return held[at];
}

// Brings every suppressor up to now and returns a copy of the list, which is what the two reading
// requests send.
List<SuppressorData> RunSuppressors(Account& account) {
    for (SuppressorData& suppressor : account.Part<Suppressors>()._held) RunSuppressor(account, suppressor);
    return account.Part<Suppressors>()._held;
}

// Event gems go first and cash covers the rest: a price of 100 with 30 event gems takes 30 of
// those and 70 cash. The sum is checked before either is touched, so a refusal leaves both as they
// were.
void TakeSuppressorGems(Account& account, std::int64_t price) {
    Require(account.Count(CurrencyId::kEventCash) + account.Count(CurrencyId::kCash) >= price, "Too few gems");
    const std::int64_t fromEvent = std::min(price, account.Count(CurrencyId::kEventCash));
    account.Take(CurrencyId::kEventCash, fromEvent);
    account.Take(CurrencyId::kCash, price - fromEvent);
}

const Handler kGetSuppressors("content/suppressor/getSuppressor/",
                              [](Account& account, const WWWParamInput&, GetSuppressorParamOutput& out) {
                                  out._suppressorDataList = RunSuppressors(account);
                              });

// The same as kGetSuppressors, because reading already settles the cycles.
const Handler kCalcSuppressors("content/suppressor/calcSuppressor/",
                               [](Account& account, const WWWParamInput&, GetSuppressorParamOutput& out) {
                                   out._suppressorDataList = RunSuppressors(account);
                               });

const Handler kConstructSuppressor("content/suppressor/constructSuppressor/", [](Account& account,
                                                                                 const ContructSuppressorParamInput& in,
                                                                                 ContructSuppressorParamOutput& out) {
    Account::Area& area = account.GetArea(in._worldId);
    Require(area._idx == in._worldIdx, "The area's index and id disagree");
    // An area holds either a camp or a suppressor, and one at most.
    Require(area._campIdx == 0 && area._campBaseIdx == 0 && area._suppressorIdx == 0, "The area is taken");
    const auto honour = Tables().GetDesignHonorByPoint(account._profile._honorPoint);
    Require(honour && honour->_index >= Tables().GameConfigInt("MENUOPEN_SUPPRESSOR"), "Too little honour");
    const DesignWorldData& design = AreaDesignOf(in._worldId);
    // The gold is taken only after the checks on area and honour, and before the record is added
    // to the list.
    account.Take(CurrencyId::kGold, design._suppressorBuildPrice);
    SuppressorData& suppressor = account.Part<Suppressors>()._held.emplace_back();
    suppressor._idx = account.NewIndex();
    // The id is the last six digits of the index, so 12345678 gives 345678. Later requests have to
    // send both.
    suppressor._suppressorId = static_cast<int>(suppressor._idx % 1'000'000);
    suppressor._worldIdx = area._idx;
    suppressor._worldId = area._worldId;
    // Level and points carry on from the area, so progress made by an earlier suppressor there is
    // kept.
    suppressor._stabilityLevel = area._stabilityLevel;
    suppressor._stabilityPoint = area._stabilityPoint;
    suppressor._stabilityPointLimit = SuppressorLimitAt(design, area._stabilityLevel);
    suppressor._lastUpdateTimeDouble = SuppressorClockNow();
    area._suppressorIdx = suppressor._idx;
    out._data = suppressor;
    out._gold = account.Count(CurrencyId::kGold);
    out._eventCash = static_cast<int>(account.Count(CurrencyId::kEventCash));
    out._cash = static_cast<int>(account.Count(CurrencyId::kCash));
    out._worldData = area;
});

const Handler kDeploySuppressor("content/suppressor/deploySuppressor/", [](Account& account,
                                                                           const DeploySuppressorParamInput& in,
                                                                           SuppressorParamOutput& out) {
    SuppressorData& suppressor = HeldSuppressor(account, in._idx, in._suppressorId);
    Require(suppressor._worldIdx == in._worldIdx && suppressor._worldId == in._worldId, "Another area");
    // An index of 0 or less withdraws the hero and skips these checks; the run below then leaves
    // the suppressor without work.
    if (in._characterIdx > 0) {
        const auto hero = SuppressorHeroOf(account, in._characterIdx);
        Require(hero != nullptr, "No such hero");
        // The hero may already staff this very suppressor, where kSuppressorWork reports it as
        // busy; the last argument tells the check so.
        RequireFreeOrHere(account, in._characterIdx, false, suppressor._characterIdx == in._characterIdx);
        Require(hero->getExcavate() >= AreaDesignOf(suppressor._worldId)._needExcavate, "Too little excavate");
    }
    suppressor._characterIdx = in._characterIdx;
    // The first cycle of the new staffing starts now. A cycle that was under way is lost, even
    // when the same hero is sent again.
    suppressor._lastUpdateTimeDouble = SuppressorClockNow();
    RunSuppressor(account, suppressor);
    out._data = suppressor;
});

const Handler kBoostSuppressor("content/suppressor/boostSuppressor/", [](Account& account,
                                                                         const BoostSuppressorParamInput& in,
                                                                         SuppressorItemsParamOutput& out) {
    SuppressorData& suppressor = HeldSuppressor(account, in._idx, in._suppressorId);
    Require(suppressor._worldId == in._worldId && suppressor._stabilityLevel == in._stabilityLevel, "Out of date");
    // Points equal to the limit mean a full level, and also the top level after an upgrade, where
    // both are 0.
    Require(!suppressor._isBoost && suppressor._stabilityPoint != suppressor._stabilityPointLimit, "No boost now");
    const auto& prices = AreaDesignOf(suppressor._worldId)._suppressorBoostPriceList;
    // The level is the index into the prices, so it must lie inside the list before the gems are
    // taken.
    Require(suppressor._stabilityLevel < prices.Count(), "No price for this level");
    TakeSuppressorGems(account, prices[suppressor._stabilityLevel]);
    // Ended cycles were already settled at the normal pace by HeldSuppressor, so the boost does
    // not reach back to them. It lasts until the level is upgraded.
    suppressor._isBoost = true;
    out._data = suppressor;
    out._itemList = account.Changes();
});

const Handler kUpgradeSuppressor("content/suppressor/upgradeSuppressor/", [](Account& account,
                                                                             const UpgradeSuppressorParamInput& in,
                                                                             UpgradeSuppressorParamOutput& out) {
    SuppressorData& suppressor = HeldSuppressor(account, in._idx, in._suppressorId);
    Require(suppressor._stabilityPointLimit > 0 && suppressor._stabilityPoint >= suppressor._stabilityPointLimit,
            "The level is not full");
    // Compared after the cycles were settled, so a client that counted differently is refused.
    Require(in._stabilityPoint == suppressor._stabilityPoint, "Out of date");
    const DesignWorldData& design = AreaDesignOf(suppressor._worldId);
    // A boost covers one level: this reports whether there was one and clears it in the same step.
    out._isBoosted = std::exchange(suppressor._isBoost, false);
    ++suppressor._stabilityLevel;
    suppressor._stabilityPoint = 0;
    suppressor._stabilityPointLimit = SuppressorLimitAt(design, suppressor._stabilityLevel);
    // HeldSuppressor wrote the old level into the area. This second run writes the new one and
    // sets the state, and must come before the area is copied into the answer.
    RunSuppressor(account, suppressor);
    out._data = suppressor;
    out._worldData = account.GetArea(suppressor._worldId);
});

const Handler kAddSuppressorFuel("content/suppressor/addFuelSuppressor/", [](Account& account,
                                                                             const AddFuelSuppressorParamInput& in,
                                                                             SuppressorItemsParamOutput& out) {
    SuppressorData& suppressor = HeldSuppressor(account, in._idx, in._suppressorId);
    Require(!in._listData.empty(), "Nothing to burn");
    // The fuels are configured as text, design ids separated by commas, hence the comparison as
    // strings below.
    const List<std::string> fuels = Split(Tables().GameConfig("SuppressorItemList"), ',', EmptyPieces::Drop);
    const int recommended = AreaDesignOf(suppressor._worldId)._recommendItem;
    const std::int64_t value = Tables().GameConfigInt("SUPPRESSOR_RECOMMENDMATERIALVALANCE");
    std::int64_t material = 0;
    for (const auto& offered : in._listData) {
        Require(offered && offered->_count >= 1, "A count of at least one");
        const auto held = account.GetItem(offered->_idx);
        Require(fuels.Contains(std::to_string(held->_designId)), "That does not burn in a suppressor");
        account.TakeItem(offered->_idx, offered->_count);
        // The area's recommended item counts for more: with a configured value of 5, three of it
        // give 15 material and three of another fuel give 3.
        material += held->_designId == recommended ? offered->_count * value : offered->_count;
    }
    // The sum is made in 64 bits and capped, because the stored material is an int and would
    // overflow.
    suppressor._setMaterial = static_cast<int>(std::min<std::int64_t>(suppressor._setMaterial + material, INT32_MAX));
    RunSuppressor(account, suppressor);
    out._data = suppressor;
    out._itemList = account.Changes();
});

const Handler kDestroySuppressor("content/suppressor/destroySuppressor/", [](Account& account,
                                                                             const DestroySuppressorParamInput& in,
                                                                             DestroySuppressorParamOutput& out) {
    const SuppressorData& suppressor = HeldSuppressor(account, in._idx, in._suppressorId);
    // The area is released first, because the reference points into the list and is no longer
    // valid once the record is removed. The remaining fuel and the boost go with the record.
    account.GetArea(suppressor._worldId)._suppressorIdx = 0;
    // Compares with the request's index and not the reference's, since the removal may move the
    // records while it runs.
    account.Part<Suppressors>()._held.RemoveIf([&](const SuppressorData& each) { return each._idx == in._idx; });
    out._idx = in._idx;
    out._suppressorId = in._suppressorId;
});

/// The player's suppressor on an area has earned so many points of its level. The client learns of it with its next
/// reading.
const StandInCommand kSuppressorPoints("suppressor-points", [](const StandInCommand::Words& words) {
    Account& account = Accounts::Instance().Latest();
    const Account::Area& area = account.GetArea(ParseInt(words[0]));
    // The id is looked up from the index because HeldSuppressor wants both. With no suppressor on
    // the area the -1 stands in, and HeldSuppressor refuses.
    SuppressorData& suppressor = HeldSuppressor(account, area._suppressorIdx, [&] {
        for (const auto& each : account.Part<Suppressors>()._held)
            if (each._idx == area._suppressorIdx) return each._suppressorId;
        return -1;
    }());
    // Set after the ended cycles were settled, so those do not add to the number asked for. It is
    // capped at the level's limit, and a missing word counts as 0.
    suppressor._stabilityPoint = std::min(ParseInt(words.Get(1, "0")), suppressor._stabilityPointLimit);
    // Carries the new points into the state, such as LEVEL_UP when the limit is reached, and into
    // the area.
    RunSuppressor(account, suppressor);
    return std::string();
});

/// The area is open and stands at that stability level, with none of the next level's points, and so does its
/// suppressor.
const StandInCommand kStability("stability", [](const StandInCommand::Words& words) {
    Account& account = Accounts::Instance().Latest();
    Account::Area& area = account.GetArea(ParseInt(words[0]));
    // The larger value is kept, so an area already past open is not set back.
    area._state = std::max<std::uint8_t>(area._state, World::eExploreState::open);
    area._stabilityLevel = ParseInt(words[1]);
    area._stabilityPoint = 0;
    for (SuppressorData& suppressor : account.Part<Suppressors>()._held) {
        // At most the area's own suppressor is changed; an area without one passes through the
        // loop untouched.
        if (suppressor._idx != area._suppressorIdx) continue;
        suppressor._stabilityLevel = area._stabilityLevel;
        suppressor._stabilityPoint = 0;
        // The limit belongs to the level and must change with it. The state is not set here but by
        // the next run, which each reading brings.
        suppressor._stabilityPointLimit = SuppressorLimitAt(AreaDesignOf(area._worldId), area._stabilityLevel);
    }
    return std::string();
});

}  // namespace
