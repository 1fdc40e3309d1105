#include <benchmark/benchmark.h>

#include "bench/frames.h"
#include "design/table_loader.h"
#include "features/dungeon/popup_dungeon_manage.h"
#include "features/dungeon/popup_dungeon_monster.h"
#include "model/monster.h"
#include "net/content/res_manager.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/monster_filter.h"
#include "state/records/town.h"
#include "ui/cards/lists/object_list_bottom.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTownFacilities = 30;
constexpr int kSampleFacilityDesigns = 10;

/// So many dungeons of the sample designs, each keeping three monsters, so many monsters in all, and 30 facilities.
void FillDungeons(int dungeons, int monsters) {
    ResManager::UsePackedContent();
    TableLoader::LoadAll();
    Inventory& inventory = Inventory::Instance();
    for (int i = 0; i < kTownFacilities; ++i) {
        GetTownPramOutPutData facility;
        facility._idx = 7000 + i;
        facility._slot = static_cast<std::int16_t>(i + 1);
        facility._facilityId = i % kSampleFacilityDesigns + 1;
        facility._level = 1;
        inventory.AddTown(facility);
    }
    for (int m = 0; m < monsters; ++m) {
        auto monster = Monster::Create(101 + m % 21);
        monster->_idx = 9000 + m;
        inventory.AddMonster(monster);
    }
    for (int i = 0; i < dungeons; ++i) {
        auto dungeon = MakeShared<Dungeon>();
        dungeon->_idx = 8000 + i;
        dungeon->_dungeonId = i % 8 + 1;
        dungeon->_reservesLimit = dungeon->_reservesRemain = 100;
        std::int64_t* slots[] = {&dungeon->_monSlot1, &dungeon->_monSlot2, &dungeon->_monSlot3};
        // The first dungeon starts empty, for the picker to fill.
        for (int m = 0; m < 3 && i > 0 && i * 3 + m < monsters; ++m) *slots[m] = 9000 + i * 3 + m;
        inventory.AddDungeon(dungeon);
    }
}

/// At most 3 ms for one change of the picker's choice: the town worked out three times and the tab's rows redrawn,
/// with 300 monsters, 40 dungeons and 30 facilities.
void DungeonPickerChange(benchmark::State& state) {
    const LogListener unheard([](LogLevel, std::string_view) {});
    FillDungeons(40, 300);
    GameData::Instance()._dungeonMonsterFilter->reset();
    auto& picker = Popups().Show<PopupDungeonMonster>(PopupAnimation::None, false);
    picker.InitPopup(Inventory::Instance().GetDungeon(8000), false);
    Button& next = picker.Find<Button>("TabBar/ArrowRight");
    picker.Message(next);  // the income facilities
    const auto monster = Inventory::Instance().GetMonsterData(9000);
    bool isSelected = false;
    for (auto _ : state) {
        isSelected = !isSelected;
        picker.SelectCard(monster, isSelected);
    }
    state.counters["strip"] = picker._objectList->_viewList.Count();
    ShutDownServices();
}
BENCHMARK(DungeonPickerChange)->Unit(benchmark::kMillisecond);

/// At most 5 ms for the strip of 500 monsters read again, filtered by visitor kind and sorted.
void DungeonPickerStripOf500(benchmark::State& state) {
    const LogListener unheard([](LogLevel, std::string_view) {});
    FillDungeons(1, 500);
    MonsterFilterInfo& filter = *GameData::Instance()._dungeonMonsterFilter;
    filter.reset();
    filter._adventurers = {1, 2};
    auto& picker = Popups().Show<PopupDungeonMonster>(PopupAnimation::None, false);
    picker.InitPopup(Inventory::Instance().GetDungeon(8000), false);
    for (auto _ : state) picker._objectList->InitList();
    state.counters["listed"] = picker._objectList->_viewList.Count();
    ShutDownServices();
}
BENCHMARK(DungeonPickerStripOf500)->Unit(benchmark::kMillisecond);

/// At most 8 ms for the dungeon list of 60 rows built anew.
void DungeonListOf60(benchmark::State& state) {
    const LogListener unheard([](LogLevel, std::string_view) {});
    FillDungeons(60, 180);
    auto& list = Popups().Show<PopupDungeonManage>(PopupAnimation::None, false);
    list.InitPopup();
    for (auto _ : state) list.InitDungeonList();
    state.counters["rows"] = list.Find("ScrollView/Grid").ChildCount();
    ShutDownServices();
}
BENCHMARK(DungeonListOf60)->Unit(benchmark::kMillisecond);

/// Nothing to do per frame: a frame of the open list of 60 rows.
void DungeonListFrame(benchmark::State& state) {
    const LogListener unheard([](LogLevel, std::string_view) {});
    FillDungeons(60, 180);
    Popups().Show<PopupDungeonManage>(PopupAnimation::None, false).InitPopup();
    MeasureFrames(state);
}
BENCHMARK(DungeonListFrame)->Unit(benchmark::kMillisecond);

}  // namespace
