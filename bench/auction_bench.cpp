/*
 * Times a name search over the item table, the redraw of an auction page and the opening of a
 * battle pass. Each benchmark loads the sample content, puts its own rows or records over it, and
 * keeps that set-up outside the state loop, so only the loop body is timed. The two popup
 * benchmarks run a frame of zero seconds after each change, which counts work left for the next
 * frame without moving time on. Each shuts the services down at its end.
 */
#include <benchmark/benchmark.h>

#include "bench/frames.h"
#include "design/table_loader.h"
#include "features/auction/auction_search.h"
#include "features/auction/popup_auction.h"
#include "features/battle_pass/battle_pass_manager.h"
#include "features/battle_pass/popup_battle_pass.h"
#include "net/content/res_manager.h"
#include "support/rules/tables.h"
#include "ui/popup/popup_manager.h"

namespace {

/// At most 2 ms to find the traded items whose names hold a text, among 5,000 items.
void NameSearchOver5000(benchmark::State& state) {
    LoadSampleContent();
    std::string rows;
    for (int id = 1; id <= 5000; ++id) {
        const int name = 9'500'000 + id;
        // Every seventh id is "Tempered", so 714 of the 5,000 names contain the text searched for
        // below.
        SetText(name, Format("{0} blade of the {1} march", id % 7 == 0 ? "Tempered" : "Plain", id));
        rows += Format(
            "<Row id='{0}' name='{1}' type='{2}' grade='{3}' albumDate='2020-01-01 00:00' "
            "ticketDate='2020-01-01 00:00'/>",
            20000 + id, name, 1 + id % 8, 1 + id % 7);
    }
    LoadTable("DesignItem", rows);
    for (auto _ : state) benchmark::DoNotOptimize(AuctionSearch::IdsByName("Tempered blade"));
    ShutDownServices();
}
BENCHMARK(NameSearchOver5000)->Unit(benchmark::kMicrosecond);

/// At most 5 ms for a page of eight listings with the panel of the first.
void AuctionPageOf8(benchmark::State& state) {
    LoadSampleContent();
    GetAuctionParamOutput page;
    page._page = 3;
    page._maxPage = 40;
    for (int i = 0; i < PopupAuction::kCountPerPage; ++i) {
        auto row = MakeShared<GetAuctionPramOutPutData>();
        row->_idx = 100 + i;
        row->_itemId = i % 2 == 0 ? 1001 : 3001;
        row->_itemCount = 1 + i;
        row->_itemPrice = 1000 * (i + 1);
        row->_itemGrade = 1 + i % 4;
        // Rows 0, 3 and 6 of the eight are requests and the other five are listings, so a page
        // draws both kinds.
        row->_type = i % 3 == 0 ? GetAuctionPramOutPutData::kRequest : GetAuctionPramOutPutData::kListing;
        page._listData.Add(row);
    }
    auto& auction = Popups().Show<PopupAuction>(PopupAnimation::None, false);
    // Runs the popup's first frame before the loop, so that it is not timed with the redraws.
    Engine::Instance().RunFrame(0);
    for (auto _ : state) {
        auction.UpdateList(&page);
        Engine::Instance().RunFrame(0);
    }
    ShutDownServices();
}
BENCHMARK(AuctionPageOf8)->Unit(benchmark::kMillisecond);

/// At most 30 ms to open the battle pass on a season of 50 levels.
void BattlePassOf50Levels(benchmark::State& state) {
    LoadSampleContent();
    std::string rows;
    for (int level = 1; level <= 50; ++level) {
        rows += Format(
            "<Row id='{0}' groupId='1' rewardLevel='{0}' needPoint='{1}' rewardType='1' rewardValue='{2}' "
            "payedRewardType='2' payedRewardValue='{3}'/>",
            level, 100 + level * 10, 1000 * level, 10 + level);
    }
    LoadTable("DesignBattlePass", rows);
    BattlePassData season;
    season._groupId = 1;
    season._totalPoint = 4000;
    season._resetMissionTimeString = "2020-01-01 00:00:00";
    BattlePassManager::Instance().SetBattlePassData(season);
    for (auto _ : state) {
        auto& pass = Popups().Show<PopupBattlePass>(PopupAnimation::None, false);
        pass.InitPopup();
        Engine::Instance().RunFrame(0);
        // Closing, with the frame after it, is part of the measured time, and it keeps the popups
        // of earlier passes from piling up.
        pass.CloseNow();
        Engine::Instance().RunFrame(0);
    }
    ShutDownServices();
}
BENCHMARK(BattlePassOf50Levels)->Unit(benchmark::kMillisecond);

}  // namespace
