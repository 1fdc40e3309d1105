/*
 * Times the town scene when it is crowded: once while its facility list is rebuilt, and once for
 * plain frames in move selection. Both cases start from `CrowdedTown`, which changes the design
 * row and the inventory first, loads the scene, and then adds the slot positions that the scene
 * lacks.
 */
#include <benchmark/benchmark.h>

#include "bench/frames.h"
#include "design/feature/town/design_town.h"
#include "design/table_loader.h"
#include "design/table_manager.h"
#include "features/town/town_scene.h"
#include "net/content/res_manager.h"
#include "state/inventory.h"
#include "state/records/town.h"

namespace {

constexpr int kSlots = 30;
constexpr int kFacilities = 12;

/// The town with 30 usable slots, 12 of them built on with the sample's facilities.
TownScene& CrowdedTown() {
    ResManager::UsePackedContent();
    TableLoader::LoadAll();
    auto& rows = TableManager::Get<DesignTown>()._dicDesignTown;
    // The row is copied and the copy put in its place, so the loaded object itself is not altered.
    auto row = MakeShared<DesignTownData>(*rows.Get(1));
    row->_maxFacility = kSlots;
    rows.Set(1, row);
    Inventory& inventory = Inventory::Instance();
    inventory.GetTownState(false)->_townId = 1;
    const List<int> kinds{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2};
    List<GetTownPramOutPutData> facilities;
    for (int i = 0; i < kFacilities; ++i) {
        GetTownPramOutPutData& facility = facilities.emplace_back();
        facility._idx = 1000 + i;
        // Facilities take the odd slots 1 to 23. The even slots up to 24 and slots 25 to 30 stay
        // free, which leaves 18 plots.
        facility._slot = static_cast<std::int16_t>(i * 2 + 1);
        facility._facilityId = kinds[i];
        facility._level = 1;
    }
    inventory.setTownListData(facilities);
    Engine::Instance().LoadScene("Town");
    for (int frame = 0; frame < 3; ++frame) Engine::Instance().RunFrame(1.0f / 60);
    TownScene& town = *TownScene::Current();
    Node& positions = town.Root().Find("Prefab_TownScene/BackgroundRoot/Town/FacilityPosition");
    // Only the missing positions are added, each named by its slot number, in rows of six. Slot 13
    // lands at x = 1 * 240 - 600 = -360 and y = 2 * 180 - 450 = -90.
    for (int slot = positions.ChildCount() + 1; slot <= kSlots; ++slot) {
        Node& position = positions.AddChild(Format("{0}", slot));
        position.SetPosition({static_cast<float>(slot % 6 * 240 - 600), static_cast<float>(slot / 6 * 180 - 450), 0});
    }
    // The positions added above came after the scene was loaded, so it has to read them now.
    town.ReadPositions(positions);
    return town;
}

/// All cards and free plots made again, as after every facility answer.
void TownUpdateFacilityListOf30Slots(benchmark::State& state) {
    TownScene& town = CrowdedTown();
    for (auto _ : state) {
        town.UpdateFacilityList();
        Engine::Instance().RunFrame(1.0f / 60);
    }
    state.counters["objects"] = town.FacilityObjects().Count();
    ShutDownServices();
}
BENCHMARK(TownUpdateFacilityListOf30Slots)->Unit(benchmark::kMillisecond);

/// A frame of the town while a move is being placed, with a marker on each of its 30 slots.
void TownFrameWith30Markers(benchmark::State& state) {
    TownScene& town = CrowdedTown();
    // The list is rebuilt with all 30 positions known before the selection mode is set.
    town.UpdateFacilityList();
    town.SetSelectMode(TownScene::SelectMode::MoveSelect, 1);
    MeasureFrames(state);
}
BENCHMARK(TownFrameWith30Markers)->Unit(benchmark::kMillisecond);

}  // namespace
