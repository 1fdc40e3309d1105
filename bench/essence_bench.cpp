#include <benchmark/benchmark.h>

#include "bench/frames.h"
#include "design/feature/world/design_world.h"
#include "design/table_loader.h"
#include "design/table_manager.h"
#include "features/essence/essence_endpoints.h"
#include "features/essence/popup_supplier.h"
#include "features/essence/popup_supplier_fuel.h"
#include "features/essence/popup_suppressor.h"
#include "features/essence/sanctum_endpoints.h"
#include "features/world/map/comp_world.h"
#include "features/world/map/world_manager.h"
#include "features/world/world_scene.h"
#include "foundation/util.h"
#include "net/content/res_manager.h"
#include "net/web/www_request.h"
#include "platform/engine/engine.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "support/game/world_fixture.h"
#include "ui/popup/popup_manager.h"

namespace {

void LoadEssenceContent() {
    LoadSampleContent();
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
        const std::size_t before = HeapBytesInUse();
        popup.UpdateInformation();
        grown += HeapBytesInUse() - before;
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
        const std::size_t before = HeapBytesInUse();
        popup.UpdateWorkTime();
        grown += HeapBytesInUse() - before;
    }
    state.counters["bytes"] = static_cast<double>(grown);
    ShutDownServices();
}
BENCHMARK(SuppressorWorkRedraw)->Unit(benchmark::kMicrosecond);

constexpr int kEssences = 20;
constexpr int kSuppressors = 20;

/// The map of the world scene with 20 producing essences of the player's, areas 1 to 20, and 20 suppressors on the
/// areas after them, drawn where they lie in view.
void FillMapWithEssencesAndSuppressors() {
    LoadEssenceContent();
    GameData::Instance()._userId = 7;
    WorldManager& map = *WorldScene::Map();
    auto& rows = TableManager::Get<DesignWorld>()._dicDesignWorld;
    const int sampleAreas = rows.Count();
    for (int id = 1; id <= kEssences + kSuppressors; ++id) {
        if (id > sampleAreas) {
            rows.Set(id, rows.Get(2));
            Node& node = Instantiate("World/Area", &map.Find("WorldRoot/World"));
            node.SetPosition({static_cast<float>(id % 10 * 170 - 765), static_cast<float>(id / 10 * 110 - 550)});
            node.Get<CompWorld>()._worldID = id;
            map.AddArea(node.Get<CompWorld>());
        }
        if (id <= kEssences) {
            Essence& essence = WorldFixture::AddEssence(id);
            essence._owner._manager._mngSlot1 = 1;
            essence._owner._manager._setMaterial = 500;
        } else {
            WorldFixture::AddSuppressor(id)._characterIdx = 1;
        }
    }
    WorldFixture::AddExplorer(kEssences + kSuppressors + 1);
    // The areas added above are shown by the frame; then every area in view draws its markers.
    Engine::Instance().RunFrame(1.0f / 60);
    map.UpdateWorldState(-1);
    Engine::Instance().RunFrame(1.0f / 60);
}

/// The "Others" mark of each essence marker on the map.
List<Node*> OthersMarks() {
    List<Node*> marks;
    for (int id = 1; id <= kEssences; ++id) {
        const CompWorld* area = WorldScene::Map()->FindCompWorld(id);
        const Node* marker = area ? area->GetNode().TryFindDeep("Essence") : nullptr;
        if (marker) marks.Add(&marker->Find("Supplier/Others"));
    }
    return marks;
}

/// Shows on every essence a mark that a redraw of the player's own essence takes down again.
void MarkEssenceAreas() {
    for (Node* mark : OthersMarks()) mark->SetActive(true);
}

/// The areas whose essence marker was drawn again since `MarkEssenceAreas`.
int RedrawnEssenceAreas() {
    return OthersMarks().CountIf([](const Node* mark) { return !mark->IsActive(); });
}

/// Times the endpoint `T`'s handling of `answer`, from its parsed text on, and counts the essence markers that it
/// drew again ("areas") of those that lie in view ("drawn").
template <class T, class Answer>
void MeasureAnswer(benchmark::State& state, const Answer& answer) {
    const WebReply reply{.isDelivered = true, .json = JsonDocument(ToJson(answer))};
    Node& holder = Node::Create("Requests");
    int redrawn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        MarkEssenceAreas();
        auto& www = holder.Add<T>();
        state.ResumeTiming();
        www.Ack(reply);
        state.PauseTiming();
        redrawn = RedrawnEssenceAreas();
        www.Dispose();
        Engine::Instance().RunFrame(0);
        state.ResumeTiming();
    }
    state.counters["areas"] = redrawn;
    state.counters["drawn"] = static_cast<double>(OthersMarks().Count());
    ShutDownServices();
}

/// At most 0.5 ms on the main thread: the answer of an essence's calc request, with 20 essences and 20 suppressors on
/// the map. It draws that essence's area again, and no other ("areas" 1).
void CalcEssenceAnswerAmongTwenty(benchmark::State& state) {
    FillMapWithEssencesAndSuppressors();
    CalcEssenceParamOutput answer;
    answer._result = WWWState::STATE_SUCCESS;
    answer._essence = MakeShared<Essence>(*Inventory::Instance().GetEssence(kEssences / 2));
    answer._essence->_essence += 5;
    answer._essence->_owner._manager._setMaterial -= 5;
    MeasureAnswer<WWWCalcEssence>(state, answer);
}
BENCHMARK(CalcEssenceAnswerAmongTwenty)->Unit(benchmark::kMillisecond);

/// The answer of the suppressors' calc request, listing all 20, with the 20 essences beside them; it draws no essence
/// area again ("areas" 0).
void CalcSuppressorAnswerOfTwenty(benchmark::State& state) {
    FillMapWithEssencesAndSuppressors();
    GetSuppressorParamOutput answer;
    answer._result = WWWState::STATE_SUCCESS;
    for (int id = kEssences + 1; id <= kEssences + kSuppressors; ++id) {
        SuppressorData& suppressor = answer._suppressorDataList.emplace_back(*Inventory::Instance().GetSuppressor(id));
        suppressor._stabilityPoint += 3;
    }
    MeasureAnswer<WWWCalcSuppressor>(state, answer);
}
BENCHMARK(CalcSuppressorAnswerOfTwenty)->Unit(benchmark::kMillisecond);

}  // namespace
