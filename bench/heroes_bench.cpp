#include "bench/frames.h"
#include "design/table_loader.h"
#include "features/heroes/popup_character_10_gacha_result.h"
#include "features/heroes/popup_character_info.h"
#include "model/character.h"
#include "net/content/res_manager.h"
#include "state/inventory.h"
#include "ui/popup/popup_manager.h"

namespace {

void LoadHeroContent(int heroes) {
    LoadSampleContent();
    for (int idx = 1; idx <= heroes; ++idx) {
        const auto hero = Character::Create(1 + idx % 13, 1 + idx % 6, 1 + idx % 30);
        hero->_idx = idx;
        Inventory::Instance()._characterList.Set(idx, hero);
    }
}

/// At most 3 ms: the hero screen drawn again after an answer changed a hero, its figure kept.
void UpdateCharacterInfo(benchmark::State& state) {
    LoadHeroContent(200);
    auto& info = Popups().Show<PopupCharacterInfo>(PopupAnimation::None, false);
    info.InitPopup(false);
    // The first hero is chosen a moment after opening.
    for (int i = 0; i < 30; ++i) Engine::Instance().RunFrame(1.0f / 60);
    if (info.Find<Label>("Info/TopLabel/Name").Text().empty()) state.SkipWithError("No hero is shown");
    for (auto _ : state) info.UpdateCharacterInfo(0);
    ShutDownServices();
}
BENCHMARK(UpdateCharacterInfo)->Unit(benchmark::kMillisecond);

/// At most 50 ms to open the hero screen over 5,000 heroes.
void CharacterInfoOver5000Heroes(benchmark::State& state) {
    LoadHeroContent(5000);
    for (auto _ : state) {
        auto& info = Popups().Show<PopupCharacterInfo>(PopupAnimation::None, false);
        info.InitPopup(false);
        Engine::Instance().RunFrame(0);
        info.CloseNow();
        Engine::Instance().RunFrame(0);
    }
    ShutDownServices();
}
BENCHMARK(CharacterInfoOver5000Heroes)->Unit(benchmark::kMillisecond);

/// At most 3 ms before rasterising: a frame of the tavern's display of ten recruits, each with its figure.
void TenRevealedHeroesFrame(benchmark::State& state) {
    LoadHeroContent(10);
    List<Shared<BaseObject>> heroes;
    for (int idx = 1; idx <= 10; ++idx) heroes.Add(Inventory::Instance().GetCharacterData(idx));
    Popups().Show<PopupCharacter10GachaResultPub>(PopupAnimation::None, false).InitPopupPub(heroes);
    for (int i = 0; i < 60; ++i) Engine::Instance().RunFrame(1.0f / 60);
    MeasureFrames(state);
}
BENCHMARK(TenRevealedHeroesFrame)->Unit(benchmark::kMillisecond);

}  // namespace
