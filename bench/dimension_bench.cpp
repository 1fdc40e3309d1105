#include <benchmark/benchmark.h>

#include "app/scene_director.h"
#include "bench/frames.h"
#include "design/feature/modes/design_cube.h"
#include "design/feature/modes/design_dimension.h"
#include "design/table_loader.h"
#include "design/table_manager.h"
#include "features/modes/cube/cube_party.h"
#include "features/modes/cube/dimension_cube_scene.h"
#include "features/modes/dimension/dimension_floor.h"
#include "features/modes/dimension/dimension_tower_scene.h"
#include "features/modes/dimension/popup_dimension_entrance.h"
#include "foundation/option.h"
#include "model/character.h"
#include "net/content/res_manager.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/cards/item_card.h"
#include "ui/popup/popup_manager.h"

namespace {
namespace dimension_bench {

constexpr float kFrame = 1.0f / 60;
constexpr int kSeasonTower = 1;
constexpr int kTowerFloors = 100;
constexpr int kSampleHeroes = 13;

/// The season tower of the sample made 100 floors high, copying its floors in turn; the player has cleared 40.
void RaiseSeasonTower() {
    auto& rows = TableManager::Get<DesignDimension>()._rows;
    const auto floors = rows.Where([](const auto& row) { return row->_eventID == kSeasonTower && row->_level == 1; });
    for (int stage = floors.Count() + 1; stage <= kTowerFloors; ++stage) {
        auto row = MakeShared<DesignDimensionData>(*floors[(stage - 1) % floors.Count()]);
        row->_id = 900000 + stage;
        row->_stage = static_cast<std::int16_t>(stage);
        rows.Add(row);
    }
    GameData& account = GameData::Instance();
    account._curDimensionEventID = kSeasonTower;
    account._dimensionLastLevel = 1;
    account._dimensionLastFloor = 40;
    account._dimensionUpdateTime = Util::GetCurrentTime();
}

/// Loads a scene and enters it, as the scene change does after its loading step.
template <class Scene>
Scene& EnterScene(std::string_view name) {
    Engine::Instance().LoadScene(name);
    Engine::Instance().RunFrame(kFrame);
    Scene& scene = *SceneDirector::GetCurScene<Scene>();
    scene.EnterScene();
    return scene;
}

/// At most 30 ms: the tower scene entered on a tower of 100 floors, to the first frame that shows the floors in view
/// with their rewards and monsters. "floors" is how many it built, "rewards" how many reward cards the floors in view
/// have by then.
void DimensionTowerOf100Floors(benchmark::State& state) {
    LoadSampleContent();
    RaiseSeasonTower();
    int floors = 0;
    int rewards = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Engine::Instance().LoadScene("DimensionTower");
        Engine::Instance().RunFrame(kFrame);
        auto& scene = *SceneDirector::GetCurScene<DimensionTowerScene>();
        state.ResumeTiming();
        scene.EnterScene();
        Engine::Instance().RunFrame(kFrame);
        state.PauseTiming();
        floors = scene.Floors().Count();
        rewards = 0;
        for (const auto& [stage, floor] : scene.Floors())
            rewards += floor->GetNode().Find("ItemPosition").GetAllInChildren<ItemCard>().Count();
        state.ResumeTiming();
    }
    if (floors != kTowerFloors) state.SkipWithError("The tower has not its 100 floors");
    state.counters["floors"] = floors;
    state.counters["rewards"] = rewards;
    ShutDownServices();
}
BENCHMARK(DimensionTowerOf100Floors)->Unit(benchmark::kMillisecond);

/// At most 0.05 ms: a frame's count downs when they are all due at once, over the entrance's cards and the tower's
/// buttons, in the tower scene with the entrance open over it. "bytes" is what they allocated in all: a label is set
/// only when its text changes, so 0 while no number changes.
void DimensionCountdownsOfAFrame(benchmark::State& state) {
    LoadSampleContent();
    RaiseSeasonTower();
    EnterScene<DimensionTowerScene>("DimensionTower");
    auto& entrance = Popups().Show<PopupDimensionEntrance>(PopupAnimation::None, false);
    entrance.InitPopup();
    RunSeconds(1);
    const List<DimensionEventButton*> buttons = Engine::Instance().SceneRoot().GetAllInChildren<DimensionEventButton>();
    List<DimensionCard*> cards;
    for (const auto& card : entrance.Cards()) {
        if (card) cards.Add(card.Get());
    }
    std::size_t grown = 0;
    for (auto _ : state) {
        const std::size_t before = HeapBytesInUse();
        for (DimensionCard* card : cards) card->UpdateTime();
        for (DimensionEventButton* button : buttons) button->UpdateTime();
        grown += HeapBytesInUse() - before;
    }
    state.counters["cards"] = cards.Count();
    state.counters["buttons"] = buttons.Count();
    state.counters["bytes"] = static_cast<double>(grown);
    ShutDownServices();
}
BENCHMARK(DimensionCountdownsOfAFrame)->Unit(benchmark::kMicrosecond);

/// A turn of the weekday cubes' carousel by its button, as the five cubes travel to their next places, to the frame
/// before the front one opens; its selection is not counted. "bytes" is what the turns allocated in all, after a first
/// turn each way that gave the cubes their tweens: 0.
void CubeCarouselTurn(benchmark::State& state) {
    LoadSampleContent();
    DimensionCubeScene& scene = EnterScene<DimensionCubeScene>("DimensionCube");
    RunSeconds(2);
    for (const bool isLeft : {true, false}) {
        scene.MoveCube(isLeft);
        RunSeconds(1);
    }
    std::size_t grown = 0;
    bool isLeft = false;
    for (auto _ : state) {
        const std::size_t before = HeapBytesInUse();
        scene.MoveCube(isLeft);
        for (float run = kFrame; run < CompDimensionCubeRig::kTurnSeconds - kFrame; run += kFrame)
            Engine::Instance().RunFrame(kFrame);
        grown += HeapBytesInUse() - before;
        state.PauseTiming();
        RunSeconds(1);
        isLeft = !isLeft;
        state.ResumeTiming();
    }
    state.counters["bytes"] = static_cast<double>(grown);
    ShutDownServices();
}
BENCHMARK(CubeCarouselTurn)->Unit(benchmark::kMillisecond);

/// At most 50 ms, as for any list of heroes: the party of a weekday's cube opened over 1,000 heroes, with a saved
/// party of eight.
void CubePartyOver1000Heroes(benchmark::State& state) {
    LoadSampleContent();
    std::string saved;
    for (int idx = 1; idx <= 1000; ++idx) {
        const auto hero = Character::Create(1 + idx % kSampleHeroes, 1 + idx % 6, 1 + idx % 30);
        hero->_idx = idx;
        Inventory::Instance()._characterList.Set(idx, hero);
        if (idx <= CubeParty::kMostHeroes) saved += Format("{0},", idx);
    }
    Option::SetOption("BattleDemensionCubeCharList_1", saved);
    EnterScene<DimensionCubeScene>("DimensionCube");
    RunSeconds(2);
    const int monster = Tables().GetCubeList(1).Get(1)->_monsterID;
    int chosen = 0;
    for (auto _ : state) {
        auto& party = Popups().Show<PopupDimensionCubeBattle>(PopupAnimation::None, false);
        party.InitPopup(1, 1, monster, false, nullptr);
        Engine::Instance().RunFrame(0);
        state.PauseTiming();
        chosen = party.getSelectList().Count();
        party.CloseNow();
        Engine::Instance().RunFrame(0);
        state.ResumeTiming();
    }
    state.counters["party"] = chosen;
    ShutDownServices();
}
BENCHMARK(CubePartyOver1000Heroes)->Unit(benchmark::kMillisecond);

}  // namespace dimension_bench
}  // namespace
