#pragma once

#include "design/core/battle/battle_type.h"
#include "model/character.h"
#include "model/monster.h"
#include "state/records/other_world.h"
#include "ui/popup/popup_base.h"

class CharacterCardToolTip;
class LordCardToolTip;
class MonsterAttributeStatToolTip;
class MonsterCardToolTip;
class ObjectListBottom;
class SkillCardToolTip;
struct DesignMonsterData;

/// Forms a party for a battle of the other world: up to four registered heroes that are not resting, and the lord
/// beside them. The set-ups of a tile's defenders and of a fortress's stages and boss share it.
class OtherWorldPartySetUp : public PopupBase {
public:
    static constexpr int kHeroPlaces = 4;

    /// Remembered party indexes that may fight: registered, not resting, in their order. The text is the stored
    /// setting; anything that does not read as an index is dropped.
    static List<std::int64_t> UsableParty(std::string_view stored, const CharacterRegistrationData& registration);
    /// Heroes before monsters, the higher average stat first; equals keep their order.
    static void SortByAvgStatA(List<Shared<BaseObject>>& units);

    void Message(Button& button) override;
    void OnCharacterChanged(std::int64_t characterIdx) override;
    void UpdateLordCard();
    const List<Shared<BaseObject>>& getSelectList() const { return _selectList; }

protected:
    /// Looks up the tile and what it needs; false when something is missing, and the popup then closes.
    bool InitSetUp(BattleType type, int infoID, const List<int>& player1AdditionSkillList);
    virtual void UpdateEnemyList() = 0;
    virtual List<int> EnemyDesignIds() const = 0;
    virtual std::string_view StartButton() const = 0;
    virtual void OnOtherButton(Button&) {}
    void UpdateCharacterList();
    void UpdateAgitSkillBuff();
    void ShowStageLabel();
    bool IsFortressBattle() const { return _battleType != BattleType::Battle_Other_Open_Region; }

    BattleType _battleType = BattleType::Battle_None;
    int _infoID = 0;
    List<int> _player1AdditionSkillList;
    List<int> _player2AdditionSkillList;
    Shared<OtherWorldTile> _otherWorldTile;
    Shared<LordData> _lordData;
    Shared<RegistrationParam> _registrationInfo;
    Shared<FortressData> _fort;
    std::string _stageLabelFormat;
    Handle<CharacterCardToolTip> _characterToolTip;
    Handle<MonsterCardToolTip> _monsterToolTip;
    Handle<SkillCardToolTip> _skillToolTip;
    Handle<LordCardToolTip> _lordToolTip;

private:
    void LoadBattleOption();
    void InitList();
    void SelectCard(const Shared<BaseObject>& data, bool isSelect);
    void UnSelectCard(Button& button);
    void ShowAdditionSkills();
    void PressStart();
    void DoBattle();

    List<Shared<BaseObject>> _selectList;
    Handle<ObjectListBottom> _characterList;
    Handle<Node> _lord;
    bool _isBattleSkip = false;
};

/// The set-up against a tile's defenders, or a fortress's next stage.
class PopupOtherWorldBattle : public Popup<PopupType::OtherWorldBattle, OtherWorldPartySetUp> {
public:
    void InitPopup(BattleType type, int infoID, const List<int>& player1AdditionSkillList = {},
                   const List<int>& player2AdditionSkillList = {});

private:
    void UpdateEnemyList() override;
    List<int> EnemyDesignIds() const override;
    std::string_view StartButton() const override { return "BattleStart"; }
    void TellStory();

    List<Shared<AliveObject>> _monIdList;
};

/// The set-up against a fortress's boss, who stands alone with the hit points that it has left.
class PopupOtherWorldBattleBoss : public Popup<PopupType::OtherWorldBattle_Boss, OtherWorldPartySetUp> {
public:
    /// The share of its battle hit points that the boss has left; full when the row gives it none.
    static float BossHpShare(std::int64_t hpLeft, const DesignMonsterData& row);

    void InitPopup(BattleType type, int infoID, const List<int>& player1AdditionSkillList = {},
                   const List<int>& player2AdditionSkillList = {});

private:
    void UpdateEnemyList() override;
    List<int> EnemyDesignIds() const override;
    std::string_view StartButton() const override { return "Occupy"; }
    void OnOtherButton(Button& button) override;
    Shared<DesignMonsterData> BossRow() const;

    Handle<MonsterAttributeStatToolTip> _monsterAttributeStatToolTip;
};
