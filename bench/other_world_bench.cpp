/*
 * Times the other world's map at a size well beyond one screen. BigCity does the untimed work: its
 * constructor loads content, fills the tables and inventory, puts the tile objects on the map and
 * adds the manager to it. The first benchmark then times the manager's trigger update alone; the
 * second stores the records again and has the manager update town and tiles. Tables, records and
 * tile objects are matched by tile id, so all three must use the same range.
 */
#include <benchmark/benchmark.h>

#include "design/feature/other_world/design_other_world_tile.h"
#include "design/table_loader.h"
#include "design/table_manager.h"
#include "features/other_world/other_world_map.h"
#include "net/content/res_manager.h"
#include "protocol/other_world/other_world_records.h"
#include "state/game_data.h"
#include "state/inventory.h"

namespace {

constexpr int kTiles = 500;
constexpr int kFirstTile = 10000;

/// A city of 500 revealed tiles in a grid far larger than the screen, with 100 watch houses and 50 fortresses, as a
/// schedule or tile answer would bring them.
struct BigCity {
    BigCity() {
        ResManager::UsePackedContent();
        TableLoader::LoadAll();
        GameData::Instance()._otherWorldID = GameData::Instance()._otherWorldCityID = 1;
        Engine::Instance().LoadScene("OtherWorld");
        for (int frame = 0; frame < 3; ++frame) Engine::Instance().RunFrame(1.0f / 60);
        auto& rows = TableManager::Get<DesignOtherWorldTile>()._dicDesignOtherWorldTileList;
        // Tile ids run from 10000 to 10499, each given an already loaded row: i = 5 makes 10005
        // from row 103, i = 6 makes 10006 from row 102. LoadAll must therefore have run.
        for (int i = 0; i < kTiles; ++i) rows.Set(kFirstTile + i, rows.Get(i % 5 == 0 ? 103 : 102));
        for (int i = 0; i < kTiles; ++i) {
            TilePramOutPutData& tile = tiles.emplace_back();
            tile._idx = 1000 + i;
            tile._worldId = tile._cityId = 1;
            tile._tileId = kFirstTile + i;
            tile._state = 1;
            if (i % 5 == 0) {
                GuardpostPramOutPutData& post = posts.emplace_back();
                // The post and its tile name each other: the tile keeps the post's index, the post
                // keeps the tile's id.
                post._idx = tile._guardpostIdx = 5000 + i;
                post._worldId = post._cityId = 1;
                post._tileId = kFirstTile + i;
                post._guardpostId = 1;
                post._guardpostLevel = 1;
            }
            // Picks i = 1, 11, up to 491, which is 50 tiles. None of these is a multiple of 5, so
            // no tile holds both a post and a fortress.
            if (i % 10 == 1) {
                auto& fort = *forts.emplace_back(MakeShared<FortressData>());
                fort._fortIdx = tile._fortIdx = 9000 + i;
                fort._tileId = tile._tileId;
                tile._fortId = 1;
                tile._fortLimitDouble = 4.0e12;
                fort._fortId = 1;
                fort._worldId = fort._cityId = 1;
                fort._state = FortressState::TRY;
                fort._timeLimitDouble = 4.0e12;
            }
        }
        Inventory::Instance().setGuardPostListData(posts);
        Inventory::Instance().SetFortress(forts);
        Inventory::Instance().setOtherWorldTileListData(tiles);
        // The map: the sample's first, and 500 tile objects on a grid of which only a screenful lies in view.
        Node& map = Instantiate("OtherWorld/Prefab_OtherWorldMap_1", &Engine::Instance().SceneRoot());
        Node& world = map.Find("WorldRoot/World");
        for (int i = 0; i < kTiles; ++i) {
            Node& tile = Instantiate("OtherWorld/Tile", &world);
            tile.Get<CompOtherWorldTile>()._tileID = kFirstTile + i;
            // Integer division gives 20 rows of 25 columns: i = 27 falls in column 2, row 1, at
            // (-1680, -1260).
            tile.SetPosition({static_cast<float>(i % 25 * 160 - 2000), static_cast<float>(i / 25 * 140 - 1400)});
        }
        manager = map.Add<OtherWorldManager>();
        Engine::Instance().RunFrame(1.0f / 60);
    }
    // The body runs before the members are destroyed, so the lists and the handle outlive the
    // shutdown.
    ~BigCity() { ShutDownServices(); }

    List<TilePramOutPutData> tiles;
    List<GuardpostPramOutPutData> posts;
    List<Shared<FortressData>> forts;
    Handle<OtherWorldManager> manager;
};

/// The visibility pass of one frame over 500 tiles.
void OtherWorldVisibilityPassOf500Tiles(benchmark::State& state) {
    // Built outside the timed loop, and again whenever the library reruns the function to settle
    // its iteration count.
    BigCity city;
    for (auto _ : state) city.manager->UpdateWorldTrigger();
}
BENCHMARK(OtherWorldVisibilityPassOf500Tiles)->Unit(benchmark::kMillisecond);

/// A schedule answer of 500 tiles, 100 posts and 50 fortresses stored and drawn again.
void OtherWorldScheduleAnswerOf500Tiles(benchmark::State& state) {
    BigCity city;
    Inventory& inventory = Inventory::Instance();
    for (auto _ : state) {
        for (const auto& post : city.posts) inventory.SetGuardPost(post);
        for (const auto& fort : city.forts) inventory.SetFortress(fort);
        for (const auto& tile : city.tiles) inventory.SetOtherWorldTile(tile);
        city.manager->UpdateTownState();
        city.manager->UpdateWorldState(OtherWorldManager::kEveryTile);
    }
}
BENCHMARK(OtherWorldScheduleAnswerOf500Tiles)->Unit(benchmark::kMillisecond);

}  // namespace
