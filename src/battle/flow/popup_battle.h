#pragma once

#include "battle/flow/party/battle_party_rules.h"
#include "design/feature/modes/start_condition.h"
#include "features/friends/friends_manager.h"
#include "model/character.h"
#include "model/monster.h"
#include "state/records/essence.h"
#include "ui/popup/popup_base.h"

class CheckConsume;
class ObjectListBottom;
class CharacterCardToolTip;
class MonsterCardToolTip;
class MonsterAttributeStatToolTip;
class SkillCardToolTip;
class AutoCurrency;
struct DesignDimensionData;
struct DesignDimensionEventData;
struct DesignFragmentData;
struct DesignFragmentEventData;
struct DesignLibraryData;
struct DesignLibraryStageData;
struct DesignMonsterData;
struct DesignDungeonData;
struct RaidGuild;

/// Forms the party for a battle, and starts it. The arena's ready and record-party popups derive from it and use its
/// party slots, saved parties and enemy list.
class PopupBattle : public Popup<PopupType::Battle>, public FriendsParty {
public:
    NESTED_ENUM(ePartySlot, int, slot1, slot2, slot3, slot4, slot5, save, max);
    static constexpr int kSlotCount = 5;
    /// The slot buttons and the save button.
    static constexpr int kSlotButtonCount = 6;

    /// `monIdList` holds the enemies' design ids, or on an expedition their server indexes in 32 bits. `worldId` is
    /// the floor of a tower, the fragment or the library stage in those modes. For a found dungeon, `dungeonIdx` is
    /// its design id.
    void InitPopup(int worldId, const List<int>& monIdList, BattleType type, std::int64_t dungeonIdx, int monsterId,
                   const List<int>& player1AdditionSkillList, const List<int>& player2AdditionSkillList);
    void InitPopupCampBase(BattleType type, const List<int>& player1AdditionSkillList,
                           const List<int>& player2AdditionSkillList);
    void InitPopupEventEssence(std::int64_t eventEssenceIdx, const List<int>& monIdList,
                               const List<int>& player1AdditionSkillList);
    void InitPopupOccupyEssence(const Shared<Essence>& essence);

    void Message(Button& button) override;
    void UpdateMoneyInfo() override { UpdateMoney(); }
    void OnCharacterChanged(std::int64_t characterIdx) override;
    /// The raid that a raid-boss battle is fought against; set before the set-up.
    void SetRaid(int scheduleIdx, int subGroupId);

    // Finishing a start after the buy popup, the cost popup or an answer that refused it.
    void OnBattleFieldBoss();
    void ContinueDimensionStartConditionCost();
    void ContinueDimensionFragmentStartConditionCost();
    void ContinueLibraryStartConditionCost();
    void OnAutoPlayDimension();
    /// Clears the tower's auto box, once its run has ended.
    void HideAutoCheck();
    /// Lets a start that the server refused be tried again.
    void UnlockStart() { _isBattleStart = false; }

    // For friends who join.
    int GetSelectedCount() const override { return _selectList.Count(); }
    int GetBattleFriendCount() const override { return _battleFriendCount; }
    void AddFriendsObject(const Shared<LeaderObject>& leader) override;
    static bool isFriendsJoin(BattleType battleType, int dungeonId, int monsterId);

    const List<Shared<BaseObject>>& getSelectList() const { return _selectList; }
    int getBossId() const { return _monsterId; }
    BattleType GetBattleType() const { return _battleType; }
    bool IsPartySlotModify() const { return _isPartySlotModify; }
    ePartySlot GetLastPartySlot() const { return _lastPartySlot; }
    /// Heroes before monsters, and the stronger first.
    static bool SortByAvgStatA(const Shared<BaseObject>& a, const Shared<BaseObject>& b);
    /// True when the party breaks a start condition of a tower, fragment or library stage.
    bool CheckBattleDimensionCondition() const;

protected:
    // What the arena's popups build on. Their layouts need the two sides ("Character" and "Monster"), "PartySave" and
    // "ObjectList"; `InitParty` finds them and the tool tips, and `LoadBattleOption` then shows the saved party.
    void InitParty(BattleType type);
    void InitPartySlot();
    void LoadBattleOption();
    void UpdatePartySlot(ePartySlot partySlot);
    void SaveParty();
    virtual void UpdateEnemyList();
    virtual void UpdateCharacterList();
    void InitList();
    void OnPartySlotModify();
    /// Shows the other of the two lists of heroes and monsters.
    void SwitchStrip();
    const BattlePartyRules& Rules() const { return BattlePartyRules::Of(_battleType); }

    BattleType _battleType = BattleType::Battle_None;
    List<Shared<BaseObject>> _selectList;
    List<Shared<AliveObject>> _monIdList;
    Handle<Node> _myForm;
    Handle<Node> _enemyForm;
    Handle<Node> _partySave;
    std::array<Handle<Node>, kSlotButtonCount> _partyOn;
    std::array<Handle<Node>, kSlotButtonCount> _partyOff;
    Handle<ObjectListBottom> _characterList;
    Handle<ObjectListBottom> _monsterList;
    Handle<CharacterCardToolTip> _characterToolTip;
    Handle<MonsterCardToolTip> _monsterToolTip;
    Handle<MonsterAttributeStatToolTip> _monsterAttributeStatToolTip;
    Handle<SkillCardToolTip> _skillToolTip;
    int _battleMaxCount = 5;
    int _battleCharacterCount = 5;
    int _battleMonsterCount = 1;
    int _battleFriendCount = 1;

private:
    friend struct BattlePartyStarts;

    // The set-up.
    void Init(BattleType type);
    void AddToolTips();
    void SetUpSideMode(int id);
    void ReadSideModeConditions(const StartConditions& conditions, bool hidesFriendsWithout);
    void AddEnemy(int id);
    void FinishSetUp();
    void ReopenEventEssence();
    void ShowMonsterSlots();
    void ShowCosts();
    void StartStory();
    void UpdateMoney();
    void UpdateAdditionSkill(const List<int>& p1, const List<int>& p2);
    void ShowSkillCards(Node& form, const List<int>& skills);
    void UpdateWinRewardBonus();
    void UpdateAgitSkillBuff();
    void InitDimensionCondition();
    void UpdateDimensionCondition();
    void OnUpdate() override;
    const StartConditions* SideModeConditions() const;
    List<int> EnemyDesignIds() const;

    // Saved parties and options.
    void UpdateBattleOption(std::string strCharIdxList, std::string strMonIdxList, bool isPrevPartyUse);
    void SetRaidBattleParty();
    void ChangeAutoPlay();
    void LoadBattleSkip();
    void UpdateBattleSkip();
    void SaveBattleSkip();
    void ShowSaveButtonClean(bool isClean);
    int BossKey() const;
    Shared<RaidGuild> Raid() const;

    // The views and the selection.
    void ShowBossView();
    void ShowEnemySlots(bool isDetailed);
    void SelectCard(const Shared<BaseObject>& data, bool isSelect);
    void SelectMonsterCard(const Shared<BaseObject>& data, bool isSelect);
    void OnSelect(ObjectListBottom& strip, const Shared<BaseObject>& data, bool isSelect);
    void UnSelectCard(Button& button);
    void UpdateBattleStartButton(int dungeonId, int monsterId);
    void UpdateFriendsBattleCount();
    void ShowStatDetail();

    // The start, and each type's own.
    void Start();
    void CloseAfterStart();
    bool StartOccupyEssence();
    bool StartCatch();
    bool StartOccupyDungeon();
    bool StartCoercionCancel();
    bool StartOpenRegion();
    bool StartDungeonEvent();
    bool StartExpedition();
    bool StartEventEssence();
    bool StartCampBase();
    bool StartNewBoss();
    bool StartRaidBoss();
    bool StartSideMode();
    bool AsksForFullParty();
    void SendSideModeBattle();
    void OnBattleBossMonster();
    void OnBattleRaidBoss();
    void OnBuyTicket();
    template <class Request, class Fill>
    void Fight(Fill fill);
    template <class Request, class Fill>
    void SendAtOnce(Fill fill);
    template <class Input>
    void FillParty(Input& input, bool heroesOnly = false) const;

    Shared<Essence> _essence;
    Handle<Label> _money;
    Handle<Label> _friendCount;
    Handle<Label> _friendTowerCount;
    Handle<CheckConsume> _checkConsumeScript;
    int _worldId = 0;
    std::int64_t _dungeonIdx = 0;
    int _monsterId = 0;
    int _dimensionId = 0;
    std::int64_t _monsterEventIdx = 0;
    int _monsterEventId = 0;
    std::int64_t _eventEssenceIdx = 0;
    int _fragmentId = 0;
    int _libraryId = 0;
    List<int> _player1AdditionSkillList;
    List<int> _player2AdditionSkillList;
    Handle<Node> _dimensionTower;
    Handle<Node> _autoPlayCheck;
    Handle<Node> _battleSkip;
    bool _isBattleSkip = false;
    Shared<DesignDimensionEventData> _designDimensionEvent;
    Shared<DesignFragmentData> _designFragment;
    Shared<DesignFragmentEventData> _designFragmentEvent;
    Shared<DesignDimensionData> _designDimension;
    Shared<DesignMonsterData> _designMonster;
    Shared<DesignDungeonData> _designDungeon;
    Shared<DesignLibraryStageData> _designLibraryStage;
    Shared<DesignLibraryData> _designLibrary;
    int _playRaidScheduleIdx = 0;
    int _playRaidSubGroupId = 0;
    bool _init = false;
    float _time = 0;
    float _refreshTime = 1.0f;
    Handle<AutoCurrency> _dimensionAutoCurrency;
    bool _isPartySlotModify = false;
    ePartySlot _lastPartySlot = ePartySlot::slot1;
    std::array<std::string, kSlotCount> _strPartyCharSlot;
    std::array<std::string, kSlotCount> _strPartyMonSlot;
    bool _isBattleStart = false;
    /// How the popup was set up, to set it up again when a hero changes.
    std::function<void(PopupBattle&)> _reopen;
};
