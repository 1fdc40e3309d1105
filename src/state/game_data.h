#pragma once

#include <deque>

#include "design/core/collections/design_collection.h"
#include "design/core/heroes/design_character_ranking.h"
#include "state/records/account.h"
#include "state/records/quick_notices.h"

class Agit;
class AliveObject;
class Character;
class Currency;
class ExpeditionInfo;
class Inventory;
class InviteEssenceUserData;
class Item;
class NewObjectDataManager;
struct ArtifactParamOutPutData;
struct AuctionFilter;
struct BattleOpenRegionMonsterPramOutPutData;
struct CampBaseHistory;
struct CorridorClearInfo;
struct CubeClearInfo;
struct DesignDimensionEventData;
struct DesignFragmentEventData;
struct DesignPeriodEventData;
struct DesignRumorScheduleData;
struct DimensionAPInfo;
struct EventEssenceRequestData;
struct EventPvp;
struct ExpeditionQuickParamOutput;
struct ExpeditionQuickSettingData;
struct ExpeditionReward;
struct FortressReward;
struct GachaCharacterParamOutputData;
struct GachaItemParamOutputData;
struct GetDimensionFloorListPramOutPutData;
struct GetDimensionFragmentPramOutPutData;
struct GetGuildTabNewBossPramOutPutData;
struct GetWorldUserParamOutput;
struct MonsterEventData;
struct MonsterFilterInfo;
struct NewEssenceData;
struct PremiumServiceData;
struct PresentBook;
struct PvpInfo;
struct PvpParty;
struct ShopBanner;

/// How monsters were obtained; the values are the ids of the texts that say so.
enum class MonsterGetType { none = 0, CatchMonster = 51258, OccupyDungeon = 52068 };

NAMED_ENUM(ShopTab, int, None, TabPackage, TabCash, TabETC, TabPromotion, TabEvent, TabEvent_2, Max);

/// The fields of `GameData` that every login puts back to the defaults given here. Most are hand-over values, which an
/// answer or a screen leaves for the next scene to show and clear.
struct GameDataLoginState {
    struct MapPosition {
        float x = 0;
        float y = 0;
        float z = 0;
    };

    // The account.
    int _userId = 0;
    std::string _userName;
    bool _isGuest = false;
    bool _isAppleSign = false;
    int _titleId = 0;
    List<int> _newTitleList;
    std::int64_t _beforeMoney = 0;  // The gold at the last progress report.
    List<int> _catchMonsterPerfectList;
    List<Shared<EnchantItemFailListPramOutPutData>> _enchantItemFailList;
    OrderedMap<int, Shared<ClientSave>> _clientSave;
    OrderedMap<std::uint8_t, OrderedMap<int, Shared<DesignCollectionData::DataCollection>>> _collections;
    List<int> _collectionRewards;
    OrderedMap<int, List<CollectionCompleteRewardData>> _collectionCompleteRewards;
    OrderedMap<int, Shared<RandomboxEventPramOutPutData>> _randomboxEventOpenList;
    OrderedMap<DesignCharacterRankingData::ContentsType, OrderedMap<int, Shared<CharacterRankData>>> _characterRanking;
    Shared<DesignPeriodEventData> _designPeriodEvent;

    // Notices that wait for a scene that can show them. They speak of the account that was logged in, so a login drops
    // them, or the next account would be told of another's missions.
    List<MissionQuickNoticeData> _missionQuickNoticeData;
    List<SupplierQuickNoticeData> _supplierQuickNoticeData;
    List<CollectionQuickNoticeData> _collectionQuickNoticeData;
    List<UnionQuickNoticeData> _unionNotiDataList;
    List<int> _titleQuickNoticeData;

    // The world map.
    bool _isFirstWorld = true;
    float _lastWorldScale = -1;  // -1: none to restore.
    MapPosition _lastWorldPos;
    int _worldMapTopInstanceMsg = 0;  // The text id of a toast.
    bool _isHonorChange = false;
    bool _isFirstHonorUp = false;
    int _prevHonorPoint = 0;
    bool _newIndustryPoint = false;
    bool _isOtherWorldFromIncomeRanking = false;
    bool _isOtherWorldFromLevelRanking = false;
    OrderedMap<int, std::int64_t> _dungeonAdsList;                // By world id.
    OrderedMap<int, Shared<MonsterEventData>> _monsterEventList;  // By world id.
    OrderedMap<std::int64_t, DateTime> _campBaseHistoryReqTime;
    OrderedMap<std::int64_t, List<Shared<CampBaseHistory>>> _campBaseHistory;
    OrderedMap<std::int64_t, Shared<EventEssenceRequestData>> _eventEssenceInviteRequestList;
    OrderedMap<std::int64_t, Shared<NewEssenceData>> _eventEssenceInviteRequestDataList;

    // What the last battle brought.
    bool _isBattleSkip = false;
    bool _isBattleLoseTutorial = false;
    MonsterGetType _getMonsterType = MonsterGetType::none;
    List<std::int64_t> _getMonsterIdxs;
    List<int> _getMonsterIDList;
    bool _missMonster = false;
    int _missMonsterId = 0;
    Shared<PresentBook> _presentBook;
    std::int64_t _occupyDungeonIdx = 0;
    int _occupyEssenceId = 0;
    std::int64_t _occupyEssenceCount = 0;
    std::int64_t _occupyEssenceIdx = 0;
    std::int64_t _effectAfterOccupyDungeonIdx = 0;
    bool _isNextWorldSceneShowEffect = false;
    std::int64_t _dungeonEventAttackedIdx = 0;
    int _worldOpenRegionID = 0;
    int _otherCampBaseRewardCount = 0;
    List<Shared<Item>> _otherCampBaseRewards;
    int _otherCampBaseId = 0;
    int _coercionCancelOccupyDungeonID = 0;
    bool _coercionCancelOccupyDungeonWin = false;
    int _battleBeforeNewBossLevel = 0;

    // The arena.
    List<int> _pvpAiMatching;
    bool _isRankChange = false;
    int _prevRankPoint = 0;
    int _curRankPoint = 0;
    bool _isWorldPvpPopup = false;
    bool _isAutoPVP = false;
    bool _isAutoPVPStart = false;
    int _autoPVPCount = 0;
    int _autoPVPWinCount = 0;
    int _autoPVPLoseCount = 0;
    int _autoPVPDrawCount = 0;

    // Expeditions.
    bool _isExepdition = false;  // A result is waiting; `IsExpedition` tells whether a visit is under way.
    bool _isExpeditionQuick = false;
    List<Shared<ExpeditionReward>> _rewardList;
    bool _isQuickExpedition = false;
    List<Shared<ExpeditionQuickSettingData>> _lstExpeditionQuickDungeon;
    int _expeditionQuickRepeat = 0;
    List<Shared<ExpeditionQuickParamOutput>> _expeditionQuickList;

    // The shop.
    ShopTab _initShopTab = ShopTab::TabPromotion;
    int _gachaId = 0;
    std::int64_t _gachaToMailIdx = 0;
    OrderedMap<std::int64_t, Shared<GachaCharacterParamOutputData>> _gachaResultList;
    List<Shared<GachaItemParamOutputData>> _gachaResultListForItem;

    // The other world.
    std::int64_t _otherWorldIdx = 0;
    int _otherWorldID = 0;
    std::int64_t _otherWorldCityIdx = 0;
    int _otherWorldCityID = 0;
    int _focusOtherWorldTileID = 0;
    std::int64_t _openfortressIdx = 0;
    int _fortressNeutralizationID = 0;
    List<Shared<FortressReward>> _fortressRewardList;
    List<Shared<BattleOpenRegionMonsterPramOutPutData>> _fortressGetMonsterList;
    bool _otherWorldIsNew = false;

    // The dimension tower.
    int _curDimensionEventID = 0;
    int _lastDimensionFloor = 0;
    int _openDimensionFloor = 0;
    bool _isDimension = false;
    bool _dimensionFirstFloor = false;
    List<Shared<Item>> _dimensionRewardList;
    bool _isCheckDimensionPlay = false;
    bool _isAutoDimensionPlay = false;
    int _autoDimensionPlayCount = 0;
    int _autoCurDimensionPlayCount = 0;
    OrderedMap<int, Shared<Item>> _sumDimensionRewardList;

    // Cubes and corridors.
    bool _isDimensionEventCube = false;
    int _playDimensionCubeID = 0;
    int _dimensionCubeAP = 0;
    List<int> _dimensionCompleteList;
    DateTime _dimensionCubeCheckTime;
    OrderedMap<int, Shared<CubeClearInfo>> _cubeClear;
    List<Shared<Item>> _dimensionCubeRewardList;
    std::int16_t _dimensionEventCubeLastLevel = 0;
    std::int16_t _dimensionEventCubeLastPlayLevel = 0;
    DateTime _dimensionEventCubeCheckTime;
    DateTime _corridorCheckTime;
    OrderedMap<int, Shared<CorridorClearInfo>> _corridorClear;
    List<Shared<Item>> _corridorRewardList;

    // Fragments.
    int _dimensionFragmentEventID = 0;
    List<std::int16_t> _dimensionFragmentOpenRegionStage;
    std::int16_t _focusDimensionFragmentStage = 1;
    int _dimensionFragmentAfterScenario = 0;
    // A download adds to these and keeps the rest, so a login drops them, or the next account would show the artifacts
    // of the last one among its own.
    OrderedMap<std::int64_t, Shared<ArtifactParamOutPutData>> _artifactInfo;

    // The multi world.
    bool _showMultiWorld = false;
    int _multiWorldGroupId = 0;
    int _lastMultiWorldStageId = 0;
    int _lastMultiWorldRoadId = 0;
    List<Shared<Item>> _multiWorldClearReward;
};

/// The logged-in account: identity, currencies, timed points, limits and the records that several screens share.
///
/// A value with side effects has a getter, `_gold()`, and a setter, `set_gold()`, over a plain field, `gold`.
class GameData : public GameDataLoginState {
public:
    enum class BannerState { First, Show, Close };

    struct curRumor {
        Shared<DesignRumorScheduleData> _rumorSchedule;
        DateTime _RecvDate;
    };

    using EnchantFail = Shared<EnchantItemFailListPramOutPutData>;

    static GameData& Instance() { return Service<GameData>(); }

    GameData();
    /// Forgets the previous login. What it leaves, the answers of the next login overwrite.
    void Init();

    // Currencies.
    std::int64_t _gold() const { return gold; }
    int _cash() const { return cash; }
    int _eventCash() const { return eventCash; }
    int _accumCash() const { return accumCash; }
    int _accumRealMoney() const { return accumRealMoney; }
    int _actionPoint() const { return actionPoint; }
    int _honorPoint() const { return honorPoint; }
    /// Also reports a rise as mission and union progress.
    void set_gold(std::int64_t value);
    void set_cash(int value);
    void set_eventCash(int value);
    void set_accumCash(int value);
    void set_accumRealMoney(int value);
    void set_actionPoint(int value);
    void set_honorPoint(int value);

    // Timed points: the stored count plus what has regenerated since. To set one, write its plain field.
    std::int16_t _pvpActionPoint() const;
    TimeSpan _pvpActionPointRemainTime() const;
    std::int16_t _dimensionAP() const;
    TimeSpan _dimensionAPRemainTime() const;
    std::int16_t _dimensionFragmentAPCount() const;
    TimeSpan _dimensionFragmentAPRemainTime() const;
    int _exploreActionPoint() const;
    TimeSpan _exploreActionPointRemainTime() const;
    int _newBossAP() const;
    TimeSpan _newBossAPRemainTime() const;
    /// The first read of a new day stores that day's tickets.
    std::int16_t _auctionActionPoint();
    TimeSpan _auctionActionPointRemainTime() const;
    std::int16_t _industryActionPoint() const { return industryActionPoint; }
    bool _pushEnable() const { return pushEnable; }

    // Storage limits. With an `addCount` of 0, a storage that is exactly full counts as full.
    std::int16_t getCharacterInventoryMax() const;
    std::int16_t getMonsterInventoryMax() const;
    std::int16_t getItemInventoryMax() const;
    bool isCharacterFull(int addCount = 0) const;
    bool isMonsterFull(int addCount = 0) const;
    bool isItemFull(int addCount = 0) const;
    int _charStorageExtendLevel() const;
    int _monsterStorageExtendLevel() const;
    int _itemStorageExtendLevel() const;

    // The leader.
    /// Refreshes the record's name and honour points first.
    const Shared<LeaderInfo>& _myLeaderInfo() const;
    Shared<AliveObject> GetMyLeaderObject() const;
    int GetMyLeaderId() const;
    int GetMyLeaderGrade() const;
    int GetMyLeaderSkinId() const;

    // Visits to other players.
    bool IsExpedition() const;
    /// Applies one step of the visited-user answer; the last step starts the visit.
    void SetExpeditionInfo(const GetWorldUserParamOutput& answer);
    /// Tells the player when the action points do not cover the quick expedition.
    bool CheckExpeditionQuickTicket() const;

    void ResetAutoPVP();
    void ResetAutoDimensionPlay();
    std::string GetTitleName() const;
    bool IsAlbumGlobal() const;
    void SetGuildNewBossData(bool isNewBossReward, const GetGuildTabNewBossPramOutPutData& data);

    // Enchant failures, by item index or, for a worn item, by hero and slot.
    void clearEnchantItemFail() { _enchantItemFailList.clear(); }
    void addEnchantItemFail(const EnchantFail& data) { _enchantItemFailList.Add(data); }
    void removeEnchantItemFail(std::int64_t itemIdx) { _enchantItemFailList.Remove(getEnchantItemFail(itemIdx)); }
    void removeEnchantItemFail(std::int64_t charIdx, std::uint8_t charSlot) {
        _enchantItemFailList.Remove(getEnchantItemFail(charIdx, charSlot));
    }
    void plusEnchantItemFail(std::int64_t itemIdx) { ++getEnchantItemFail(itemIdx)->_fail; }
    void plusEnchantItemFail(std::int64_t charIdx, std::uint8_t charSlot) {
        ++getEnchantItemFail(charIdx, charSlot)->_fail;
    }
    bool isEnchantItemFail(std::int64_t itemIdx) const {
        return _enchantItemFailList.Contains(getEnchantItemFail(itemIdx));
    }
    bool isEnchantItemFail(std::int64_t charIdx, std::uint8_t charSlot) const {
        return _enchantItemFailList.Contains(getEnchantItemFail(charIdx, charSlot));
    }
    // Without a record these give a blank one that is not held.
    EnchantFail getEnchantItemFail(std::int64_t itemIdx) const;
    EnchantFail getEnchantItemFail(std::int64_t charIdx, std::uint8_t charSlot) const;

    // Collections and catches.
    Shared<DesignCollectionData::DataCollection> getCollection(std::uint8_t type, int designId) const;
    void setCollection(Shared<DesignCollectionData::DataCollection> entry);
    void AddCatchMonsterPerfect(int monsterId);
    bool CheckCatchMonsterPerfect(int monsterId) const { return _catchMonsterPerfectList.Contains(monsterId); }
    /// Drops an event whose monster is no longer the one found in the area.
    bool GetEventMonsterData(int worldId, Shared<MonsterEventData>& eventData);

    // Artifacts.
    void SetArtifact(const List<ArtifactParamOutPutData>& list);
    void SetArtifact(const ArtifactParamOutPutData& data);
    Shared<ArtifactParamOutPutData> GetArtifact(std::int64_t idx) const { return _artifactInfo.Get(idx); }
    Shared<ArtifactParamOutPutData> GetCharacterArtifact(std::int64_t characterIdx) const;
    bool isCharacterArtifact(std::int64_t characterIdx, const List<std::int64_t>& notSkipIdx = {}) const;

    // Cubes and corridors.
    void SetCubeClearInfo(const List<Shared<CubeClearInfo>>& list);
    void SetCubeClearInfo(Shared<CubeClearInfo> data);
    bool IsCubeClear(int cubeID) const { return _cubeClear.Contains(cubeID); }
    void SetCorridorClearInfo(const List<Shared<CorridorClearInfo>>& list);
    void SetCorridorClearInfo(Shared<CorridorClearInfo> data);
    bool IsCorridorClear(int corridorID) const { return _corridorClear.Contains(corridorID); }
    bool IsCorridorGroupClear(int corridorGroupID) const;
    int GetDimensionReviveCount(int dayofweek) const { return _dimensionReviveList.Get(dayofweek); }
    /// The next revive of the weekday, from the sorted prices, the last once they run out; 0 when none is sold.
    int GetDimensionRevivePrice(int dayofweek) const;
    // Whether a new day has begun since the last download.
    bool CheckGetDimentionCube(DateTime curTime) const { return curTime.Date() > _dimensionCubeCheckTime.Date(); }
    bool CheckGetDimentionEventCube(DateTime curTime) const {
        return curTime.Date() > _dimensionEventCubeCheckTime.Date();
    }

    // The period event.
    bool UpdatePeriodEvent(DateTime now);
    /// Keeps the event only when it rewards this kind of battle.
    bool UpdatePeriodEvent(DateTime now, int battleType);
    Shared<DesignPeriodEventData> GetDesignPeriodEvent() const { return _designPeriodEvent; }
    void ClearDesignPeriodEvent() { _designPeriodEvent = nullptr; }
    int getAdventBonus(const Shared<Character>& character) const;

    // Invitations to other players' sanctums.
    void SetEventEssenceInviteRequest(const List<Shared<EventEssenceRequestData>>& requests,
                                      const List<Shared<NewEssenceData>>& essences);
    void SetEventEssenceInviteRequest(Shared<EventEssenceRequestData> request, Shared<NewEssenceData> essence);
    /// Also forgets the sanctum of the request that it replaces.
    void SetEventEssenceInviteRequest(Shared<EventEssenceRequestData> request);
    void SetEventEssenceInviteEssence(Shared<NewEssenceData> essence);
    void RemoveEventEssenceInviteRequest(std::int64_t idx);
    /// Keeps the sanctum itself.
    void RemoveEventEssenceInviteRequestByEssenceIdx(std::int64_t essenceIdx);
    Shared<EventEssenceRequestData> FindEventEssenceInviteRequest(std::int64_t idx) const {
        return _eventEssenceInviteRequestList.Get(idx);
    }
    Shared<NewEssenceData> FindEventEssenceInviteRequestData(std::int64_t eseenceIdx) const {
        return _eventEssenceInviteRequestDataList.Get(eseenceIdx);
    }

    // New marks, kept on the device. Adding one that the player has seen does not bring it back.
    void AddFortressNew(std::int64_t idx);
    void RemoveFortressNew(std::int64_t idx);
    bool GetFortressNew(std::int64_t idx) const;
    void DisableFortressNew(std::int64_t idx);
    void AddSanctumNew(std::int64_t idx);
    void RemoveSanctumNew(std::int64_t idx);
    bool GetSanctumNew(std::int64_t idx) const;
    void DisableSanctumNew(std::int64_t idx);
    void SaveNewObjectData();
    void LoadNewObjectData();

    // When the tower and fragment points will be full, kept on the device for the local notifications.
    bool GetDimensionAPFullTime(const Shared<DesignDimensionEventData>& event, DateTime lastUpdateTime,
                                DateTime& fullTime) const;
    bool GetFragmentAPFullTime(const Shared<DesignFragmentEventData>& event, DateTime lastUpdateTime,
                               DateTime& fullTime) const;
    void AddDimensionAPFulTime(const Shared<DesignDimensionEventData>& event, DateTime dimensionAPUpdateTime);
    void AddFragmentAPFulTime(const Shared<DesignFragmentEventData>& event, DateTime apTime);
    void SaveDimensionAPTime() const;
    void LoadDimensionAPTime();

    // Values that the server keeps for the client.
    void ClearClientSave() { _clientSave.Clear(); }
    void SetClientSave(const List<Shared<ClientSave>>& list);
    void SetClientSave(Shared<ClientSave> data) { _clientSave.Set(data->_type, data); }
    std::string GetClientSave(ClientSave::eType type) const;
    Shared<ClientSave> GetClientSaveData(ClientSave::eType type) const {
        return _clientSave.Get(static_cast<int>(type));
    }
    void RemoveClientSave(ClientSave::eType type) { _clientSave.Remove(static_cast<int>(type)); }
    bool IsClientSave(ClientSave::eType type) const { return _clientSave.Contains(static_cast<int>(type)); }
    /// Does nothing when a value of the type is already held.
    void SendClientSave(ClientSave::eType type, const std::string& saveValue);

    // The fields below outlive a login. No `Shared` among them is ever empty.

    // What the account owns; `Init` clears these in place.
    Shared<Inventory> _inventory;
    Shared<ExpeditionInfo> _expeditionInfo;
    Shared<Agit> _agit;
    Shared<InviteEssenceUserData> _inviteEssenceUserData;
    Shared<PremiumServiceData> _premiumService;
    Shared<MonsterFilterInfo> _dungeonMonsterFilter;
    Shared<NewObjectDataManager> _newObjectDataManager;

    // Currencies and limits.
    std::int64_t gold = 0;
    int cash = 0;
    int eventCash = 0;
    int accumCash = 0;
    int accumRealMoney = 0;
    int actionPoint = 0;
    Shared<Currency> _currency;
    int honorPoint = 0;
    int _maxHonorPoint = 0;
    int _industryPoint = 0;
    int _maxIndustryPoint = 0;
    std::int16_t industryActionPoint = 0;
    std::int16_t _characterStorageMax = 0;  // Extensions bought, like the next two.
    std::int16_t _monsterStorageMax = 0;
    std::int16_t _itemStorageMax = 0;

    // Timed points as the server last reported them.
    std::int16_t pvpActionPoint = 0;
    DateTime _pvpActionPointUpdateTime;
    std::int16_t dimensionAP = 0;
    int _dimensionAPMax = 0;
    DateTime _dimensionAPUpdateTime;
    std::int16_t auctionActionPoint = 0;
    DateTime _auctionActionPointUpdateTime;
    int exploreActionPoint = 0;
    DateTime _exploreActionPointUpdateTime;
    int newBossAP = 0;
    DateTime _newBossAPTime;
    Shared<DimensionAPInfo> _dimensionEventCubeAP;
    Shared<DimensionAPInfo> _dimensionFragmentAP;
    int _dimensionFragmentAPMax = 0;
    OrderedMap<int, DateTime> _dimensionAPFullTimeDic;  // By event type.
    OrderedMap<int, DateTime> _fragmentAPFullTimeDic;

    // The account and its options.
    DateTime _createTime;
    DateTime _lastLogoutTime;
    DateTime _getNoticeTime = DateTime::Epoch();  // The earliest time of the next notice download.
    Shared<UserInfoPramOutPutData> _userInfo;
    Shared<UserInformationPramOutPutData> _userGameInfo;
    Shared<LeaderInfo> myLeaderInfo;
    bool pushEnable = false;
    bool _pushRaidBossEnable = true;
    bool _pushWorldBossEnable = true;
    bool _isPvpAutoSave = true;
    bool _isCheckCampReport = false;

    // The guild.
    int _guildId = 0;
    std::string _guildName;
    std::uint8_t _guildPosition = 0;
    DateTime _guildAttendRewardDate;
    bool _isNewBossReward = false;
    Shared<GetGuildTabNewBossPramOutPutData> _newBossSchedule;
    bool _isEstablishUnion = false;    // The new mark of the union button.
    int _isWorldGuildDetailPopup = 0;  // The guild whose details the world scene opens on entry.

    // Battles and the arena.
    bool _isBattlePVE = true;
    std::uint8_t _pvpRefreshCount = 0;
    std::deque<std::int64_t> _pvpMatchingQueue;  // The last five opponents.
    DateTime _getPvpRankTime;
    Shared<PvpInfo> _prevPvpInfo;
    Shared<PvpInfo> _curPvpInfo;
    Shared<PvpParty> _pvpParty;
    Shared<EventPvp> _eventPvp;

    // The dimension modes.
    std::int16_t _dimensionLastFloor = 0;
    std::uint8_t _dimensionLastLevel = 0;
    DateTime _dimensionUpdateTime;
    OrderedMap<std::int16_t, Shared<GetDimensionFloorListPramOutPutData>> _dimensionFloorList;
    OrderedMap<int, int> _dimensionReviveList;  // Cube revives used, by day of the week.
    List<bool> _dimensionFragmentPurchaseBuff;
    OrderedMap<std::int16_t, Shared<GetDimensionFragmentPramOutPutData>> _dimensionFragmentInfo;
    List<Shared<Item>> _dimensionFragmentRewardList;

    // The world and the shops.
    curRumor _curRumor;
    DateTime _eventEssenceInviteRequestTime;
    BannerState _isBannerShow = BannerState::First;
    BannerState _isShowOtherSildeBtn = BannerState::First;
    int _periodEventId = 0;
    bool _isGeneralStoreRefresh = false;
    bool _isItemGacha = false;
    bool _isGotoGatcha = false;
    List<Shared<ShopBanner>> _shopBannerList;
    Shared<AuctionFilter> _auctionFilter;
};
