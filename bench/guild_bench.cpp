/*
 * Measures three guild popups: the hub with its chat board and attendance display, the medal
 * ranking and the facility screen. Each benchmark loads the sample content, builds one popup and
 * repeats an update or a second of frames on that same popup, so its state carries over from round
 * to round. Services are shut down at the end. The limits are not checked in code: times and
 * counters have to be read against them.
 */
#include <benchmark/benchmark.h>

#include "bench/allocations.h"
#include "bench/frames.h"
#include "design/table_loader.h"
#include "features/guild/popup_guild.h"
#include "features/guild/popup_guild_agit_facility.h"
#include "features/guild/popup_guild_ranking.h"
#include "net/content/res_manager.h"
#include "platform/widgets/layout.h"
#include "state/game_data.h"

namespace {

GetGuildPramOutPutData BenchGuild() {
    GetGuildPramOutPutData guild;
    guild._guildId = 77;
    guild._guildName = "Iron Oath";
    guild._joinWay = 1;
    guild._nationId = 2;
    guild._member = 30;
    guild._desc = "Friendly lords of the north.";
    guild._notice = "Hall raid on Saturday evening.";
    guild._guildAttendCount = 4;
    guild._guildAttendChangeDateDouble = Util::gettimeof64bit(Util::GetCurrentTime());
    return guild;
}

List<GetGuildTabChatPramOutPutData> BoardLines(int count, std::int64_t firstIdx) {
    List<GetGuildTabChatPramOutPutData> lines;
    const DateTime now = Util::GetCurrentTime();
    for (int i = 0; i < count; ++i) {
        GetGuildTabChatPramOutPutData& line = lines.emplace_back();
        // Newest first: the index falls while the time goes back a minute a line. BoardLines(10,
        // 1000) gives 1010 down to 1001, so firstIdx itself is not used and can be the highest
        // index already given out.
        line._idx = firstIdx + count - i;
        line._userId = 9001 + i % 8;
        line._guildId = 77;
        // The type is 2 where i is 0, 10, 20 and so on, so a reply of ten holds exactly one such
        // line, its newest.
        line._type = i % 10 == 0 ? 2 : 1;
        line._chat = Format("Line {0}: who still needs fuel for the forge tonight?", i);
        line._userName = "Isolde";
        line._addTime = now.AddMinutes(-i);
    }
    return lines;
}

PopupGuild& OpenGuildHub() {
    auto& hub = Instantiate("Popup/Popup_Guild", nullptr).Add<PopupGuild>();
    hub.UpdateInformation(BenchGuild(), GuildPosition::member);
    return hub;
}

/// At most 10 ms for a reply of ten lines onto a board that has held a thousand; the board keeps the newest hundred.
void ChatReplyOntoALongBoard(benchmark::State& state) {
    LoadSampleContent();
    PopupGuild& hub = OpenGuildHub();
    hub.UpdateListChat(BoardLines(1000, 0), 0);
    // The highest index given out so far. It has to grow by the size of each reply, or the next
    // one would repeat indexes that the board was already given.
    std::int64_t next = 1000;
    for (auto _ : state) {
        // The ten lines are built inside the timed loop, so their cost counts too.
        hub.UpdateListChat(BoardLines(10, next), hub.LastChatIdx());
        next += 10;
    }
    state.counters["rows"] = hub.ChatRows().Count();
    ShutDownServices();
}
BENCHMARK(ChatReplyOntoALongBoard)->Unit(benchmark::kMillisecond);

/// At most 5 ms for a ranking of two hundred guilds.
void RankingOfTwoHundredRows(benchmark::State& state) {
    LoadSampleContent();
    auto& ranking = Instantiate("Popup/Popup_GuildRanking", nullptr).Add<PopupGuildRanking>();
    List<GetGuildMedalRankingPramOutPutData> rows;
    for (int i = 0; i < 200; ++i) {
        GetGuildMedalRankingPramOutPutData& row = rows.emplace_back();
        row._rank = i + 1;
        row._guildId = 1000 + i;
        row._guildName = Format("Banner {0}", i);
        row._nationId = 1 + i % 3;
        row._member = static_cast<std::int16_t>(1 + i % 30);
        // Medals fall from 90000 to 88010 as the rank goes from 1 to 200, so the rows are already
        // in order.
        row._medal = 90000 - i * 10;
    }
    ranking.UpdateTab(PopupGuildRanking::eTab::eNormal);
    for (auto _ : state) ranking.UpdateList(rows);
    state.counters["listed"] = ranking.Listed().Count();
    state.counters["built"] = ranking.Find("ScrollView/Grid").ChildCount();
    ShutDownServices();
}
BENCHMARK(RankingOfTwoHundredRows)->Unit(benchmark::kMillisecond);

/// No allocation: the hub's once-a-second refresh of the attendance while nothing changes.
void HubRefreshWhileNothingChanges(benchmark::State& state) {
    LoadSampleContent();
    PopupGuild& hub = OpenGuildHub();
    // A first refresh outside the count takes up work that is done only once.
    hub.UpdateAttendUI();
    std::int64_t allocations = 0;
    for (auto _ : state) {
        const std::int64_t before = AllocationsSoFar();
        hub.UpdateAttendUI();
        allocations += AllocationsSoFar() - before;
    }
    // A sum over all rounds, not a mean, so a single allocation in one round shows.
    state.counters["allocations"] = static_cast<double>(allocations);
    ShutDownServices();
}
BENCHMARK(HubRefreshWhileNothingChanges)->Unit(benchmark::kMicrosecond);

// Counts the node itself and everything below it: a leaf gives 1, a parent of two leaves 3.
int CountNodes(const Node& node) {
    int count = 1;
    for (const Node* child : node.Children()) count += CountNodes(*child);
    return count;
}

/// At most 1 ms for the facility screen's once-a-second redraw of its times, with as many nodes after as before.
void FacilityScreenEverySecond(benchmark::State& state) {
    LoadSampleContent();
    AgitFacilityPramOutPutData facility;
    facility._idx = 1;
    facility._slot = 1;
    facility._facilityId = 1;
    facility._workMax = facility._equipMax = 2;
    facility._matMax = {20, 5};
    facility._matCnt = {4, 0};
    facility._timeLimitDouble = Util::gettimeof64bit(Util::GetCurrentTime().AddHours(30));
    AgitFacilitySupportPramOutPutData support;
    support._lastSupportType = 3;
    support._timeSupportDouble = Util::gettimeof64bit(Util::GetCurrentTime().AddHours(2));
    facility.Copy(facility);
    support.Copy(support);
    auto& screen = Instantiate("Popup/Popup_GuildAgitFacility", nullptr).Add<PopupGuildAgitFacility>();
    screen.InitPopup(facility, support);
    Engine::Instance().RunFrame(1);
    // Counted after a first frame, so that nodes made during it are not taken for growth. The
    // count covers the whole scene, not just this screen.
    const int before = CountNodes(Engine::Instance().SceneRoot());
    // Each round is one second of frames, the longest that a frame may be, in which the times are drawn once.
    for (auto _ : state) {
        for (int frame = 0; frame < 3; ++frame) Engine::Instance().RunFrame(1.0f / 3);
    }
    state.counters["nodesGained"] = CountNodes(Engine::Instance().SceneRoot()) - before;
    ShutDownServices();
}
BENCHMARK(FacilityScreenEverySecond)->Unit(benchmark::kMillisecond);

}  // namespace
