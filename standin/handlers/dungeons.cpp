/*
 * Answers the client's dungeon requests from the account's OwnedDungeons part, and offers commands
 * that set up dungeons, finds, adverts and events on the latest account. Two kinds of dungeon run
 * through it: owned ones are records in a list that an area points to by _dungeonIdx, while a
 * found one is no more than a design id and a time limit on the area itself. A typical handler
 * fetches its record through Owned, which refuses an unknown index, checks the conditions, changes
 * the record and copies it into the answer last. Events lie in three lists by kind and count as
 * running by their time strings alone, so an ended event does not leave its list by itself.
 */
#include "design/core/heroes/lord/design_honor.h"
#include "design/core/monsters/design_monster.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/dungeon/design_dungeon_extend.h"
#include "design/feature/dungeon/design_dungeon_grade.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "protocol/dungeon/dungeon_records.h"
#include "protocol/world/expedition_records.h"
#include "standin/handler.h"
#include "standin/handlers/dungeon_parts.h"
#include "standin/handlers/hero_parts.h"
#include "standin/handlers/town_parts.h"
#include "state/currency.h"
#include "state/records/server_time.h"

// The reference points into _list, so it must not be used after a dungeon has been added or
// erased.
GetDungeonPramOutPutData& OwnedDungeons::Get(std::int64_t idx) {
    const auto found = std::ranges::find(_list, idx, &GetDungeonPramOutPutData::_idx);
    Require(found != _list.end(), "No such dungeon");
    return *found;
}

// Does not call RequireRoom, so a caller bound by the honour limit has to check that first. The
// reference returned lasts until the list changes again.
GetDungeonPramOutPutData& OwnedDungeons::Add(Account& account, int worldId, int dungeonId) {
    GetDungeonPramOutPutData& dungeon = _list.emplace_back();
    // One new index goes to the area and to the record alike; this shared number is the link by
    // which StartEvent gets from an area to its dungeon.
    dungeon._idx = account.GetArea(worldId)._dungeonIdx = account.NewIndex();
    dungeon._dungeonId = dungeonId;
    // A new dungeon starts full: what remains and the limit both come from the design, and a
    // recharge later restores the first to the second.
    dungeon._reservesRemain = dungeon._reservesLimit = Tables().GetDungeon(dungeonId)->_reserves;
    return dungeon;
}

// The comparison is strict because it asks about one dungeon more: with a maximum of 3, owning 2
// passes and owning 3 is refused. Honour points without a matching row are refused too.
void OwnedDungeons::RequireRoom(const Account& account) const {
    const auto honour = Tables().GetDesignHonorByPoint(account._profile._honorPoint);
    Require(honour && _list.Count() < honour->_maxDungeon, "No room for another dungeon");
}

// The 0 for "no advert" matches the requests, where a _closeAds of 0 means that no advert is used.
std::int64_t OwnedDungeons::CloseAdsOf(int worldId) const {
    const auto found = std::ranges::find(_closeAds, worldId, &DungeonCloseAdsData::_worldId);
    return found == _closeAds.end() ? 0 : found->_closeAdsIdx;
}

void OwnedDungeons::ForgetCloseAds(int worldId) {
    std::erase_if(_closeAds, [&](const DungeonCloseAdsData& offer) { return offer._worldId == worldId; });
}

namespace {

// Both ends count as running: an event from 10:00:00 to 12:00:00 still runs at exactly 12:00:00.
// The clock is read once so that both comparisons judge the same moment.
bool IsRunningEvent(const DungeonEvent& event) {
    const DateTime now = Util::GetCurrentTime();
    return ParseServerTime(event._strStartTime) <= now && now <= ParseServerTime(event._strEndTime);
}

// Goes through one list of a concrete event kind and hands the match out as the common base.
// Events whose time has passed are stepped over, so a later running one of the same dungeon is
// still found.
template <class Event>
Shared<DungeonEvent> RunningIn(const List<Shared<Event>>& events, std::int64_t dungeonIdx) {
    for (const auto& event : events) {
        if (event->_dungeonIdx == dungeonIdx && IsRunningEvent(*event)) return event;
    }
    return nullptr;
}

}  // namespace

// The order decides when several kinds run at once: a collapse hides an attack, and an attack
// hides a strike. Callers that compare the kind see the first one alone.
Shared<DungeonEvent> OwnedDungeons::RunningEvent(std::int64_t dungeonIdx) const {
    if (auto event = RunningIn(_collapses, dungeonIdx)) return event;
    if (auto event = RunningIn(_attacks, dungeonIdx)) return event;
    return RunningIn(_strikes, dungeonIdx);
}

// Removes by dungeon, not by time, so ended events go as well. If ended ones were all there was,
// they are erased and the result is still false.
bool OwnedDungeons::EndEvents(std::int64_t dungeonIdx) {
    // Has to be asked before the erasing below, after which no event of the dungeon would be left
    // to find.
    const bool wasRunning = RunningEvent(dungeonIdx) != nullptr;
    const auto ofDungeon = [&](const auto& event) { return event->_dungeonIdx == dungeonIdx; };
    std::erase_if(_collapses, ofDungeon);
    std::erase_if(_attacks, ofDungeon);
    std::erase_if(_strikes, ofDungeon);
    return wasRunning;
}

// Works from the design id and not from a dungeon record, so it serves both an owned dungeon that
// closes and a found one that is bought off.
void GiveClosingItems(Account& account, int dungeonId, bool withBonus) {
    const DesignDungeonData& design = *Tables().GetDungeon(dungeonId);
    for (const auto& [itemId, count] : design._getCloseItemList) account.Give(itemId, count);
    if (!withBonus) return;
    for (const auto& [itemId, count] : design._getCloseBonusItem) account.Give(itemId, count);
}

namespace {

constexpr int kGoldPerVisitor = 250;

GetDungeonPramOutPutData& Owned(Account& account, std::int64_t idx) { return account.Part<OwnedDungeons>().Get(idx); }

void TakeEach(Account& account, const OrderedMap<int, int>& costs) {
    for (const auto& [itemId, count] : costs) account.Take(itemId, count);
}

// Settles the visitors that have gathered in a dungeon and fills the answer's visitor and purse
// fields. Remodelling, closing and the plain collection of visitor gold share it, so visitors are
// not lost when a dungeon changes or goes.
template <class Answer>
void PayForVisitors(Account& account, GetDungeonPramOutPutData& dungeon, Answer& out) {
    out._dungeonIdx = dungeon._idx;
    // Reading and clearing in one step keeps visitors from being paid twice: 2 visitors yield 2 *
    // 250 = 500 gold, and a repeated request finds 0 and yields 0.
    out._expeditionCount = std::exchange(dungeon._expeditionCount, 0);
    out._expeditionGold = out._expeditionCount * kGoldPerVisitor;
    account.Give(CurrencyId::kGold, out._expeditionGold);
    // Comes after the gold is given, so that the purse in the answer already includes it.
    StampPurse(account, out);
}

// The flag picks the price at compile time: true takes the single alternative item of the target
// design, false takes its whole list of items. The conditions are the same for both.
template <bool kWithItem>
void RemodelDungeon(Account& account, const ChangeDungeonParamInput& in, ChangeDungeonParamOutput& out) {
    auto& dungeon = Owned(account, in._dungeonIdx);
    // The current design lists what it may turn into, so the check runs against the dungeon as it
    // stands, before its id is replaced.
    Require(Tables().GetDungeon(dungeon._dungeonId)->_canRemodelingDungeonIdList.Contains(in._changeDungeonId),
            "Not of its family");
    const DesignDungeonData& target = RequireRow(Tables().GetDungeon(in._changeDungeonId), "dungeon");
    const auto honour = Tables().GetDesignHonorByPoint(account._profile._honorPoint);
    // A _needHonor below 1 means no demand. Otherwise the index of the honour row is compared, not
    // the points: a need of 4 asks for the row with index 4 or higher.
    Require(target._needHonor < 1 || (honour && honour->_index >= target._needHonor), "Not honoured enough");
    // A type below 1 asks for no industry. Otherwise the account must have that industry, it must
    // be enabled, and its level must reach the needed value; a missing entry is refused like one
    // that is too low.
    if (target._needIndustryType >= 1) {
        const auto& industries = account.Part<Township>()._industries;
        const auto industry =
            std::ranges::find(industries, target._needIndustryType, &GetIndustryPramOutPutData::_industryIdx);
        Require(industry != industries.end() && industry->_isEnable && industry->_level >= target._needIndustryValue,
                "The industry is not far enough");
    }
    kWithItem ? account.Take(target._needRemodelingItemType2, target._needRemodelingItemValue2)
              : TakeEach(account, target._needRemodelingItemList);
    out._dungeonId = in._dungeonId;
    out._changeDungeonId = dungeon._dungeonId = in._changeDungeonId;
    // Extensions belong to the old design. Back at 0, the next call of ExtendOwnedDungeon pays for
    // step 1 of the new one.
    dungeon._extend = 0;
    PayForVisitors(account, dungeon, out);
    out._itemList = account.Changes();
    // Copied last, so that the record shows the new design, no extensions and no waiting visitors.
    out._data = dungeon;
}

// Adds one extension step and charges for it, with the same compile-time choice of price as in
// RemodelDungeon.
template <bool kWithItem>
void ExtendOwnedDungeon(Account& account, const ExtendDungeonParamInput& in, ExtendDungeonParamOutput& out) {
    auto& dungeon = Owned(account, in._dungeonIdx);
    const DesignDungeonData& design = *Tables().GetDungeon(dungeon._dungeonId);
    // The step is raised first because costs are looked up by the step being reached: a dungeon at
    // 0 pays the cost of step 1, one at 2 that of step 3.
    const auto cost = design.GetDesignDungeonExtend(++dungeon._extend);
    // Refuses a step without a cost row as well as one beyond the grade's maximum. With a maximum
    // of 3, going from 2 to 3 passes and going from 3 to 4 does not.
    Require(cost && dungeon._extend <= design.GetDesignDungeonGrade()->_maxExtend, "Fully extended");
    kWithItem ? account.Take(cost->_needItemType2, cost->_needItemValue2) : TakeEach(account, cost->_needItemList);
    StampPurse(account, out);
    out._dungeonIdx = dungeon._idx;
    out._dungeonId = dungeon._dungeonId;
    out._itemList = account.Changes();
    out._data = dungeon;
}

// Takes a found dungeon off its area and reports the area afterwards. It pays nothing out;
// kNegotiate does that itself before calling. The template lets single, listed and negotiated
// requests share the steps, provided they carry _worldId, _worldIdx and _closeAds.
template <class Input, class Answer>
void ClearFoundDungeon(Account& account, const Input& in, Answer& out) {
    Account::Area& area = account.GetArea(in._worldId);
    Require(area._findDungeonId > 0 && in._worldIdx == area._idx, "No dungeon was found there");
    auto& owned = account.Part<OwnedDungeons>();
    // Compared before ForgetCloseAds runs; afterwards CloseAdsOf would return 0 and a matching
    // advert would be refused.
    Require(in._closeAds == 0 || in._closeAds == owned.CloseAdsOf(in._worldId), "Not the area's advert");
    // The advert goes with the find even when the request did not use it, so it cannot be spent on
    // the next dungeon found in that area.
    owned.ForgetCloseAds(in._worldId);
    area._findDungeonId = 0;
    area._findDungeonLimitDouble = 0;
    out._worldIdx = area._idx;
    out._worldId = area._worldId;
    out._closeAds = in._closeAds;
    out._data = area;
}

// Gives a veteran account two dungeons to begin with, one of them with a monster at work and two
// visitors waiting, worth 500 gold.
const AccountSeed kFoundDungeons([](Account& account) {
    if (!account.IsVeteran()) return;
    auto& owned = account.Part<OwnedDungeons>();
    auto& mine = owned.Add(account, 5, 1);
    // Needs at least one monster on the account, as back() on an empty list is undefined. These
    // two writes also have to precede the second Add, which may move the list's records and leave
    // `mine` dangling.
    mine._monSlot1 = account._monsters.back()._idx;
    mine._expeditionCount = 2;
    owned.Add(account, 6, 4);
});

// An empty slot holds 0, so an idx of 0 would match it; RequireDeployable skips 0 before asking.
bool KeepsMonster(const GetDungeonPramOutPutData& dungeon, std::int64_t idx) {
    return dungeon._monSlot1 == idx || dungeon._monSlot2 == idx || dungeon._monSlot3 == idx;
}

// Reports whether a hero or monster is at work in an owned dungeon. The flag decides which slots
// are searched: the three monster slots or the single hero slot.
const Workplace kDungeonWork([](Account& account, std::int64_t idx, bool isMonster) {
    return account.Part<OwnedDungeons>()._list.Any([&](const GetDungeonPramOutPutData& dungeon) {
        return isMonster ? KeepsMonster(dungeon, idx) : dungeon._charSlot1 == idx;
    });
});

/// Refuses a slot that holds what the account lacks, what is at work elsewhere, or what this one holds twice.
void RequireDeployable(Account& account, const GetDungeonPramOutPutData& dungeon, const DeployDungeonParamInput& in) {
    List<std::int64_t> placed;
    for (const std::int64_t monsterIdx : {in._monSlot1, in._monSlot2, in._monSlot3}) {
        if (monsterIdx == 0) continue;
        // The last argument says that the monster already stands in this very dungeon, so that
        // keeping it or moving it to another slot is not taken for work elsewhere.
        RequireFreeOrHere(account, monsterIdx, true, KeepsMonster(dungeon, monsterIdx));
        Require(!placed.Contains(monsterIdx), "A monster in two slots");
        placed.Add(monsterIdx);
    }
    if (in._charSlot1 != 0) RequireFreeOrHere(account, in._charSlot1, false, dungeon._charSlot1 == in._charSlot1);
    // An event of whatever kind freezes the party until it has ended or been settled.
    Require(!account.Part<OwnedDungeons>().RunningEvent(in._dungeonIdx), "An event holds the dungeon");
}

const Handler kGetDungeon("content/world/getDungeon/",
                          [](Account& account, const WWWParamInput&, GetDungeonParamOutput& out) {
                              out._listData = account.Part<OwnedDungeons>()._list;
                          });

const Handler kGetCloseAds("content/world/getDungeonCloseAds/",
                           [](Account& account, const WWWParamInput&, GetDungeonCloseAdsParamOutput& out) {
                               out._closeAdsList = account.Part<OwnedDungeons>()._closeAds;
                           });

const Handler kDeployDungeon("content/world/deployDungeon/",
                             [](Account& account, const DeployDungeonParamInput& in, DeployDungeonParamOutput& out) {
                                 auto& dungeon = Owned(account, in._dungeonIdx);
                                 // Must run before the slots are overwritten, since it compares
                                 // the request with the party that stands there now.
                                 RequireDeployable(account, dungeon, in);
                                 out._dungeonIdx = dungeon._idx;
                                 out._dungeonId = dungeon._dungeonId;
                                 out._monSlot1 = dungeon._monSlot1 = in._monSlot1;
                                 out._monSlot2 = dungeon._monSlot2 = in._monSlot2;
                                 out._monSlot3 = dungeon._monSlot3 = in._monSlot3;
                                 out._charSlot1 = dungeon._charSlot1 = in._charSlot1;
                                 out._data = dungeon;
                             });

const Handler kChangeDungeon("content/world/changeDungeon/", RemodelDungeon<false>);
const Handler kChangeDungeonUseItem("content/world/changeDungeonUseItem/", RemodelDungeon<true>);
const Handler kExtendDungeon("content/world/extendDungeon/", ExtendOwnedDungeon<false>);
const Handler kExtendDungeonUseItem("content/world/extendDungeonUseItem/", ExtendOwnedDungeon<true>);

const Handler kCloseDungeon("content/world/closeDungeon/", [](Account& account, const CloseDungeonParamInput& in,
                                                              CloseDungeonParamOutput& out) {
    auto& dungeon = Owned(account, in._dungeonIdx);
    out._dungeonId = dungeon._dungeonId;
    out._worldIdx = in._worldIdx;
    out._worldId = in._worldId;
    // Gives the closing items without the bonus, which is reserved for kNegotiate.
    GiveClosingItems(account, dungeon._dungeonId, false);
    PayForVisitors(account, dungeon, out);
    out._itemList = account.Changes();
    account.GetArea(in._worldId)._dungeonIdx = 0;
    // Comes last because `dungeon` refers into this list: the design id and the visitors have to
    // be read before the record is erased.
    std::erase_if(account.Part<OwnedDungeons>()._list, [&](const auto& each) { return each._idx == in._dungeonIdx; });
});

const Handler kChargeReserves("content/world/reservesChargeDungeon/", [](Account& account,
                                                                         const ReservesChargeDungeonParamInput& in,
                                                                         ReservesChargeDungeonParamOutput& out) {
    auto& dungeon = Owned(account, in._dungeonIdx);
    const DesignDungeonData& design = *Tables().GetDungeon(dungeon._dungeonId);
    constexpr double kRechargeAt = 0.3;
    // A limit of at least 1 also keeps the division further down from dividing by zero.
    Require(design._reserves >= 1 && dungeon._reservesLimit >= 1, "The dungeon keeps no reserves");
    // Counted up before comparing: with 2 recharges allowed, the first two bring the count to 1
    // and 2 and pass, the third reaches 3 and is refused.
    Require(++dungeon._reservesChargeCount <= design._reservesChargeCount, "No recharge is left");
    // The cast avoids integer division, which would turn 99 / 100 into 0 and let nearly full
    // dungeons pass. With a limit of 100, 30 left may be recharged and 31 may not.
    Require(static_cast<double>(dungeon._reservesRemain) / dungeon._reservesLimit <= kRechargeAt,
            "Too much is left to restore");
    // Gems of events go first, then bought ones; short of both, nothing changes.
    account.Take(CurrencyId::kEventCash, design._reservesChargePrice);
    dungeon._reservesRemain = dungeon._reservesLimit;
    out._itemList = account.Changes();
    out._data = dungeon;
});

const Handler kVisitorGold("content/Expedition/ExpeditionReward/",
                           [](Account& account, const ExpeditionRewardParamInput& in,
                              ExpeditionRewardParamOutput& out) {
                               PayForVisitors(account, Owned(account, in._dungeonIdx), out);
                           });

const Handler kGiveUpDungeon("content/world/cancelOccupyDungeon/",
                             ClearFoundDungeon<CancelOccupyDungeonParamInput, CancelOccupyDungeonParamOutput>);

const Handler kGiveUpFinds("content/world/cancelOccupyDungeonAll/", [](Account& account,
                                                                       const CancelOccupyDungeonAllParamInput& in,
                                                                       CancelOccupyDungeonAllParamOutput& out) {
    // Each find is cleared by the same steps as a single one and gets its own entry in the answer,
    // in the order of the request.
    for (const CancelOccupyDataInput& find : in._list) {
        Require(find._essenceId == 0 && find._eventEssenceId == 0, "Explorations here find no essences");
        ClearFoundDungeon(account, find, out._list.emplace_back());
    }
});

const Handler kNegotiate("content/world/negotiationCancelOccupyDungeon/",
                         [](Account& account, const NegotiationCancelOccupyDungeonParamInput& in,
                            NegotiationCancelOccupyDungeonParamOutput& out) {
                             // Read up front, because ClearFoundDungeon sets the area's id to 0
                             // while the price and the items still depend on it.
                             const int dungeonId = account.GetArea(in._worldId)._findDungeonId;
                             Require(dungeonId > 0, "No dungeon was found there");
                             account.Take(CurrencyId::kGold, Tables().GetDungeon(dungeonId)->_needCloseGold);
                             GiveClosingItems(account, dungeonId, true);
                             ClearFoundDungeon(account, in, out);
                             // Collected after the payment and the gifts, so that the answer
                             // covers both.
                             out._itemList = account.Changes();
                         });

const Handler kGetDungeonEvent("content/world/getDungeonEvent/",
                               [](Account& account, const WWWParamInput&, GetDungeonEventParamOutput& out) {
                                   // The lists go out whole, without a check of the time, so
                                   // events that have ended but were not removed are among them.
                                   const auto& owned = account.Part<OwnedDungeons>();
                                   out._collapseList = owned._collapses;
                                   out._attackedList = owned._attacks;
                                   out._strikeList = owned._strikes;
                               });

const Handler kCompleteDungeonEvent("content/world/completeDungeonEvent", [](Account& account,
                                                                             const CompleteDungeonEventParamInput& in,
                                                                             CompleteDungeonEventParamOutput& out) {
    using Kind = DungeonEvent::eEventType;
    // An attack cannot be settled here, although RunningEvent below may still return one.
    Require(in._type == Kind::collapse || in._type == Kind::strike, "Only a collapse or a strike is settled so");
    // Called for its refusal alone: the dungeon has to be owned, and the record itself is not
    // needed.
    Owned(account, in._dungeonIdx);
    auto& owned = account.Part<OwnedDungeons>();
    const auto event = owned.RunningEvent(in._dungeonIdx);
    out._dungeonIdx = in._dungeonIdx;
    // RunningEvent yields one event in the order collapse, attack, strike. If a collapse and a
    // strike run together, a request to settle the strike is therefore told that it does not
    // exist. This is an ordinary answer, not a refusal, and nothing is charged.
    out._notExists = !event || event->GetEventType() != in._type;
    if (out._notExists) return;
    if (in._type == Kind::collapse) {
        // The static_cast holds because the kind was compared with the request just above; moving
        // it before that check would risk reading the wrong type.
        account.Take(CurrencyId::kGold, static_cast<const DungeonEventCollapse&>(*event)._repaireCost);
    } else {
        // The strikers are paid the first strike item of each of them.
        const auto& strike = static_cast<const DungeonEventStrike&>(*event);
        for (const int monsterId : {strike._monster1Id, strike._monster2Id, strike._monster3Id}) {
            // An id of 0 marks an empty place. Such places, unknown monsters and those without
            // strike items cost nothing.
            const auto row = monsterId > 0 ? TableManager::Get<DesignMonster>().GetMonster(monsterId) : nullptr;
            if (!row || row->_strikeItemList.empty()) continue;
            const auto& [itemId, count] = row->_strikeItemList.AtPosition(0);
            account.Take(itemId, count);
        }
    }
    // Ends all events of the dungeon, not just the one that was paid for.
    owned.EndEvents(in._dungeonIdx);
    StampPurse(account, out);
    out._itemList = account.Changes();
});

// Builds an event that runs from now for two hours on the dungeon of an area. The event takes
// effect once the caller adds it to the list of its kind. An area whose index matches no owned
// dungeon is refused by Owned.
template <class Event>
Shared<Event> StartEvent(Account& account, int worldId) {
    const auto event = MakeShared<Event>();
    event->_dungeonIdx = account.GetArea(worldId)._dungeonIdx;
    event->_dungeonId = Owned(account, event->_dungeonIdx)._dungeonId;
    event->_strStartTime = Util::GetCurrentTime().ToString();
    event->_strEndTime = Util::GetCurrentTime().AddHours(2).ToString();
    return event;
}

/// The dungeon of an area is attacked by monsters for two hours. The client learns of it with its next login.
const StandInCommand kAttack("attack", [](const StandInCommand::Words& words) {
    Account& account = Accounts::Instance().Latest();
    const auto event = StartEvent<DungeonEventAttacked>(account, ParseInt(words[0]));
    event->_monster1Id = 101;
    event->_monster2Id = 0;
    event->_monster3Id = 103;
    account.Part<OwnedDungeons>()._attacks.Add(event);
    return std::string();
});

/// The monsters of an area's dungeon strike for two hours.
const StandInCommand kStrike("strike", [](const StandInCommand::Words& words) {
    Account& account = Accounts::Instance().Latest();
    const auto event = StartEvent<DungeonEventStrike>(account, ParseInt(words[0]));
    event->_monster1Id = 102;
    event->_monster2Id = 104;
    account.Part<OwnedDungeons>()._strikes.Add(event);
    return std::string();
});

/// The area holds a dungeon of that design, with the reserves it keeps, unless a share of them is left.
const StandInCommand kOwnDungeon("own-dungeon", [](const StandInCommand::Words& words) {
    Account& account = Accounts::Instance().Latest();
    GetDungeonPramOutPutData& dungeon =
        account.Part<OwnedDungeons>().Add(account, ParseInt(words[0]), ParseInt(words[1]));
    // The third word is a percentage, rounded down: with a limit of 50, a word of 30 leaves 50 *
    // 30 / 100 = 15. Multiplying first matters, as 30 / 100 alone would be 0.
    if (words.Count() > 2) dungeon._reservesRemain = dungeon._reservesLimit * ParseInt(words[2]) / 100;
    // The fourth word presets the recharges already used, which kChargeReserves compares with the
    // design's allowance.
    if (words.Count() > 3) dungeon._reservesChargeCount = ParseInt(words[3]);
    return std::string();
});

/// Grants the dungeon found in an area a closing advert.
const StandInCommand kCloseAds("close-ads", [](const StandInCommand::Words& words) {
    Account& account = Accounts::Instance().Latest();
    const int worldId = ParseInt(words[0]);
    auto& owned = account.Part<OwnedDungeons>();
    // CloseAdsOf returns the first entry of an area, so an older advert left in the list would
    // hide the new one.
    owned.ForgetCloseAds(worldId);
    DungeonCloseAdsData offer;
    offer._worldId = worldId;
    offer._closeAdsIdx = account.NewIndex();
    owned._closeAds.Add(offer);
    return std::string();
});

/// Lets a dungeon be found in an area for two hours.
const StandInCommand kFindDungeon("find-dungeon", [](const StandInCommand::Words& words) {
    Account::Area& area = Accounts::Instance().Latest().GetArea(ParseInt(words[0]));
    // Expects two words, the area and the design id. The id and the limit are the two fields that
    // ClearFoundDungeon sets back to 0.
    area._findDungeonId = ParseInt(words[1]);
    area._findDungeonLimitDouble = Util::gettimeof64bit(Util::GetCurrentTime().AddHours(2));
    return std::string();
});

/// The dungeon of an area caves in for two hours. The client learns of it with its next login.
const StandInCommand kCollapse("collapse", [](const StandInCommand::Words& words) {
    Account& account = Accounts::Instance().Latest();
    const auto event = StartEvent<DungeonEventCollapse>(account, ParseInt(words[0]));
    // The gold that kCompleteDungeonEvent takes when this collapse is repaired.
    event->_repaireCost = 1000;
    account.Part<OwnedDungeons>()._collapses.Add(event);
    return std::string();
});

}  // namespace
