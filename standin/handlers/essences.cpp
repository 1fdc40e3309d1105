// The essences found on the player's areas and those that the player holds, kept with the account.
#include "design/core/heroes/lord/design_honor.h"
#include "design/core/items/design_item.h"
#include "design/core/items/design_item_grade.h"
#include "design/feature/essence/design_essence_production.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "model/character.h"
#include "model/essence_production.h"
#include "model/monster.h"
#include "platform/runtime/text.h"
#include "protocol/battle/occupation_battle_records.h"
#include "protocol/essence/essence_records.h"
#include "standin/accounts.h"
#include "standin/handler.h"
#include "standin/handlers/battle_parts.h"
#include "standin/handlers/hero_parts.h"
#include "standin/handlers/neighbour.h"
#include "state/currency.h"

namespace {

// Holds essences whoever owns them: one that the neighbour has taken stays in the list, with
// _owner._userId telling the difference. An area refers to its essence by _findEssenceIdx. An area
// may also name an index with no record here, which kOccupyEssence treats as an essence only just
// found.
struct Essences : Record {
    List<Essence> _held;
    RECORD(Record, _held)
};

// The time in milliseconds, the unit of the _...TimeDouble fields here: seconds are multiplied by
// 1000 and minutes by 60'000 before they are added.
double EssenceClockNow() { return Util::gettimeof64bit(Util::GetCurrentTime()); }

/// A pointer into the list: it lasts until the list changes.
template <class T, class Test>
T* PointTo(List<T>& list, Test test) {
    const int index = list.FindIndex(test);
    // Null when nothing matches, so callers have to test the result before using it.
    return index >= 0 ? &list[index] : nullptr;
}

// "Held" means present in the account's list, not owned by the player. Code that changes an
// essence on the player's behalf goes through OwnEssence instead.
Essence* HeldEssence(Account& account, std::int64_t idx) {
    return PointTo(account.Part<Essences>()._held, [&](const Essence& essence) { return essence._idx == idx; });
}

/// The area that the request names by both its index and its id.
Account::Area& NamedArea(Account& account, std::int64_t worldIdx, int worldId) {
    Account::Area& area = account.GetArea(worldId);
    Require(area._idx == worldIdx, "The area's index and id disagree");
    return area;
}

Essence& EssenceOf(Account& account, const Account::Area& area) {
    // Covers two cases with one refusal: the area names no essence, or it names one that has no
    // record in the list.
    Essence* essence = area._findEssenceIdx > 0 ? HeldEssence(account, area._findEssenceIdx) : nullptr;
    Require(essence != nullptr, "No essence lies there");
    return *essence;
}

/// Another player holds it by now: the client reads the area again.
Essence& OwnEssence(Account& account, const Account::Area& area) {
    Essence& essence = EssenceOf(account, area);
    if (essence._owner._userId != account.UserId())
        throw Refusal(WWWState::STATE_ESSENCE_UPDATE, "The essence is not the player's");
    return essence;
}

/// The player's own essence on the area that a request names by both its index and its id. The answer names the
/// area, also when another player holds the essence by now and the client is to read the area again.
template <class Input, class Output>
Essence& OwnEssenceOnNamedArea(Account& account, const Input& in, Output& out) {
    // Written before the lookups that may throw, so that a refusal can still carry them to the
    // client.
    out._worldIdx = in._worldIdx;
    out._worldId = in._worldId;
    try {
        return OwnEssence(account, NamedArea(account, in._worldIdx, in._worldId));
    } catch (Refusal& refusal) {
        // Only the state for a changed holder keeps the answer; a wrong area or a missing essence
        // is refused without it. The bare throw passes on the same refusal object, with its mark.
        if (refusal.Result() == WWWState::STATE_ESSENCE_UPDATE) refusal.KeepAnswer();
        throw;
    }
}

// The way back from an essence to its area, for requests that name the essence alone.
Account::Area& AreaOfEssence(Account& account, std::int64_t essenceIdx) {
    Account::Area* area =
        PointTo(account._areas, [&](const Account::Area& each) { return each._findEssenceIdx == essenceIdx; });
    // Areas without an essence hold 0, so a request for index 0 would match the first of them. The
    // second condition shuts that out.
    Require(area != nullptr && essenceIdx > 0, "No area names that essence");
    return *area;
}

// Marks the essence as changed. kUpdateEssence copies this time to the area, so a change made
// without it would leave the area's stamp behind.
void Touch(Essence& essence) { essence._lastUpdateTimeDouble = EssenceClockNow(); }

/// The producer as the rules see it, with its stats and skills.
Shared<Character> ProducerOf(Account& account, const Essence& essence) {
    // Null for an empty slot and also for a hero who is no longer on the account; Produce then
    // makes nothing.
    const std::int64_t idx = essence._owner._manager._mngSlot1;
    if (idx < 1) return nullptr;
    const Account::Hero* hero = PointTo(account._heroes, [&](const Account::Hero& each) { return each._idx == idx; });
    if (!hero) return nullptr;
    auto character = Character::Create(hero->_characterId, hero->_grade, hero->_level);
    character->_idx = hero->_idx;
    return character;
}

/// Runs the essence's production up to now, by the same rules as the client's estimate: whole steps since the last,
/// bounded by the fuel, the deposit and what may wait uncollected.
void Produce(Account& account, Essence& essence) {
    EssenceManager& manager = essence._owner._manager;
    const auto producer = ProducerOf(account, essence);
    const double now = EssenceClockNow();
    // Leaves without moving the clock. The time without a producer is dropped later, when
    // kDeployEssence restarts the clock for the new one.
    if (!producer || essence._owner._userId != account.UserId()) return;
    const EssenceProduction production = EstimateEssenceProduction(producer, essence);
    if (production.period < 1 || production.count < 1) return;
    // Elapsed time is cut to whole seconds and then to whole steps: 125 seconds at a period of 60
    // give 2 steps. Below one step nothing is written, so frequent calls do not lose time.
    const auto steps = static_cast<std::int64_t>((now - manager._lastProduceTimeDouble) / 1000) / production.period;
    if (steps < 1) return;
    // One unit of fuel makes one unit of essence. With 3 steps of 10, 25 fuel, 100 left in the
    // deposit and 30 waiting under a cap of 50, the three bounds give 25, then 25, then 20.
    std::int64_t made = std::min(manager._setMaterial, production.count * steps);
    made = std::min(made, essence._maxEssence - essence._essence);
    // The stock may already exceed the cap, for instance after the producer changed; the lower
    // bound of 0 keeps that from turning into a negative amount.
    made = std::min(made, std::max<std::int64_t>(0, production.cap - manager._getEssence));
    // Advances by the steps used and not to now, so the remaining 5 of 125 seconds count towards
    // the next step. It happens before the check for nothing made: time spent without fuel or with
    // a full store is gone and is not made up later.
    manager._lastProduceTimeDouble += static_cast<double>(steps * production.period) * 1000;
    if (made < 1) return;
    manager._getEssence += made;
    manager._setMaterial -= made;
    // _essence counts what has been drawn from the deposit so far and rises towards _maxEssence;
    // it is not what is left.
    essence._essence += made;
    Touch(essence);
}

/// Whether the essence's producer or one of its defenders is that hero or monster.
bool EssenceKeeps(const EssenceOwner& owner, std::int64_t idx, bool isMon) {
    // The producer is a hero, so a monster with the same index is compared with the defenders
    // alone.
    return (!isMon && owner._manager._mngSlot1 == idx) || owner.IsDefendedBy(idx, isMon);
}

// Counts a hero or monster as busy when it serves an essence that the player owns. Essences of
// others in the list are passed over, as their parties are not the player's.
const Workplace kEssenceWork([](Account& account, std::int64_t idx, bool isMon) {
    return account.Part<Essences>()._held.Any([&](const Essence& essence) {
        return essence._owner._userId == account.UserId() && EssenceKeeps(essence._owner, idx, isMon);
    });
});

const Handler kGetEssence("content/essence/getEssence/",
                          [](Account& account, const GetEssenceParamInput& in, GetEssenceParamOutput& out) {
                              out._idxList = in._idxList;
                              // An index without a record is skipped, so the answer may hold fewer
                              // essences than indices. One that has a record but that no area
                              // names refuses the whole request.
                              for (const std::int64_t idx : in._idxList) {
                                  Essence* essence = HeldEssence(account, idx);
                                  if (!essence) continue;
                                  AreaOfEssence(account, idx);
                                  Produce(account, *essence);
                                  // The copy is taken after Produce, so the client gets the state
                                  // as of now.
                                  out._essenceList.Add(MakeShared<Essence>(*essence));
                              }
                          });

// Like kGetEssence for a single essence, except that a missing one is refused instead of skipped.
const Handler kCalcEssence("content/essence/calcEssence/",
                           [](Account& account, const CalcEssenceParamInput& in, CalcEssenceParamOutput& out) {
                               AreaOfEssence(account, in._essenceIdx);
                               Essence* essence = HeldEssence(account, in._essenceIdx);
                               Require(essence != nullptr, "No such essence");
                               Produce(account, *essence);
                               out._essence = MakeShared<Essence>(*essence);
                           });

const Handler kUpdateEssence("content/essence/updateEssence/",
                             [](Account& account, const UpdateEssenceParamInput& in, UpdateEssenceParamOutput& out) {
                                 Account::Area& area = NamedArea(account, in._worldIdx, in._worldId);
                                 // Without a record the area keeps its old stamp and is still sent
                                 // back.
                                 if (Essence* essence = HeldEssence(account, area._findEssenceIdx))
                                     area._findEssenceUpdateDouble = essence->_lastUpdateTimeDouble;
                                 out._worldIdx = in._worldIdx;
                                 out._worldId = in._worldId;
                                 out._data = area;
                             });

const Handler kDeployEssence("content/essence/deployEssence/", [](Account& account, const DeployEssenceParamInput& in,
                                                                  DeployEssenceParamOutput& out) {
    Essence& essence = OwnEssenceOnNamedArea(account, in, out);
    // The loop below indexes both lists by slot, so a shorter one would be read past its end.
    // Empty slots are sent as 0.
    Require(in._isMon.Count() == EssenceOwner::kDefencerCount && in._defSlot.Count() == EssenceOwner::kDefencerCount,
            "The whole party is sent");
    // Settles the time up to now under the producer who worked it, before the slot may change
    // hands.
    Produce(account, essence);
    // A copy, because the loop clears slots as it goes. Someone who moves from the first slot to
    // the last must still be recognised as already serving here, which the half-rewritten party
    // could not show.
    const EssenceOwner before = essence._owner;
    List<std::int64_t> seen;
    for (int slot = 0; slot < EssenceOwner::kDefencerCount; ++slot) {
        EssenceDefencer& defender = essence._owner._defencer[slot];
        const std::int64_t idx = in._defSlot[slot];
        // Hiding belongs to one defender in one slot: it survives when the same index stays in
        // place and is lost when he moves or is replaced. It has to be read before the slot is
        // reset.
        const bool wasBlind = defender._isBlind && defender._defSlot == idx;
        defender = {};
        if (idx < 1) continue;
        Require(!seen.Contains(idx), "A defender is placed twice");
        RequireFreeOrHere(account, idx, in._isMon[slot], EssenceKeeps(before, idx, in._isMon[slot]));
        seen.Add(idx);
        defender._defSlot = idx;
        defender._isMon = in._isMon[slot];
        defender._isBlind = wasBlind;
        // What the battle needs is copied into the slot, so DefenceOf can build the party without
        // the account; later training shows after the next deployment. A monster is given no
        // grade, and DefenceOf tells the two kinds apart by that.
        if (defender._isMon) {
            const Account::Beast& monster = account.GetMonster(idx);
            defender._charId = monster._monsterId;
            defender._charEnchantLv = static_cast<std::uint8_t>(monster._enchantLevel);
        } else {
            const Account::Hero& hero = account.GetHero(idx);
            defender._charId = hero._characterId;
            defender._charGrade = hero._grade;
            defender._charLv = hero._level;
            defender._charEnchantLv = static_cast<std::uint8_t>(hero._enchantLevel);
        }
    }
    if (in._mngSlot1 > 0) RequireFreeOrHere(account, in._mngSlot1, false, EssenceKeeps(before, in._mngSlot1, false));
    // A new producer starts a fresh step, otherwise he would be credited with time before he came.
    // Sending the same producer again leaves the clock alone, and the step under way goes on.
    if (in._isManager && essence._owner._manager._mngSlot1 != in._mngSlot1)
        essence._owner._manager._lastProduceTimeDouble = EssenceClockNow();
    // Written whatever _isManager says, so the request has to name the present producer if he is
    // to stay; 0 takes him off.
    essence._owner._manager._mngSlot1 = in._mngSlot1;
    // Starts the three minutes in which kOccupyEssence turns attackers away.
    essence._owner._defUpdateTimeDouble = EssenceClockNow();
    Touch(essence);
    out._isManager = in._isManager;
    out._isMon = in._isMon;
    out._defSlot = in._defSlot;
    out._mngSlot1 = in._mngSlot1;
});

const Handler kHideDefencer("content/essence/hideEssenceDefencer/", [](Account& account,
                                                                       const HideEssenceDefencerParamInput& in,
                                                                       HideEssenceDefencerParamOutput& out) {
    Essence& essence = OwnEssenceOnNamedArea(account, in, out);
    // The client counts slots from 1, the array from 0.
    Require(in._slot >= 1 && in._slot <= EssenceOwner::kDefencerCount, "No such slot");
    EssenceOwner& owner = essence._owner;
    EssenceDefencer& defender = owner._defencer[in._slot - 1];
    const int hidden = owner._defencer.CountIf([](const auto& each) { return each._isBlind; });
    // The limit applies to hiding and not to showing. With _maxBlind at 1 and one defender hidden,
    // hiding a second is refused, while the hidden one can still be shown again.
    Require(defender._isBlind || hidden < owner._maxBlind, "Every hide slot is in use");
    // A toggle: sending the same request twice restores the former state.
    defender._isBlind = !defender._isBlind;
    Touch(essence);
    out._slot = in._slot;
    out._isBlind = defender._isBlind;
});

const Handler kAddFuel("content/essence/addEssenceFuel/", [](Account& account, const AddEssenceFuelParamInput& in,
                                                             AddEssenceFuelParamOutput& out) {
    Essence& essence = OwnEssenceOnNamedArea(account, in, out);
    Require(in._essenceId == essence._essenceId, "Another essence");
    const auto design = Tables().getEssenceProduction(essence._essenceId);
    Require(design != nullptr, "No such essence");
    constexpr int kMostSlots = 12;
    Require(!in._listData.empty() && in._listData.Count() <= kMostSlots, "From one to twelve items");
    // Past time has to be settled with the old fuel first. If the new fuel were added before, it
    // would also be burnt for hours in which the essence stood dry.
    Produce(account, essence);
    // A penalty of 0 or less counts as 1, which leaves the worth unchanged and avoids dividing by
    // zero.
    const double penalty = design->_fuelPenalty > 0 ? design->_fuelPenalty : 1;
    std::int64_t fuel = 0;
    for (const auto& offered : in._listData) {
        Require(offered && offered->_count >= 1, "A count of at least one");
        const auto held = account.GetItem(offered->_idx);
        const auto& itemDesign = held->getDesignData();
        const auto grade = itemDesign ? Tables().GetDesignItemGrade(itemDesign->_grade) : nullptr;
        // The fraction is cut per item, not on the sum: a worth of 25 with a penalty of 2 gives 12
        // each, so three items give 36 and not 37.
        const auto unit = grade ? static_cast<std::int64_t>(grade->_materialExchange / penalty) : 0;
        // Also catches items without a design or a grade row, since their unit is 0.
        Require(unit > 0, "The item is worth nothing as fuel");
        account.TakeItem(offered->_idx, offered->_count);
        fuel += offered->_count * unit;
    }
    EssenceManager& manager = essence._owner._manager;
    // An essence that had run out starts its next step now.
    if (manager._setMaterial < 1) manager._lastProduceTimeDouble = EssenceClockNow();
    manager._setMaterial += fuel;
    Touch(essence);
    out._essenceId = in._essenceId;
    out._listData = account.Changes();
    out._setMaterial = manager._setMaterial;
    out._lastProduceTimeDouble = manager._lastProduceTimeDouble;
});

const Handler kChangeSkill("content/essence/changeEssenceSkill/", [](Account& account,
                                                                     const ChangeEssenceSkillParamInput& in,
                                                                     ChangeEssenceSkillParamOutput& out) {
    Essence& essence = OwnEssenceOnNamedArea(account, in, out);
    Require(in._essenceId == essence._essenceId, "Another essence");
    const auto design = Tables().getEssenceProduction(essence._essenceId);
    // The skill must come from the list of this essence's own design. It later fights beside the
    // defenders when someone attacks, as kOccupyEssence hands it to the opponent.
    Require(design && design->_buffSkillList.Contains(in._defSkill), "The essence offers no such skill");
    essence._owner._defSkill = in._defSkill;
    Touch(essence);
    out._essenceId = in._essenceId;
    out._defSkill = in._defSkill;
});

const Handler kExtendHide("content/essence/extendEssenceHide/", [](Account& account,
                                                                   const ExtendEssenceHideParamInput& in,
                                                                   ExtendEssenceHideParamOutput& out) {
    Essence& essence = OwnEssenceOnNamedArea(account, in, out);
    Require(in._essenceId == essence._essenceId, "Another essence");
    const auto design = Tables().getEssenceProduction(essence._essenceId);
    Require(design != nullptr, "No such essence");
    constexpr int kMostHideSlots = 5;
    const int owned = essence._owner._maxBlind;
    // Owning 0 or 1 slots both lead to the first price, owning 2 to the second and owning 4 to the
    // fourth; at 5 no more are sold.
    const int entry = std::max(owned, 1) - 1;
    // Has to precede the lookup below, because the price list may be shorter than the number of
    // slots allowed.
    Require(owned < kMostHideSlots && entry < design->_hiddenExtendPrice.Count(), "No further hide slot");
    account.Take(CurrencyId::kGold, design->_hiddenExtendPrice[entry]);
    essence._owner._maxBlind = static_cast<std::uint8_t>(owned + 1);
    Touch(essence);
    out._essenceId = in._essenceId;
    out._gold = account.Count(CurrencyId::kGold);
    out._maxBlind = essence._owner._maxBlind;
});

const Handler kGetProduction("content/essence/getEssenceProduction/",
                             [](Account& account, const GetEssenceProductionParamInput& in,
                                GetEssenceProductionParamOutput& out) {
                                 // The request names the essence alone, so the area is looked up
                                 // from it, and the check of the holder follows as elsewhere.
                                 Essence& essence = OwnEssence(account, AreaOfEssence(account, in._essenceIdx));
                                 // Brings the stock up to now, so that the player collects what
                                 // has been made since the last call too. It must come before the
                                 // stock is emptied below.
                                 Produce(account, essence);
                                 EssenceManager& manager = essence._owner._manager;
                                 const auto design = Tables().getEssenceProduction(essence._essenceId);
                                 Require(design != nullptr, "No such essence");
                                 // Emptying the stock also makes room under the cap, so a
                                 // production that had stopped there can go on.
                                 out._getEssence = std::exchange(manager._getEssence, 0);
                                 if (out._getEssence > 0) account.Give(design->_itemType, out._getEssence);
                                 out._essenceIdx = in._essenceIdx;
                                 out._isClose = in._isClose;
                                 out._lastProduceTimeDouble = manager._lastProduceTimeDouble;
                                 out._itemList = account.Changes();
                             });

const Handler kGetDefence("content/essence/getEssenceDefence/",
                          [](Account& account, const GetEssenceDefenceParamInput& in,
                             GetEssenceDefenceParamOutput& out) {
                              constexpr int kGoldPerDefence = 100;
                              Essence& essence = OwnEssence(account, AreaOfEssence(account, in._essenceIdx));
                              // Reading and clearing in one step pays each won defence once: 3 of
                              // them give 300 gold, and asking again gives 0.
                              out._defenceCount = std::exchange(essence._owner._getDefence, 0);
                              out._defenceGold = out._defenceCount * kGoldPerDefence;
                              account.Give(CurrencyId::kGold, out._defenceGold);
                              out._essenceIdx = in._essenceIdx;
                              out._isClose = in._isClose;
                              out._gold = account.Count(CurrencyId::kGold);
                          });

const Handler kGetOffense("content/essence/getEssenceOffense/",
                          [](Account& account, const GetEssenceOffenseParamInput& in,
                             GetEssenceOffenseParamOutput& out) {
                              Essence& essence = OwnEssence(account, AreaOfEssence(account, in._essenceIdx));
                              // Reports the lost defences and clears their count. Unlike
                              // kGetDefence it gives nothing.
                              out._offenseCount = std::exchange(essence._owner._getOffense, 0);
                              out._essenceIdx = in._essenceIdx;
                          });

/// The shield offers of the configuration: durations in minutes and prices in gems, entry for entry.
List<std::pair<int, int>> ShieldOffers() {
    // Empty pieces are dropped, so a trailing comma adds no offer.
    const auto times = Split(Tables().GameConfig("ESSENSPRODUCTION_SHIELDITEMTIME"), ',', EmptyPieces::Drop);
    const auto prices = Split(Tables().GameConfig("ESSENSPRODUCTION_SHIELDITEMPRICE"), ',', EmptyPieces::Drop);
    List<std::pair<int, int>> offers;
    // The shorter list sets the number of offers: times of "10,20,30" with prices of "5,8" make
    // two pairs, and the third time is left out.
    for (int k = 0; k < std::min(times.Count(), prices.Count()); ++k)
        offers.Add({ParseInt(times[k]), ParseInt(prices[k])});
    return offers;
}

const Handler kBuyShield("content/essence/buyEssenceShieldTime/", [](Account& account,
                                                                     const BuyEssenceShieldTimeParamInput& in,
                                                                     BuyEssenceShieldTimeParamOutput& out) {
    constexpr int kOffers = 5;
    constexpr double kEndMarginMinutes = 5;
    Essence& essence = OwnEssenceOnNamedArea(account, in, out);
    Require(in._essenceId == essence._essenceId, "Another essence");
    const auto offers = ShieldOffers();
    // Slots count from 0 here, unlike those of kHideDefencer. Both bounds are needed, as the
    // configuration may hold fewer offers than five.
    Require(in._slot >= 0 && in._slot < kOffers && in._slot < offers.Count(), "No such shield offer");
    const auto [minutes, price] = offers[in._slot];
    // Time bought adds to a running shield, or starts now; it may not reach the essence's end.
    const double end = std::max(essence._protectionTimeDouble, EssenceClockNow()) + minutes * 60'000.0;
    // With 30 minutes of shield running, 60 more end it 90 minutes from now. Five minutes of
    // margin make 95, so an essence with 100 minutes left accepts it and one with 95 does not.
    Require(end + kEndMarginMinutes * 60'000.0 < essence._limitTimeDouble, "The shield would outlast the essence");
    // Event gems are spent first, then bought ones.
    const std::int64_t fromEvent = std::min<std::int64_t>(price, account.Count(CurrencyId::kEventCash));
    // The sum of both purses is checked before either is touched, so that the first payment is not
    // made when the second would fall short.
    Require(account.Count(CurrencyId::kEventCash) + account.Count(CurrencyId::kCash) >= price, "Too few gems");
    account.Take(CurrencyId::kEventCash, fromEvent);
    account.Take(CurrencyId::kCash, price - fromEvent);
    essence._protectionTimeDouble = end;
    Touch(essence);
    out._protectionTimeDouble = end;
    out._listData = account.Changes();
});

/// The party that the holder placed, as the battle meets it; the design's guards where nobody holds it.
List<Shared<AliveObject>> DefenceOf(const Essence& essence, const DesignEssenceProductionData& design) {
    List<Shared<AliveObject>> defence;
    // Without a holder the design's own guards are built, and whatever the slots contain is
    // ignored.
    if (essence._owner._userId < 1) {
        for (const int id : design._defenseMonsterList) defence.Add(Monster::Create(id));
        return defence;
    }
    for (const EssenceDefencer& defender : essence._owner._defencer) {
        if (defender._charId < 1) continue;
        // The grade tells a hero from a monster here, not _isMon. Guards placed by PlaceEssence
        // have just an id and so come out as monsters.
        if (defender._charGrade != 0) {
            auto hero = Character::Create(defender._charId, defender._charGrade, defender._charLv);
            hero->_enchantLevel = defender._charEnchantLv;
            defence.Add(hero);
        } else {
            auto monster = Monster::Create(defender._charId);
            monster->_enchantLevel = defender._charEnchantLv;
            defence.Add(monster);
        }
    }
    return defence;
}

const Handler kOccupyEssence("content/battle/battleOccupyEssence/", [](Account& account,
                                                                       const BattleOccupyEssenceParamInput& in,
                                                                       BattleOccupyEssenceParamOutput& out) {
    constexpr int kFoundEssence = 1;
    constexpr double kSettleMilliseconds = 3 * 60'000.0;
    constexpr double kShieldMarginMilliseconds = 5'000.0;
    // Two battles follow from here. Without a record the essence is newly found and the design's
    // guards are fought as a stage; with one, the holder's party is fought as another player's,
    // and winning changes the owner.
    Account::Area& area = NamedArea(account, in._worldIdx, in._worldId);
    Require(area._findEssenceIdx > 0, "no essence has been found there");
    Essence* held = HeldEssence(account, area._findEssenceIdx);
    // A newly found essence has no record that could name its design, so a fixed row stands for
    // it.
    const auto& production = *Tables().getEssenceProduction(held ? held->_essenceId : kFoundEssence);
    const auto honour = Tables().GetDesignHonorByPoint(account._profile._honorPoint);
    // The list also contains essences of others, so the owners are compared rather than the
    // entries counted. The limit is strict, since winning would add one more.
    const int ownCount = account.Part<Essences>()._held.CountIf(
        [&](const Essence& essence) { return essence._owner._userId == account.UserId(); });
    Require(honour && ownCount < honour->_maxEssence, "as many essences as allowed");
    if (!held) {
        // An essence that exploration has only just found: its design's guards defend it.
        if (FightStage(account, in, out, Foe{production._id, {}, "Essence"}) && out._win == BattlePlayer::kWin) {
            // Winning uses the find up: its index moves into the answer and the area is left with
            // 0, so the same find cannot be fought for again.
            out._essence->_idx = std::exchange(area._findEssenceIdx, 0);
            out._essence->_essenceId = production._id;
            out._getEssence = 1;
        }
        // Settles the area whether the battle was won or lost.
        return SettleInArea(account, area, out);
    }
    Essence& essence = *held;
    const double now = EssenceClockNow();
    // The request says whom the client believes to be the holder. If that has changed since, the
    // player would face a different party from the one shown, so the client is told to read the
    // area again.
    if (essence._owner._userId != in._essenceUserId)
        throw Refusal(WWWState::STATE_ESSENCE_UPDATE, "Another player holds it by now");
    if (now - essence._owner._defUpdateTimeDouble < kSettleMilliseconds)
        throw Refusal(WWWState::STATE_ESSENCE_DEFENCE_NOT_YET, "The holder has just changed the defence");
    Require(essence._owner._userId != account.UserId(), "The player holds it already");
    // The shield must have ended more than five seconds ago: one that ended four seconds ago still
    // turns the attacker away.
    Require(essence._protectionTimeDouble + kShieldMarginMilliseconds < now, "Its shield still holds");
    // The plunder is a share of the uncollected stock, so an essence with none cannot be attacked.
    Require(essence._owner._manager._getEssence > 0, "Nothing is kept in it");

    BattlePlayerContext opponent;
    opponent._userId = essence._owner._userId;
    opponent._name = essence._owner._userName;
    // The party is built afresh from the slots, so the battle works on its own objects and not on
    // the stored ones.
    for (const auto& defender : DefenceOf(essence, production)) opponent.Add(defender);
    if (essence._owner._defSkill > 0) {
        // The two lists belong together entry by entry: the holder's chosen skill joins the battle
        // at level 1.
        opponent._additionSkillList = {essence._owner._defSkill};
        opponent._additionSkillLevelList = {1};
    }
    const bool isWon = FightOpponent(account, in, out, std::move(opponent)) && out._win == BattlePlayer::kWin;
    if (isWon) {
        const auto rate = static_cast<float>(Tables().GameConfig<double>("ESSENSPRODUCTION_PLUNDERVALUE"));
        // Worked out while the old owner record still exists, since the stock lies in it. At a
        // rate of 0.5, a stock of 1001 gives 500; what is not plundered vanishes with the record.
        const auto plunder =
            static_cast<std::int64_t>(std::floor(rate * static_cast<float>(essence._owner._manager._getEssence)));
        if (plunder > 0) account.Give(production._itemType, plunder);
        EssenceOwner& owner = essence._owner;
        // Clears producer, defenders, fuel, stock, hide slots and the counts of battles in one go.
        // The deposit, the time limit and the old shield time belong to the essence itself and
        // remain.
        owner = {};
        owner._userId = account.UserId();
        owner._userName = account._profile._userName;
        owner._defSkill = production._buffSkillList.Get(0);
        // Backdated by the whole settling time, so the new holder's empty defence does not count
        // as just changed: the difference is exactly three minutes, which is no longer below the
        // limit.
        owner._defUpdateTimeDouble = now - kSettleMilliseconds;
        owner._manager._lastProduceTimeDouble = now;
        area._findEssenceLastOwner = account.UserId();
        Touch(essence);
        // Copied after Touch, so that area and essence carry the same stamp.
        area._findEssenceUpdateDouble = essence._lastUpdateTimeDouble;
        out._getEssence = plunder;
    }
    *out._essence = essence;
    SettleInArea(account, area, out);
});

/// Takes the essence off the area and out of the account.
void Drop(Account& account, Account::Area& area) {
    // The index is kept in a local, because the area's field is already 0 when the list is
    // searched. Removing the record invalidates references to essences, so callers must not use
    // theirs afterwards.
    const std::int64_t idx = std::exchange(area._findEssenceIdx, 0);
    area._findEssenceLastOwner = 0;
    account.Part<Essences>()._held.RemoveIf([&](const Essence& essence) { return essence._idx == idx; });
}

const Handler kCloseEssence("content/essence/closeEssence/", [](Account& account, const CloseEssenceParamInput& in,
                                                                WorldEssenceParamOutput& out) {
    Account::Area& area = NamedArea(account, in._worldIdx, in._worldId);
    Essence& essence = EssenceOf(account, area);
    // An essence is over when its deposit is drawn, when its time is up or when nobody holds it.
    // The player's own running essence is therefore refused here and can be left by giving it up.
    const bool isOver = essence._essence >= essence._maxEssence || essence._limitTimeDouble <= EssenceClockNow() ||
                        essence._owner._userId < 1;
    // Another player's lasting essence merely leaves the player's view.
    Require(isOver || essence._owner._userId != account.UserId(), "The essence still runs");
    Drop(account, area);
    out._worldIdx = in._worldIdx;
    out._worldId = in._worldId;
});

// The area is the player's, so any essence on it may be given up; the owner flag is the client's account of it, which
// the older screen leaves unset even for the player's own.
const Handler kGiveUpEssence("content/essence/giveUpEssence/",
                             [](Account& account, const GiveUpEssenceParamInput& in, WorldEssenceParamOutput& out) {
                                 Account::Area& area = NamedArea(account, in._worldIdx, in._worldId);
                                 // Called for its refusal alone when nothing lies there; who holds
                                 // the essence does not matter.
                                 EssenceOf(account, area);
                                 Drop(account, area);
                                 out._worldIdx = in._worldIdx;
                                 out._worldId = in._worldId;
                             });

/// A fresh essence of a design row on an area, held by `userId`.
Essence& PlaceEssence(Account& account, Account::Area& area, int essenceId, int userId, const std::string& name) {
    const auto design = Tables().getEssenceProduction(essenceId);
    Require(design != nullptr, "No such essence");
    // An area names one essence at a time, so the former one goes first. Doing this after the new
    // record is added would shift the list under the reference.
    if (area._findEssenceIdx > 0) Drop(account, area);
    Essence& essence = account.Part<Essences>()._held.emplace_back();
    essence._idx = account.NewIndex();
    essence._essenceId = essenceId;
    constexpr std::int64_t kDeposit = 5000;
    essence._maxEssence = kDeposit;
    const double now = EssenceClockNow();
    // The design gives the lifetime in minutes: 60 become 3'600'000 milliseconds.
    essence._limitTimeDouble = now + design->_lifeTime * 60'000.0;
    essence._lastUpdateTimeDouble = now;
    essence._owner._userId = userId;
    essence._owner._userName = name;
    essence._owner._defSkill = design->_buffSkillList.Get(0);
    essence._owner._manager._lastProduceTimeDouble = now;
    // Sets the ids and nothing more. Without a grade, DefenceOf reads these guards as monsters,
    // and without an index they tie up nobody.
    for (int slot = 0; slot < EssenceOwner::kDefencerCount; ++slot)
        essence._owner._defencer[slot]._charId = design->_defenseMonsterList.Get(slot);
    // This link lets EssenceOf and AreaOfEssence find the essence; until it is set, the record
    // cannot be reached from the area.
    area._findEssenceIdx = essence._idx;
    area._findEssenceUpdateDouble = now;
    area._findEssenceLastOwner = userId;
    return essence;
}

/// The player holds an essence on an area, with a producer and some fuel. The client learns of it with its next login.
const StandInCommand kHoldEssence("hold-essence", [](const StandInCommand::Words& words) {
    Account& account = Accounts::Instance().Latest();
    Account::Area& area = account.GetArea(ParseInt(words[0]));
    const int essenceId = words.Count() > 1 ? ParseInt(words[1]) : 1;
    Essence& essence = PlaceEssence(account, area, essenceId, account.UserId(), account._profile._userName);
    constexpr std::int64_t kFuel = 400;
    if (!account._heroes.empty()) essence._owner._manager._mngSlot1 = account._heroes.front()._idx;
    essence._owner._manager._setMaterial = kFuel;
    essence._owner._maxBlind = 1;
    // An hour back, well past the three minutes in which a changed defence keeps attackers out.
    essence._owner._defUpdateTimeDouble = EssenceClockNow() - 3'600'000.0;
    // Removes the design's guards that PlaceEssence put in, so that the player's own monster, if
    // there is one, is the sole defender.
    for (int slot = 0; slot < EssenceOwner::kDefencerCount; ++slot) essence._owner._defencer[slot] = {};
    if (!account._monsters.empty()) {
        const Account::Beast& monster = account._monsters.front();
        EssenceDefencer& guard = essence._owner._defencer[0];
        guard._defSlot = monster._idx;
        guard._isMon = true;
        guard._charId = monster._monsterId;
    }
    // Hands back the new index, by which requests for a single essence name it.
    return Format("{0}", essence._idx);
});

/// The neighbour holds an essence on one of the player's areas, and changed its defence so many seconds ago.
const StandInCommand kNeighbourEssence("neighbour-essence", [](const StandInCommand::Words& words) {
    Account& account = Accounts::Instance().Latest();
    Account::Area& area = account.GetArea(ParseInt(words[0]));
    Essence& essence =
        PlaceEssence(account, area, words.Count() > 1 ? ParseInt(words[1]) : 1, Neighbour::kUserId, Neighbour::kName);
    // Defaults to an hour, which lets the player attack at once. With 60, kOccupyEssence refuses
    // for another two minutes.
    const double secondsAgo = words.Count() > 2 ? ParseInt(words[2]) : 3600;
    essence._owner._defUpdateTimeDouble = EssenceClockNow() - secondsAgo * 1000;
    return Format("{0}", essence._idx);
});

/// The neighbour takes the essence of an area from the player, as if by battle.
const StandInCommand kNeighbourTakesEssence("neighbour-takes-essence", [](const StandInCommand::Words& words) {
    Account& account = Accounts::Instance().Latest();
    Essence& essence = EssenceOf(account, account.GetArea(ParseInt(words[0])));
    // The player's producer, fuel and uncollected stock go with the old owner record. The area
    // still names the essence, so the player's next request that needs ownership is answered with
    // STATE_ESSENCE_UPDATE.
    essence._owner = {};
    essence._owner._userId = Neighbour::kUserId;
    essence._owner._userName = Neighbour::kName;
    essence._owner._defUpdateTimeDouble = EssenceClockNow();
    Touch(essence);
    return std::string();
});

/// The player's essence on an area has run dry, with some won defences still to collect.
const StandInCommand kFinishEssence("finish-essence", [](const StandInCommand::Words& words) {
    Account& account = Accounts::Instance().Latest();
    Essence& essence = EssenceOf(account, account.GetArea(ParseInt(words[0])));
    // A full count means an empty deposit: Produce finds nothing left to draw, and kCloseEssence
    // accepts the essence as over.
    essence._essence = essence._maxEssence;
    essence._owner._getDefence = words.Count() > 1 ? ParseInt(words[1]) : 0;
    Touch(essence);
    return std::string();
});

/// The neighbour changes the defence of his essence on an area, so that for a while it cannot be opened.
const StandInCommand kNeighbourDefends("neighbour-defends", [](const StandInCommand::Words& words) {
    Account& account = Accounts::Instance().Latest();
    Essence& essence = EssenceOf(account, account.GetArea(ParseInt(words[0])));
    // Keeps the command from starting the waiting time on an essence of the player's own or one
    // without a holder.
    Require(essence._owner._userId == Neighbour::kUserId, "The neighbour does not hold it");
    essence._owner._defUpdateTimeDouble = EssenceClockNow();
    Touch(essence);
    return std::string();
});

/// Someone attacked the player's essence on an area: its defenders won or lost.
const StandInCommand kEssenceAttacked("essence-attacked", [](const StandInCommand::Words& words) {
    Account& account = Accounts::Instance().Latest();
    Essence& essence = OwnEssence(account, account.GetArea(ParseInt(words[0])));
    // Without a second word the defence is won; a word other than "win" counts as lost. Won ones
    // are paid by kGetDefence, lost ones merely reported by kGetOffense.
    if (words.Get(1, "win") == "win") {
        ++essence._owner._getDefence;
    } else {
        ++essence._owner._getOffense;
    }
    Touch(essence);
    return std::string();
});

/// The neighbour's essence on an area keeps an amount for an attacker to take, and its shield ends so many minutes
/// from now (negative: it has ended).
const StandInCommand kNeighbourKeeps("neighbour-keeps", [](const StandInCommand::Words& words) {
    Account& account = Accounts::Instance().Latest();
    Essence& essence = EssenceOf(account, account.GetArea(ParseInt(words[0])));
    // Has to be above 0 for an attack to be allowed at all; the winner gets a share of it.
    essence._owner._manager._getEssence = ParseLong(words.Get(1, "1000"));
    // The default of -60 ends the shield an hour ago. A word of 0 ends it now, which still blocks
    // an attack for the five seconds of margin in kOccupyEssence.
    essence._protectionTimeDouble = EssenceClockNow() + ParseInt(words.Get(2, "-60")) * 60'000.0;
    Touch(essence);
    return std::string();
});

}  // namespace
