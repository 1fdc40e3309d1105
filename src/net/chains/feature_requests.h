#pragma once

#include "net/chains/www_loader.h"

/// The features' requests that the chains and the turn clock send, so that these need none of the features' headers.
namespace FeatureRequests {

/// Makes the endpoint of the same name on a node: `return &node.Add<WWWGetItem>();`. A chain passes over a null.
using Maker = WWWData*(Node& node);

Maker AgitFacilityActiveGet, AgitFacilityBuildSupporterGet, AgitFacilityDeactiveGet, AgitFacilityListGet, AgitGet,
    CalcArtifact, CollectionCompleteRewardList, CollectionList, CollectionRewardList, EnchantItemFailList,
    EventRandomboxOpenList, ExpeditionQuickSettingGet, GetAds, GetBattlePass, GetCatchMonsterPerfect, GetCharacter,
    GetChatBlock, GetCityInfo, GetCombineList, GetCorridor, GetDimension, GetDimensionCube, GetDimensionEventCube,
    GetDimensionFloorList, GetDimensionFragment, GetDungeon, GetDungeonCloseAds, GetDungeonEvent,
    GetEventEssenceRequest, GetEventList, GetEventPvpInfo, GetFacilityThema, GetFindCampBase, GetFortress,
    GetFreeGachaList, GetFreeItemGachaList, GetFriendsBattleTime, GetGachaCharacterFreeTime, GetGachaItemFreeTime,
    GetGachaList, GetGeneralStore, GetGuardpost, GetGuildNewBossState, GetIndustry, GetItem, GetItemGachaList,
    GetLibrary, GetLibraryStatus, GetMission, GetMonster, GetMonsterEvent, GetMonthly, GetMonthlyOnSceneChange,
    GetMultiWorld, GetNewEssence, GetNpc, GetOtherTown, GetPopularMonster, GetPremiumService, GetPub, GetPvpMyRank,
    GetRaidSchedule, GetRegistration, GetRumor, GetShopBanner, GetSkin, GetStorageCount, GetSuppressor,
    GetTicketWorldCamp, GetTile, GetTitle, GetTown, GetTownThema, GetUnion, GetWaitBattleTime, GetWorld, ReturnAuction;

/// Sends one of those outside a chain.
void Send(Maker* make);
void SendCalcSchedule(int worldId, int cityId, std::int64_t cityIdx);
void SendGetUnion(int unionId);
void SendExpeditionQuick(int remainRepeatCount);
Handle<Node> StartBattleLoader();

/// When the answers arrived that a return to the world refreshes. Their endpoints set these.
struct LastGetTimes {
    static LastGetTimes& Instance() { return Service<LastGetTimes>(); }

    DateTime storageCount;
    DateTime eventList;
    DateTime eventPvpInfo;
    DateTime raidSchedule;
};

}  // namespace FeatureRequests
