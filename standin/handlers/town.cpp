// Building, arranging and running the town.
#include "design/core/heroes/lord/design_honor.h"
#include "design/core/items/design_item.h"
#include "design/core/items/design_item_grade.h"
#include "design/feature/town/design_facility.h"
#include "design/feature/town/design_facility_level.h"
#include "design/feature/town/design_production.h"
#include "design/feature/town/design_production_category.h"
#include "design/feature/town/design_town.h"
#include "design/table_manager.h"
#include "foundation/user_name.h"
#include "foundation/util.h"
#include "platform/runtime/random.h"
#include "standin/handler.h"
#include "standin/handlers/town_parts.h"
#include "state/currency.h"

// Keeps an account's buildings as records in the Township part and changes them on request. A
// record is found by its slot or by its index, and what is found points into the list itself, so
// it holds good only while the list keeps its entries in place. Requests check their conditions,
// take the price, change the record and then copy it into the answer with the account's changes.
// Alchemy workshops have no timer: AdvanceAlchemy catches up on the time gone by and has to run
// before their fuel, product or profit is used. The slot lookup here gives null for an empty slot,
// which callers use to test for a free one.
GetTownPramOutPutData* FacilityOnSlot(Account& account, std::int16_t slot) {
    for (GetTownPramOutPutData& facility : account.Part<Township>()._facilities) {
        if (facility._slot == slot) return &facility;
    }
    return nullptr;
}

// Finds a facility by its index and then compares slot and kind as well, so a request based on an
// outdated picture of the town, such as one from before a move, is refused. It throws when nothing
// matches, so callers can use the reference without a check.
GetTownPramOutPutData& HeldFacility(Account& account, const GetTownPramOutPutData& named) {
    for (GetTownPramOutPutData& facility : account.Part<Township>()._facilities) {
        if (facility._idx == named._idx) {
            Require(facility._slot == named._slot && facility._facilityId == named._facilityId, "Not that facility");
            return facility;
        }
    }
    throw Refusal(WWWState::STATE_ERROR, "No such facility");
}

// Turns the fuel in _value into finished products in _profit, one for each whole cycle since
// _timeDouble. With 10 fuel a product, 100 fuel, a cycle of 300,000 and 700,000 gone by, two
// products are made, 80 fuel is left and the 100,000 over counts toward the third.
void AdvanceAlchemy(Account& account) {
    const double now = Util::gettimeof64bit(Util::GetCurrentTime());
    for (GetTownPramOutPutData& facility : account.Part<Township>()._facilities) {
        const auto design = Tables().GetFacility(facility._facilityId);
        // In a workshop _period holds the index of the chosen product, and 0 means that none has
        // been chosen.
        if (!design || design->_type != DesignFacilityData::kAlchemyType || facility._period <= 0) continue;
        const auto product = Tables().GetProduction(ToInt32(facility._period));
        const auto level = Tables().GetFacilityLevel(facility._facilityId, facility._level);
        // The first supply figure of the facility's level sets the length of a cycle. A missing
        // level gives 0, which the next check skips; otherwise the loop would burn all the fuel at
        // once.
        const double cycle = (level ? level->_supply.Get(0) : 0) * 60'000.0;
        if (!product || cycle <= 0) continue;
        // At least 1, so that a product uses up fuel even if its row says 0.
        const int each = std::max(1, product->_productionItemValue);
        while (facility._value >= each && now - facility._timeDouble >= cycle) {
            facility._value -= each;
            ++facility._profit;
            // Moves on by one cycle instead of jumping to the present, which keeps the part of a
            // cycle already run.
            facility._timeDouble += cycle;
        }
        // An idle workshop starts its next cycle when fuel comes.
        if (facility._value < each) facility._timeDouble = now;
    }
}

// Slots run from 1 up to and including the limit of the present town level. An unknown town level
// has no usable slots.
bool IsUsableSlot(const Account& account, std::int16_t slot) {
    const auto town = Tables().GetTown(account._profile._data._townId);
    return town && slot >= 1 && slot <= town->_maxFacility;
}

namespace {

double NowOnTheWire() { return Util::gettimeof64bit(Util::GetCurrentTime()); }

// Reads the balances as they stand, so it belongs after the price has been taken.
template <class Output>
void TellCurrencies(Account& account, Output& out) {
    out._gold = account.Count(CurrencyId::kGold);
    out._cash = account._profile._cash;
    out._eventCash = account._profile._eventCash;
}

// Having a record is not enough: an industry can be on the list with its level raised and still
// not be learned, so the answer comes from _isEnable.
bool HasIndustry(Account& account, int industryId) {
    for (const auto& industry : account.Part<Township>()._industries) {
        if (industry._industryIdx == industryId) return industry._isEnable;
    }
    return false;
}

// The grade is a column of the town row and not the town's id. An unknown town counts as 0.
int TownGrade(const Account& account) {
    const auto town = Tables().GetTown(account._profile._data._townId);
    return town ? town->_grade : 0;
}

const Handler kBuild("content/town/buildFacility/", [](Account& account, const BuildFacilityParamInput& in,
                                                       BuildFacilityParamOutput& out) {
    const auto design = Tables().GetFacility(in._data._facilityId);
    Require(design && design->_buildType != FacilityBuildType::None, "Not a facility that can be built");
    Require(IsUsableSlot(account, in._data._slot) && !FacilityOnSlot(account, in._data._slot), "The slot is taken");
    List<GetTownPramOutPutData>& facilities = account.Part<Township>()._facilities;
    // Safe to use without a null check, because IsUsableSlot has already refused a town without a
    // row.
    const auto town = Tables().GetTown(account._profile._data._townId);
    Require(facilities.Count() < town->_maxFacility, "The town is full");
    // Counts the facilities of the same kind, whatever their level. With a limit of 2, a third is
    // refused.
    const int held =
        ToInt32(facilities.Where([&](const auto& facility) { return facility._facilityId == design->_index; }).Count());
    Require(held < design->_canMaxBuild, "As many as may stand");
    if (design->_needTownGrade > 0) {
        // The requirement names a town row, and the grades of the two rows are compared. If the
        // named row does not exist, the condition falls away.
        const auto needed = Tables().GetTown(design->_needTownGrade);
        Require(!needed || TownGrade(account) >= needed->_grade, "The town is too small");
    }
    // Below 1 means that no industry is needed.
    Require(design->_needIndustry < 1 || HasIndustry(account, design->_needIndustry), "Not learned");
    for (const auto& [itemId, count] : design->_buildItemPrice) {
        if (itemId >= 1 && count >= 1) account.Take(itemId, count);
    }
    // Added after the price is paid, so a refused payment leaves no building behind.
    GetTownPramOutPutData& facility = facilities.emplace_back();
    // The index stays with the facility when it moves, whereas the slot changes.
    facility._idx = account.NewIndex();
    facility._slot = in._data._slot;
    facility._facilityId = design->_index;
    facility._type = static_cast<std::int16_t>(design->_type);
    facility._level = 1;
    facility._timeDouble = NowOnTheWire();
    out._data = facility;
    TellCurrencies(account, out);
    out._actionPoint = ToInt32(account.Count(CurrencyId::kActionPoint));
    out._itemList = account.Changes();
});

const Handler kMove("content/town/moveFacility/", [](Account& account, const MoveFacilityParamParamInput& in,
                                                     MoveFacilityParamParamOutput& out) {
    // The target has to be a usable slot; the source is covered by the check that something stands
    // on it.
    Require(in._beforeSlot != in._afterSlot && IsUsableSlot(account, in._afterSlot), "Not a slot to move to");
    GetTownPramOutPutData* moved = FacilityOnSlot(account, in._beforeSlot);
    Require(moved != nullptr, "Nothing stands there");
    // Two facilities change places. Moving 2 to 5 while 5 is taken puts the other on 2 first and
    // then the moved one on 5. Both pointers are found before a slot is changed, since for a
    // moment both records carry slot 2. When the target is free, _beforeData keeps its default.
    if (GetTownPramOutPutData* other = FacilityOnSlot(account, in._afterSlot)) {
        other->_slot = in._beforeSlot;
        out._beforeData = *other;
    }
    moved->_slot = in._afterSlot;
    out._afterData = *moved;
});

const Handler kRotate("content/town/rotateFacility/", [](Account& account, const RotateFacilityParamParamInput& in,
                                                         RotateFacilityParamParamOutput& out) {
    GetTownPramOutPutData* facility = FacilityOnSlot(account, in._slot);
    Require(facility && facility->_facilityId == in._facilityId, "Not that facility");
    // A switch between two directions: 0 becomes 1, and another value goes back to 0.
    facility->_direction = facility->_direction == 0 ? 1 : 0;
    out._facilityId = facility->_facilityId;
    out._slot = facility->_slot;
    out._direction = facility->_direction;
});

/// One level up, paid with the next level's items or with one facility ticket.
const Handler kUpgrade("content/town/upgradeFacility/", [](Account& account, const UpgradeFacilityParamInput& in,
                                                           UpgradeFacilityParamOutput& out) {
    GetTownPramOutPutData& facility = HeldFacility(account, in._data);
    Require(facility._level < Tables().GetFacilityMaxLevel(facility._facilityId), "At the top level");
    // Prices stand in the row of the level to be reached, so going from 2 to 3 pays the items of
    // row 3.
    const auto next = Tables().GetFacilityLevel(facility._facilityId, facility._level + 1);
    Require(next != nullptr, "No next level");
    if (in._useUpgradeTicketId != 0) {
        const auto ticket = Tables().GetDesignItem(in._useUpgradeTicketId);
        // The id has to be the configured ticket and the item table has to agree that it is a
        // facility ticket.
        Require(in._useUpgradeTicketId == Tables().GameConfigInt("facilityTicket") && ticket &&
                    Tables().IsFacilityTicket(ticket),
                "Not a facility ticket");
        // One ticket replaces the whole item price, whatever the level.
        account.Take(in._useUpgradeTicketId, 1);
    } else {
        for (const auto& [itemId, count] : next->_needItemList) {
            if (itemId >= 1 && count >= 1) account.Take(itemId, count);
        }
    }
    ++facility._level;
    out._data = facility;
    TellCurrencies(account, out);
    out._actionPoint = ToInt32(account.Count(CurrencyId::kActionPoint));
    out._itemList = account.Changes();
});

/// Nothing is paid back.
const Handler kDemolish("content/town/destoryFacility/", [](Account& account, const DestroyFacilityParamInput& in,
                                                            DestroyFacilityParamOutput& out) {
    const GetTownPramOutPutData& facility = HeldFacility(account, in._data);
    const auto design = Tables().GetFacility(facility._facilityId);
    Require(design && design->_canDemolish, "It cannot be pulled down");
    // Copied before the removal, because the reference points to the entry that is about to go.
    out._data = facility;
    account.Part<Township>()._facilities.RemoveIf([&](const auto& held) { return held._idx == facility._idx; });
});

/// What waits on a facility: the product of the alchemy, or the facility's reward.
const Handler kProfit("content/town/ProfitFacility/", [](Account& account, const ProfitFacilityParamInput& in,
                                                         ProfitFacilityParamOutput& out) {
    // Brings the workshops up to date first, so that products finished since the last request can
    // be collected now.
    AdvanceAlchemy(account);
    GetTownPramOutPutData& facility = HeldFacility(account, in._data);
    Require(facility._profit > 0, "Nothing to collect");
    const auto design = Tables().GetFacility(facility._facilityId);
    int itemId = design ? design->_rewardItemType : 0;
    // A workshop yields the product chosen in _period instead of the reward item of its design.
    if (design && design->_type == DesignFacilityData::kAlchemyType) {
        const auto production = Tables().GetProduction(ToInt32(facility._period));
        itemId = production ? production->_productionItem : 0;
    }
    // Also guards the lines below: without a design the item id stays 0 and the request ends here,
    // so design can be used freely afterwards.
    Require(itemId != 0, "Nothing that it makes");
    account.Give(itemId, facility._profit);
    // Facilities with a reward turn also get a line in the special report. It has to be filled
    // before _profit goes back to 0.
    if (design->_rewardTurn > 0) {
        FacilitySpecialReportTownPramOutPutData& line = out._rewardFacilitySpecialList.emplace_back();
        line._facilityId = facility._facilityId;
        line._facilityIdx = facility._idx;
        line._facilitySlot = facility._slot;
        line._rewardId = itemId;
        line._rewardCount = facility._profit;
    }
    facility._profit = 0;
    out._data = facility;
    out._itemList = account.Changes();
});

/// A recipe of a held production facility, in one or more batches.
const Handler kProduce("content/world/productionTown/", [](Account& account, const ProductionTownParamInput& in,
                                                           ProductionTownParamOutput& out) {
    const auto design = Tables().GetFacility(in._facilityId);
    const auto recipe = Tables().GetProduction(in._productionId);
    // Types below 1 mark a facility that produces nothing by recipe, so two unset types do not
    // count as a match.
    Require(design && recipe && design->_productionType >= 1 && recipe->_productionType == design->_productionType,
            "Not a recipe of that facility");
    const GetTownPramOutPutData* facility = nullptr;
    for (const auto& held : account.Part<Township>()._facilities) {
        // The request names a kind and not a single building, so the highest level of that kind
        // counts; among equals the first one stays.
        if (held._facilityId == in._facilityId && (!facility || held._level > facility->_level)) facility = &held;
    }
    Require(facility && facility->_level >= recipe->_level, "The facility is too small");
    const auto category =
        TableManager::Get<DesignProductionCategory>().GetData(recipe->_category, recipe->_productionType);
    Require(category && category->IsMakeTime(), "Not offered now");
    Require(recipe->_needIndustry < 1 || HasIndustry(account, recipe->_needIndustry), "Not learned");
    // A recipe without a repeat count can still be made once.
    const int most = std::max(1, recipe->_repeatCount);
    Require(in._craftCount >= 1 && in._craftCount <= most, "Not a number of batches");
    // The two lists belong together by position: the item kind in one, the account's own piece in
    // the other.
    Require(in._materialEquipItemIdList.Count() == in._materialEquipItemIdxList.Count(), "Unpaired choices");
    for (const auto& [itemId, each] : recipe->_needItemList) {
        if (itemId < 1 || each < 1) continue;
        // Pieces chosen by the player go first, one unit per entry, and the rest is taken by kind.
        // A need of 2 in 3 batches is 6; with two chosen pieces, 4 remain to be taken. The product
        // is formed in 64 bits so that it cannot overflow an int.
        std::int64_t left = static_cast<std::int64_t>(each) * in._craftCount;
        for (int i = 0; i < in._materialEquipItemIdList.Count() && left > 0; ++i) {
            if (in._materialEquipItemIdList[i] != itemId) continue;
            const auto chosen = account.GetItem(in._materialEquipItemIdxList[i]);
            // The kind sent along is checked against the piece actually held, or a different item
            // could pay for this material.
            Require(chosen->_designId == itemId, "Not that item");
            account.TakeItem(chosen->_idx, 1);
            --left;
        }
        account.Take(itemId, left);
    }
    const int made = std::max(1, recipe->_productionItemValue) * in._craftCount;
    int enchant = 0;
    // A weighted draw, made once for the whole order. With weights 70, 20 and 10 for levels 0, 1
    // and 2, a roll of 85 passes the first, leaves 15, and falls within the 20 of level 1. If the
    // weights add up to 0, the level stays 0.
    if (!recipe->_luckyEnchantList.empty()) {
        int total = 0;
        for (const auto& [level, weight] : recipe->_luckyEnchantList) total += weight;
        int roll = total > 0 ? Random::Instance().Next(total) : 0;
        for (const auto& [level, weight] : recipe->_luckyEnchantList) {
            if (roll < weight) {
                enchant = level;
                break;
            }
            roll -= weight;
        }
    }
    const auto product = Tables().GetDesignItem(recipe->_productionItem);
    Require(product != nullptr, "No such product");
    // The enchant level sits on the single piece, so enchanted goods are handed out one by one;
    // everything else goes in as one count.
    if (enchant > 0 && product->_type == 1) {
        for (int piece = 0; piece < made; ++piece) {
            Item shaped;
            shaped._designId = product->_index;
            shaped._count = 1;
            shaped._enchantLevel = enchant;
            account.GivePiece(shaped);
        }
    } else {
        account.Give(product->_index, made);
    }
    out._facilityId = in._facilityId;
    out._productionId = in._productionId;
    out._resultLuckyEnchant = enchant;
    TellCurrencies(account, out);
    out._itemList = account.Changes();
});

const Handler kRename("content/world/changeTownName/",
                      [](Account& account, const ChangeTownNameParamInput& in, ChangeTownNameParamOutput& out) {
                          const std::string& name = in._townName;
                          // The limit is in characters as CharacterCount sees them, not in the
                          // bytes of the string.
                          Require(!name.empty() && CharacterCount(name) <= 8, "Not a name's length");
                          // Has a state of its own, apart from the general refusal for a wrong
                          // length.
                          Require(!UserName::HasProhibitedWord(name) && !UserName::HasForbiddenCharacters(name),
                                  "Not a name to take", WWWState::STATE_USERNAME_PROHIBITION);
                          account._profile._data._townName = name;
                          out._townName = name;
                      });

/// The next level, when the honour, the industry and the items are there.
const Handler kExtend("content/world/extendTown/", [](Account& account, const ExtendTownParamInput& in,
                                                      ExtendTownParamOutput& out) {
    // A reference into the profile, so setting _townId below changes the account itself.
    TownStatePramOutPutData& town = account._profile._data;
    const auto next = Tables().GetTown(in._townId);
    // Levels are taken one at a time: from town 3 the only id accepted is 4, and its row has to be
    // of the town type.
    Require(in._townId == town._townId + 1 && next && next->_type == DesignTownData::kTownType, "Not the next level");
    if (next->_needHonor > 0) {
        // The points are first turned into their honour row, and the index of that row is what has
        // to reach the requirement.
        const auto honor = Tables().GetDesignHonorByPoint(account._profile._honorPoint);
        Require(honor && honor->_index >= next->_needHonor, "Not honoured enough");
    }
    Require(next->_needIndustry < 1 || HasIndustry(account, next->_needIndustry), "Not learned");
    for (const auto& [itemId, count] : next->_needChangeItemList) {
        if (itemId >= 1 && count >= 1) account.Take(itemId, count);
    }
    town._townId = in._townId;
    out._townId = in._townId;
    out._data = town;
    TellCurrencies(account, out);
    out._itemList = account.Changes();
});

// Settles the finished cycles before the caller changes product or fuel, since those cycles ran
// under the old settings. It also makes sure that the facility has a design and is a workshop.
GetTownPramOutPutData& HeldAlchemy(Account& account, const GetTownPramOutPutData& named) {
    AdvanceAlchemy(account);
    GetTownPramOutPutData& facility = HeldFacility(account, named);
    const auto design = Tables().GetFacility(facility._facilityId);
    Require(design && design->_type == DesignFacilityData::kAlchemyType, "Not an alchemy workshop");
    return facility;
}

const Handler kAlchemyProduct("content/town/ChangeItemAlchemyFacility/",
                              [](Account& account, const ChangeItemAlchemyFacilityParamInput& in,
                                 ChangeItemAlchemyFacilityParamOutput& out) {
                                  GetTownPramOutPutData& facility = HeldAlchemy(account, in._data);
                                  const auto design = Tables().GetFacility(facility._facilityId);
                                  const auto product = Tables().GetProduction(in._productionId);
                                  Require(product && product->_productionType == design->_productionType,
                                          "Not a product of this workshop");
                                  for (const auto& [itemId, count] : product->_needItemList) {
                                      if (itemId >= 1 && count >= 1) account.Take(itemId, count);
                                  }
                                  facility._period = product->_index;
                                  // The new product begins a full cycle of its own. Fuel already
                                  // in _value is left in place.
                                  facility._timeDouble = NowOnTheWire();
                                  out._data = facility;
                                  out._itemList = account.Changes();
                              });

/// Each item burns for its grade's exchange value over the product's penalty; what overflows the capacity is lost.
const Handler kAlchemyFuel("content/town/AddFuelAlchemyFacility/", [](Account& account,
                                                                      const AddFuelAlchemyFacilityParamInput& in,
                                                                      AddFuelAlchemyFacilityParamOutput& out) {
    GetTownPramOutPutData& facility = HeldAlchemy(account, in._data);
    // The chosen product sets both the fuel penalty and the capacity, so fuel cannot be added
    // before a product is chosen.
    const auto product = facility._period > 0 ? Tables().GetProduction(ToInt32(facility._period)) : nullptr;
    Require(product != nullptr, "No product chosen");
    Require(!in._itemList.empty(), "Nothing given");
    std::int64_t fuel = 0;
    for (const Shared<Item>& given : in._itemList) {
        Require(given && given->_count >= 1, "Not a count to give");
        // From the item sent, the index and the count are used; its kind and worth come from the
        // piece that the account holds.
        const auto held = account.GetItem(given->_idx);
        const auto design = Tables().GetDesignItem(held->_designId);
        Require(design && design->_salePrice > 0, "Not something that burns");
        const auto grade = Tables().GetDesignItemGrade(design->_grade);
        // Fractions are cut off per item, before the count is applied: an exchange value of 100
        // over a penalty of 3 gives 33, so five items give 165. An unknown grade or a penalty of 0
        // gives no fuel.
        const std::int64_t each =
            grade && product->_fuelPenalty != 0
                ? static_cast<std::int64_t>(static_cast<double>(grade->_materialExchange) / product->_fuelPenalty)
                : 0;
        account.TakeItem(held->_idx, given->_count);
        fuel += each * given->_count;
    }
    // Has to be judged before the fuel is added. An idle workshop starts its cycle now, while a
    // running one keeps the time it has already spent on its product.
    const bool wasIdle = facility._value < std::max(1, product->_productionItemValue);
    // With a limit of 500 and 450 in store, adding 165 ends at 500.
    facility._value = std::min<std::int64_t>(product->_limitCount, facility._value + fuel);
    if (wasIdle) facility._timeDouble = NowOnTheWire();
    out._data = facility;
    out._itemList = account.Changes();
});

/// A reward waiting on the facility of a slot, for the account that connected last.
const StandInCommand kFacilityReward("facility-reward", [](const StandInCommand::Words& words) {
    Account& account = Accounts::Instance().Latest();
    GetTownPramOutPutData* facility = FacilityOnSlot(account, static_cast<std::int16_t>(ParseInt(words[0])));
    Require(facility != nullptr, "Nothing stands there");
    // Replaces what was waiting and does not add to it; without a second word the amount is 1.
    facility->_profit = ParseLong(words.Get(1, "1"));
    return Format("{0} waiting", facility->_profit);
});

}  // namespace

namespace {

/// The first adviser is every town's from the start.
const AccountSeed kSeedAdviser([](Account& account) {
    // A town that already has an adviser keeps it.
    if (account._profile._data._curNpc == 0) account._profile._data._curNpc = 1;
});

}  // namespace
