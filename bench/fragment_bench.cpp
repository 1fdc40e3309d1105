/*
 * Times two recurring jobs of the fragment map, the visibility pass and the ticks of its artifact
 * tiles, on a map far larger than the sample's. `BigFragment` first adds stages to the loaded
 * tables and matching records to the account and the inventory, and loads the scene last, so that
 * the map finds them all. Each benchmark builds one ahead of its timed loop, and its destructor
 * frees the services when the benchmark returns.
 */
#include <benchmark/benchmark.h>

#include "design/feature/modes/design_fragment.h"
#include "design/table_loader.h"
#include "design/table_manager.h"
#include "features/modes/fragment/dimension_fragment_map.h"
#include "features/modes/fragment/dimension_fragment_scene.h"
#include "net/content/res_manager.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/dimension.h"

namespace {

constexpr int kEvent = 11;
constexpr int kExtraStages = 300;
constexpr std::int16_t kFirstExtra = 100;
constexpr int kArtifacts = 30;

/// The sample event with 300 more stages on a grid far larger than the screen, 30 of them artifacts worked by two
/// heroes each, as the fragment answers would bring them.
struct BigFragment {
    BigFragment() {
        ResManager::UsePackedContent();
        TableLoader::LoadAll();
        auto& table = TableManager::Get<DesignFragment>();
        const auto model = Tables().GetFragment(kEvent, 1);
        const auto artifactModel = Tables().GetFragment(kEvent, 3);
        GameData& account = GameData::Instance();
        account._dimensionFragmentEventID = kEvent;
        for (int i = 0; i < kExtraStages; ++i) {
            // The first 30 extra stages, 100 to 129, copy stage 3 of the event, and the rest copy
            // stage 1.
            const bool isArtifact = i < kArtifacts;
            auto row = MakeShared<DesignFragmentData>(isArtifact ? *artifactModel : *model);
            row->_id = 100000 + i;
            row->_stage = static_cast<std::int16_t>(kFirstExtra + i);
            // Lays the stages out 25 to a row, with x from -12 to 12 and y from -6 to 5: stage
            // 130, where `i` is 30, lies at (-7, -5).
            row->_posX = i % 25 - 12;
            row->_posY = i / 25 - 6;
            // Clears what the copy took over from its model's `_openStage`.
            row->_openStage = {};
            // The same row goes into the list and both dictionaries, so that a search by id and
            // one by event and stage agree.
            table._rows.Add(row);
            table._dicDesignFragment.Add(row->_id, row);
            table._dicDesignFragmentFromEventID.GetOrAdd(kEvent).TryAdd(row->_stage, row);
            auto held = MakeShared<GetDimensionFragmentPramOutPutData>();
            held->_stage = row->_stage;
            // Points to the artifact of index 7000 + `i` that is set further down; the two must
            // stay in step.
            if (isArtifact) held->_artifactIdx = 7000 + i;
            account._dimensionFragmentInfo.Set(row->_stage, held);
        }
        for (int i = 0; i < 2 * kArtifacts; ++i) {
            auto hero = Character::Create(1 + i % 10);
            hero->_idx = 50000 + i;
            Inventory::Instance().AddCharacter(hero);
        }
        for (int i = 0; i < kArtifacts; ++i) {
            ArtifactParamOutPutData artifact;
            artifact._idx = 7000 + i;
            artifact._artifactId = 1;
            artifact._artifactType = 1;
            artifact._lastProduceTimeDouble = 1.0e12;
            artifact._limitTimeDouble = 4.0e12;
            for (int slot = 1; slot <= 2; ++slot) {
                auto& hero = artifact._characterDataList.emplace_back();
                // Two heroes in a row for each artifact, none used twice: artifact 0 takes 50000
                // and 50001, artifact 29 takes 50058 and 50059, the last of the 60 added above.
                hero._charIdx = 50000 + 2 * i + slot - 1;
                hero._slotNum = static_cast<std::int16_t>(slot);
            }
            account.SetArtifact(artifact);
        }
        Engine::Instance().LoadScene("DimensionFragment");
        for (int frame = 0; frame < 3; ++frame) Engine::Instance().RunFrame(1.0f / 60);
        manager = DimensionFragmentScene::Map();
    }
    ~BigFragment() { ShutDownServices(); }

    // Set once the scene has run its first frames. As a member it is destroyed after the
    // destructor's body, and so after the services are shut down.
    Handle<DimensionFragmentManager> manager;
};

/// The visibility pass of one frame over 308 tiles.
void FragmentVisibilityPassOf300Tiles(benchmark::State& state) {
    BigFragment map;
    for (auto _ : state) map.manager->UpdateWorldTrigger();
}
BENCHMARK(FragmentVisibilityPassOf300Tiles)->Unit(benchmark::kMillisecond);

/// One second's ticks of 30 artifact tiles: their time left and whether production waits.
void FragmentArtifactTicksOf30(benchmark::State& state) {
    BigFragment map;
    List<CompDimensionFragmentTile*> tiles;
    // The tiles are looked up once, off the clock. The pointers are not owned and rely on `map`,
    // which outlives the list.
    for (int i = 0; i < kArtifacts; ++i) tiles.Add(map.manager->FindCompTile(kFirstExtra + i));
    for (auto _ : state) {
        for (CompDimensionFragmentTile* tile : tiles) {
            tile->UpdateArtifactTime();
            tile->UpdateArtifactState();
        }
    }
}
BENCHMARK(FragmentArtifactTicksOf30)->Unit(benchmark::kMillisecond);

}  // namespace
