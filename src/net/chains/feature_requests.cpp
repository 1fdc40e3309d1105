#include "net/chains/feature_requests.h"

#include "features/world/map/world_endpoints.h"

namespace FeatureRequests {

WWWData* AgitFacilityActiveGet(Node& node) { return NotBuilt::Quietly(); }
WWWData* AgitFacilityBuildSupporterGet(Node& node) { return NotBuilt::Quietly(); }
WWWData* AgitFacilityDeactiveGet(Node& node) { return NotBuilt::Quietly(); }
WWWData* AgitFacilityListGet(Node& node) { return NotBuilt::Quietly(); }
WWWData* AgitGet(Node& node) { return NotBuilt::Quietly(); }
WWWData* CalcArtifact(Node& node) { return NotBuilt::Quietly(); }
WWWData* CollectionCompleteRewardList(Node& node) { return NotBuilt::Quietly(); }
WWWData* CollectionList(Node& node) { return NotBuilt::Quietly(); }
WWWData* CollectionRewardList(Node& node) { return NotBuilt::Quietly(); }
WWWData* EnchantItemFailList(Node& node) { return NotBuilt::Quietly(); }
WWWData* EventRandomboxOpenList(Node& node) { return NotBuilt::Quietly(); }
WWWData* ExpeditionQuickSettingGet(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetAds(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetBattlePass(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetCatchMonsterPerfect(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetCharacter(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetChatBlock(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetCityInfo(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetCombineList(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetCorridor(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetDimension(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetDimensionCube(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetDimensionEventCube(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetDimensionFloorList(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetDimensionFragment(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetDungeon(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetDungeonCloseAds(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetDungeonEvent(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetEventEssenceRequest(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetEventList(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetEventPvpInfo(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetFacilityThema(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetFindCampBase(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetFortress(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetFreeGachaList(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetFreeItemGachaList(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetFriendsBattleTime(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetGachaCharacterFreeTime(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetGachaItemFreeTime(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetGachaList(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetGeneralStore(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetGuardpost(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetGuildNewBossState(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetIndustry(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetItem(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetItemGachaList(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetLibrary(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetLibraryStatus(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetMission(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetMonster(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetMonsterEvent(Node& node) { return &node.Add<WWWGetMonsterEvent>(); }
WWWData* GetMonthly(Node& node) { return NotBuilt::Quietly(); }
// With `_isReqChangeScene` set in its input.
WWWData* GetMonthlyOnSceneChange(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetMultiWorld(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetNewEssence(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetNpc(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetOtherTown(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetPopularMonster(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetPremiumService(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetPub(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetPvpMyRank(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetRaidSchedule(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetRegistration(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetRumor(Node& node) { return &node.Add<WWWGetRumor>(); }
WWWData* GetShopBanner(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetSkin(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetStorageCount(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetSuppressor(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetTicketWorldCamp(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetTile(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetTitle(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetTown(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetTownThema(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetUnion(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetWaitBattleTime(Node& node) { return NotBuilt::Quietly(); }
WWWData* GetWorld(Node& node) { return &node.Add<WWWGetWorld>(); }
WWWData* ReturnAuction(Node& node) { return NotBuilt::Quietly(); }

void Send(Maker* make) {
    if (WWWData* www = make(WebConnector::Instance().GetNode())) www->Req();
}

void SendCalcSchedule(int worldId, int cityId, std::int64_t cityIdx) { NotBuilt(); }
void SendGetUnion(int unionId) { NotBuilt(); }
void SendExpeditionQuick(int remainRepeatCount) { NotBuilt(); }
Handle<Node> StartBattleLoader() { return NotBuilt::Quietly(); }

}  // namespace FeatureRequests
