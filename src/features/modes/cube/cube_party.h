#pragma once

#include "design/core/battle/battle_type.h"
#include "features/friends/friends_manager.h"
#include "ui/popup/popup_base.h"

class BaseObject;
class CharacterCardToolTip;
class MonsterAttributeStatToolTip;
class ObjectListBottom;
class SkillCardToolTip;
struct DesignCorridorData;
struct DesignEventCubeData;

/// The party of a cube or a corridor boss: up to eight heroes, two of them friends' leaders, against one guardian.
class CubeParty : public PopupBase, public FriendsParty {
public:
    static constexpr int kMostHeroes = 8;
    static constexpr int kMostFriends = 2;

    void Message(Button& button) override;
    void UpdateMoneyInfo() override { UpdateMoney(); }

    int GetSelectedCount() const override { return _selectList.Count(); }
    int GetBattleFriendCount() const override { return _battleFriendCount; }
    void AddFriendsObject(const Shared<LeaderObject>& leader) override;
    const List<Shared<BaseObject>>& getSelectList() const { return _selectList; }

protected:
    /// Forgets the friends and the event of an earlier party, and finds the widgets.
    void InitParty(int monsterId, BattleType type);
    /// The saved party under `key`, or else under `fallback`, less the heroes busy elsewhere.
    void LoadBattleOption(std::string_view key, std::string_view fallback);
    void UpdateEnemyList();
    void UpdateCharacterList();
    void InitList();
    void UpdateMoney();
    void UpdateAgitSkillBuff();
    /// The checks of the battle's start, after those that every party shares.
    virtual bool CanStart() { return true; }
    virtual void SendBattle() = 0;
    /// Marks the bonus heroes of the running period event; the corridor has none.
    virtual void UpdateWinRewardBonus() {}
    void OnBattle();

    List<Shared<BaseObject>> _selectList;
    int _battleCharacterCount = kMostHeroes;
    int _battleFriendCount = kMostFriends;
    int _monsterID = 0;
    BattleType _battleType = BattleType::Battle_DimensionCube;
    bool _isBattleStart = false;
    Handle<ObjectListBottom> _characterList;
    Handle<CharacterCardToolTip> _characterToolTip;
    Handle<SkillCardToolTip> _skillToolTip;
    Handle<MonsterAttributeStatToolTip> _monsterAttributeStatToolTip;
    Handle<Node> _myCharacterGrid;

private:
    void SelectCard(const Shared<BaseObject>& data, bool isSelect);
    void UnSelectCard(Button& button);
    void UpdateFriendsBattleCount();
    void Start();
};

/// The party of a weekday's cube or of the event cube.
class PopupDimensionCubeBattle : public Popup<PopupType::DimensionCubeBattle, CubeParty> {
public:
    void InitPopup(int dayOfWeek, std::int16_t level, int monsterID, bool isEventCube,
                   const Shared<DesignEventCubeData>& designEventCube);
    void OnCharacterChanged(std::int64_t characterIdx) override;

private:
    bool CanStart() override;
    void SendBattle() override;
    void UpdateWinRewardBonus() override;
    void OnResetCube();

    int _dayOfWeek = 1;
    std::int16_t _level = 1;
    bool _isEventCube = false;
    Shared<DesignEventCubeData> _designEventCube;
};

/// The party of a corridor boss, in the cube's place.
class PopupCorridorBattle : public Popup<PopupType::DimensionCubeBattle, CubeParty> {
public:
    void InitPopup(const Shared<DesignCorridorData>& designCorridor);
    void OnCharacterChanged(std::int64_t characterIdx) override;

private:
    void SendBattle() override;

    Shared<DesignCorridorData> _designCorridor;
};

/// The random drops of a cube level.
class PopupDimensionCubeDropInfo : public Popup<PopupType::DimensionCubeDropInfo> {
public:
    void InitPopup(const List<Shared<struct DesignCubeRandomRewardData>>& drops);
    void Message(Button& button) override;
};

/// What the battle just fought won, or that it was lost; cards of a rare drop shine.
class PopupDimensionCubeReward : public Popup<PopupType::DimensionCubeReward> {
public:
    void InitPopup();
    void Message(Button& button) override;

protected:
    void ShowRewards(List<Shared<class Item>>& rewards);
};

class PopupCorridorReward : public Popup<PopupType::CorridorReward, PopupDimensionCubeReward> {
public:
    void InitPopup();
    void Message(Button& button) override;
};

/// The revived guardian of a weekday, which leaves by itself once it has shown itself.
class PopupDimensionCubeRivive : public Popup<PopupType::DimensionCubeRivive> {
public:
    void InitPopup(int monsterId);
    void Message(Button&) override {}
};
