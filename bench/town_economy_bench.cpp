/*
 * Times the economy calculation of a large generated town and the income ranking popup with 200
 * rows. For the economy, sample content is loaded first, `LoadBusyTown` then replaces some design
 * tables, and `FillTown` puts heroes, facilities and dungeons into the inventory. That order
 * matters, because the later steps use ids that the earlier ones define.
 */
#include <benchmark/benchmark.h>

#include "bench/frames.h"
#include "design/feature/town/design_facility_image.h"
#include "design/feature/town/design_town_thema.h"
#include "design/table_loader.h"
#include "design/table_manager.h"
#include "features/town/popup_income_ranking.h"
#include "features/town/town_economy.h"
#include "model/character.h"
#include "model/monster.h"
#include "net/content/res_manager.h"
#include "state/inventory.h"
#include "state/records/town.h"
#include "support/rules/tables.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kKinds = 20;
constexpr int kFacilitiesPerKind = 6;
constexpr int kDungeons = 30;
constexpr int kHeroes = 10;
// These sizes set the load: 20 kinds with 6 facilities each make 120 facilities, and 30 dungeons
// with 3 monsters each make 90 monsters.
constexpr int kThemeFunctions = 50;

/// Twenty kinds of gold-earning facilities and the visitors who want them, a theme of fifty functions, and heroes
/// whose skills have twenty deployment functions each.
void LoadBusyTown() {
    std::string facilities, levels, looks, visitors, themeFunctions, skillTypes, skillConditions, skillValues;
    for (int kind = 1; kind <= kKinds; ++kind) {
        facilities += Format("<row id='{0}' type='1' canBuild='1' getMoney='{1}'/>", kind, 10 + kind);
        levels += Format("<row facilityId='{0}' level='1' supply='{1}'/>", kind, 15 + kind);
        looks += Format("<row id='{0}' facilityID='{0}' default='1'/>", kind);
        // The second demand wraps round: visitor 1 wants kinds 1 and 2, visitor 20 wants kinds 20
        // and 1. Each kind is thus wanted by two visitors.
        visitors +=
            Format("<row id='{0}' demandFacilityType='{0},{1}' demandFacilityValue='2,1'/>", kind, kind % kKinds + 1);
    }
    for (int i = 1; i <= kThemeFunctions; ++i) {
        // Types are taken in turn, starting at the second entry because `i` starts at 1. Function
        // 1 gets type 502, condition 2 and value 500, while function 2 gets type 511, condition 3
        // and value 3.
        const int type = List<int>{501, 502, 511, 512, 521, 522, 531}[i % 7];
        themeFunctions +=
            Format("<row id='{0}' group='2' functionType='{1}' functionCondition='{2}' functionValue='{3}'/>", i, type,
                   i % kKinds + 1, type < 510 ? 500 : 3);
    }
    // The three strings grow in step, so entries at the same place belong together. Entry 0 is
    // type 311, condition 0, value 10500, and entry 2 is type 331, condition 3, value 10520. A
    // comma precedes each entry but the first.
    for (int i = 0; i < 20; ++i) {
        const int type = List<int>{311, 321, 331, 341}[i % 4];
        skillTypes += Format("{0}{1}", i ? "," : "", type);
        skillConditions += Format("{0}{1}", i ? "," : "", type >= 331 ? i % kKinds + 1 : 0);
        skillValues += Format("{0}{1}", i ? "," : "", 10500 + i * 10);
    }
    LoadTable("DesignFacility", facilities);
    LoadTable("DesignFacilityLevel", levels);
    LoadTable("DesignFacilityImage", looks);
    LoadTable("DesignAdventurer", visitors);
    // Theme 2 names function group 2, the group given to all fifty functions above, and `FillTown`
    // selects this theme.
    LoadTable("DesignTownThema", "<row id='1' name='1'/><row id='2' name='2' functionGroup='2'/>");
    LoadTable("DesignTownFunction", themeFunctions);
    LoadTable("DesignSkill",
              Format("<row id='900' level='1' characterFunctionType='{0}' characterFunctionCondition='{1}' "
                     "characterFunctionValue='{2}'/>",
                     skillTypes, skillConditions, skillValues));
    // Only the tables that link to the replaced ones: the others have their links already.
    TableManager::Get<DesignTownThema>().GlobalCalcData();
    TableManager::Get<DesignFacilityImage>().GlobalCalcData();
}

void FillTown() {
    Inventory& inventory = Inventory::Instance();
    TownStatePramOutPutData state;
    state._townId = 1;
    state._townThema = 2;
    // The slots are separate fields, so an array of pointers lets the loop fill them. It has ten
    // entries, and `kHeroes` must not exceed that or the loop would write past its end.
    std::int64_t* slots[] = {&state._charSlot1, &state._charSlot2, &state._charSlot3, &state._charSlot4,
                             &state._charSlot5, &state._charSlot6, &state._charSlot7, &state._charSlot8,
                             &state._charSlot9, &state._charSlot10};
    for (int i = 0; i < kHeroes; ++i) {
        auto hero = Character::Create(1);
        hero->_idx = 5000 + i;
        // Hero and town state are tied together by number: the slot below takes the hero's `_idx`,
        // 5000 to 5009.
        inventory.AddCharacter(hero);
        *slots[i] = hero->_idx;
    }
    // The state is handed over only when its theme and all hero slots are filled in.
    inventory.GetTownState(false)->SetTownState(state);
    for (int i = 0; i < kKinds * kFacilitiesPerKind; ++i) {
        GetTownPramOutPutData facility;
        facility._idx = 7000 + i;
        facility._slot = static_cast<std::int16_t>(i + 1);
        // Kinds repeat every 20 facilities, so facilities 0 and 20 are both of kind 1, while each
        // has a slot of its own from 1 to 120.
        facility._facilityId = i % kKinds + 1;
        facility._level = 1;
        inventory.AddTown(facility);
    }
    for (int i = 0; i < kDungeons; ++i) {
        auto dungeon = MakeShared<Dungeon>();
        dungeon->_idx = 8000 + i;
        dungeon->_dungeonId = 1;
        std::int64_t* monsters[] = {&dungeon->_monSlot1, &dungeon->_monSlot2, &dungeon->_monSlot3};
        for (int m = 0; m < 3; ++m) {
            auto monster = Monster::Create(101 + m);
            // The numbers run on from dungeon to dungeon without repeating: dungeon 0 has 9000 to
            // 9002, dungeon 29 has 9087 to 9089.
            monster->_idx = 9000 + i * 3 + m;
            inventory.AddMonster(monster);
            *monsters[m] = monster->_idx;
        }
        inventory.AddDungeon(dungeon);
    }
}

/// At most 1 ms for the whole economy of a busy town.
void TownEconomyOfABusyTown(benchmark::State& state) {
    LoadSampleContent();
    LoadBusyTown();
    FillTown();
    for (auto _ : state) TownEconomy::Calculation();
    // Read after the loop, so the counters describe the last calculation and show that the town
    // was not empty.
    const auto town = TownEconomy::GetTown();
    state.counters["kinds"] = static_cast<double>(town->_facility.size());
    state.counters["visitors"] = static_cast<double>(town->_adventurer.size());
    state.counters["income"] = static_cast<double>(town->ShownIncome());
    ShutDownServices();
}
BENCHMARK(TownEconomyOfABusyTown)->Unit(benchmark::kMicrosecond);

/// At most 30 ms for an income ranking of 200 rows, from its answer to the drawn list.
void IncomeRankingOf200(benchmark::State& state) {
    LoadSampleContent();
    PopupIncomeRanking::Rows rows;
    for (int rank = 1; rank <= 200; ++rank) {
        GetIncomeRankingPramOutPutData& row = rows.emplace_back();
        row._rank = rank;
        row._userId = 100 + rank;
        row._userName = Format("Lord {0}", rank);
        row._guildName = "Iron Oath";
        // Profit falls from 499,000 at rank 1 to 300,000 at rank 200, so the rows arrive already
        // in order.
        row._profit = 500'000 - rank * 1000;
        row._titleId = rank % 9;
    }
    auto& popup = Popups().Show<PopupIncomeRanking>(PopupAnimation::None, false);
    popup.InitPopup();
    for (auto _ : state) {
        popup.TakeRows(rows);
        // The frame is timed as well, since the limit covers the list until it is drawn.
        Engine::Instance().RunFrame(0);
    }
    ShutDownServices();
}
BENCHMARK(IncomeRankingOf200)->Unit(benchmark::kMillisecond);

}  // namespace
