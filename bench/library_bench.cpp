#include <benchmark/benchmark.h>

#include "bench/frames.h"
#include "design/feature/modes/design_library.h"
#include "design/feature/modes/design_library_stage.h"
#include "design/table_loader.h"
#include "design/table_manager.h"
#include "features/modes/library/popup_library_entrance.h"
#include "features/modes/library/popup_library_stage.h"
#include "features/modes/library_manager.h"
#include "net/content/res_manager.h"
#include "ui/popup/popup_manager.h"

namespace {
namespace library_bench {

constexpr float kFrame = 1.0f / 60;
constexpr int kFirstBook = 1;
constexpr int kPages = 100;
constexpr int kBooks = 10;

/// The first book of the sample made 100 pages long, copying its pages in turn; the player has cleared 40.
void LengthenFirstBook() {
    auto& table = TableManager::Get<DesignLibraryStage>();
    const auto pages = Tables().GetLibraryStageList(kFirstBook);
    for (int stage = pages.Count() + 1; stage <= kPages; ++stage) {
        auto row = MakeShared<DesignLibraryStageData>(*pages[(stage - 1) % pages.Count()]);
        row->_id = 900000 + stage;
        row->_stage = static_cast<std::int16_t>(stage);
        table._rows.Add(row);
        table._dicDesignLibraryStage.Add(row->_id, row);
    }
    LibraryManager& library = LibraryManager::Instance();
    library._libraryId = kFirstBook;
    for (int stage = 1; stage <= 40; ++stage) library._libraryInfo.Set(static_cast<std::int16_t>(stage), {});
}

/// Ten books of the sample's first, each opened and a third read.
void FillShelf() {
    auto& table = TableManager::Get<DesignLibrary>();
    const auto first = Tables().GetLibrary(kFirstBook);
    table._rows.clear();
    table._dicDesignLibrary.Clear();
    List<LibraryStatusData> statuses;
    for (int id = 1; id <= kBooks; ++id) {
        auto row = MakeShared<DesignLibraryData>(*first);
        row->_libraryId = id;
        row->_order = static_cast<std::int16_t>(id);
        row->_endDate = Util::GetCurrentTime().AddDays(3 * id);
        table._rows.Add(row);
        table._dicDesignLibrary.Add(id, row);
        LibraryStatusData status;
        status._libraryId = id;
        status._clearStageCount = 1;
        status._maxStageCount = 3;
        statuses.Add(status);
    }
    LibraryManager::Instance().SetLibraryStatus(statuses);
}

/// At most 0.1 ms: a frame's visibility test over the 100 pages of a book, drawn where in view.
void LibraryPageTestOver100Pages(benchmark::State& state) {
    LoadSampleContent();
    LengthenFirstBook();
    auto& pages = Popups().Show<PopupLibraryEntrance_Stage>(PopupAnimation::None, false);
    pages.InitPopup(kFirstBook);
    RunSeconds(1);
    for (auto _ : state) pages.UpdateStageTrigger();
    state.counters["pages"] = pages.GetNode().Find("ScrollView/Grid").ChildCount();
    ShutDownServices();
}
BENCHMARK(LibraryPageTestOver100Pages)->Unit(benchmark::kMicrosecond);

/// At most 0.05 ms: the entrance's refresh of its ten cards in a frame. "bytes" is what it allocated in all: a label
/// is set only when its text changes, so 0 while no number changes.
void LibraryEntranceRefreshOf10Cards(benchmark::State& state) {
    LoadSampleContent();
    FillShelf();
    auto& entrance = Popups().Show<PopupLibraryEntrance>(PopupAnimation::None, false);
    entrance.InitPopup();
    RunSeconds(1);
    std::size_t grown = 0;
    for (auto _ : state) {
        const std::size_t before = HeapBytesInUse();
        entrance.UpdateCardList(false);
        grown += HeapBytesInUse() - before;
    }
    state.counters["cards"] = entrance.GetNode().Find("ScrollView/Grid").ChildCount();
    state.counters["bytes"] = static_cast<double>(grown);
    ShutDownServices();
}
BENCHMARK(LibraryEntranceRefreshOf10Cards)->Unit(benchmark::kMicrosecond);

}  // namespace library_bench
}  // namespace
