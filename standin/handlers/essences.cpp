// The essences found on the player's areas and those that the player holds, kept with the account.
#include "design/core/items/design_item.h"
#include "design/core/items/design_item_grade.h"
#include "design/feature/essence/design_essence_production.h"
#include "design/table_manager.h"
#include "features/essence/essence_records.h"
#include "foundation/util.h"
#include "model/character.h"
#include "model/essence_production.h"
#include "standin/accounts.h"
#include "standin/handler.h"
#include "standin/handlers/neighbour.h"
#include "state/currency.h"

namespace {

struct Essences : Record {
    List<Essence> _held;
    RECORD(Record, _held)
};

double EssenceClockNow() { return Util::gettimeof64bit(Util::GetCurrentTime()); }

/// A pointer into the list: it lasts until the list changes.
template <class T, class Test>
T* PointTo(List<T>& list, Test test) {
    const int index = list.FindIndex(test);
    return index >= 0 ? &list[index] : nullptr;
}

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

Account::Area& AreaOfEssence(Account& account, std::int64_t essenceIdx) {
    Account::Area* area =
        PointTo(account._areas, [&](const Account::Area& each) { return each._findEssenceIdx == essenceIdx; });
    Require(area != nullptr && essenceIdx > 0, "No area names that essence");
    return *area;
}

void Touch(Essence& essence) { essence._lastUpdateTimeDouble = EssenceClockNow(); }

/// The producer as the rules see it, with its stats and skills.
Shared<Character> ProducerOf(Account& account, const Essence& essence) {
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
    if (!producer || essence._owner._userId != account.UserId()) return;
    const EssenceProduction production = EstimateEssenceProduction(producer, essence);
    if (production.period < 1 || production.count < 1) return;
    const auto steps = static_cast<std::int64_t>((now - manager._lastProduceTimeDouble) / 1000) / production.period;
    if (steps < 1) return;
    std::int64_t made = std::min(manager._setMaterial, production.count * steps);
    made = std::min(made, essence._maxEssence - essence._essence);
    made = std::min(made, std::max<std::int64_t>(0, production.cap - manager._getEssence));
    manager._lastProduceTimeDouble += static_cast<double>(steps * production.period) * 1000;
    if (made < 1) return;
    manager._getEssence += made;
    manager._setMaterial -= made;
    essence._essence += made;
    Touch(essence);
}

/// Whether a hero or monster already serves some essence of the account.
bool IsPlacedElsewhere(Account& account, const Essence& except, std::int64_t idx, bool isMon) {
    return account.Part<Essences>()._held.Any([&](const Essence& essence) {
        if (essence._idx == except._idx || essence._owner._userId != account.UserId()) return false;
        return (!isMon && essence._owner._manager._mngSlot1 == idx) || essence._owner.IsDefendedBy(idx, isMon);
    });
}

const Handler kGetEssence("content/essence/getEssence/",
                          [](Account& account, const GetEssenceParamInput& in, GetEssenceParamOutput& out) {
                              out._idxList = in._idxList;
                              for (const std::int64_t idx : in._idxList) {
                                  Essence* essence = HeldEssence(account, idx);
                                  if (!essence) continue;
                                  AreaOfEssence(account, idx);
                                  Produce(account, *essence);
                                  out._essenceList.Add(MakeShared<Essence>(*essence));
                              }
                          });

const Handler kCalcEssence("content/essence/calcEssence/",
                           [](Account& account, const CalcEssenceParamInput& in, CalcEssenceParamOutput& out) {
                               AreaOfEssence(account, in._essenceIdx);
                               Essence* essence = HeldEssence(account, in._essenceIdx);
                               Require(essence != nullptr, "No such essence");
                               Produce(account, *essence);
                               out._essence = MakeShared<Essence>(*essence);
                           });

const Handler kUpdateEssence("content/essence/updateEssence/",
                             [](Account& account, const WorldEssenceParamInput& in, UpdateEssenceParamOutput& out) {
                                 Account::Area& area = NamedArea(account, in._worldIdx, in._worldId);
                                 if (Essence* essence = HeldEssence(account, area._findEssenceIdx))
                                     area._findEssenceUpdateDouble = essence->_lastUpdateTimeDouble;
                                 out._worldIdx = in._worldIdx;
                                 out._worldId = in._worldId;
                                 out._data = area;
                             });

const Handler kDeployEssence("content/essence/deployEssence/", [](Account& account, const DeployEssenceParamInput& in,
                                                                  DeployEssenceParamOutput& out) {
    Essence& essence = OwnEssence(account, NamedArea(account, in._worldIdx, in._worldId));
    Require(in._isMon.Count() == EssenceOwner::kDefencerCount && in._defSlot.Count() == EssenceOwner::kDefencerCount,
            "The whole party is sent");
    Produce(account, essence);
    List<std::int64_t> seen;
    for (int slot = 0; slot < EssenceOwner::kDefencerCount; ++slot) {
        EssenceDefencer& defender = essence._owner._defencer[slot];
        const std::int64_t idx = in._defSlot[slot];
        const bool wasBlind = defender._isBlind && defender._defSlot == idx;
        defender = {};
        if (idx < 1) continue;
        Require(!seen.Contains(idx), "A defender is placed twice");
        Require(!IsPlacedElsewhere(account, essence, idx, in._isMon[slot]), "Already placed elsewhere");
        seen.Add(idx);
        defender._defSlot = idx;
        defender._isMon = in._isMon[slot];
        defender._isBlind = wasBlind;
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
    if (in._mngSlot1 > 0) {
        account.GetHero(in._mngSlot1);
        Require(!IsPlacedElsewhere(account, essence, in._mngSlot1, false), "The producer works elsewhere");
    }
    if (in._isManager && essence._owner._manager._mngSlot1 != in._mngSlot1)
        essence._owner._manager._lastProduceTimeDouble = EssenceClockNow();
    essence._owner._manager._mngSlot1 = in._mngSlot1;
    essence._owner._defUpdateTimeDouble = EssenceClockNow();
    Touch(essence);
    out._worldIdx = in._worldIdx;
    out._worldId = in._worldId;
    out._isManager = in._isManager;
    out._isMon = in._isMon;
    out._defSlot = in._defSlot;
    out._mngSlot1 = in._mngSlot1;
});

const Handler kHideDefencer("content/essence/hideEssenceDefencer/", [](Account& account,
                                                                       const HideEssenceDefencerParamInput& in,
                                                                       HideEssenceDefencerParamOutput& out) {
    Essence& essence = OwnEssence(account, NamedArea(account, in._worldIdx, in._worldId));
    Require(in._slot >= 1 && in._slot <= EssenceOwner::kDefencerCount, "No such slot");
    EssenceOwner& owner = essence._owner;
    EssenceDefencer& defender = owner._defencer[in._slot - 1];
    const int hidden = owner._defencer.CountIf([](const auto& each) { return each._isBlind; });
    Require(defender._isBlind || hidden < owner._maxBlind, "Every hide slot is in use");
    defender._isBlind = !defender._isBlind;
    Touch(essence);
    out._worldIdx = in._worldIdx;
    out._worldId = in._worldId;
    out._slot = in._slot;
    out._isBlind = defender._isBlind;
});

const Handler kAddFuel("content/essence/addEssenceFuel/", [](Account& account, const AddEssenceFuelParamInput& in,
                                                             AddEssenceFuelParamOutput& out) {
    Essence& essence = OwnEssence(account, NamedArea(account, in._worldIdx, in._worldId));
    Require(in._essenceId == essence._essenceId, "Another essence");
    const auto design = Tables().getEssenceProduction(essence._essenceId);
    Require(design != nullptr, "No such essence");
    constexpr int kMostSlots = 12;
    Require(!in._listData.empty() && in._listData.Count() <= kMostSlots, "From one to twelve items");
    Produce(account, essence);
    const double penalty = design->_fuelPenalty > 0 ? design->_fuelPenalty : 1;
    std::int64_t fuel = 0;
    for (const auto& offered : in._listData) {
        Require(offered && offered->_count >= 1, "A count of at least one");
        const auto held = account.GetItem(offered->_idx);
        const auto& itemDesign = held->getDesignData();
        const auto grade = itemDesign ? Tables().GetDesignItemGrade(itemDesign->_grade) : nullptr;
        const auto unit = grade ? static_cast<std::int64_t>(grade->_materialExchange / penalty) : 0;
        Require(unit > 0, "The item is worth nothing as fuel");
        account.TakeItem(offered->_idx, offered->_count);
        fuel += offered->_count * unit;
    }
    EssenceManager& manager = essence._owner._manager;
    // An essence that had run out starts its next step now.
    if (manager._setMaterial < 1) manager._lastProduceTimeDouble = EssenceClockNow();
    manager._setMaterial += fuel;
    Touch(essence);
    out._worldIdx = in._worldIdx;
    out._worldId = in._worldId;
    out._essenceId = in._essenceId;
    out._listData = account.Changes();
    out._setMaterial = manager._setMaterial;
    out._lastProduceTimeDouble = manager._lastProduceTimeDouble;
});

const Handler kChangeSkill("content/essence/changeEssenceSkill/", [](Account& account,
                                                                     const ChangeEssenceSkillParamInput& in,
                                                                     ChangeEssenceSkillParamOutput& out) {
    Essence& essence = OwnEssence(account, NamedArea(account, in._worldIdx, in._worldId));
    Require(in._essenceId == essence._essenceId, "Another essence");
    const auto design = Tables().getEssenceProduction(essence._essenceId);
    Require(design && design->_buffSkillList.Contains(in._defSkill), "The essence offers no such skill");
    essence._owner._defSkill = in._defSkill;
    Touch(essence);
    out._worldIdx = in._worldIdx;
    out._worldId = in._worldId;
    out._essenceId = in._essenceId;
    out._defSkill = in._defSkill;
});

const Handler kExtendHide("content/essence/extendEssenceHide/", [](Account& account,
                                                                   const ExtendEssenceHideParamInput& in,
                                                                   ExtendEssenceHideParamOutput& out) {
    Essence& essence = OwnEssence(account, NamedArea(account, in._worldIdx, in._worldId));
    Require(in._essenceId == essence._essenceId, "Another essence");
    const auto design = Tables().getEssenceProduction(essence._essenceId);
    Require(design != nullptr, "No such essence");
    constexpr int kMostHideSlots = 5;
    const int owned = essence._owner._maxBlind;
    const int entry = std::max(owned, 1) - 1;
    Require(owned < kMostHideSlots && entry < design->_hiddenExtendPrice.Count(), "No further hide slot");
    account.Take(CurrencyId::kGold, design->_hiddenExtendPrice[entry]);
    essence._owner._maxBlind = static_cast<std::uint8_t>(owned + 1);
    Touch(essence);
    out._worldIdx = in._worldIdx;
    out._worldId = in._worldId;
    out._essenceId = in._essenceId;
    out._gold = account.Count(CurrencyId::kGold);
    out._maxBlind = essence._owner._maxBlind;
});

const Handler kGetProduction("content/essence/getEssenceProduction/",
                             [](Account& account, const CollectEssenceParamInput& in,
                                GetEssenceProductionParamOutput& out) {
                                 Essence& essence = OwnEssence(account, AreaOfEssence(account, in._essenceIdx));
                                 Produce(account, essence);
                                 EssenceManager& manager = essence._owner._manager;
                                 const auto design = Tables().getEssenceProduction(essence._essenceId);
                                 Require(design != nullptr, "No such essence");
                                 out._getEssence = std::exchange(manager._getEssence, 0);
                                 if (out._getEssence > 0) account.Give(design->_itemType, out._getEssence);
                                 out._essenceIdx = in._essenceIdx;
                                 out._isClose = in._isClose;
                                 out._lastProduceTimeDouble = manager._lastProduceTimeDouble;
                                 out._itemList = account.Changes();
                             });

const Handler kGetDefence("content/essence/getEssenceDefence/",
                          [](Account& account, const CollectEssenceParamInput& in, GetEssenceDefenceParamOutput& out) {
                              constexpr int kGoldPerDefence = 100;
                              Essence& essence = OwnEssence(account, AreaOfEssence(account, in._essenceIdx));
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
                              out._offenseCount = std::exchange(essence._owner._getOffense, 0);
                              out._essenceIdx = in._essenceIdx;
                          });

/// Takes the essence off the area and out of the account.
void Drop(Account& account, Account::Area& area) {
    const std::int64_t idx = std::exchange(area._findEssenceIdx, 0);
    area._findEssenceLastOwner = 0;
    account.Part<Essences>()._held.RemoveIf([&](const Essence& essence) { return essence._idx == idx; });
}

const Handler kCloseEssence("content/essence/closeEssence/", [](Account& account, const WorldEssenceParamInput& in,
                                                                WorldEssenceParamOutput& out) {
    Account::Area& area = NamedArea(account, in._worldIdx, in._worldId);
    Essence& essence = EssenceOf(account, area);
    const bool isOver = essence._essence >= essence._maxEssence || essence._limitTimeDouble <= EssenceClockNow() ||
                        essence._owner._userId < 1;
    // Another player's lasting essence merely leaves the player's view.
    Require(isOver || essence._owner._userId != account.UserId(), "The essence still runs");
    Drop(account, area);
    out._worldIdx = in._worldIdx;
    out._worldId = in._worldId;
});

const Handler kGiveUpEssence("content/essence/giveUpEssence/", [](Account& account, const GiveUpEssenceParamInput& in,
                                                                  WorldEssenceParamOutput& out) {
    Account::Area& area = NamedArea(account, in._worldIdx, in._worldId);
    const Essence& essence = EssenceOf(account, area);
    Require(in._isEssenceOwner == (essence._owner._userId == account.UserId()), "Whose essence it is, is mistaken");
    Drop(account, area);
    out._worldIdx = in._worldIdx;
    out._worldId = in._worldId;
});

/// A fresh essence of a design row on an area, held by `userId`.
Essence& PlaceEssence(Account& account, Account::Area& area, int essenceId, int userId, const std::string& name) {
    const auto design = Tables().getEssenceProduction(essenceId);
    Require(design != nullptr, "No such essence");
    if (area._findEssenceIdx > 0) Drop(account, area);
    Essence& essence = account.Part<Essences>()._held.emplace_back();
    essence._idx = account.NewIndex();
    essence._essenceId = essenceId;
    constexpr std::int64_t kDeposit = 5000;
    essence._maxEssence = kDeposit;
    const double now = EssenceClockNow();
    essence._limitTimeDouble = now + design->_lifeTime * 60'000.0;
    essence._lastUpdateTimeDouble = now;
    essence._owner._userId = userId;
    essence._owner._userName = name;
    essence._owner._defSkill = design->_buffSkillList.Get(0);
    essence._owner._manager._lastProduceTimeDouble = now;
    for (int slot = 0; slot < EssenceOwner::kDefencerCount; ++slot)
        essence._owner._defencer[slot]._charId = design->_defenseMonsterList.Get(slot);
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
    essence._owner._defUpdateTimeDouble = EssenceClockNow() - 3'600'000.0;
    for (int slot = 0; slot < EssenceOwner::kDefencerCount; ++slot) essence._owner._defencer[slot] = {};
    if (!account._monsters.empty()) {
        const Account::Beast& monster = account._monsters.front();
        EssenceDefencer& guard = essence._owner._defencer[0];
        guard._defSlot = monster._idx;
        guard._isMon = true;
        guard._charId = monster._monsterId;
    }
    return Format("{0}", essence._idx);
});

/// The neighbour holds an essence on one of the player's areas, and changed its defence so many seconds ago.
const StandInCommand kNeighbourEssence("neighbour-essence", [](const StandInCommand::Words& words) {
    Account& account = Accounts::Instance().Latest();
    Account::Area& area = account.GetArea(ParseInt(words[0]));
    Essence& essence =
        PlaceEssence(account, area, words.Count() > 1 ? ParseInt(words[1]) : 1, Neighbour::kUserId, Neighbour::kName);
    const double secondsAgo = words.Count() > 2 ? ParseInt(words[2]) : 3600;
    essence._owner._defUpdateTimeDouble = EssenceClockNow() - secondsAgo * 1000;
    return Format("{0}", essence._idx);
});

/// The neighbour takes the essence of an area from the player, as if by battle.
const StandInCommand kNeighbourTakesEssence("neighbour-takes-essence", [](const StandInCommand::Words& words) {
    Account& account = Accounts::Instance().Latest();
    Essence& essence = EssenceOf(account, account.GetArea(ParseInt(words[0])));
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
    essence._essence = essence._maxEssence;
    essence._owner._getDefence = words.Count() > 1 ? ParseInt(words[1]) : 0;
    Touch(essence);
    return std::string();
});

}  // namespace
