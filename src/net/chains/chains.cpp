/*
 * Picks and fills the batches of requests that fetch server state around a scene change.
 * `ChainFor` maps the previous and next scene to a function that starts a loader, and both
 * `StartFor` and `IsCalledFor` go by its answer. A loader then lists its requests, in `AddData`
 * through `AddInTurn` and in `AddAsyncData` through `AddTogether`. The return to the world weighs
 * the times of the last fetches against the clock and leaves out what is still fresh, while a
 * login asks for nearly everything regardless of age.
 */
#include "net/chains/chains.h"

#include "app/account/account_endpoints.h"
#include "app/account/login_query_endpoints.h"
#include "app/account/schedule_endpoints.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "net/chains/feature_requests.h"
#include "state/expedition_info.h"
#include "state/game_data.h"
#include "state/inventory.h"

using namespace FeatureRequests;

namespace {

constexpr TimeSpan kStorageCountLife(0, 1, 0);
constexpr TimeSpan kEventListLife(0, 5, 0);
constexpr TimeSpan kInvitationsLife(0, 1, 0);
constexpr TimeSpan kEventPvpLife(0, 10, 0);
constexpr TimeSpan kRaidScheduleLife(0, 1, 0);

List<WWWLoader::MakeRequest> GuildRequests() {
    // An id below 1 stands for no guild. Callers can pass the empty list straight on, without a
    // test of their own.
    if (GameData::Instance()._guildId < 1) return {};
    return {GetGuildNewBossState, AgitFacilityActiveGet, AgitFacilityDeactiveGet, AgitFacilityBuildSupporterGet};
}

// On an expedition the expedition's honour points count in place of the account's. The points lead
// to an honour row, whose index must reach the configured one: if that is 4, index 4 passes and 3
// does not. Points without a row do not pass.
bool CheckLibrary() {
    const GameData& account = GameData::Instance();
    const int honorPoint = account.IsExpedition() ? account._expeditionInfo->_honorPoint : account._honorPoint();
    const auto honor = Tables().GetDesignHonorByPoint(honorPoint);
    return honor && honor->_index >= Tables().GameConfigInt("OPENMENU_LIBRARY");
}

using StartChain = Handle<Node> (*)();

/// The chain that a change from one scene to another calls for; null where it calls for none.
StartChain ChainFor(std::string_view prevScene, std::string_view nextScene) {
    // Where the player comes from decides how much is fetched: the whole account after the title
    // or login, only what the base loader itself does after either shop, and the refresh of stale
    // data after any other scene.
    if (nextScene == "World") {
        if (prevScene == "Title" || prevScene == "Login") return &WWWLoader::Start<WWWGameDataLoader>;
        if (prevScene == "Shop" || prevScene == "ShopSpecial") return &WWWLoader::Start<WWWLoader>;
        return &WWWLoader::Start<WWWChangeSceneLoader>;
    }
    if (nextScene == "Battle") return &StartBattleLoader;
    if (nextScene == "DimensionTower") return &WWWLoader::Start<WWWDimensionLoader>;
    if (nextScene == "DimensionCube") return &WWWLoader::Start<WWWDimensionCubeLoader>;
    if (nextScene == "DimensionEventCube") return &WWWLoader::Start<WWWDimensionEventCubeLoader>;
    if (nextScene == "DimensionCorridor") return &WWWLoader::Start<WWWDimensionCorridorLoader>;
    if (nextScene == "DimensionFragment") return &WWWLoader::Start<WWWDimensionFragmentLoader>;
    if (nextScene == "Library") return &WWWLoader::Start<WWWLibraryLoader>;
    if (nextScene == "OtherWorld") return &WWWLoader::Start<WWWOtherWorldLoader>;
    if (nextScene == "GuildAgit") return &WWWLoader::Start<WWWGuildAgitLoader>;
    if (nextScene == "MultiWorld") return &WWWLoader::Start<WWWMultiWorldLoader>;
    // Without the flag a change to the shop falls through to null and calls for no chain.
    if (nextScene == "Shop" && GameData::Instance()._isGotoGatcha) return &WWWLoader::Start<WWWGatchaLoader>;
    return nullptr;
}

}  // namespace

Handle<Node> WWWLoader::StartFor(std::string_view prevScene, std::string_view nextScene) {
    const StartChain start = ChainFor(prevScene, nextScene);
    return start ? start() : Handle<Node>();
}

// Starts nothing. For the shop the answer depends on `_isGotoGatcha`, so the flag must keep its
// value between this call and `StartFor` if the two are to agree.
bool WWWLoader::IsCalledFor(std::string_view prevScene, std::string_view nextScene) {
    return ChainFor(prevScene, nextScene) != nullptr;
}

void WWWGameDataLoader::AddData() {
    // The requests are queued in the order listed, so one that relies on another's result belongs
    // after it.
    AddInTurn({GetPopularMonster, Make<WWWSchedule>, Make<WWWGetOption>, GetMonthly, ReturnAuction, GetCharacter,
               GetItem, GetMonster, GetWorld, GetDungeon, GetTown, Make<WWWGetTutorial>, GetMission, GetTitle,
               GetRegistration, GetDungeonEvent, GetUnion, GetStorageCount});
}

void WWWGameDataLoader::AddAsyncData() {
    AddTogether({Make<WWWGetGameConfig>,
                 Make<WWWGetGuide>,
                 Make<WWWGetScenario>,
                 GetRumor,
                 GetPub,
                 GetPvpMyRank,
                 GetGeneralStore,
                 GetFindCampBase,
                 GetIndustry,
                 GetGachaCharacterFreeTime,
                 GetGachaItemFreeTime,
                 GetAds,
                 Make<WWWGetShopBuyCount>,
                 GetDimensionCube,
                 GetDimensionEventCube,
                 GetCorridor,
                 GetTicketWorldCamp,
                 Make<WWWGetUserOption>,
                 GetDungeonCloseAds,
                 GetMonsterEvent,
                 EventRandomboxOpenList,
                 GetCityInfo,
                 ExpeditionQuickSettingGet,
                 EnchantItemFailList,
                 GetSuppressor,
                 GetDimension,
                 GetFriendsBattleTime,
                 Make<WWWGetGatchaBuyCount>,
                 Make<WWWGetItemGatchaBuyCount>,
                 Make<WWWGetShopBuyCountForStep>,
                 GetCombineList,
                 GetFreeGachaList,
                 GetFreeItemGachaList,
                 GetEventList,
                 CollectionList,
                 CollectionRewardList,
                 GetTownThema,
                 GetFacilityThema,
                 GetGuardpost,
                 GetNewEssence,
                 GetEventEssenceRequest,
                 GetEventPvpInfo,
                 GetRaidSchedule,
                 GetChatBlock,
                 CollectionCompleteRewardList,
                 GetSkin});
    // The guild list and the library test below read the account at the moment this runs, so
    // `_guildId` and the honour points must be in place by then.
    AddTogether(GuildRequests());
    if (CheckLibrary()) AddTogether({GetLibraryStatus});
    AddTogether({GetNpc, GetCatchMonsterPerfect, Make<WWWClientSaveGet>, GetPremiumService, GetBattlePass});
}

void WWWChangeSceneLoader::AddAsyncData() {
    const GameData& account = GameData::Instance();
    const LastGetTimes& last = LastGetTimes::Instance();
    const DateTime now = Util::GetCurrentTime();
    const auto isOtherDay = [&](DateTime time) { return time.Day() != now.Day(); };

    // The day test catches a change of date within the life: a count fetched at 23:59:40 is only
    // 30 seconds old at 00:00:10, yet is fetched again.
    if (now - last.storageCount > kStorageCountLife || isOtherDay(last.storageCount)) AddTogether({GetStorageCount});
    if (now - last.eventList > kEventListLife || isOtherDay(last.eventList)) AddTogether({GetEventList});
    if (isOtherDay(account._curRumor._RecvDate)) AddTogether({GetRumor});
    // An age of exactly one life is already due here, whereas the neighbouring tests wait until it
    // is exceeded.
    if (now - account._eventEssenceInviteRequestTime >= kInvitationsLife) AddTogether({GetEventEssenceRequest});
    if (now - last.eventPvpInfo > kEventPvpLife) AddTogether({GetEventPvpInfo});
    if (now - last.raidSchedule > kRaidScheduleLife) AddTogether({GetRaidSchedule});
    // No age test here: a guild member's requests are added each time this chain runs.
    AddTogether(GuildRequests());

    // On an expedition that is not flagged as changed, the monthly and cube checks below are
    // skipped. A refresh that must happen on an expedition too belongs above this line.
    if (account.IsExpedition() && !account._expeditionInfo->_isExpeditionChange) return;
    if (Inventory::Instance().CheckGetMonthly(now)) AddTogether({GetMonthlyOnSceneChange});
    if (account.CheckGetDimentionCube(now)) AddTogether({GetDimensionCube});
    if (account.CheckGetDimentionEventCube(now)) AddTogether({GetDimensionEventCube});
}

void WWWDimensionLoader::AddData() { AddInTurn({GetDimension, GetDimensionFloorList}); }

void WWWDimensionCubeLoader::AddData() { AddInTurn({GetDimensionCube}); }

void WWWDimensionEventCubeLoader::AddData() { AddInTurn({GetDimensionEventCube}); }

void WWWDimensionCorridorLoader::AddData() { AddInTurn({GetCorridor}); }

void WWWDimensionFragmentLoader::AddData() {
    AddInTurn({GetStorageCount, GetDimensionFragment, CalcArtifact});
    // Here and in the library chain the guild requests join the queue in turn, behind the mode's
    // own; the other-world chain adds them together instead.
    AddInTurn(GuildRequests());
}

void WWWLibraryLoader::AddData() {
    AddInTurn({GetStorageCount, GetLibrary});
    AddInTurn(GuildRequests());
}

void WWWOtherWorldLoader::AddData() { AddInTurn({GetGuardpost, GetFortress, GetOtherTown, GetTile}); }

void WWWOtherWorldLoader::AddAsyncData() {
    AddTogether({GetStorageCount, GetWaitBattleTime});
    AddTogether(GuildRequests());
}

void WWWGuildAgitLoader::AddData() { AddInTurn({AgitGet, AgitFacilityListGet}); }

void WWWMultiWorldLoader::AddData() { AddInTurn({GetMultiWorld}); }

// `ChainFor` picks this loader for a change to the shop, and only while `_isGotoGatcha` is set.
void WWWGatchaLoader::AddData() { AddInTurn({GetGachaList, GetItemGachaList}); }

void WWWShopLoader::AddData() { AddInTurn({GetShopBanner}); }
