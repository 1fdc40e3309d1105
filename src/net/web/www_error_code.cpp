/*
 * Turns an endpoint's class name into its fixed number. The numbers aren't written out: each run
 * stores only its first number, and a name's place in the run gives the rest. `WWWNameToEnum`
 * strips the "WWW" prefix and searches the runs in order for the remaining name. `GetErrorCode`
 * adds the result to the kind of failure, so `WWWConnect`, number 83, shows as 1083 after a
 * network error and as 2083 after a content error. The numbers stay well below 1000, which keeps
 * the two kinds apart.
 */
#include "net/web/www_error_code.h"

namespace {

/// Endpoints that are numbered one after another. Support knows these numbers, so they never change.
struct ErrorCodeRun {
    // The number of the first name in `actions`; the name at index i has the number `first` + i.
    // In the run that starts at 204, `GetPvpRank` is 204, `GetPvpRank2` is 205 and `GetSession`,
    // at index 8, is 212.
    int first;
    std::string_view actions;
};

// Position is meaning here: inserting, removing or reordering a name renumbers every later name in
// its run. A new endpoint belongs at the end of the last run, where no run follows to collide
// with, and a retired one has to keep its place. The earlier runs leave one number free before the
// next: the first holds 72 names and ends with `ChangePub` at 72, 73 is unused, and
// `ChangeTownName` opens the second at 74. Each literal ends in a space because adjacent literals
// are joined; without it two names would merge into one and shift those behind them.
constexpr ErrorCodeRun kErrorCodeRuns[] = {
    {1,
     "AcceptEventEssence AcceptFriends AccountMove AccountMoveInput AddEssenceFuel AddFuelAlchemyFacility "
     "AddFuelSuppressor AddGuildChat AgitColorsChange AgitExtend AgitFacilityActiveGet AgitFacilityBuild "
     "AgitFacilityBuildSupport AgitFacilityBuildSupporterGet AgitFacilityDeactiveGet AgitFacilityDestroy "
     "AgitFacilityGet AgitFacilityListGet AgitFacilityMove AgitGet AttendEventEssence AttendNewEssence "
     "BanGuildMember BattleBossMonster BattleCatchMonster BattleCoercionCancelOccupyDungeon BattleDimension "
     "BattleDimensionCube BattleDimensionEventCube BattleDimensionSkip BattleDungeonEventAttacked BattleExpedition "
     "BattleFortress BattleNewBossMonster BattleOccupyDungeon BattleOccupyEssence BattleOccupyEventEssence "
     "BattleOpenRegion BattleOtherOpenRegion BattleOtherWorldTest BattlePvp BattlePvpFriendShip BattleSimulation "
     "BattleTest BoostSuppressor BuildFacility BuyAuction BuyEssenceShieldTime BuyGeneralStore BuyItem "
     "BuyTradeCenter CalcEssence CalcEventEssence CalcNewEssence CalcSchedule CalcSuppressor CalcWorldCamp "
     "CalmdownWorldBoss CancelAuction CancelExploreWorld CancelFortress CancelOccupyDungeon CancelOccupyDungeonAll "
     "ChangeActiveSkillLord ChangeCharacterCamp ChangeDungeon ChangeEssenceSkill ChangeGuild "
     "ChangeGuildMemberPosition ChangeItemAlchemyFacility ChangeName ChangePub "},
    {74,
     "ChangeTownName CheckBattle CloseDungeon CloseEssence CloseEventEssence CloseInviteEventEssence "
     "CloseNewEssence CombineCharacter CompleteDungeonEvent Connect ConstructSuppressor ConstructWorldCamp "
     "CreateCity CreateGuild CreateWorld DeleteFriends DemolishWorldCamp DeployDungeon DeployEssence "
     "DeployEventEssence DeployGuardpost DeployNewEssence DeployRegistration DeploySuppressor DeployTown "
     "DestroyFacility DestroySuppressor EnchantCharacter EnchantCharacterSkill EnchantItem EnchantItemFailList "
     "EnchantMonster EnchantMonsterAll EnchantMonsterSkill EquipCharacterItem EventConnectReward "
     "EventRandomboxOpen EventRandomboxOpenList ExpeditionAgain ExpeditionGetDungeon ExpeditionMatching "
     "ExpeditionQuick ExpeditionQuickSettingChange ExpeditionQuickSettingGet ExpeditionReward ExploreWorld "
     "ExtendCharacterStorage ExtendDungeon ExtendEssenceHide ExtendItemStorage ExtendMonsterStorage ExtendTown "
     "FacilityMove FacilityRotate FleeExploreWorld GachaCharacter GachaPubCharacter GachaPubCharacterAll GetAds "
     "GetAgitFacilityBuildSupportRanking GetAuction GetAuctionPrice GetCharacter "},
    {138,
     "GetCityInfo GetDimension GetDimensionCube GetDimensionEventCube GetDimensionFloorList GetDimensionGuildList "
     "GetDungeon GetDungeonCloseAds GetDungeonEvent GetEssence GetEssenceDefence GetEssenceOffense "
     "GetEssenceProduction GetEventEssence GetEventEssenceDetail GetEventEssenceProduction GetEventEssenceRequest "
     "GetFortress GetFriendsAlert GetFriendsBattleTime GetFriendsInfo GetFriendsList GetGachaCharacterFreeTime "
     "GetGeneralStore GetGuardpost GetGuide GetGuild GetGuildBossHistory GetGuildBossReward "
     "GetGuildBossRewardCount GetGuildId GetGuildInfo GetGuildMedalRanking GetGuildMemberList "
     "GetGuildNewBossBattleRecord GetGuildNewBossRanking GetGuildNewBossRecord GetGuildNewBossReward "
     "GetGuildNewBossState GetGuildNewMemberList GetGuildTabList GetHonorRanking GetIncomeEachTurnRanking "
     "GetIncomeRanking GetIndustry GetInfoWorldCamp GetInviteEventEssenceProduction GetItem GetLeader "
     "GetLeaderObject GetLoginEvent GetLord GetMission GetMonster GetMonsterEvent GetMonthly GetNewEssence "
     "GetNewEssenceDetail GetNewEssenceProduction GetNotice GetOption GetOtherTown GetPopularMonster GetPub "
     "GetPvpMyRank "},
    {204,
     "GetPvpRank GetPvpRank2 GetPvpRecord GetPvpReward GetRecommendsFriends GetRegistration GetRumor GetScenario "
     "GetSession GetShopBuyCount GetStorage GetStorageCount GetSuppressor GetTicketWorldCamp "},
    {219,
     "GetTile GetTown GetTradeCenter GetTutorial GetUnion GetUser GetUserOption GetWaitBattleTime GetWorld "
     "GetWorldBoss GetWorldBossReward GetWorldUser GiveUpEssence GiveUpEventEssence GreetingAll "
     "GreetingExploreWorld GuideReward GuildData GuildVote GuildVotePropose HideEssenceDefencer HonorVestiture "
     "IndustryChange IndustryLevelUp IndustryReset InitTradeCenter InitWaitBattleTime Intergration JoinGuild "
     "JoinGuildMember LeaveGuildMember LockCharacter LockEventEssence LockMonster LockNewEssence LoginEventReward "
     "MagicItem MissionProgress MissionReset MissionReward NegotiationCancelOccupyDungeon OptionChange PlayAds "
     "PointChangeTown "},
    {264,
     "ProductionTown ProfitFacility PromotionCharacter PvpChangeParty PvpMatching QuickCatchMonster RecvStorage "
     "RejectEventEssence RejectFriends ReportOtherWorld ReportTown "},
    {276,
     "ReportWorldCamp2 RequestEventEssence RequestFriends ResultExploreWorld Scenario ScenarioReset Schedule "
     "ScheduleBoost SearchFriends SellAuction SellCharacter SellItem SellMonster ServerBattle "
     "SetFortressSiegeState SetLeader ShortenExploreWorld StartGuildNewBossBattle TestAddCharacter TestAddDungeon "
     "TestAddItem TestAddMonster TestAddStorage TestAttachSanctum TestChar TestClearWaitBattleTime TestCloseWorld "
     "TestDimensionSeason TestGoldCash TestGuildMedal TestHonorChange TestIntimacy TestItem TestMon "
     "TestResetDimensionCube TestResetItem TestSuppressor TestTile TestTurn TestUnion TestWorld Tutorial "
     "TutorialReset UnionEstablish UnionInvest UnionProgress UnionProgressList UpdateEssence UpdateStatNewEssence "
     "UpgradeCharacter UpgradeFacility UpgradeGuardpost UpgradeLordLevel UpgradeLordSkill UpgradeRegistration "
     "UpgradeSuppressor UpgradeTradeCenter UpgradeWorldCamp UseItem UserOptionChange BattleDimensionFragment "
     "GetDimensionFragment GetEventBuff GetGatchaBuyCount TestResetChar TestResetMon TestResetFriendBattleTime "
     "GetShopBuyCountForStep TestGuildBossLevel TestGuildBossRage TestGuildBossTime GetCombineList "
     "GetFreeGachaList GetGachaList EventHonorReward EventLoginRefresh EventLoginReward GetEventList "
     "CollectionList CollectionReward CollectionRewardList EventCollectionList GetTitle TitleChange TestPvpPoint "
     "TestResetCollection EventAccessReward EventAccessKeepReward ChangeDungeonUseItem ExtendDungeonUseItem "
     "BuyFacilityThema BuyTownThema ChangeFacilityThema ChangeTownThema GetFacilityThema GetTownThema "
     "TestResetCharBook GetShopBanner CalcArtifact DeployArtifact GetArtifact GetArtifactProduction "
     "TestResetFragment NoahPassCommit GetNpc SetNpc GetCorridor BattleCorridor TitleProgress GetTitleReward "
     "CelebrateIncomeRanking CloseIncomeRankingReport GetIncomeRankingReport TestGuildAgitLevel TestGuildAgitPoint "
     "TestGuildAgitActive TestResetCube TestInvenMax GetGameConfig SweepFortress SweepFortressMulti "
     "CloseNewEssenceMulti RemoveNewObject CancelFortressMulti BuyPeriodFacilityThema BuyPeriodTownThema "
     "ReservesChargeDungeon ReviveDimensionCube TestAddEventEssence TestAddEventEssenceInvite GetLibrary "
     "GetLibraryReward GetLibraryStatus OpenLibrary TestResetLibrary TestApYesterday GetCatchMonsterPerfect "
     "TestGuildAttendCount GetEventPvpInfo GetRaidSchedule TestSuppressorGroup TestSuppressorAll "
     "TestSuppressorReset GetCharRecommend GetChatBlock CollectionCompleteReward CollectionCompleteRewardList "
     "ReturnAuction GetCampBaseBattleHistory BuyCampBaseBattleSkill BattleCampBase GetFindCampBase GetSkin "
     "ChangeSkin ClientSaveGet ClientSave GetFreeItemGachaList GetItemGachaList GachaItem GetGachaItemFreeTime "
     "GetItemGatchaBuyCount GetMultiWorld BattleMultiWorld BuyBuffMultiWorld GetTryRewardMultiWorld "
     "ResurrectionMultiWorld GetRaidBossRanking GetRaidBossGuildRanking TestMultiWorld GetBattlePass "
     "InitBattlePass ProgressBattlePassMission ResetBattlePassMission RewardBattlePassItem RewardBattlePassMission "},
};

}  // namespace

// Works on the text of the name alone, so renaming an endpoint class without changing its entry in
// the table loses its number. `GetErrorCode` adds the -1 of an unlisted class like any other
// number, which gives 999 for a network error and 1999 for a content error.
int WWWErrorCode::WWWNameToEnum(std::string_view strClassName) {
    constexpr std::string_view kPrefix = "WWW";
    // The prefix is matched with its case: "Connect" and "wwwConnect" both end here, although the
    // table holds "Connect".
    if (!strClassName.starts_with(kPrefix)) return -1;
    // A name that is just "WWW" leaves an empty action. It matches nothing, since the split below
    // drops empty pieces, and so ends in -1 too.
    const std::string action(strClassName.substr(kPrefix.size()));
    // The first match wins, so a name listed twice would keep the number from the earlier run.
    for (const ErrorCodeRun& run : kErrorCodeRuns) {
        // Whole names are compared, not beginnings, so `GetPvpRank` can't be mistaken for
        // `GetPvpRank2`, nor `GetShopBuyCount` for `GetShopBuyCountForStep`. Dropping empty pieces
        // matters for the numbers as well: the space that ends each run, or a doubled one between
        // two literals, takes up no index.
        const int index = Split(run.actions, ' ', EmptyPieces::Drop).IndexOf(action);
        // For `WWWConnect` the first run has no match; the second has it at index 9, so the answer
        // is 74 + 9 = 83.
        if (index >= 0) return run.first + index;
    }
    return -1;
}
