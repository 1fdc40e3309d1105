#include <benchmark/benchmark.h>

#include "bench/frames.h"
#include "design/feature/world/design_world.h"
#include "design/table_loader.h"
#include "design/table_manager.h"
#include "features/world/map/comp_world.h"
#include "features/world/map/world_manager.h"
#include "features/world/world_scene.h"
#include "net/content/res_manager.h"
#include "support/game/world_fixture.h"

namespace {

/// Fills the sample map up with copies of its second area, on a grid that covers it.
void AddAreas(WorldManager& map, int total) {
    auto& rows = TableManager::Get<DesignWorld>()._dicDesignWorld;
    for (int id = rows.Count() + 1; id <= total; ++id) {
        rows.Set(id, rows.Get(2));
        Node& node = Instantiate("World/Area", &map.Find("WorldRoot/World"));
        node.SetPosition({static_cast<float>(id % 10 * 170 - 765), static_cast<float>(id / 10 * 110 - 550)});
        node.Get<CompWorld>()._worldID = id;
        WorldFixture::AddDungeon(id);
        if (id % 5 == 0) WorldFixture::AddExplorer(id);
        if (id % 7 == 0) WorldFixture::AddFoundMonster(id, 101, 60);
        map.AddArea(node.Get<CompWorld>());
    }
}

/// A frame of the world map. Nearly all areas are in view, each with a dungeon.
void WorldFrameOf100Areas(benchmark::State& state) {
    ResManager::UsePackedContent();
    TableLoader::LoadAll();
    Engine::Instance().LoadScene("World");
    for (int frame = 0; frame < 3; ++frame) Engine::Instance().RunFrame(1.0f / 60);
    AddAreas(*WorldScene::Map(), 100);
    MeasureFrames(state);
}
BENCHMARK(WorldFrameOf100Areas)->Unit(benchmark::kMillisecond);

}  // namespace
