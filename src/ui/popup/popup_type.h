#pragma once

#include "platform/runtime/runtime.h"

// clang-format off
/// The slots in which popups open: at most one popup of a type is open, and its layout is named after the type.
NAMED_ENUM(PopupType, int,
    None, LicenceAgreement, NameInput, Option, Search, SearchDropInfo, SearchCharacter, FastSearch, SearchInfo,
    SearchResult, FindMonster, SearchSpeedUp, SearchReport, CharacterInfo, CharacterUpgrade, CharacterPromotion,
    CharacterCombine, CharacterGachaResult, Character10GachaResult, CharacterGet, CharacterGetFx, CharacterSell,
    CharacterSellConfirm, CharacterChooseGet, CharacterEnchantItem, CharacterFilter, SkillGrantInfo, Monster,
    MonsterGet, MonsterGet_Ads, MonsterChooseGet, Dungeon, DungeonManage, DungeonCharacter, DungeonMonster,
    DungeonOccupy, DungeonLevelUp, DungeonDelete, DungeonRemodel, DungeonVisitorInfo, DungeonDestroy,
    DungeonDestroyReward, DungeonFortress, DungeonFortressOccupy, TownLevelUp, Facility, Facility2, Pub, PubAllGet,
    Report, ItemDivide, ItemEquip, ItemInfo, ItemSell, ItemUpgrade, ItemEnchant_MsgBox, ItemUpgrade_Select,
    ItemChooseGet, Battle, BattleStart, BattleResult, BattleResult_DamageMeter, BuySell, Mail, MailGet, MailGetAll,
    Auction, AuctionGrade, AuctionFilter, AuctionEquipFilter, AuctionSell, Rumor, Pvp, PvpGradeInfo, PvpRanking,
    PvpReady, PvpReward, PvpSearching, PvpPartyChange, PvpRecord, PvpRecordParty, PvpAuto, PVPRewrdWinLose, LevelUp,
    RankUp, Shop, ShopSpecial, ShopConfirm, ShopPackageConfirm, ShopGatchaConfirm, ShopMonthlyConfirm, QuickShopList,
    ShopGatcha, SkinShop, SkinShopConfirm, SkinSetup, Guild, GuildCreate, GuildDetail, GuildNation, GuildNewMember,
    GuildSearch, GuildRanking, GuildVote, GuildBoss_BattleResult_DamageMeter, GuildBoss_CurrentReward, GuildBoss_Reward,
    GuildBossHistory, GuildBossKill_New, GuildBossRanking, GuildRagePoint, DungeonEvent_Attacked, DungeonEvent_Collapse,
    DungeonEvent_Strike, FX_DungeonEvent_Attacked, FX_DungeonEvent_Collapse, FX_DungeonEvent_Strike,
    FX_GeneralStore_Appear, FX_CampDiscovery, FX_Industry_Complete, FX_Item_Crafting, FX_Scroll_Crafting,
    FX_Monster_Closeness, FX_CharacterEnchant, Fx_Expedition_Nametag, FX_ItemEnchant, FX_Special_Dungeon,
    FX_Fallen_Dungeon, FX_CharacterEnchant1, Industry, IndustryDetail, IndustryReset, GeneralStore, Expedition,
    ExpeditionBattleResult, ExpeditionDungeon, ExpeditionDungeonList, Guide, DevelopBattle, DevelopBattle8, Menu,
    BookDungeon, BookDungeonDrop, BookDungeonLevelUp, BookItem, BookMonster, BookMonsterDetail, BookMonsterDrop,
    BookCharacter, BookCharacterDetail, BookFortress, PvpGetReward, FacilityInfo, FacilityInfo_Special, FacilityUpgrade,
    FacilityShop, FacilitySelect, TownCharacter, TownStatInfo, FX_FacilityUpgrade, FX_FacilityBuild_Complete,
    FX_FacilityDemolish, FX_SkillEnchant, CheckNet, Lock, IncomeRanking, Friends, FriendsFilter, Mission,
    MissionBeginner, MissionDaily, MissionRewardGet, DeleteObjectConfirm, Enchant, Transcend, EnchantSkill, Supplier,
    SupplierOccupy, SupplierCharacter, SupplierDefenseParty, SupplierFuel, SupplierFuelConfirm, SupplierBuff,
    SupplierGet, SupplierManage, SupplierShieldShop, FX_SupplierDefense, SupplierOld, GamePause, WebView, WebView_Start,
    TutorialRewardGet, PlatformLogin, DevelopTest, DevelopTestInput, DevelopLordTestInput, DimensionFail,
    DimensionRewardGet, DimensionTower_AutoCount, DimensionTower_AutoEnd, DimensionTowerAuto, DimensionTower_SkipReward,
    DimensionTowerSeasonInfo, DimensionTower_AutoReward, InteractionWait, DailyLoginEvent, DailyLoginEventGetReward,
    Union, UnionDetail, UnionMake, FX_UnionInvest_Complete, FX_UnionEstablish_Complete, FX_Search_Loading,
    DimensionCubeBattle, DimensionCubeReward, DimensionCubeDropInfo, CampShop, CampCharacter, CampInfo, CampInfoEx,
    CampUpgrade, CampReport, CampDefenseLog, CampBuffBuy, CampVisit, CampDefenseParty, FX_CampConstruct, FX_CampUpgrade,
    FX_CampDemolish, BattleStatToolTip, Input, LevelRanking, ExpeditionAgainWarning, ExpeditionQuickWarning,
    ExpeditionReport, FX_QuickExpedition, ExpeditionQuickSetting, UsePromotionItem, SimulatorInput, EventBox,
    EventBoxReward, EventBoxRewardEffect, SearchReportOption, SearchReportGreeting, HonorVestiture,
    HonorVestiturePromotion, HonorVestitureStuffCharacter, HonorVestitureStuffMonster, Fx_HonorVestiture,
    SearchReportSkipResult, MonsterReport, Fx_Battle_Skip01, Union_New, Suppressor, SuppressorCharacter, SuppressorFuel,
    SuppressorFuelRefund, FX_Suppressor_Demolish, SuppressorUpgrade, SuppressorGroupUpgrade, Alchemy, AlchemyFuel,
    AlchemySelectItem, AlchemyUpgrade, AlchemyWarning, GuestLogin, WorldMap, Fortress, FortressBattleReward,
    FortressGetMonster, LordInfo, LordLVUP, LordSkillEnchant, OtherWorldBattle, OtherWorldBattle_Boss,
    OtherWorldRegistration, OtherWorldRegistrationUpgrade, OtherWorldReport, OtherWorldTradeCenter,
    OtherWorldTradeCenterUpgrade, WatchHouse, WatchHouseCharacter, WatchHouseUpgrade, FX_Fortress_Neutralization,
    Sanctum, SanctumJoin, SacntumCharacter, OtherWorldTown_Keibeon, OtherWorldTown_Winfred, OtherWorldTown_Kordo,
    GuildAgitEmblemChange, GuildAgitFacility, GuildAgitFacilityCharacter, GuildAgitFacilityConfirm,
    GuildAgitFacilityShop, GuildAgitLevelUp, GuildAgitOffice, GuildFacilityMaterialSupport, GuildFacilitySupportRanking,
    GuildAgitBuffList, GuildAgitFuel, FacilityRewardGet, ShopAgit, AccountMove, AccountMoveInput, AccountMovePWInput,
    DimensionEntrance, BossEncounter, DimensionProhibitionToolTip, EventSanctum, EventSanctumJoin,
    EventSanctumCharacter, BookScenario, BookScenarioDetail, ShopGatchaProbability, ShopProductProbability,
    InviteSanctum, InviteSanctumOccupy, InviteSanctumList, DimensionFragmentInfo, DimensionFragmentBuffBuy,
    DimensionFragmentCost, HotTimeList, Character10GachaResultPub, EventList, Collection, CollectionGetReward,
    CollectionCompleteReward, TitleNameSetting, TitleNameGetInfo, TitleGetReward, ShopTownThema, ShopTownThemaConfirm,
    ShopFacilityThema, ShopFacilityThemaConfirm, ShopTownThemaCashConfirm, ShopFacilitySetConfirm, DungeonMonsterFilter,
    GuildBoss_CurrentRewardInfo, Artifact, ArtifactCharacter, CorridorReward, NpcSetting, ShopNPC, ReportCalculate,
    ReportCongratulation, ItemGachaReward, GuideEventGuildBoss, GuildBossEventPoint, OtherWorldFortClearSetting,
    OtherWorldFortClear, OtherFortAllSkipReward, FortressBattleSkipReward, OtherFortAbandon, OtherWorldClearnerReport,
    OtherSanctumAbandon, GuideDimensionInfo, RewardInfo, Union_MailboxUnion, MailBoxHonorUp, MailBoxMonsterUpgrade,
    DimensionCubeRivive, LibraryEntrance, LibraryDropInfo, LibraryEntrance_Stage, LibraryRewardGet, GuildAtkBonus,
    GuildAttendanceCheck, GearFilter, GuildSiegeWeapon, Guild_BuildConfirm, Guild_RaidBossBattle, Guild_RaidBoss_Reward,
    Guild_RaidBoss_Ranking, GuildSiegeWeapon_Character, GuildSiegeWeapon_Item, EventScheduler, ResetAccount,
    ResetAccount_1, ResetAccount_2, LanguageSetting, CharacterRanking, Chatting, ChannelChange, Block, UserInfo,
    SkinInventory, SetItemTip, FirstpayReward, RandomReward, ItemGachaResult, MultiWorldBattle, MultiWorldBuff,
    MultiWorldGetClearReward, MultiWorldGetReward, MultiWorldHeal, MultiWorldMap, MultiWorldReward,
    BattleResultMultiWorld, MultiWorldShop, BattlePass, BattlePass_BuyPoint, PlatformLogin_Start, Max);
// clang-format on

/// How a popup or a message box comes and goes.
NAMED_ENUM(PopupAnimation, int, None, Open, Close, Open_Long, Close_Left, Max);

namespace Define {
using ::PopupAnimation;
}
