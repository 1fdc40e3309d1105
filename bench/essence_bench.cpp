#include <benchmark/benchmark.h>
#include <malloc.h>

#include "design/table_loader.h"
#include "features/essence/popup_supplier.h"
#include "features/essence/popup_supplier_fuel.h"
#include "features/essence/popup_suppressor.h"
#include "foundation/util.h"
#include "net/content/res_manager.h"
#include "platform/engine/engine.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "support/game/world_fixture.h"
#include "ui/popup/popup_manager.h"

namespace {

void LoadEssenceContent() {
    const LogListener unheardProgress([](LogLevel, std::string_view) {});
    ResManager::UsePackedContent();
    TableLoader::LoadAll();
    Engine::Instance().LoadScene("World");
    for (int frame = 0; frame < 3; ++frame) Engine::Instance().RunFrame(1.0f / 60);
}

/// The player's essence on area 3, with room for a great deal of fuel.
Shared<Essence> OwnEssence() {
    Essence& essence = WorldFixture::AddEssence(3);
    essence._owner._userId = GameData::Instance()._userId = 7;
    essence._maxEssence = 1'000'000'000;
    essence._limitTimeDouble = Util::gettimeof64bit(Util::GetCurrentTime().AddDays(1));
    essence.ToDateTime();
    return Inventory::Instance().GetEssence(essence._idx);
}

std::size_t BytesAllocated() { return mallinfo2().uordblks; }

/// At most 4 ms: a piece dragged into the fuel slots over a bag of 3,000 stacks, which the popup copied once on
/// opening and not again for the pick.
void FuelPickOverThreeThousandItems(benchmark::State& state) {
    LoadEssenceContent();
    for (int idx = 1; idx <= 3000; ++idx) {
        auto item = MakeShared<Item>();
        item->_idx = idx;
        item->_designId = 2001 + idx % 5;
        item->_count = 1;
        Inventory::Instance()._itemList.Set(idx, item);
    }
    auto& fuel = Popups().Show<PopupSupplierFuel>(PopupAnimation::None, false);
    fuel.InitPopup(OwnEssence());
    const auto piece = Inventory::Instance().GetItemData(1500);
    for (auto _ : state) {
        fuel.SelectDragItem(piece);
        state.PauseTiming();
        fuel.initList();
        state.ResumeTiming();
    }
    ShutDownServices();
}
BENCHMARK(FuelPickOverThreeThousandItems)->Unit(benchmark::kMillisecond);

/// A second of the essence popup's clock: the labels of life and shield are written only when what they say has
/// changed. The counter "bytes" is what the ticks allocated, over all of them: 0 when nothing changed.
void SupplierSecondTicks(benchmark::State& state) {
    LoadEssenceContent();
    auto& popup = Popups().Show<PopupSupplier>(PopupAnimation::None, false);
    popup.InitPopup(OwnEssence());
    popup.UpdateInformation();
    std::size_t grown = 0;
    for (auto _ : state) {
        const std::size_t before = BytesAllocated();
        popup.UpdateInformation();
        grown += BytesAllocated() - before;
    }
    state.counters["bytes"] = static_cast<double>(grown);
    ShutDownServices();
}
BENCHMARK(SupplierSecondTicks)->Unit(benchmark::kMicrosecond);

/// The suppressor popup's redraw of its running cycle, every ten seconds; "bytes" as above.
void SuppressorWorkRedraw(benchmark::State& state) {
    LoadEssenceContent();
    SuppressorData& suppressor = WorldFixture::AddSuppressor(7);
    suppressor._characterIdx = 0;
    auto& popup = Popups().Show<PopupSuppressor>(PopupAnimation::None, false);
    popup.InitPopup(7);
    popup.UpdateWorkTime();
    std::size_t grown = 0;
    for (auto _ : state) {
        const std::size_t before = BytesAllocated();
        popup.UpdateWorkTime();
        grown += BytesAllocated() - before;
    }
    state.counters["bytes"] = static_cast<double>(grown);
    ShutDownServices();
}
BENCHMARK(SuppressorWorkRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace
