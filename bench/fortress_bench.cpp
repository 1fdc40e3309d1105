/*
 * Times the multi clear of fortresses, from applying its answer to showing its result, then the
 * fortress popup's clock and the set-up of a battle with its remembered party. The benchmarks
 * start from `LoadOtherWorld`, and the records they make lie in the same world 1 and city 1 that
 * it selects. `HeldFortress` serves both the holdings and the answer, so the two agree on indexes
 * and tiles. Closing popups and restoring holdings happen while the clock is paused, and each
 * benchmark frees the services at its end.
 */
#include <benchmark/benchmark.h>

#include "bench/frames.h"
#include "design/table_loader.h"
#include "features/other_world/fortress_endpoints.h"
#include "features/other_world/popup_fortress.h"
#include "features/other_world/popup_other_fort_all_skip_reward.h"
#include "features/other_world/popup_other_world_battle.h"
#include "model/character.h"
#include "net/content/res_manager.h"
#include "platform/engine/engine.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/popup/popup_manager.h"

namespace {
namespace fortress_bench {

constexpr int kFortresses = 50;
constexpr int kRewardLines = 200;
constexpr int kHeroes = 1000;

void LoadOtherWorld() {
    LoadSampleContent();
    // The world and city are chosen before the scene loads, so that they are in place when it
    // starts; the three frames after it keep its first work out of the timings.
    GameData::Instance()._otherWorldID = GameData::Instance()._otherWorldCityID = 1;
    Engine::Instance().LoadScene("OtherWorld");
    for (int frame = 0; frame < 3; ++frame) Engine::Instance().RunFrame(1.0f / 60);
}

Shared<FortressData> HeldFortress(int k) {
    auto fort = MakeShared<FortressData>();
    // Index and tile both follow from `k`, so fortresses never collide: 0 is fortress 9000 on tile
    // 100, and 49 is fortress 9049 on tile 149.
    fort->_fortIdx = 9000 + k;
    fort->_fortId = 1;
    fort->_worldId = fort->_cityId = 1;
    fort->_tileId = 100 + k;
    fort->_stageLevel = 1;
    fort->_state = FortressState::TRY;
    fort->_timeLimitDouble = 4.0e12;
    fort->_fortressMonsterList.emplace_back()._monsterId = 103;
    return fort;
}

/// A multi clear of 50 fortresses that gave 200 reward lines of three items.
SweepFortressMultiParamOutput MultiClear() {
    SweepFortressMultiParamOutput out;
    const int items[] = {207, 2002, 5006};
    for (int k = 0; k < kRewardLines; ++k) {
        auto& line = *out._rewardList.emplace_back(MakeShared<FortressReward>());
        // The items take turns, so 200 lines come down to three items when merged: 67 lines each
        // of 207 and 2002, and 66 of 5006. The counts go from 1 to 7.
        line._itemId = items[k % 3];
        line._itemCount = 1 + k % 7;
    }
    for (int k = 0; k < kFortresses; ++k) {
        // These are the indexes that the benchmark puts into the inventory, and the tile below
        // carries the same `_tileId` as its fortress.
        out._fortressData.Add(HeldFortress(k));
        TilePramOutPutData& tile = out._tileDataList.emplace_back();
        tile._idx = 1000 + k;
        tile._worldId = tile._cityId = 1;
        tile._tileId = 100 + k;
        tile._state = 1;
    }
    // The new total and the gain must agree: both rest on the same 300 points.
    out._curHonorPoint = GameData::Instance()._honorPoint() + 300;
    out._getHonorPoint = 300;
    out._maxHonorPoint = out._curHonorPoint;
    return out;
}

/// At most 10 ms: the answer of a multi clear of 50 fortresses with 200 reward lines applied to the holdings.
void MultiClearOf50Fortresses(benchmark::State& state) {
    LoadOtherWorld();
    const SweepFortressMultiParamOutput answer = MultiClear();
    for (auto _ : state) {
        state.PauseTiming();
        // Puts the fifty fortresses back before each pass, so that `Apply` meets the same holdings
        // each time and not what the last pass left.
        for (int k = 0; k < kFortresses; ++k) Inventory::Instance().SetFortress(HeldFortress(k));
        state.ResumeTiming();
        WWWSweepFortressMulti::Apply(answer, 1);
        state.PauseTiming();
        // The popup of this type is closed and a frame run off the clock, so that a pass does not
        // begin with the last one's popup open.
        Popups().Close(PopupType::Fx_Battle_Skip01, PopupAnimation::None);
        Engine::Instance().RunFrame(1.0f / 60);
        state.ResumeTiming();
    }
    ShutDownServices();
}
BENCHMARK(MultiClearOf50Fortresses)->Unit(benchmark::kMillisecond);

/// At most 30 ms: its result opened, the 200 lines merged by item, and its first frame.
void MultiClearResultOpens(benchmark::State& state) {
    LoadOtherWorld();
    const SweepFortressMultiParamOutput answer = MultiClear();
    for (auto _ : state) {
        Popups().Show<PopupOtherFortAllSkipReward>(PopupAnimation::None, false).InitPopup(answer);
        // The frame belongs to the measured time: it is the first one with the result open.
        Engine::Instance().RunFrame(1.0f / 60);
        state.PauseTiming();
        Popups().Close(PopupType::OtherFortAllSkipReward, PopupAnimation::None);
        Engine::Instance().RunFrame(1.0f / 60);
        state.ResumeTiming();
    }
    ShutDownServices();
}
BENCHMARK(MultiClearResultOpens)->Unit(benchmark::kMillisecond);

/// At most 0.05 ms: a frame's work of the open fortress popup, whose time left it counts every ten seconds.
void FortressPopupFrame(benchmark::State& state) {
    LoadOtherWorld();
    Inventory::Instance().SetFortress(HeldFortress(0));
    auto& popup = Popups().Show<PopupFortress>(PopupAnimation::None, false);
    // 9000 is the index that `HeldFortress(0)` gives.
    popup.InitPopup(9000);
    for (int frame = 0; frame < 3; ++frame) Engine::Instance().RunFrame(1.0f / 60);
    // Times this one call alone; no engine frame runs in the loop.
    for (auto _ : state) popup.UpdateLimitTime();
    ShutDownServices();
}
BENCHMARK(FortressPopupFrame)->Unit(benchmark::kMicrosecond);

/// Within the list budget: the set-up of a tile's battle opened over 1,000 registered heroes, its strip built.
void SetUpOver1000RegisteredHeroes(benchmark::State& state) {
    LoadOtherWorld();
    Inventory& inventory = Inventory::Instance();
    auto city = MakeShared<CityInfoData>();
    city->_worldIdx = 77;
    city->_worldId = city->_cityId = 1;
    // The same lord index as in the town's lord data below, which ties the two records together.
    city->_lordIdx = 5;
    inventory.SetCityInfo(city);
    GetOtherTownParamOutput town;
    town._worldId = town._cityId = 1;
    town._lordData->_lordIdx = 5;
    town._lordData->_lordId = 13;
    town._lordData->_level = 1;
    auto registration = MakeShared<RegistrationParam>();
    registration->_worldId = registration->_cityId = 1;
    for (int k = 0; k < kHeroes; ++k) {
        // The heroes take the indexes 100000 to 100999, entered both in the inventory and in the
        // registration, so that each registered index finds its hero.
        const std::int64_t idx = 100000 + k;
        // The three cycles of 12, 7 and 10 make 420 different combinations before they repeat, so
        // the list is not a thousand copies of one hero.
        const auto hero = Character::Create(1 + k % 12, 1 + k % 7, 1 + k % 10);
        hero->_idx = idx;
        inventory._characterList.Set(idx, hero);
        registration->_registrationData->_characterList.Add(idx);
    }
    *town._registrationData = *registration->_registrationData;
    inventory.SetOtherTownParam(town);
    inventory.SetRegistration(registration);
    TilePramOutPutData tile;
    tile._idx = 1102;
    tile._worldId = tile._cityId = 1;
    // The tile must be the one that `InitPopup` is given below, 102.
    tile._tileId = 102;
    tile._state = 2;
    inventory.SetOtherWorldTile(tile);
    for (auto _ : state) {
        auto& setUp = Popups().Show<PopupOtherWorldBattle>(PopupAnimation::None, false);
        setUp.InitPopup(BattleType::Battle_Other_Open_Region, 102);
        Engine::Instance().RunFrame(1.0f / 60);
        state.PauseTiming();
        Popups().Close(PopupType::OtherWorldBattle, PopupAnimation::None);
        Engine::Instance().RunFrame(1.0f / 60);
        state.ResumeTiming();
    }
    ShutDownServices();
}
BENCHMARK(SetUpOver1000RegisteredHeroes)->Unit(benchmark::kMillisecond);

/// Within the list budget: the remembered party read against a registration of 1,000 heroes, as a set-up opens.
void PartyOver1000RegisteredHeroes(benchmark::State& state) {
    LoadOtherWorld();
    CharacterRegistrationData registration;
    std::string stored;
    for (int k = 0; k < kHeroes; ++k) registration._characterList.Add(100000 + k);
    // Builds "100999,100998,100997,100996," with its closing comma: the last four heroes
    // registered, in falling order, at the far end of the list.
    for (int k = 0; k < 4; ++k) stored += Format("{0},", 100000 + kHeroes - 1 - k);
    for (auto _ : state) benchmark::DoNotOptimize(OtherWorldPartySetUp::UsableParty(stored, registration));
    ShutDownServices();
}
BENCHMARK(PartyOver1000RegisteredHeroes)->Unit(benchmark::kMicrosecond);

}  // namespace fortress_bench
}  // namespace
