/*
 * Times opening, sorting and scrolling a hero list over an inventory filled with made-up heroes.
 * OwnHeroes has to run before OpenHeroList, since it loads the content and fills the inventory.
 * Opening builds and destroys a list in each pass, while sorting and scrolling keep one list and
 * change it.
 */
#include <benchmark/benchmark.h>

#include "bench/frames.h"
#include "design/table_loader.h"
#include "net/content/res_manager.h"
#include "state/inventory.h"
#include "ui/cards/lists/character_list.h"

namespace {

constexpr int kSampleHeroCount = 12;

void OwnHeroes(std::int64_t count) {
    LoadSampleContent();
    for (int idx = 1; idx <= count; ++idx) {
        // The remainders cycle through the sample: idx 11 takes hero 12, and idx 12 starts again
        // at hero 1.
        const auto hero = Character::Create(1 + idx % kSampleHeroCount, 1 + idx % 7, 1 + idx % 10);
        hero->_idx = idx;
        Inventory::Instance()._characterList.Set(idx, hero);
    }
}

CharacterList& OpenHeroList() {
    auto& list = AddObjectList<CharacterList>(Node::Create("Holder"));
    list.init(CardType::Character_Inventory_SelectItem, 5, 1, {});
    return list;
}

/// At most 50 ms for 5,000 heroes, and no more cards than for 100.
void HeroListOpens(benchmark::State& state) {
    OwnHeroes(state.range(0));
    for (auto _ : state) {
        Node& holder = *OpenHeroList().GetNode().Parent();
        state.counters["cards"] = holder.GetAllInChildren<BaseCard>().Count();
        // Destroying the holder takes the list under it along, so each pass starts without the
        // last one's cards; this is timed too.
        holder.DestroyNow();
        Engine::Instance().RunFrame(0);
    }
    ShutDownServices();
}
BENCHMARK(HeroListOpens)->Arg(100)->Arg(5000)->Unit(benchmark::kMillisecond);

/// At most 50 ms.
void HeroListSorts(benchmark::State& state) {
    OwnHeroes(5000);
    CharacterList& list = OpenHeroList();
    for (auto _ : state) {
        list.GetSort().Sort(CharacterOrder::level);
        list.onSortAndFilter();
        Engine::Instance().RunFrame(0);
    }
    ShutDownServices();
}
BENCHMARK(HeroListSorts)->Unit(benchmark::kMillisecond);

/// A frame, without drawing, in which a new row comes into view.
void HeroListScrolls(benchmark::State& state) {
    constexpr int kRows = 1000;
    OwnHeroes(5000);
    ScrollView& view = OpenHeroList().getScrollView();
    int row = 0;
    for (auto _ : state) {
        // The amount grows by 0.001 a pass, from 0.001 to 0.999, and the thousandth pass jumps
        // back to 0.
        view.SetScrollAmount({0, static_cast<float>(++row % kRows) / kRows});
        Engine::Instance().RunFrame(1 / 60.0f);
    }
    ShutDownServices();
}
BENCHMARK(HeroListScrolls)->Unit(benchmark::kMillisecond);

}  // namespace
