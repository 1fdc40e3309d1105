#include <benchmark/benchmark.h>

#include "bench/frames.h"
#include "design/feature/other_world/design_other_world_tile.h"
#include "design/feature/world/design_world.h"
#include "design/table_loader.h"
#include "design/table_manager.h"
#include "features/essence/new_essence_endpoints.h"
#include "features/essence/popup_invite_sanctum.h"
#include "features/essence/sanctum_endpoints.h"
#include "features/other_world/other_world_map.h"
#include "features/other_world/other_world_scene.h"
#include "features/world/map/comp_world.h"
#include "features/world/map/world_manager.h"
#include "features/world/world_scene.h"
#include "foundation/util.h"
#include "net/content/res_manager.h"
#include "net/web/www_request.h"
#include "platform/engine/engine.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/other_world.h"
#include "support/game/world_fixture.h"
#include "ui/popup/popup_manager.h"

namespace {
namespace sanctum_bench {

constexpr int kPlayer = 7;
constexpr int kSanctums = 20;

void LoadSanctumContent() {
    LoadSampleContent();
    Engine::Instance().LoadScene("World");
    for (int frame = 0; frame < 3; ++frame) Engine::Instance().RunFrame(1.0f / 60);
    GameData::Instance()._userId = kPlayer;
}

/// A sanctum that a neighbour shares with the player, who joined it a moment ago.
Shared<NewEssenceData> InvitedSanctum(std::int64_t idx) {
    auto sanctum = MakeShared<NewEssenceData>();
    sanctum->_idx = idx;
    sanctum->_essenceId = 1;
    sanctum->_essenceState = NewEssenceData::kStateInvitedOccupied;
    sanctum->_userList.Add(MakeShared<NewEssenceUser>(9001, 0, 1, 90, 2, 0, 0));
    sanctum->_userList.Add(MakeShared<NewEssenceUser>(kPlayer, 1, 0, 0, 0, 0, 0));
    auto join = MakeShared<EventEssenceJoinTime>();
    join->_userId = kPlayer;
    join->_eventEssenceIdx = idx;
    join->_strJoinTime = Util::GetCurrentTime().AddSeconds(-10).ToString();
    sanctum->_joinTimeList.Add(join);
    auto request = MakeShared<EventEssenceRequestData>();
    request->_idx = idx + 100;
    request->_eseenceIdx = idx;
    request->_otherUserId = 9001;
    request->_otherUserName = "Isolde";
    request->_isAccept = true;
    GameData::Instance().SetEventEssenceInviteRequest(request, sanctum);
    return sanctum;
}

/// At most 10 µs: the open invitation sanctum's check, each frame, whether the player's time there is over; the join
/// time is read once, when the popup is drawn.
void InviteSanctumBanCheck(benchmark::State& state) {
    LoadSanctumContent();
    GameData::Instance()._eventEssenceInviteRequestTime = Util::GetCurrentTime();
    InvitedSanctum(500);
    GetEventEssenceDetailParamOutput answer;
    answer._eventEssenceIdx = 500;
    auto& popup = Popups().Show<PopupInviteSanctum>(PopupAnimation::None, false);
    popup.InitPopup(answer);
    bool isBanned = false;
    for (auto _ : state) benchmark::DoNotOptimize(isBanned = popup.CheckBanTime());
    state.counters["banned"] = isBanned;
    ShutDownServices();
}
BENCHMARK(InviteSanctumBanCheck)->Unit(benchmark::kMicrosecond);

/// The invitation list's redraw of its count downs every ten seconds, with two invitations and a slot kept by a left
/// sanctum. The counter "bytes" is what the redraws allocated, over all of them: 0 while no minute changed.
void InvitationListCountDown(benchmark::State& state) {
    LoadSanctumContent();
    GameData& account = GameData::Instance();
    account._eventEssenceInviteRequestTime = Util::GetCurrentTime();
    InvitedSanctum(501);
    InvitedSanctum(502);
    auto blocked = MakeShared<EventEssenceRequestData>();
    blocked->_idx = 900;
    blocked->_strBlockTime = Util::GetCurrentTime().AddMinutes(25).ToString();
    account.SetEventEssenceInviteRequest(blocked);
    auto& popup = Popups().Show<PopupInviteSanctumList>(PopupAnimation::None, false);
    popup.InitPopup();
    popup.UpdateTime();
    std::size_t grown = 0;
    for (auto _ : state) {
        const std::size_t before = HeapBytesInUse();
        popup.UpdateTime();
        grown += HeapBytesInUse() - before;
    }
    state.counters["bytes"] = static_cast<double>(grown);
    ShutDownServices();
}
BENCHMARK(InvitationListCountDown)->Unit(benchmark::kMicrosecond);

/// The "NoReward" mark of each sanctum card on the map, which a redraw of a producing sanctum takes down.
List<Node*> SanctumMarks() {
    List<Node*> marks;
    for (int id = 1; id <= kSanctums; ++id) {
        const CompWorld* area = WorldScene::Map()->FindCompWorld(id);
        const Node* card = area ? area->GetNode().TryFindDeep("SanctumObj") : nullptr;
        if (card) marks.Add(&card->Find("Marks/NoReward"));
    }
    return marks;
}

/// At most 0.5 ms on the main thread: the answer of a sanctum's calc request, from its parsed text to the redrawn
/// area, with 20 sanctums of the player's on the map. "areas" is how many sanctum cards it drew again (1), of the
/// "drawn" ones in view.
void CalcEventEssenceAnswerAmongTwenty(benchmark::State& state) {
    LoadSanctumContent();
    WorldManager& map = *WorldScene::Map();
    auto& rows = TableManager::Get<DesignWorld>()._dicDesignWorld;
    const int sampleAreas = rows.Count();
    for (int id = 1; id <= kSanctums; ++id) {
        if (id > sampleAreas) {
            rows.Set(id, rows.Get(2));
            Node& node = Instantiate("World/Area", &map.Find("WorldRoot/World"));
            node.SetPosition({static_cast<float>(id % 10 * 170 - 765), static_cast<float>(id / 10 * 110 - 550)});
            node.Get<CompWorld>()._worldID = id;
            map.AddArea(node.Get<CompWorld>());
        }
        WorldFixture::AddSanctum(id);
    }
    map.UpdateWorldState(-1);
    Engine::Instance().RunFrame(1.0f / 60);
    CalcEventEssenceParamOutput answer;
    answer._result = WWWState::STATE_SUCCESS;
    answer._essenceData = MakeShared<NewEssenceData>(*Inventory::Instance().GetEventEssence(kSanctums / 2));
    answer._essenceData->_userList = {MakeShared<NewEssenceUser>(kPlayer, 0, 0, 0, 0, 8, 0)};
    const WebReply reply{.isDelivered = true, .json = JsonDocument(ToJson(answer))};
    Node& holder = Node::Create("Requests");
    int redrawn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (Node* mark : SanctumMarks()) mark->SetActive(true);
        auto& www = holder.Add<WWWCalcEventEssence>();
        state.ResumeTiming();
        www.Ack(reply);
        state.PauseTiming();
        redrawn = SanctumMarks().CountIf([](const Node* mark) { return !mark->IsActive(); });
        www.Dispose();
        Engine::Instance().RunFrame(0);
        state.ResumeTiming();
    }
    state.counters["areas"] = redrawn;
    state.counters["drawn"] = static_cast<double>(SanctumMarks().Count());
    ShutDownServices();
}
BENCHMARK(CalcEventEssenceAnswerAmongTwenty)->Unit(benchmark::kMillisecond);

/// The eleven tiles of the sample's first city around its gate and nine more beside them, each holding a sanctum of
/// the player's; the sample's tiles without a row of their own take that of an open field.
List<CompOtherWorldTile*> OtherWorldSanctumTiles() {
    constexpr int kFirstTile = 102;
    constexpr int kSampleTiles = 11;
    LoadSampleContent();
    GameData& account = GameData::Instance();
    account._userId = kPlayer;
    account._otherWorldID = account._otherWorldCityID = 1;
    Engine::Instance().LoadScene("OtherWorld");
    for (int frame = 0; frame < 3; ++frame) Engine::Instance().RunFrame(1.0f / 60);
    OtherWorldManager& map = *OtherWorldScene::Map();
    auto& rows = TableManager::Get<DesignOtherWorldTile>()._dicDesignOtherWorldTileList;
    for (int i = 0; i < kSanctums; ++i) {
        const int id = kFirstTile + i;
        if (!rows.Contains(id)) rows.Set(id, rows.Get(kFirstTile));
        if (i < kSampleTiles) continue;
        Node& node = Instantiate("OtherWorld/Tile", &map.Find("WorldRoot/World"));
        node.SetPosition(
            {static_cast<float>(i % 2 == 0 ? -456 : 456), static_cast<float>((i - kSampleTiles) * 88 - 352)});
        node.Get<CompOtherWorldTile>()._tileID = id;
        map.AddTile(node.Get<CompOtherWorldTile>());
    }
    List<TilePramOutPutData> tiles;
    List<CompOtherWorldTile*> shown;
    for (int i = 0; i < kSanctums; ++i) {
        TilePramOutPutData& tile = tiles.emplace_back();
        tile._idx = 1000 + i;
        tile._worldId = tile._cityId = 1;
        tile._tileId = kFirstTile + i;
        tile._state = 1;
        tile._newEssenceIdx = 700 + i;
        tile._newEssenceId = 1;
        auto sanctum = MakeShared<NewEssenceData>();
        sanctum->_idx = tile._newEssenceIdx;
        sanctum->_essenceId = sanctum->_makeItemType = 1;
        sanctum->_needStatType = NewEssenceData::StatType::Produce;
        sanctum->_userList.Add(MakeShared<NewEssenceUser>(kPlayer, 0, 0, 0, 0, 0, 0));
        Inventory::Instance().SetNewEssence(sanctum);
        shown.Add(map.FindCompOtherWorldTile(tile._tileId));
    }
    Inventory::Instance().setOtherWorldTileListData(tiles);
    map.UpdateWorldState(OtherWorldManager::kEveryTile);
    Engine::Instance().RunFrame(1.0f / 60);
    return shown;
}

/// The "NoReward" mark of each tile's sanctum card, which a redraw of a sanctum with a share waiting takes down.
List<Node*> TileSanctumMarks(const List<CompOtherWorldTile*>& tiles) {
    List<Node*> marks;
    for (const CompOtherWorldTile* tile : tiles) {
        const Node* card = tile ? tile->GetNode().TryFindDeep("SanctumObj") : nullptr;
        if (card) marks.Add(&card->Find("NoReward"));
    }
    return marks;
}

/// At most 0.5 ms on the main thread: the answer of a sanctum's calc request in the other world, from its parsed text
/// to the redrawn tile, with 20 tiles of the player's holding sanctums. "tiles" is how many sanctum cards it drew
/// again (1), of the "drawn" ones.
void CalcNewEssenceAnswerAmongTwentyTiles(benchmark::State& state) {
    const List<CompOtherWorldTile*> tiles = OtherWorldSanctumTiles();
    CalcEventEssenceParamOutput answer;
    answer._result = WWWState::STATE_SUCCESS;
    answer._userId = kPlayer;
    answer._essenceData = MakeShared<NewEssenceData>(*Inventory::Instance().GetNewEssence(700 + kSanctums / 2));
    answer._essenceData->_userList = {MakeShared<NewEssenceUser>(kPlayer, 0, 0, 0, 0, 8, 0)};
    const WebReply reply{.isDelivered = true, .json = JsonDocument(ToJson(answer))};
    Node& holder = Node::Create("Requests");
    int redrawn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (Node* mark : TileSanctumMarks(tiles)) mark->SetActive(true);
        auto& www = holder.Add<WWWCalcNewEssence>();
        state.ResumeTiming();
        www.Ack(reply);
        state.PauseTiming();
        redrawn = TileSanctumMarks(tiles).CountIf([](const Node* mark) { return !mark->IsActive(); });
        www.Dispose();
        Engine::Instance().RunFrame(0);
        state.ResumeTiming();
    }
    state.counters["tiles"] = redrawn;
    state.counters["drawn"] = static_cast<double>(TileSanctumMarks(tiles).Count());
    ShutDownServices();
}
BENCHMARK(CalcNewEssenceAnswerAmongTwentyTiles)->Unit(benchmark::kMillisecond);

}  // namespace sanctum_bench
}  // namespace
