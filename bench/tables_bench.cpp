/*
 * Measures a design table of 100,000 rows in three ways: parsing its XML with pugixml alone,
 * loading it through the table manager, and looking rows up by id. All three use one XML text that
 * is built on first use and then kept, so the parse and the load read the same bytes.
 */
#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include "design/core/shop/design_general_store.h"
#include "design/table_manager.h"

namespace {

constexpr int kBenchTableRows = 100'000;

const std::string& GeneratedTable() {
    static const std::string xml = [] {
        // Otherwise each round returns its memory to the system, and page faults swamp what is measured.
        mallopt(M_TRIM_THRESHOLD, 1 << 30);
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        std::string rows;
        for (int id = 1; id <= kBenchTableRows; ++id) {
            rows += Format(
                R"(<Row id="{0}" honor="{1}" seed="100" itemType="{2}" itemValue="5" needItemType="1" needItemValue="{0}"/>)",
                id, id % 20, 1000 + id % 500);
        }
        return "<Root>" + rows + "</Root>";
    }();
    return xml;
}

/// The yardstick: `TableLoad` may take four times as long.
void TableBareParse(benchmark::State& state) {
    // Fetched before the loop, so that building the text is not timed.
    const std::string& xml = GeneratedTable();
    for (auto _ : state) {
        pugi::xml_document document;
        benchmark::DoNotOptimize(document.load_buffer(xml.data(), xml.size()));
    }
}
BENCHMARK(TableBareParse)->Unit(benchmark::kMillisecond);

void TableLoad(benchmark::State& state) {
    const std::string& xml = GeneratedTable();
    std::string bytes = xml;
    for (auto _ : state) {
        Tables().LoadTextAssetData(std::move(bytes), "DesignGeneralStore");
        // The load was given the text by move, so the next round needs a new copy. Copying it and
        // clearing the table happen with the clock stopped.
        state.PauseTiming();
        TableManager::ClearData();
        bytes = xml;
        state.ResumeTiming();
    }
}
BENCHMARK(TableLoad)->Unit(benchmark::kMillisecond);

void TableLookup(benchmark::State& state) {
    Tables().LoadTextAssetData(GeneratedTable(), "DesignGeneralStore");
    int id = 0;
    for (auto _ : state) {
        // Ids run from 1 to 100,000 and start again: 99,999 is followed by 100,000, and that by 1.
        // Each lookup therefore asks for a generated row.
        id = id % kBenchTableRows + 1;
        benchmark::DoNotOptimize(Tables().getDesignGeneralStore(id));
    }
    TableManager::ClearData();
}
BENCHMARK(TableLookup);

}  // namespace
