/*
 * Works out a turn of the town from the account and the design tables. `Calculation` resets the
 * shared results, wraps each dungeon and hands them to one `EconomyRun`, whose steps pass their
 * figures on through the maps of `MyTown`. Dungeons give visitors, visitors give demand, heroes,
 * themes and the adviser change price and supply, and `Settle` sells the smaller of demand and
 * supply. Each step reads what earlier ones wrote, so their order matters. The accessors and the
 * special facility check read the last results and calculate nothing.
 */
#include "features/town/town_economy.h"

#include <cmath>

#include "design/core/battle/design_skill_function.h"
#include "design/core/heroes/domain/design_adventurer.h"
#include "design/core/heroes/domain/design_industry.h"
#include "design/core/monsters/design_monster.h"
#include "design/core/monsters/design_monster_condition_penalty.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/town/design_facility.h"
#include "design/feature/town/design_facility_image.h"
#include "design/feature/town/design_facility_level.h"
#include "design/feature/town/design_facility_state.h"
#include "design/feature/town/design_npc.h"
#include "design/feature/town/design_town_thema.h"
#include "design/table_manager.h"
#include "foundation/log.h"
#include "foundation/util.h"
#include "model/character.h"
#include "model/monster.h"
#include "state/inventory.h"
#include "state/records/town.h"
#include "state/union_manager.h"

namespace {

using Functions = List<Shared<DesignSkillFunctionData>>;
using Adventurers = std::map<int, TownEconomy::Adventurer>;

constexpr int kMonsterSlots = 3;

/// A period function counts while its purchase time plus the period is now or later.
bool IsPeriodOver(const DesignTownFunctionBaseData& row, DateTime buyTime, int buffPeriodDays, DateTime now) {
    // Bought on the 1st at noon with 7 days, a row still counts at noon on the 8th and lapses just
    // after. A row without a period does not lapse.
    return row._isPeriod && buyTime.AddDays(buffPeriodDays) < now;
}

/// Each (kind, count) in turn takes what it wants of `capacity` while any is left; `take` hears the amounts.
template <class Take>
void Distribute(const OrderedMap<int, int>& wanted, int& capacity, Take take) {
    // `capacity` is the caller's variable, so what is left can go to a further list. With 7 to
    // give and wants of 5 and 4, the first kind takes 5, the second 2, and 0 remains.
    for (const auto& [kind, count] : wanted) {
        if (capacity < 1) break;
        const int taken = std::min(capacity, count);
        take(kind, taken);
        capacity -= taken;
    }
}

/// The visitors that one dungeon sends, recorded in the dungeon and added to the town's.
void CountDungeonVisitors(TownEconomy::MyDungeon& dungeon, Adventurers& town) {
    const Inventory& inventory = Inventory::Instance();
    const auto event = inventory.GetDungeonEvent(dungeon._data->_idx);
    // A dungeon whose event is running sends nobody, and its own visitor map stays empty.
    if (event && event->isEventTime(true)) return;
    const auto design = dungeon._data->GetDesignDungeon();
    if (!design) return;

    // Two limits apply: style caps what the dungeon's own list may draw, size caps the visitors of
    // all sources together. A style of 10 growing by 2 gives 16 at extension 3.
    int styleCapacity = design->_style + dungeon._data->_extend * design->_growStyle;
    int sizeCapacity = design->_size + design->_growSize * dungeon._data->_extend;
    std::map<int, int> candidates;
    Distribute(design->_adventurerList, styleCapacity, [&](int kind, int taken) { candidates[kind] = taken; });

    const std::int64_t slots[kMonsterSlots] = {dungeon._data->_monSlot1, dungeon._data->_monSlot2,
                                               dungeon._data->_monSlot3};
    for (const std::int64_t slot : slots) {
        // Ids below 1 are not looked up. A slot without a monster, a design or a condition row
        // adds no visitors.
        const auto monster = slot >= 1 ? inventory.GetMonsterData(slot) : nullptr;
        if (!monster || !monster->getDesignData()) continue;
        const auto& row = *monster->getDesignData();
        const bool isPopular = inventory.isPopularMonster(row._index);
        const auto condition = monster->GetDesignMonsterConditionPenalty(dungeon._data);
        if (!condition) continue;
        int capacity = row._maxAdventurerValue + (isPopular ? row._maxAdventurerPopularValue : 0);
        // The penalty is in ten-thousandths and is multiplied in 64 bits. A capacity of 20 with a
        // penalty of 5000 gives 100000, then 10.005, and ends as 10.
        const int weighted = ToInt32(static_cast<std::int64_t>(capacity) * condition->_penalty);
        capacity = ToInt32(weighted / 10000.0 + 0.005);
        const auto add = [&](int kind, int taken) { candidates[kind] += taken; };
        Distribute(row._adventurerList, capacity, add);
        // Draws on the same `capacity` as the ordinary list, so popular visitors get only what
        // that list left over.
        if (isPopular) Distribute(row._popularAdventurerList, capacity, add);
    }

    // Candidates come in ascending kind, so the higher kinds lose out when size runs short. With
    // size 8 and demands of 5 and 6, the first kind sends 5 and the second 3.
    for (const auto& [kind, demand] : candidates) {
        if (sizeCapacity < 1) break;
        const int visitors = std::min(sizeCapacity, demand);
        dungeon._adventurer[kind] = {kind, visitors, 0};
        // The town's entry starts at 0 and gathers the visitors of this kind from all dungeons.
        TownEconomy::Adventurer& total = town.try_emplace(kind, TownEconomy::Adventurer{kind, 0, 0}).first->second;
        total._demand += visitors;
        sizeCapacity -= visitors;
    }
}

/// The sum of `term(getValue − 1)` over the functions, each difference taken in decimal and then as a double.
template <class Term>
double SumOverFractions(const Functions& functions, double start, Term term) {
    // Differences are added, not compounded: from 100, with a term of `100 * f`, two functions of
    // 1.25 give 150 and not 156.25.
    double sum = start;
    for (const auto& function : functions) sum += term((function->getValue() - 1_m).ToDouble());
    return sum;
}

double RawSum(const Functions& functions) {
    // Reads the stored `_value` as a plain amount, where the sums over fractions use `getValue()`
    // less 1. It serves the visitors, supply and demand that themes add.
    double sum = 0;
    for (const auto& function : functions) sum += function->_value;
    return sum;
}

/// "REPORT_GOLDBALANCE", or nothing when it is missing or 0, which would make every price infinite.
std::optional<double> GoldBalance() {
    const std::optional<int> balance = TryParseInt(Tables().GameConfig("REPORT_GOLDBALANCE"));
    if (balance && *balance != 0) return *balance;
    Log::Error("REPORT_GOLDBALANCE is missing or 0: the town's prices read 0");
    return std::nullopt;
}

template <class Key, class Value>
const Value* FindIn(const std::map<Key, Value>& map, Key key) {
    // Unlike `operator[]`, a miss adds no entry to the map. The pointer is valid as long as the
    // entry stays in the map.
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

// One pass over one town, which it holds by reference and must not outlive. `Run` clears only some
// of the maps; the others are filled with `try_emplace` or added to, so it needs a fresh `MyTown`,
// or older figures would remain. The time is taken once, so all periods are judged against the
// same moment.
class EconomyRun {
public:
    explicit EconomyRun(TownEconomy::MyTown& town) : _town(town), _now(Util::GetCurrentTime()) {}

    void Run(List<Shared<TownEconomy::MyDungeon>>& dungeons,
             OrderedMap<int, Shared<DesignFacilityStateData>>& shortages) {
        Inventory& inventory = Inventory::Instance();
        _state = inventory.GetTownState(true);
        _town._data = inventory.GetTownFacilityList();
        _town._themaFunctions.clear();
        // Has to come before `CollectFacilityThemas`: it counts the looks in `_setLooks` and gives
        // facilities without a look their standard one, and both are read there.
        CollectTownThema();
        // Without an adviser row `_npcFunctions` stays empty and `_npc` null, so there are no
        // adviser bonuses and no shortages are listed.
        if (const auto npc = Tables().GetNpc(inventory.GetTownState(false)->_curNpc)) {
            _npc = npc;
            _npcFunctions = npc->GetSkillFuncs();
        }
        CollectFacilityThemas();

        _town._adventurer.clear();
        for (const auto& dungeon : dungeons) CountDungeonVisitors(*dungeon, _town._adventurer);

        _town._character.clear();
        // Empty slots and heroes that are not found are left out, so the later loops can use each
        // entry without a null check.
        for (const std::int64_t slot : _state->GetCharSlots())
            if (const auto hero = slot >= 1 ? inventory.GetCharacterData(slot) : nullptr) _town._character.Add(hero);

        // Owned lines come first, because `VisitorDemand` looks there to see whether a facility is
        // owned. `UnitPrices` prices only the kinds found in those lines, `KindLines` merges them
        // by kind once demand is complete, and `Settle` needs both the merged lines and the
        // prices.
        OwnedLines();
        VisitorDemand();
        UnitPrices();
        KindLines();
        Settle(shortages);
    }

private:
    void CollectTownThema() {
        const auto thema = Tables().GetTownThema(_state->GetThemaId());
        if (!thema) return;
        for (const auto& facility : _town._data) {
            if (facility->_facilityThema < 1) {
                // The standard look is written into the record, as the server assumes it.
                if (const auto standard = Tables().GetFacilityImageDefault(facility->_facilityId))
                    facility->_facilityThema = standard->_id;
            }
            const auto look = Tables().GetFacilityImage(facility->_facilityThema);
            // Only looks of the town theme's group count, and each once: three facilities wearing
            // the same look add one to the set.
            if (look && look->_themaGroup == thema->_id && !_setLooks.Contains(look->_id)) _setLooks.Add(look->_id);
        }
        for (const auto& row : thema->_functionList) {
            if (IsPeriodOver(*row, _state->_themaBuyTime, thema->_buffPeriod, _now)) continue;
            // The loop above must have finished, as the set size is compared here. A row that
            // needs 3 looks is left out while only 2 different ones are placed.
            if (row->_needSetFacility >= 1 && _setLooks.Count() < row->_needSetFacility) continue;
            _town._themaFunctions.Add(row->_function);
        }
    }

    void CollectFacilityThemas() {
        for (const auto& facility : _town._data) {
            const auto look = Tables().GetFacilityImage(facility->_facilityThema);
            if (!facility->GetDesignFacility() || !look) continue;
            for (const auto& row : look->_functionList) {
                // The period runs from the town theme's purchase, not the look's.
                if (IsPeriodOver(*row, _state->_themaBuyTime, look->_buffPeriod, _now)) continue;
                // Compares with the set of the town theme, not with a count of this look's own
                // group.
                if (row->_needSetFacility >= 1 && _setLooks.Count() < row->_needSetFacility) continue;
                // A copy, because the owner's `_idx` is written into it; writing to the table's
                // function would change it for each facility with that look. `Settle` uses this
                // `_idx` to find the functions that act on one facility.
                auto own = MakeShared<DesignSkillFunctionData>(*row->_function);
                own->_idx = facility->_idx;
                _town._themaFunctions.Add(own);
            }
        }
    }

    // `idx` is passed only for the "myself" kinds in `Settle`; the other calls leave it at 0.
    Functions Thema(SkillKind kind, int condition, std::int64_t idx = 0) const {
        return TownState::GetSkillByThema(_town._themaFunctions, static_cast<int>(kind), condition, idx);
    }
    Functions Npc(SkillKind kind) const { return TownState::GetSkillByNpc(_npcFunctions, static_cast<int>(kind), 0); }

    void OwnedLines() {
        for (const auto& facility : _town._data) {
            const auto design = facility->GetDesignFacility();
            if (!design || design->_type != DesignFacilityData::kProfitType ||
                design->_buildType != FacilityBuildType::Profit)
                continue;
            const auto level = Tables().GetFacilityLevel(facility->_facilityId, facility->_level);
            FacilityReportTownPramOutPutData line(facility->_facilityId, 0, facility->_idx);
            // The first supply entry counts; an unknown level or an empty list gives 0.
            line._supply = level && !level->_supply.empty() ? level->_supply[0] : 0;
            // Records that share an `_idx` are merged: supplies of 5 and 7 end as one line of 12.
            if (const auto* held = FindIn(_town._facilityForIdx, facility->_idx)) line._supply += held->_supply;
            _town._facilityForIdx[facility->_idx] = line;
        }
    }

    void VisitorDemand() {
        // Kinds that only a theme brings get an entry at 0 first. The loop below walks the
        // existing entries, so without this their added visitors would be missed.
        for (const auto& function : _town._themaFunctions) {
            const auto kind = function->Kind();
            if (kind == SkillKind::town_thema_town_adventurer_condition ||
                kind == SkillKind::town_facility_thema_town_adventurer_condition)
                _town._adventurer.try_emplace(function->_condition,
                                              TownEconomy::Adventurer{function->_condition, 0, 0});
        }
        for (auto& [kind, adventurer] : _town._adventurer) {
            const int base = adventurer._demand;
            const int added = ToInt32(RawSum(Thema(SkillKind::town_thema_town_adventurer_condition, kind)) +
                                      RawSum(Thema(SkillKind::town_facility_thema_town_adventurer_condition, kind)));
            // The dungeons' share and the themes' share are kept apart before being joined. With
            // 12 and 3 the demand becomes 15, and a facility wanted at 2 per visitor gets 30.
            _town._adventurerBase.try_emplace(kind, base);
            _town._adventurerThema.try_emplace(kind, added);
            adventurer._demand = base + added;

            const auto design = Tables().GetAdventurer(kind);
            if (!design) continue;
            for (const auto& [facilityId, perVisitor] : design->_demandFacilityList) {
                const int demand = ToInt32(static_cast<std::int64_t>(perVisitor) * adventurer._demand);
                bool owned = false;
                // Each owned facility of the kind receives the full demand, not a share of it;
                // `KindLines` relies on this.
                for (auto& [idx, line] : _town._facilityForIdx) {
                    if (line._index != facilityId) continue;
                    line._demand += demand;
                    owned = true;
                }
                if (owned) continue;
                // Demand for a facility that is not owned goes straight to the line of its kind.
                // `UnitPrices` sets no price for such a kind, so its profit comes to 0.
                auto& line = _town._facility.try_emplace(facilityId, FacilityReportTownPramOutPutData(facilityId, 0, 0))
                                 .first->second;
                line._demand += demand;
            }
        }
    }

    void UnitPrices() {
        const std::optional<double> balance = GoldBalance();
        for (const auto& [idx, line] : _town._facilityForIdx) {
            const int id = line._index;
            const auto design = Tables().GetFacility(id);
            // The price depends on the kind alone, so further facilities of a kind already priced
            // are skipped.
            if (!design || design->_type != DesignFacilityData::kProfitType || _town._facilityBaseProfit.contains(id))
                continue;
            // In hundredths: money of 250 with a balance of 40 gives 6.25 and so a base of 625.
            // Without a balance the base is 0.
            const double base = balance ? std::trunc(static_cast<double>(design->_getMoney) / *balance * 100.0) : 0;
            double price =
                std::trunc(static_cast<double>(Inventory::Instance().CalcIndustryValue(
                               ToInt32(base), IndustryFunctionType::TownFacility, id)) +
                           UnionManager::CalcUnionBonusValue(base, UnionManager::FunctionType::Facility_Gold, id));
            for (const auto& hero : _town._character) {
                // Scales the hero's own skills, while those from items count in full. Each bonus
                // is a share of `base` and not of the running price, so heroes do not multiply one
                // another's effect.
                const double transport = hero->getTransport(true, true);
                const auto own = [&](SkillKind kind, int condition) {
                    return Character::GetSkillExceptItem(hero, kind, condition);
                };
                const auto worn = [&](SkillKind kind, int condition) {
                    return Character::GetSkillByItem(hero, kind, condition);
                };
                // With a base of 600, a value of 1.1 and transport of 50 this adds 600 * 0.1 * 50
                // / 100 = 30; the same value on an item adds 60.
                price = SumOverFractions(own(SkillKind::deploy_facility_profit, 0), price,
                                         [&](double f) { return base * f * transport / 100; });
                price = SumOverFractions(worn(SkillKind::deploy_facility_profit, 0), price,
                                         [&](double f) { return base * f; });
                // Functions bound to this facility divide by 20 instead of 100, so the same value
                // weighs five times as much: 150 in place of 30.
                price = SumOverFractions(own(SkillKind::deploy_facility_profit_condition, id), price,
                                         [&](double f) { return base * f * transport / 20; });
                price = SumOverFractions(worn(SkillKind::deploy_facility_profit_condition, id), price,
                                         [&](double f) { return base * f; });
            }
            const double afterHeroes = std::trunc(price);

            double final = afterHeroes;
            for (const SkillKind kind :
                 {SkillKind::town_thema_facility_profit, SkillKind::town_thema_facility_profit_condition,
                  SkillKind::town_facility_thema_facility_profit_condition}) {
                const int condition = kind == SkillKind::town_thema_facility_profit ? 0 : id;
                // Theme values are used whole, without taking 1 off: 0.1 adds a tenth of the base,
                // whereas the adviser's function below needs 1.1 for the same.
                for (const auto& function : Thema(kind, condition)) final += base * function->getValue().ToDouble();
            }
            final = std::trunc(
                SumOverFractions(Npc(SkillKind::npc_facility_profit), final, [&](double f) { return base * f; }));

            // The three parts add up to the final price: a base of 625, 700 after heroes and 760
            // at the end are stored as 625, 75 and 60. The middle part also holds what industry
            // and union add.
            _town._facilityBaseProfit.try_emplace(id, base);
            _town._facilityCharProfit.try_emplace(id, afterHeroes - base);
            _town._facilityThemaProfit.try_emplace(id, final - afterHeroes);
        }
    }

    void KindLines() {
        // Supplies of one kind are summed but demand is taken over as it is, since each facility
        // already carries all of it. Two facilities with a demand of 30 and supplies of 10 and 15
        // give one line of 30 against 25.
        for (const auto& [idx, owned] : _town._facilityForIdx) {
            FacilityReportTownPramOutPutData line(owned._index, 0, 0);
            line._demand = owned._demand;
            line._supply = owned._supply;
            if (const auto* held = FindIn(_town._facility, owned._index)) line._supply += held->_supply;
            _town._facility[owned._index] = line;
        }
    }

    void Settle(OrderedMap<int, Shared<DesignFacilityStateData>>& shortages) {
        for (auto& [id, line] : _town._facility) {
            // Hero and adviser bonuses are all shares of this starting supply, so they add up
            // rather than compound.
            const double baseSupply = line._supply;
            double supply = baseSupply;
            for (const auto& hero : _town._character) {
                const double produce = hero->getProduce(true, true);
                // With a supply of 40, a value of 1.25 and produce of 50 this adds 0.25 * 40 * 50
                // / 100 = 5. The conditional form below divides by 20 and would add 25.
                supply = SumOverFractions(Character::GetSkillExceptItem(hero, SkillKind::deploy_facility, 0), supply,
                                          [&](double f) { return f * baseSupply * produce / 100; });
                supply = SumOverFractions(Character::GetSkillByItem(hero, SkillKind::deploy_facility, 0), supply,
                                          [&](double f) { return f * baseSupply; });
                supply = SumOverFractions(Character::GetSkillExceptItem(hero, SkillKind::deploy_facility_condition, id),
                                          supply, [&](double f) { return f * baseSupply * produce / 20; });
                supply = SumOverFractions(Character::GetSkillByItem(hero, SkillKind::deploy_facility_condition, id),
                                          supply, [&](double f) { return f * baseSupply; });
            }
            supply =
                SumOverFractions(Npc(SkillKind::npc_facility_supply), supply, [&](double f) { return f * baseSupply; });
            const int withHeroes = ToInt32(supply);
            _town._facilityBaseSupply.try_emplace(id, line._supply);
            // Includes the adviser's share, which was added to `supply` just before.
            _town._facilityCharSupply.try_emplace(id, withHeroes - line._supply);

            double themaSupply = RawSum(Thema(SkillKind::town_thema_facility_supply, 0)) +
                                 RawSum(Thema(SkillKind::town_thema_facility_supply_condition, id));
            double themaDemand = RawSum(Thema(SkillKind::town_thema_facility_demand, 0)) +
                                 RawSum(Thema(SkillKind::town_thema_facility_demand_condition, id));
            // Functions that act on their own facility are looked up by its `_idx`, and their
            // amounts are added to the line of the whole kind.
            for (const auto& [idx, owned] : _town._facilityForIdx) {
                themaSupply += RawSum(Thema(SkillKind::town_facility_thema_facility_myself_supply_condition, id, idx));
                themaDemand += RawSum(Thema(SkillKind::town_facility_thema_facility_myself_demand_condition, id, idx));
            }
            _town._facilityThemaSupply.try_emplace(id, ToInt32(themaSupply));
            // Stored before the themes' demand is added to the line, so it holds the visitors'
            // demand alone.
            _town._facilityBaseDemand.try_emplace(id, line._demand);
            _town._facilityThemaDemand.try_emplace(id, ToInt32(themaDemand));

            line._demand += ToInt32(themaDemand);
            line._supply = withHeroes + ToInt32(themaSupply);
            // With a demand of 34 and a supply of 30, 30 are sold. At unit parts of 625, 75 and 60
            // the profit is 22800 hundredths.
            const int sold = std::min(line._demand, line._supply);

            const auto total = [&](const std::map<int, double>& unit) {
                const double* price = FindIn(unit, id);
                return std::trunc(price ? *price : 0) * sold;
            };
            const double baseTotal = total(_town._facilityBaseProfit);
            const double charTotal = total(_town._facilityCharProfit);
            const double themaTotal = total(_town._facilityThemaProfit);
            _town._facilityBaseProfitTotal.try_emplace(id, baseTotal);
            _town._facilityCharProfitTotal.try_emplace(id, charTotal);
            _town._facilityThemaProfitTotal.try_emplace(id, themaTotal);
            line._profit = ToInt32(baseTotal + charTotal + themaTotal);

            const auto design = Tables().GetFacility(id);
            if (!design || design->_type != DesignFacilityData::kProfitType) continue;
            // Judged on the final demand and supply, themes included. The kind is listed only when
            // the adviser has a description for that state.
            const auto state = Tables().GetFacilityState(line._demand, line._supply);
            if (_npc && state && _npc->FindFacilityStateDescription(state->_index) >= 1) shortages.TryAdd(id, state);
        }
    }

    TownEconomy::MyTown& _town;
    DateTime _now;
    Shared<TownState> _state;
    // Ids of the different looks in place that belong to the town theme; its count unlocks
    // functions that need a set.
    List<int> _setLooks;
    Shared<DesignNPCData> _npc;
    Functions _npcFunctions;
};

}  // namespace

TownEconomy::Results& TownEconomy::Held() { return Service<Results>(); }

Shared<TownEconomy::MyTown> TownEconomy::GetTown() { return Held()._town; }

void TownEconomy::Calculation() {
    Results& held = Held();
    // Clears the results in place, so references from `DungeonList` and `ShortageFacilityList` see
    // the new content. A town got earlier from `GetTown` stays as it was, because a new one is
    // made below.
    held = Results();
    for (const auto& dungeon : Inventory::Instance().getDungeonList()) {
        const auto mine = MakeShared<MyDungeon>();
        mine->_data = dungeon;
        held._dungeonList.Add(mine);
    }
    held._town = MakeShared<MyTown>();
    EconomyRun(*held._town).Run(held._dungeonList, held._shortageFacilityList);
}

bool TownEconomy::MyTown::IsActiveFacilitySpecial(const DesignFacilityData& facility) {
    // Uses the town of the last `Calculation`, which must have run before. Its visitor counts
    // include those added by themes.
    const auto town = GetTown();
    for (const auto& [kind, count] : facility._needAdventurer) {
        // A kind with no entry fails the check even if the needed count is 0; a facility that
        // needs no kinds passes.
        const auto found = town->_adventurer.find(kind);
        if (found == town->_adventurer.end() || found->second._demand < count) return false;
    }
    return true;
}

std::int64_t TownEconomy::MyTown::ShownIncome() const {
    std::int64_t income = 0;
    // Each kind is converted before it is added, so leftover hundredths of several kinds do not
    // join into further gold.
    for (const auto& [id, line] : _facility) income += ToInt32(line._profit / 100.0);
    return income;
}
