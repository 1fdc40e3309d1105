#pragma once

#include "state/realm.h"
#include "state/records/storage.h"

class BaseObject;
class Item;
struct BattleOpenRegionMonsterPramOutPutData;
struct CityInfoData;
struct DesignMissionData;
struct DesignMissionListData;
struct Essence;
struct ExpeditionReward;
struct FortressData;
struct GeneralStore;
struct GetFacilityThemaOutPutData;
struct GetGachaFreeTimeParamOutputData;
struct GetGatchaBuyCountData;
struct GetMissionPramOutPutData;
struct GetMonthlyOutputData;
struct GetMonthlyParamOutput;
struct GetOtherTownParamOutput;
struct GetPubPramOutPutData;
struct GetShopBuyCountData;
struct GetShopBuyCountForStepData;
struct GetTownPramOutPutData;
struct GetTownThemaOutPutData;
struct GetWorldPramOutPutData;
struct GuardPost;
struct GuardpostPramOutPutData;
struct IndustryChangePramOutPutData;
struct Mission;
struct MonsterFilterInfo;
struct NewEssenceData;
struct Npc;
struct OtherWorldTile;
struct PubCharacter;
struct RegistrationParam;
struct SuppressorData;
struct TilePramOutPutData;
struct WaitBattleTimeData;
struct WorldCamp;
enum class FortressState : std::int16_t;
enum class TutorialGroup;
enum class WorldID;

/// The containers of `Inventory` that every login empties, besides those of its `Realm`.
struct InventoryLoginState {
    OrderedMap<std::int64_t, Shared<Item>> _itemList;
    OrderedMap<std::int64_t, Shared<Storage>> _storageList;
    List<int> _popularMonsterList;
    List<int> _tutorialList;
    List<int> _guideList;
    List<int> _scenarioList;
    OrderedMap<int, Shared<Mission>> _missionGroupList;
    OrderedMap<int, Shared<Mission>> _missionList;

    OrderedMap<int, Shared<PubCharacter>> _pubCharacterList;  // By slot.
    OrderedMap<int, Shared<GetTownThemaOutPutData>> _townThemaList;
    OrderedMap<int, Shared<Npc>> _npcList;

    OrderedMap<std::int64_t, Shared<Essence>> _essenceList;
    OrderedMap<std::int64_t, Shared<NewEssenceData>> _newEssenceList;    // Sanctums of the other world.
    OrderedMap<std::int64_t, Shared<NewEssenceData>> _eventEssenceList;  // Sanctums of the home world.
    OrderedMap<int, Shared<WorldCamp>> _campList;                        // By world id.
    OrderedMap<std::int64_t, Shared<SuppressorData>> _suppressorDataList;

    OrderedMap<int, Shared<OtherWorldTile>> _otherWorldTileList;
    OrderedMap<std::int64_t, Shared<GuardPost>> _guardPostList;
    OrderedMap<int, Shared<CityInfoData>> _cityInfoList;
    OrderedMap<std::int64_t, Shared<FortressData>> _fortressList;
    List<Shared<WaitBattleTimeData>> _waitBattleTimeList;
    List<Shared<RegistrationParam>> _registrationList;

    OrderedMap<int, Shared<GetShopBuyCountData>> _shopBuyCountList;
    OrderedMap<int, Shared<GetGatchaBuyCountData>> _gatchaBuyCountList;
    OrderedMap<int, Shared<GetGatchaBuyCountData>> _itemGatchaBuyCountList;
    OrderedMap<int, Shared<GetMonthlyOutputData>> _monthlyDataList;
    DateTime _monthlyCheckTime;
};

/// Everything the account holds, and the rules over it.
///
/// Lookups give the held object itself, or an empty `Shared`; lists are new lists of the held objects. A setter that
/// takes a `Shared` holds that very object, and one that takes a reply record by reference holds a copy. The lookups
/// marked "shown" answer from the visited player's snapshot during an expedition.
class Inventory : public Realm, public InventoryLoginState {
public:
    enum class CharacterListSort { None, Attack, Search, Deploy };
    enum class CharacterListSortCountry { None, Akeatalos, Grana, Libeluna, ErnenMora, Mion, Anotherworld = 30 };
    enum class MonsterListSort { None, Attack, Management };

    using FortressState = ::FortressState;
    using Objects = List<Shared<BaseObject>>;
    using ItemMap = OrderedMap<std::int64_t, Shared<Item>>;

    static constexpr int kMythGrade = 7;

    static Inventory& Instance();

    Inventory();
    void Clear();

    // Heroes.
    int GetCharacterCount() const { return _characterList.Count(); }
    int GetCharacterGradeCount(int grade) const;
    int GetCharacterLevelCount(int level) const;
    /// Always in the order of `SortByCharacterInventory`.
    Objects getCharacterList(CharacterListSort = CharacterListSort::None,
                             CharacterListSortCountry = CharacterListSortCountry::None) const;
    int getNextGradeCharacterCount() const;
    // A filter below 1 is off; the grade filter is the grade plus 1.
    int getCharacterCountGradeFilter(int gradeFilter, int jobTypeFilter, int jobGradeFilter) const;
    int getCharacterCountEnchantFilter(int gradeFilter, int jobTypeFilter, int jobGradeFilter,
                                       CharacterListSort = CharacterListSort::None) const;
    void AddCharacter(const Shared<Character>& data);
    void RemoveCharacter(std::int64_t id);
    Shared<Character> GetCharacterData(std::int64_t id) const { return Shown().GetCharacterData(id); }  // Shown.
    Shared<Character> GetCharacterDataOnlyOwner(std::int64_t id) const { return Realm::GetCharacterData(id); }
    Shared<Character> GetCharacterDataWithDesignId(int designId) const;
    Shared<Character> GetCharacterFromIndex(int index) const;
    List<Shared<Character>> GetCharacterDataWithHonorVesititure(WorldID worldId, int maxLevel) const;
    void setCharacterLock(std::int64_t idx, bool isLock);

    // Monsters.
    int GetMonsterCount() const { return _monsterList.Count(); }
    /// Always in the order of `SortByMonsterInventory`.
    Objects getMonsterList(MonsterListSort = MonsterListSort::None, const Shared<MonsterFilterInfo>& filter = {}) const;
    void AddMonster(const Shared<Monster>& data);
    void RemoveMonster(std::int64_t id) { _monsterList.Remove(id); }
    void RemoveMonster(const List<std::int64_t>& ids);
    Shared<Monster> GetMonsterData(std::int64_t id) const { return Shown().GetMonsterData(id); }  // Shown.
    Shared<Monster> GetMonsterDataOnlyOwner(std::int64_t id) const { return Realm::GetMonsterData(id); }
    Shared<Monster> GetMonsterFromIndex(int index) const;
    List<Shared<Monster>> GetMonsterDataWithEnchantLevel(int grade, int maxLevel) const;
    void setMonsterLock(std::int64_t idx, bool isLock);
    void addMonsterListData(const List<Shared<BattleOpenRegionMonsterPramOutPutData>>& list);
    void setPopularMonsterListData(const List<int>& list) { _popularMonsterList = list; }
    bool isPopularMonster(int id) const { return _popularMonsterList.Contains(id); }
    int GetMonsterPopularCount() const { return _popularMonsterList.Count(); }

    // Items and currencies.
    void AddItem(const Shared<Item>& data);
    void RemoveItem(std::int64_t id) { _itemList.Remove(id); }
    void changeItemCount(std::int64_t id, std::int64_t itemCount);
    void ClearItemList() { _itemList.Clear(); }
    Objects getItemList() const { return getItemList(_itemList); }
    static Objects getItemList(const ItemMap& inventory);
    ItemMap getCloneItemInventory() const;
    Shared<Item> GetItemData(std::int64_t id) const { return _itemList.Get(id); }
    Shared<Item> GetItemFromIndex(int index) const;
    Shared<Item> GetItemFromItemId(int itemId) const;
    List<Shared<Item>> GetEnchantMagicTicketList() const;
    /// Applies an answer's reward and cost list. Its amounts are the new totals; an index below 1 names a currency.
    void changeItemListData(const List<Shared<Item>>& list);
    int GetItemCount() const { return _itemList.Count(); }
    /// The amount held of an item or a currency.
    std::int64_t GetItemCount(int itemId) const;
    /// The amount that can serve as material: without magic options and enchanted equipment.
    std::int64_t GetItemCountNotEnchantMagic(int itemId) const;
    std::int64_t GetSweepTicketCount() const;

    // These clear the new marks of a whole kind.
    void checkItemNewMark();
    void checkCharacterNewMark();
    void checkMonsterNewMark();

    // Orders, for `List::Sort`: true when `a` goes before `b`.
    static bool SortByCharacterInventory(const Shared<BaseObject>& a, const Shared<BaseObject>& b);
    static bool SortByMonsterInventory(const Shared<BaseObject>& a, const Shared<BaseObject>& b);
    static bool SortByCharacterAttack(const Shared<BaseObject>& a, const Shared<BaseObject>& b);
    static bool SortByCharacterSearch(const Shared<BaseObject>& a, const Shared<BaseObject>& b);
    static bool SortByCharacterDeploy(const Shared<BaseObject>& a, const Shared<BaseObject>& b);
    static bool SortByMonsterAttack(const Shared<BaseObject>& a, const Shared<BaseObject>& b);
    static bool SortByMonsterManagement(const Shared<BaseObject>& a, const Shared<BaseObject>& b);
    static bool SortByWorldID(const Shared<World>& a, const Shared<World>& b);

    // Tutorials, guides and scenarios.
    void ClearTutorial() { _tutorialList.clear(); }
    void AddTutorial(int tutorialGroup);
    void RemoveTutorial(int tutorialGroup) { _tutorialList.Remove(tutorialGroup); }
    bool IsTutorialComplete(TutorialGroup group) const { return _tutorialList.Contains(static_cast<int>(group)); }
    void AddGuide(int guideID);
    /// True also for a guide that gives no reward.
    bool IsRewardGuide(int guideID) const;
    void ClearScenario() { _scenarioList.clear(); }
    void AddScenario(int scenarioID);
    void RemoveScenario(int scenarioID) { _scenarioList.Remove(scenarioID); }
    bool IsScenarioComplete(int group) const { return _scenarioList.Contains(group); }

    // The mailbox.
    void inventoryClear(MailTab mailType);
    /// Merges a page, and leaves each mailbox ordered newest first.
    void setStorageListData(const List<Shared<Storage>>& list);
    void setStorageCount(int normal, int auction, int master, std::int64_t lastNormalStorageIdx,
                         std::int64_t lastAuctionStorageIdx, std::int64_t lastMasterStorageIdx);
    void CheckNewStorage() const;
    void getCurrentStorageCount(int& normal, int& auction, int& master) const;
    void getCurrentStorageLastIdx(std::int64_t& normalIdx, std::int64_t& auctionIdx, std::int64_t& masterIdx) const;
    int GetStorageCount(Storage::eType type) { return Mailbox(type).Count(); }
    int GetTotalStorageCount() const;
    void AddStorage(const Shared<Storage>& data);
    void RemoveStorage(Shared<Storage> data) { Mailbox(data->_type).Remove(data->_idx); }
    List<Shared<Storage>> GetListStorage(MailTab tab) const;

    // Missions.
    void AddMission(const List<GetMissionPramOutPutData>& list);
    /// -1 removes them all.
    void RemoveMission(int missionID);
    void ChangeMissionProgress(int missionID, int curValue, int maxValue, bool isReward, double rewardTimeDouble,
                               double progressTimeDouble);
    void ChangeMissionProgress(int missionID, int curValue, int maxValue, bool isReward, DateTime rewardTime,
                               DateTime progressTime);
    Shared<Mission> GetMission(int missionID, bool isGroup = false) const;
    void MissionReward(int missionID, bool isGroup, double rewardTime);
    bool IsMissionComplete(int missionID) const;
    bool IsMissionReward(int missionID) const;
    float GetMissionProgress(int missionID) const;
    float GetMissionGroupProgress(int missionGroupID) const;
    /// The step that the player is on.
    int GetMissionGroupLastStep(int missionGroupID) const;
    /// Whether a reward is waiting in a step, or with -1 in any step reached.
    bool CheckMissionGroupReward(int missionGroupID, int checkStep = -1) const;
    bool CheckAllMissionGroupReward(int missionGroupID) const;
    /// A step's missions: those ready to collect, those under way, then those done.
    List<Shared<DesignMissionListData>> GetMissionListFromStepSort(const Shared<DesignMissionData>& designMissionGroup,
                                                                   int step) const;
    int GetCompletedDailyMissionCount() const;
    void ResetRepeatMission();
    void MissionAnalytics(int missionID) const;

    // Areas of the home world.
    void setWorldListData(const List<GetWorldPramOutPutData>& list);
    void SetWorld(const GetWorldPramOutPutData& data);
    void SetWorld(Shared<World> data);
    void AddWorld(const Shared<World>& data);
    void RemoveWorld(int worldId);
    Shared<World> GetWorld(int id) const { return Shown().GetWorld(id); }  // Shown.
    bool TryGetWorld(int id, Shared<World>& world) const { return static_cast<bool>(world = GetWorld(id)); }
    List<Shared<World>> GetWorldList() const { return _worldList.Values(); }
    int GetWorldCount() const { return _worldList.Count(); }
    Shared<World> GetWorldByEssenceIdx(std::int64_t idx) const;
    Shared<World> GetWorldByEventEssenceIdx(std::int64_t idx) const;
    bool IsMaxGroupStability(int groupId) const;
    int GetMaxGroupStability(int groupId) const;
    /// The explorations that are running, each camp counting as one.
    int GetSearchWorldCount() const;
    int GetMaxSearchWorldCount(bool isNoPremium = false) const;
    bool PossibleSearchWorld(int worldID) const { return Shown().PossibleSearchWorld(worldID); }  // Shown.
    bool NextPossibleSearchWorld(int worldID) const;
    int GetExploreRemainTurn(const World& world) const;
    /// Seconds until the longest exploration ends.
    std::int64_t FindLongSearchWorld() const;
    List<Shared<World>> GetSearchCompleteWorldList() const;

    /// An area's fewest turns, after the unions' bonuses.
    static int GetMinimumExploreTurn(int minimum);
    /// The cash that ends an exploration at once.
    static int GetExploreFinishPrice(int turnsLeft);
    // Exploration forecasts; each is 0 for a hero that is not held. `exploreType` is a `World::eExploreType`.
    int GetExploreTurn(int worldID, std::int64_t characterIdx, std::uint8_t exploreType) const;
    int GetExploreSuccessCount(int worldID, std::int64_t characterIdx, std::uint8_t exploreType) const;
    // In ten-thousandths.
    int GetSearchChanceRate(int worldID, std::int64_t characterIdx, std::uint8_t exploreType) const;
    int GetMonsterFindRate(int worldID, std::int64_t characterIdx, std::uint8_t exploreType) const;
    // In percent. `prevWorld` stands in for the held area.
    int GetExploreMonsterRate(int worldID, std::int64_t characterIdx, std::uint8_t exploreType,
                              const Shared<World>& prevWorld = {}) const;
    int GetExploreDungeonRate(int worldID, std::int64_t characterIdx, std::uint8_t exploreType,
                              const Shared<World>& prevWorld = {}) const;
    double GetGuardpostCharacterBonusRate(std::int64_t guardpostIdx, std::int64_t characterIdx) const;
    int GetTileFindRate(std::int64_t guardpostIdx, std::int64_t characterIdx) const;
    int GetFortressFindRate(std::int64_t guardpostIdx, std::int64_t characterIdx) const;
    int GetSanctumFindRate(std::int64_t guardpostIdx, std::int64_t characterIdx) const;

    // Dungeons.
    using Realm::AddDungeon;
    void AddDungeon(const GetDungeonPramOutPutData& data);
    void SetDungeon(const GetDungeonPramOutPutData& data);
    void SetDungeon(Shared<Dungeon> data);
    void RemoveDungeon(std::int64_t idx);
    Shared<Dungeon> GetDungeon(std::int64_t dungeonIdx) const { return Shown().GetDungeon(dungeonIdx); }  // Shown.
    Shared<Dungeon> GetDungeonOnlyOwner(std::int64_t dungeonIdx) const { return Realm::GetDungeon(dungeonIdx); }
    Shared<Dungeon> GetDungeonByDesignId(int dungeonId) const;
    List<Shared<Dungeon>> getDungeonList() const;                      // Shown.
    int GetDungeonCount() const { return Shown().GetDungeonCount(); }  // Shown.
    int GetMaxDungeonCount(bool isNoPremium = false) const;
    /// The slot in which a held dungeon of this design would make the item once extended, or -1.
    int CheckDungeonExtendMakeItem(int dungeonId, int itemId, bool isResource) const;
    /// Finds a held dungeon that can be remodelled into this design, and the design's slots that make the item.
    /// Whatever is not found is left as it was passed.
    void CheckDungeonRemodelMakeItem(int dungeonId, int itemId, std::int64_t& findDungeonIdx, int& resourceSlot,
                                     int& relicSlot) const;
    void setDungeonEventListData(const List<Shared<DungeonEvent>>& list);
    Shared<DungeonEvent> GetDungeonEvent(std::int64_t idx) const { return Shown().GetDungeonEvent(idx); }  // Shown.
    List<Shared<DungeonEvent>> GetDungeonEventList() const { return Shown().GetDungeonEventList(); }       // Shown.

    // Where heroes and monsters work. A `notSkip` index names the one place to ignore.
    bool isCharacterTown(std::int64_t characterIdx, bool checkOtherWorld = false) const;
    Shared<Dungeon> getCharacterDungeon(std::int64_t characterIdx, std::int64_t notSkipDungeonIdx = 0) const;
    Shared<World> getCharacterExplore(std::int64_t characterIdx) const;
    bool isCharacterExplore(std::int64_t characterIdx) const { return getCharacterExplore(characterIdx) != nullptr; }
    Shared<WorldCamp> getCharacterCamp(std::int64_t characterIdx, std::int64_t notSkipCampIdx = 0) const;
    bool isCharacterCampExplore(std::int64_t characterIdx, std::int64_t notSkipCampIdx = 0) const;
    bool isCharacterCampBaseExplore(std::int64_t characterIdx, std::int64_t notSkipCampIdx = 0) const;
    Shared<Essence> getCharacterEssence(std::int64_t idx, std::int64_t notSkipEssenceIdx = 0) const;
    Shared<GuardPost> getCharacterGuardpost(std::int64_t characterIdx, std::int64_t notSkipGuardpostIdx = 0) const;
    bool isCharacterWatchHouseExplore(std::int64_t characterIdx, std::int64_t notSkipGuardpostIdx = 0) const;
    bool isCharacterRegistration(std::int64_t characterIdx, std::int64_t notSkipRegistrationIdx = 0) const;
    Shared<NewEssenceData> getCharacterSanctum(std::int64_t characterIdx, std::int64_t notSkipSanctumIdx = 0) const;
    bool isCharacterSanctum(std::int64_t characterIdx, std::int64_t notSkipSanctumIdx = 0) const;
    Shared<NewEssenceData> getCharacterEventEssence(std::int64_t characterIdx,
                                                    std::int64_t notSkipSanctumIdx = 0) const;
    bool isCharacterEventEssence(std::int64_t characterIdx, std::int64_t notSkipSanctumIdx = 0) const;
    Shared<NewEssenceData> getCharacterEventEssenceInvite(std::int64_t characterIdx,
                                                          std::int64_t notSkipSanctumIdx = 0) const;
    bool isCharacterEventEssenceInvite(std::int64_t characterIdx, std::int64_t notSkipSanctumIdx = 0) const;
    bool isCharacterSanctumInvite(std::int64_t characterIdx, std::int64_t notSkipSanctumIdx = 0) const;
    bool isCharacterSuppressor(std::int64_t characterIdx, std::int64_t notSkipIdx = 0) const;
    /// The town, a dungeon, an essence, a camp or a guard post; the other places have their own queries.
    bool isCharacterDeploy(std::int64_t characterIdx, std::int64_t notSkipDungeonIdx = 0,
                           std::int64_t notSkipEssenceIdx = 0, std::int64_t notSkipCampIdx = 0,
                           std::int64_t notSkipGuardpostIdx = 0, bool checkOtherWorld = false) const;
    Shared<Dungeon> getMonsterDungeon(std::int64_t monsterIdx, std::int64_t notSkipDungeonIdx = 0) const;
    Shared<Essence> getMonsterEssence(std::int64_t idx, std::int64_t notSkipEssenceIdx = 0) const;
    Shared<WorldCamp> getMonsterCamp(std::int64_t idx, std::int64_t notSkipCampIdx = 0) const;
    bool isMonsterDeploy(std::int64_t monsterIdx, std::int64_t notSkipDungeonIdx = 0,
                         std::int64_t notSkipEssenceIdx = 0, std::int64_t notSkipCampIdx = 0) const;

    // The town.
    /// The visited town's state during an expedition when `checkOtherWorld` is set.
    Shared<TownState> GetTownState(bool checkOtherWorld) const {
        return checkOtherWorld ? Shown()._townState : _townState;
    }
    void setTownListData(const List<GetTownPramOutPutData>& list);
    void AddTown(const Shared<Town>& data);
    void AddTown(const GetTownPramOutPutData& data);
    void SetTown(Shared<Town> data);
    void SetTown(const GetTownPramOutPutData& data);
    void RemoveTown(std::int64_t idx);
    int GetTownCount(int facilityId) const { return _townCountList.Get(facilityId); }
    int GetTownCount() const { return _townList.Count(); }
    // All four are shown.
    Shared<Town> GetTownFacility(int facilityId) const { return Shown().GetTownFacility(facilityId); }
    Shared<Town> GetTownFacility(std::int16_t slot, int facilityId) const {
        return Shown().GetTownFacility(slot, facilityId);
    }
    Shared<Town> GetTownFacility(std::int16_t slot) const { return Shown().GetTownFacility(slot); }
    List<Shared<Town>> GetTownFacilityList() const { return Shown().GetTownFacilityList(); }
    /// True when a special facility lacks its visitors.
    bool CheckFacilitySpecialVisitor() const;
    /// True when the alchemy facility is idle.
    bool CheckFacilityAlchemyWorking(int facilityId) const;

    // The pub.
    void setPubUpdateTime(DateTime time, double timeDouble);
    void setPubListData(const List<GetPubPramOutPutData>& list);
    void AddPub(const Shared<PubCharacter>& data);
    const OrderedMap<int, Shared<PubCharacter>>& GetPubCharacterList() const { return _pubCharacterList; }
    void RemovePub(int slot) { _pubCharacterList.Remove(slot); }
    Shared<PubCharacter> GetPub(int slot) const;
    bool isPubUpdate() const;
    DateTime getNextPubUpdate() const;

    // Industries.
    using Realm::setIndustryListData;
    /// Merges, where the other form replaces.
    void setIndustryListData(const List<IndustryChangePramOutPutData>& list);
    /// Shown for the job, management and facility types.
    std::int64_t CalcIndustryValue(std::int64_t value, IndustryFunctionType functionType, int condition = 0) const;

    // Themes and advisers.
    void SetTownThema(const List<GetTownThemaOutPutData>& list);
    void SetTownThema(const GetTownThemaOutPutData& data);
    Shared<GetTownThemaOutPutData> GetTownThema(int townThemaId) const { return _townThemaList.Get(townThemaId); }
    bool CheckTownThema(int townThemaId) const;
    std::string GetTownThemaDesc(int townThemaId) const;
    void SetFacilityThema(const List<GetFacilityThemaOutPutData>& list);
    void SetFacilityThema(const GetFacilityThemaOutPutData& data);
    Shared<GetFacilityThemaOutPutData> GetFacilityThema(int facilityThemaId) const {
        return _facilityThemaList.Get(facilityThemaId);
    }
    bool CheckFacilityThema(int facilityThemaId, int facilityId) const;
    std::string GetFacilityThemaDesc(int facilityThemaId) const;
    void SetNpc(const List<Npc>& list);
    void SetNpc(const Npc& data);
    Shared<Npc> GetNpc(int id) const { return _npcList.Get(id); }

    // Essences and sanctums.
    int GetEssenceCount() const;
    int GetMaxEssenceCount(bool isNoPremium = false) const;
    Shared<Essence> GetEssence(std::int64_t idx) const { return _essenceList.Get(idx); }
    Shared<Essence> GetEssenceByDesignId(int essenceId) const;
    const OrderedMap<std::int64_t, Shared<Essence>>& GetEssenceList() const { return _essenceList; }
    void RemoveEssence(int worldId);
    List<std::int64_t> GetEssenceIdxListFromWorld() const;
    List<std::int64_t> GetEventEssenceIdxListFromWorld() const;
    void SetEssence(Shared<Essence> data);
    void SetEssence(const List<Shared<Essence>>& list);
    // These also drop the essences that no area names, and clear the areas whose essence is gone.
    void SetEssenceNotMatch(Shared<Essence> data) { SetEssenceNotMatch(List<Shared<Essence>>{std::move(data)}); }
    void SetEssenceNotMatch(const List<Shared<Essence>>& list);
    void SetNewEssenceList(const List<Shared<NewEssenceData>>& list);
    void SetNewEssence(Shared<NewEssenceData> data);
    Shared<NewEssenceData> GetNewEssence(std::int64_t idx) const { return _newEssenceList.Get(idx); }
    List<Shared<NewEssenceData>> GetNewEssenceList() const { return _newEssenceList.Values(); }
    List<Shared<NewEssenceData>> GetNewEssenceList(int worldId) const;
    void RemoveNewEssence(std::int64_t idx);
    void SetEventEssenceList(const List<Shared<NewEssenceData>>& list);
    void SetEventEssence(Shared<NewEssenceData> data);
    /// A sanctum that the player is invited to comes from the invitations.
    Shared<NewEssenceData> GetEventEssence(std::int64_t idx) const;
    void RemoveEventEssence(std::int64_t idx) { _eventEssenceList.Remove(idx); }

    // Camps and suppressors. A held record is updated in place.
    void SetCampData(const Shared<WorldCamp>& worldCamp);
    void RemoveCamp(int worldId);
    void RemoveCamp(Shared<WorldCamp> worldCamp);
    int GetCampCount() const { return _campList.Count(); }
    /// A world id below 1 gives the found camp base.
    Shared<WorldCamp> GetWorldCamp(int worldId) const { return worldId < 1 ? _findCampBase : _campList.Get(worldId); }
    const OrderedMap<int, Shared<WorldCamp>>& GetWorldCampList() const { return _campList; }
    List<Shared<WorldCamp>> GetCompleteWorldCampList() const;
    void SetSuppressorData(const SuppressorData& suppressorData);
    void RemoveSuppressor(std::int64_t idx);
    Shared<SuppressorData> GetWorldSuppressor(int worldId) const;
    Shared<SuppressorData> GetSuppressor(std::int64_t idx) const { return _suppressorDataList.Get(idx); }
    Shared<SuppressorData> getCharacterSuppressor(std::int64_t characterIdx) const;
    /// Unlike its namesake, this finds a suppressor without a hero for index 0.
    Shared<SuppressorData> GetCharacterSuppressor(std::int64_t characterIdx) const;
    const OrderedMap<std::int64_t, Shared<SuppressorData>>& GetWorldSuppressorList() const {
        return _suppressorDataList;
    }
    int GetSuppressorOneTimeMinute(const Shared<SuppressorData>& suppressor, std::int64_t characterIdx) const;
    int GetSuppressorOneTimeNeedMaterial(int worldId, std::int64_t characterIdx) const;

    // The other world.
    void setOtherWorldTileListData(const List<TilePramOutPutData>& list);
    void SetOtherWorldTile(const TilePramOutPutData& data);
    void SetOtherWorldTile(Shared<OtherWorldTile> tile);
    /// Drops the tile's fortress when its time is up.
    Shared<OtherWorldTile> GetOtherWorldTile(int tileId) const;
    Shared<OtherWorldTile> GetOtherWorldBySanctumIdx(std::int64_t idx) const;
    Shared<OtherWorldTile> GetOtherWorldBySanctumIdx(std::int64_t idx, int worldId) const;
    void setGuardPostListData(const List<GuardpostPramOutPutData>& list);
    void SetGuardPost(const GuardpostPramOutPutData& data);
    void SetGuardPost(Shared<GuardPost> guardPost);
    const OrderedMap<std::int64_t, Shared<GuardPost>>& GetGuardPost() const { return _guardPostList; }
    Shared<GuardPost> GetGuardPost(std::int64_t guardpostIdx) const { return _guardPostList.Get(guardpostIdx); }
    int GetGuardPostCount(int worldId) const;
    void SetCityInfo(const List<Shared<CityInfoData>>& list);
    void AddCityInfo(const List<Shared<CityInfoData>>& list);
    /// A held city takes only the clock and the two flags.
    void SetCityInfo(const Shared<CityInfoData>& data);
    List<Shared<CityInfoData>> GetCityInfoList() const { return _cityInfoList.Values(); }
    Shared<CityInfoData> GetCityInfo(int cityId) const { return _cityInfoList.Get(cityId); }
    std::int64_t GetCityReward(int cityId) const;
    void SetFortress(const List<Shared<FortressData>>& list);
    void SetFortress(Shared<FortressData> data);
    void RemoveFortress(const Shared<FortressData>& data);
    void RemoveFortress(std::int64_t fortIdx);
    List<Shared<FortressData>> GetFortressList() const { return _fortressList.Values(); }
    List<Shared<FortressData>> GetFortressList(int worldId) const;
    Shared<FortressData> GetFortress(std::int64_t fortIdx) const { return _fortressList.Get(fortIdx); }
    void SetWaitBattleTimeList(List<Shared<WaitBattleTimeData>> list);
    void SetWaitBattleTime(Shared<WaitBattleTimeData> data);
    const List<Shared<WaitBattleTimeData>>& GetWaitBattleTimeList() const { return _waitBattleTimeList; }
    /// Drops a wait that has ended.
    Shared<WaitBattleTimeData> GetWaitBattleTime(std::int64_t characterIdx);
    bool ExistwWaitBattleTime() const;
    void SetOtherTownParam(const GetOtherTownParamOutput& reply);
    Shared<GetOtherTownParamOutput> GetOtherTownParam() const { return _otherTownParam; }
    void SetRegistration(const List<Shared<RegistrationParam>>& list) { _registrationList = list; }
    void SetRegistration(Shared<RegistrationParam> data);
    const List<Shared<RegistrationParam>>& GetRegistrationList() const { return _registrationList; }
    Shared<RegistrationParam> GetRegistration(int worldId) const;
    Shared<RegistrationParam> GetRegistrationCharacterId(std::int64_t characterIdx) const;

    // Shop and gacha counters. The list forms replace.
    void AddCharacterGachaFreeTime(const List<GetGachaFreeTimeParamOutputData>& list);
    void AddCharacterGachaFreeTime(int gachaID, double buyTime);
    Shared<GetGachaFreeTimeParamOutputData> GetCharacterGachaFreeTime(int gachaID) const {
        return _gachaFreeTimeList.Get(gachaID);
    }
    void AddItemGachaFreeTime(const List<GetGachaFreeTimeParamOutputData>& list);
    void AddItemGachaFreeTime(int gachaID, double buyTime);
    Shared<GetGachaFreeTimeParamOutputData> GetItemGachaFreeTime(int gachaID) const {
        return _itemGachaFreeTimeList.Get(gachaID);
    }
    bool isFreeGacha(int gachaID, bool isItemGacha) const;
    void AddShopBuyCount(const List<Shared<GetShopBuyCountData>>& list);
    void SetShopBuyCount(Shared<GetShopBuyCountData> data);
    /// Resets a time-limited count whose period has passed.
    Shared<GetShopBuyCountData> GetShopBuyCount(int shopId) const;
    void AddShopBuyCountForStep(const List<Shared<GetShopBuyCountForStepData>>& list);
    void SetShopBuyCountForStep(Shared<GetShopBuyCountForStepData> data);
    Shared<GetShopBuyCountForStepData> GetShopBuyCountForStep(int shopId) const {
        return _shopBuyCountForStepList.Get(shopId);
    }
    void AddGachaBuyCount(const List<Shared<GetGatchaBuyCountData>>& list);
    void SetGachaBuyCount(Shared<GetGatchaBuyCountData> data);
    Shared<GetGatchaBuyCountData> GetGatchaBuyCount(int gatchaId) const { return _gatchaBuyCountList.Get(gatchaId); }
    void AddItemGachaBuyCount(const List<Shared<GetGatchaBuyCountData>>& list);
    void SetItemGachaBuyCount(Shared<GetGatchaBuyCountData> data);
    Shared<GetGatchaBuyCountData> GetItemGatchaBuyCount(int gatchaId) const {
        return _itemGatchaBuyCountList.Get(gatchaId);
    }
    void SetMonthly(const GetMonthlyParamOutput& output);
    Shared<GetMonthlyOutputData> GetMonthlyData(int shopID) const { return _monthlyDataList.Get(shopID); }
    /// The day of the package's term, from 1.
    std::uint8_t GetMonthlyToday(int shopID) const;
    /// Whether the monthly records must be asked for again.
    bool CheckGetMonthly(DateTime curTime) const;

    // These outlive a login, until their own answers replace them.
    int _normalStorageCount = 0;
    int _auctionStorageCount = 0;
    int _masterStorageCount = 0;
    std::int64_t _lastNormalStorageIdx = 0;
    std::int64_t _lastAuctionStorageIdx = 0;
    std::int64_t _lastMasterStorageIdx = 0;
    OrderedMap<std::int64_t, Shared<Storage>> _auctionStorageList;
    OrderedMap<std::int64_t, Shared<Storage>> _masterStorageList;
    int _woy = 0;                         // The week of the popular-monster list.
    OrderedMap<int, int> _townCountList;  // Facilities per design id.
    DateTime _pubUpdateTime;
    double _pubUpdateTimeDouble = 0;
    OrderedMap<int, Shared<GetFacilityThemaOutPutData>> _facilityThemaList;
    Shared<GeneralStore> _generalStore;
    List<Shared<ExpeditionReward>> _expeditionRewardList;
    bool _expeditionIsAds = false;
    OrderedMap<int, Shared<GetGachaFreeTimeParamOutputData>> _gachaFreeTimeList;
    OrderedMap<int, Shared<GetGachaFreeTimeParamOutputData>> _itemGachaFreeTimeList;
    OrderedMap<int, Shared<GetShopBuyCountForStepData>> _shopBuyCountForStepList;
    double _campTicketRemainSec = 0;  // As of the last answer; it does not count down.

    // These two are never empty; a login blanks them.
    Shared<WorldCamp> _findCampBase;  // Another player's camp base, when its `_campIdx` is 1 or more.
    Shared<GetOtherTownParamOutput> _otherTownParam;

private:
    /// The visited player's realm during an expedition, otherwise the player's own.
    const Realm& Shown() const;
    OrderedMap<std::int64_t, Shared<Storage>>& Mailbox(Storage::eType type);
    bool IsMissionRewardReady(int missionID) const;
    void ReportMythCharacters() const;
};
