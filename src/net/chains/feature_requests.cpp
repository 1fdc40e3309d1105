/*
 * Each maker adds one endpoint to the node it is given and returns its address unsent, so that the
 * caller decides when the request leaves. A chain calls makers through `WWWLoader::Append`, which
 * keeps a handle to each endpoint, and `Req` is called on it later, in turn or together with
 * others. `Send` serves a single request outside a chain and calls `Req` at once. The remaining
 * functions cover requests that need arguments, and one that starts a whole chain.
 */
#include "net/chains/feature_requests.h"

#include "battle/flow/requests/www_battle_loader.h"
#include "features/ads/ads_endpoints.h"
#include "features/arena/arena_endpoints.h"
#include "features/auction/auction_endpoints.h"
#include "features/battle_pass/battle_pass_endpoints.h"
#include "features/chat/chat_endpoints.h"
#include "features/collections/collection_endpoints.h"
#include "features/dungeon/dungeon_endpoints.h"
#include "features/essence/sanctum_endpoints.h"
#include "features/events/event_list_endpoint.h"
#include "features/events/random_box_endpoints.h"
#include "features/friends/friend_endpoints.h"
#include "features/gacha/gacha_endpoints.h"
#include "features/guild/guild_endpoints.h"
#include "features/heroes/roster_endpoints.h"
#include "features/items/item_endpoints.h"
#include "features/mail/mailbox_endpoints.h"
#include "features/missions/mission_endpoints.h"
#include "features/modes/fragment/fragment_endpoints.h"
#include "features/modes/library/library_endpoints.h"
#include "features/modes/mode_endpoints.h"
#include "features/monsters/monster_endpoints.h"
#include "features/multi_world/multi_world_endpoints.h"
#include "features/other_world/lord_endpoints.h"
#include "features/other_world/other_world_endpoints.h"
#include "features/raid/raid_endpoints.h"
#include "features/shop/shop_endpoints.h"
#include "features/shop/subscription_endpoints.h"
#include "features/skins/skin_endpoints.h"
#include "features/titles/title_endpoints.h"
#include "features/town/town_endpoints.h"
#include "features/union/union_endpoints.h"
#include "features/world/camp/camp_endpoints.h"
#include "features/world/expedition/expedition_endpoints.h"
#include "features/world/map/world_endpoints.h"
#include "features/world/merchant/merchant_endpoints.h"

namespace FeatureRequests {

// `Add` and the conversion to `WWWData*` need the complete endpoint class, hence the headers
// above. The header's `Maker` list declares these functions by type: `Maker GetItem;` stands for
// `WWWData* GetItem(Node&)`. A name declared there but not defined here still compiles at its
// callers and fails only when linking. The returned pointer is borrowed: an answered endpoint
// removes itself, so whoever waits for it must hold a `Handle`, as the chain's lists do.
WWWData* AgitFacilityActiveGet(Node& node) { return &node.Add<WWWAgitFacilityActiveGet>(); }
WWWData* AgitFacilityBuildSupporterGet(Node& node) { return &node.Add<WWWAgitFacilityBuildSupporterGet>(); }
WWWData* AgitFacilityDeactiveGet(Node& node) { return &node.Add<WWWAgitFacilityDeactiveGet>(); }
WWWData* AgitFacilityListGet(Node& node) { return &node.Add<WWWAgitFacilityListGet>(); }
WWWData* AgitGet(Node& node) { return &node.Add<WWWAgitGet>(); }
WWWData* CalcArtifact(Node& node) { return &node.Add<WWWCalcArtifact>(); }
WWWData* CollectionCompleteRewardList(Node& node) { return &node.Add<WWWCollectionCompleteRewardList>(); }
WWWData* CollectionList(Node& node) { return &node.Add<WWWCollectionList>(); }
WWWData* CollectionRewardList(Node& node) { return &node.Add<WWWCollectionRewardList>(); }
WWWData* EnchantItemFailList(Node& node) { return &node.Add<WWWEnchantItemFailList>(); }
WWWData* EventRandomboxOpenList(Node& node) { return &node.Add<WWWEventRandomboxOpenList>(); }
WWWData* ExpeditionQuickSettingGet(Node& node) { return &node.Add<WWWExpeditionQuickSettingGet>(); }
WWWData* GetAds(Node& node) { return &node.Add<WWWGetAds>(); }
WWWData* GetBattlePass(Node& node) { return &node.Add<WWWGetBattlePass>(); }
WWWData* GetCatchMonsterPerfect(Node& node) { return &node.Add<WWWGetCatchMonsterPerfect>(); }
WWWData* GetCharacter(Node& node) { return &node.Add<WWWGetCharacter>(); }
WWWData* GetChatBlock(Node& node) { return &node.Add<WWWGetChatBlock>(); }
WWWData* GetCityInfo(Node& node) { return &node.Add<WWWGetCityInfo>(); }
WWWData* GetCombineList(Node& node) { return &node.Add<WWWGetCombineList>(); }
WWWData* GetCorridor(Node& node) { return &node.Add<WWWGetCorridor>(); }
WWWData* GetDimension(Node& node) { return &node.Add<WWWGetDimension>(); }
WWWData* GetDimensionCube(Node& node) { return &node.Add<WWWGetDimensionCube>(); }
WWWData* GetDimensionEventCube(Node& node) { return &node.Add<WWWGetDimensionEventCube>(); }
WWWData* GetDimensionFloorList(Node& node) { return &node.Add<WWWGetDimensionFloorList>(); }
WWWData* GetDimensionFragment(Node& node) { return &node.Add<WWWGetDimensionFragment>(); }
WWWData* GetDungeon(Node& node) { return &node.Add<WWWGetDungeon>(); }
WWWData* GetDungeonCloseAds(Node& node) { return &node.Add<WWWGetDungeonCloseAds>(); }
WWWData* GetDungeonEvent(Node& node) { return &node.Add<WWWGetDungeonEvent>(); }
WWWData* GetEventEssenceRequest(Node& node) { return &node.Add<WWWGetEventEssenceRequest>(); }
WWWData* GetEventList(Node& node) { return &node.Add<WWWGetEventList>(); }
WWWData* GetEventPvpInfo(Node& node) { return &node.Add<WWWGetEventPvpInfo>(); }
WWWData* GetFacilityThema(Node& node) { return &node.Add<WWWGetFacilityThema>(); }
WWWData* GetFindCampBase(Node& node) { return &node.Add<WWWGetFindCampBase>(); }
WWWData* GetFortress(Node& node) { return &node.Add<WWWGetFortress>(); }
WWWData* GetFreeGachaList(Node& node) { return &node.Add<WWWGetFreeGachaList>(); }
WWWData* GetFreeItemGachaList(Node& node) { return &node.Add<WWWGetFreeItemGachaList>(); }
WWWData* GetFriendsBattleTime(Node& node) { return &node.Add<WWWGetFriendsBattleTime>(); }
WWWData* GetGachaCharacterFreeTime(Node& node) { return &node.Add<WWWGetGachaCharacterFreeTime>(); }
WWWData* GetGachaItemFreeTime(Node& node) { return &node.Add<WWWGetGachaItemFreeTime>(); }
WWWData* GetGachaList(Node& node) { return &node.Add<WWWGetGachaList>(); }
WWWData* GetGeneralStore(Node& node) { return &node.Add<WWWGetGeneralStore>(); }
WWWData* GetGuardpost(Node& node) { return &node.Add<WWWGetGuardpost>(); }
WWWData* GetGuildNewBossState(Node& node) { return &node.Add<WWWGetGuildNewBossState>(); }
WWWData* GetIndustry(Node& node) { return &node.Add<WWWGetIndustry>(); }
// The list a maker is put in decides the timing. With `AddInTurn({GetItem, GetMission})` the
// mission request leaves only after the item request was answered well; with `AddTogether` both
// leave in the same step.
WWWData* GetItem(Node& node) { return &node.Add<WWWGetItem>(); }
WWWData* GetItemGachaList(Node& node) { return &node.Add<WWWGetItemGachaList>(); }
WWWData* GetLibrary(Node& node) { return &node.Add<WWWGetLibrary>(); }
WWWData* GetLibraryStatus(Node& node) { return &node.Add<WWWGetLibraryStatus>(); }
WWWData* GetMission(Node& node) { return &node.Add<WWWGetMission>(); }
WWWData* GetMonster(Node& node) { return &node.Add<WWWGetMonster>(); }
WWWData* GetMonsterEvent(Node& node) { return &node.Add<WWWGetMonsterEvent>(); }
// Leaves `_isReqChangeScene` at the endpoint's own default; the variant below sets it.
WWWData* GetMonthly(Node& node) { return &node.Add<WWWGetMonthly>(); }
// A chain's list holds plain function pointers, which can carry no captured value, and a `Maker`
// takes nothing but the node. A variation of a request therefore needs a named function of its
// own.
WWWData* GetMonthlyOnSceneChange(Node& node) {
    auto& www = node.Add<WWWGetMonthly>();
    // Must be set before the endpoint is returned: `Send` calls `Req` right after the maker, with
    // no chance to change the input in between.
    www._inputParam._isReqChangeScene = true;
    return &www;
}
WWWData* GetMultiWorld(Node& node) { return &node.Add<WWWGetMultiWorld>(); }
WWWData* GetNewEssence(Node& node) { return &node.Add<WWWGetNewEssence>(); }
WWWData* GetNpc(Node& node) { return &node.Add<WWWGetNpc>(); }
WWWData* GetOtherTown(Node& node) { return &node.Add<WWWGetOtherTown>(); }
WWWData* GetPopularMonster(Node& node) { return &node.Add<WWWGetPopularMonster>(); }
WWWData* GetPremiumService(Node& node) { return &node.Add<WWWGetPremiumService>(); }
WWWData* GetPub(Node& node) { return &node.Add<WWWGetPub>(); }
WWWData* GetPvpMyRank(Node& node) { return &node.Add<WWWGetPvpMyRank>(); }
WWWData* GetRaidSchedule(Node& node) { return &node.Add<WWWGetRaidSchedule>(); }
WWWData* GetRegistration(Node& node) { return &node.Add<WWWGetRegistration>(); }
WWWData* GetRumor(Node& node) { return &node.Add<WWWGetRumor>(); }
WWWData* GetShopBanner(Node& node) { return &node.Add<WWWGetShopBanner>(); }
WWWData* GetSkin(Node& node) { return &node.Add<WWWGetSkin>(); }
WWWData* GetStorageCount(Node& node) { return &node.Add<WWWGetStorageCount>(); }
WWWData* GetSuppressor(Node& node) { return &node.Add<WWWGetSuppressor>(); }
WWWData* GetTicketWorldCamp(Node& node) { return &node.Add<WWWGetTicketWorldCamp>(); }
WWWData* GetTile(Node& node) { return &node.Add<WWWGetTile>(); }
WWWData* GetTitle(Node& node) { return &node.Add<WWWGetTitle>(); }
WWWData* GetTown(Node& node) { return &node.Add<WWWGetTown>(); }
WWWData* GetTownThema(Node& node) { return &node.Add<WWWGetTownThema>(); }
// Leaves `_unionId` untouched. Where one given union is meant, `SendGetUnion` fills it in.
WWWData* GetUnion(Node& node) { return &node.Add<WWWGetUnion>(); }
WWWData* GetWaitBattleTime(Node& node) { return &node.Add<WWWGetWaitBattleTime>(); }
WWWData* GetWorld(Node& node) { return &node.Add<WWWGetWorld>(); }
WWWData* ReturnAuction(Node& node) { return &node.Add<WWWReturnAuction>(); }

// The endpoint goes on the connector's node and not on a chain's, because a chain destroys its
// node when it ends and a pending request would go with it. No chain lists this endpoint, so
// `WWWLoader::Ack` passes over its answer: a failure here neither halts nor restarts a chain that
// runs meanwhile.
void Send(Maker* make) {
    // `make` itself must not be null, as it is called unchecked; its result is tested because a
    // `Maker` may return null. Unlike `Append`, this leaves `_isCheckRequestSpanTime` as the
    // endpoint has it, so the throttle on quick repeats is not switched off here.
    if (WWWData* www = make(WebConnector::Instance().GetNode())) www->Req();
}

// With its arguments this is no `Maker`, so it fits neither a chain's list nor `Send`. The values
// are passed on as given, with no range check.
void SendCalcSchedule(int worldId, int cityId, std::int64_t cityIdx) {
    // The captures refer to this call's parameters and are valid only until it returns. A filler
    // that ran later would have to capture by value.
    SendRequest<WWWCalcSchedule>([&](auto& input) {
        input._worldId = worldId;
        input._cityId = cityId;
        // Stays 64 bits wide: put through an `int`, an index of 5,000,000,000 would turn into
        // 705,032,704.
        input._cityIdx = cityIdx;
    });
}

// An id of 0 is not filtered out here; it goes into the input like any other.
void SendGetUnion(int unionId) {
    SendRequest<WWWGetUnion>([&](auto& input) { input._unionId = unionId; });
}
// Goes through the endpoint's own static `Send` and not through `SendRequest`, so any change to
// how this request is sent belongs in that class.
void SendExpeditionQuick(int remainRepeatCount) { WWWExpeditionQuick::Send(remainRepeatCount); }
// `Start` creates a node named after the class, adds the loader and runs `Init` before it returns,
// so the chain is already under way when the caller gets the handle. A chain destroys its node at
// the end of `Load`, so the handle must be tested before each use.
Handle<Node> StartBattleLoader() { return WWWLoader::Start<WWWBattleLoader>(); }

}  // namespace FeatureRequests
