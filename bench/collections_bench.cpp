#include <benchmark/benchmark.h>

#include "bench/frames.h"
#include "design/core/monsters/design_monster.h"
#include "design/table_loader.h"
#include "features/book/book_find_lines.h"
#include "features/book/popup_book_character.h"
#include "features/book/popup_book_monster.h"
#include "features/collections/popup_collection.h"
#include "features/ranking/popup_level_ranking.h"
#include "net/content/res_manager.h"
#include "platform/runtime/files.h"
#include "support/rules/tables.h"
#include "ui/popup/popup_manager.h"

namespace {

/// The sample's first monster, again and again under new ids, of the first fight type and grades 1 to 5.
std::string ManyMonsters(int count) {
    const std::string table = ReadFile("content/tables/monsters/DesignMonster.xml");
    const auto start = table.find("<Row ");
    const std::string row = table.substr(start, table.find("/>", start) + 2 - start);
    std::string rows;
    for (int i = 0; i < count; ++i) {
        std::string copy = row;
        const std::string id = "id=\"101\"", grade = "grade=\"1\"";
        copy.replace(copy.find(id), id.size(), Format("id=\"{0}\"", 10'000 + i));
        copy.replace(copy.find(grade), grade.size(), Format("grade=\"{0}\"", 1 + i % 5));
        rows += copy;
    }
    return rows;
}

/// At most 3 ms: one fight type of 5,000 album monsters, filtered and sorted by grade.
void BookFiltersAndSorts(benchmark::State& state) {
    LoadSampleContent();
    LoadTable("DesignMonster", ManyMonsters(5000));
    const auto album = TableManager::Get<DesignMonster>().GetMonsterListFromAlbum();
    bool isAscending = false;
    for (auto _ : state)
        benchmark::DoNotOptimize(PopupBookMonster::SortAndFilter(album, 1, isAscending = !isAscending));
    state.counters["rows"] = static_cast<double>(album.Count());
    ShutDownServices();
}
BENCHMARK(BookFiltersAndSorts)->Unit(benchmark::kMillisecond);

/// The sample's first hero, again and again under new ids, of every sample job and of fifty orders.
std::string ManyHeroes(int count) {
    const std::string table = ReadFile("content/tables/heroes/DesignCharacter.xml");
    const auto start = table.find("<Row ");
    const std::string row = table.substr(start, table.find("/>", start) + 2 - start);
    std::string rows;
    for (int i = 0; i < count; ++i) {
        std::string copy = row;
        for (const auto& [from, to] :
             {std::pair<std::string, std::string>{"id=\"1\"", Format("id=\"{0}\"", 10'000 + i)},
              {"job=\"1\"", Format("job=\"{0}\"", 1 + i % 12)},
              {"order=\"1\"", Format("order=\"{0}\"", 50 - i % 50)}})
            copy.replace(copy.find(from), from.size(), to);
        rows += copy;
    }
    return rows;
}

/// At most 3 ms: 5,000 album heroes filtered by a job type and sorted by their order.
void HeroBookFiltersAndSorts(benchmark::State& state) {
    LoadSampleContent();
    LoadTable("DesignCharacter", ManyHeroes(5000));
    const auto album = Tables().GetDesignCharacterAlbum();
    int filter = 0;
    for (auto _ : state) {
        const auto shown = static_cast<PopupBookCharacter::Filter>(filter++ % 4);
        benchmark::DoNotOptimize(PopupBookCharacter::ChangeViewList(album, shown, false));
    }
    state.counters["rows"] = static_cast<double>(album.Count());
    ShutDownServices();
}
BENCHMARK(HeroBookFiltersAndSorts)->Unit(benchmark::kMillisecond);

/// At most 2 ms a frame before rasterising, with a new row of cards coming into view.
void BookScrolls(benchmark::State& state) {
    LoadSampleContent();
    LoadTable("DesignMonster", ManyMonsters(5000));
    auto& book = Popups().Show<PopupBookMonster>(PopupAnimation::None, false);
    book.InitPopup();
    Engine::Instance().RunFrame(1.0f / 60);
    ScrollView& view = book.GetNode().Find<ScrollView>("PositionList/ScrollView");
    int step = 0;
    DrawList list;
    for (auto _ : state) {
        view.SetScrollAmount({0, static_cast<float>(++step % 400) / 400});
        Engine::Instance().RunFrame(1.0f / 60);
        DrawScene(list);
    }
    state.counters["monsters"] = static_cast<double>(book.Listed().Count());
    ShutDownServices();
}
BENCHMARK(BookScrolls)->Unit(benchmark::kMillisecond);

/// At most 5 ms for a monster found in a hundred areas of five kinds of exploration.
void FindListBuilds(benchmark::State& state) {
    // Only the tables that the list reads, so that they can be derived again on their own.
    for (const int id : {62501, 62521, 62542, 62543, 62598, 62600, 9140001}) SetText(id, "Explore {0}");
    std::string areas = R"(<Row id="1" name="9140001"/>)";
    std::string finds;
    for (int id = 2; id <= 101; ++id)
        areas += Format(R"(<Row id="{0}" name="9140001" randomExploreType="{1}"/>)", id, 1 + id % 5);
    for (int type = 1; type <= 5; ++type) {
        finds += Format(R"(<Row type="{0}" eventType="1" monsterId="101" isExplore="1"/>)", type);
        finds += Format(R"(<Row type="{0}" eventType="1" monsterId="101" isExplore="101"/>)", type);
    }
    areas += R"(<Row id="102" name="9140001" randomExploreType="9"/>)";
    LoadTable("DesignWorld", areas);
    LoadTable("DesignExploreMonster", finds);
    Tables().CalcGlobalData();
    for (auto _ : state) benchmark::DoNotOptimize(BookFindLines::ForMonster(101).Text());
    state.counters["lines"] = BookFindLines::ForMonster(101).Count();
    ShutDownServices();
}
BENCHMARK(FindListBuilds)->Unit(benchmark::kMillisecond);

/// At most 20 ms to rebuild a tab of 200 collections.
void CollectionTabBuilds(benchmark::State& state) {
    LoadSampleContent();
    std::string collections;
    for (int id = 1; id <= 200; ++id) {
        collections += Format(R"(<Row id="{0}" collectionGruopId="1" order="{0}" name="9130001" collectType="1,1,1"
            collectValue="1,2,3" collectGrade="1,1,1" collectLevel="1,1,1" collectEnchant="0,0,0" rewardType="2"
            rewardValue="30"/>)",
                              id);
    }
    LoadTable("DesignCollection", collections);
    auto& book = Popups().Show<PopupCollection>(PopupAnimation::None, false);
    book.InitPopup(PopupCollection::eType::eCharacter);
    for (auto _ : state) {
        book.UpdateList(true);
        Engine::Instance().RunFrame(1.0f / 60);
    }
    state.counters["collections"] = static_cast<double>(book.Listed().Count());
    ShutDownServices();
}
BENCHMARK(CollectionTabBuilds)->Unit(benchmark::kMillisecond);

/// At most 20 ms to draw 150 ranked lords.
void RankingDrawsItsRows(benchmark::State& state) {
    LoadSampleContent();
    RankingMarks::Rows rows;
    for (int rank = 1; rank <= 150; ++rank) {
        GetHonorRankingPramOutPutData& lord = rows.emplace_back();
        lord._rank = rank;
        lord._userId = 90'000 + rank;
        lord._userName = Format("Lord {0}", rank);
        lord._guildName = "Iron Oath";
        lord._honorPoint = 10'000 - rank * 40;
        lord._titleId = rank % 9;
    }
    RankingMarks::Instance().MarkFetched();
    auto& ranking = Popups().Show<PopupLevelRanking>(PopupAnimation::None, false);
    ranking.InitPopup();
    for (auto _ : state) {
        ranking.UpdateList(rows);
        Engine::Instance().RunFrame(1.0f / 60);
    }
    state.counters["rows"] = static_cast<double>(ranking.Listed().Count());
    ShutDownServices();
}
BENCHMARK(RankingDrawsItsRows)->Unit(benchmark::kMillisecond);

}  // namespace
