/*
 * Declares a popup opened for one stage, given by a group id and a stage id, that keeps the party
 * being formed in its own members. The picked units sit in _selectList, which outside code reads
 * through SelectList. Starting is spread over several methods, because it can stop for a
 * confirmation and resume through the public ContinueStartConditionCost.
 */
#pragma once

#include "ui/popup/popup_base.h"

// These types appear below only inside Shared and Handle, so a declaration is enough; code that
// reads their members needs the full headers.
class AliveObject;
class BaseObject;
class CharacterCard;
class CharacterCardToolTip;
class MonsterAttributeStatToolTip;
class MonsterCardToolTip;
class ObjectListBottom;
class SkillCardToolTip;
struct DesignMultiWorldGroupData;
struct DesignMultiWorldStageData;

/// Forms the party for a stage of the multi world, with each hero's health in the group, and starts the battle.
class PopupMultiWorldBattle : public Popup<PopupType::MultiWorldBattle> {
public:
    void InitPopup(int groupId, int stageId);
    void UpdateCharacterHP();
    /// Goes on with the start once the entry cost has been confirmed.
    void ContinueStartConditionCost();
    void Message(Button& button) override;
    void OnCharacterChanged(std::int64_t characterIdx) override;

    // Returns the live list by reference: a caller sees later changes, and must copy it to keep it
    // beyond the popup's life.
    const List<Shared<BaseObject>>& SelectList() const { return _selectList; }

private:
    void InitList();
    void LoadBattleOption();
    void UpdateCharacterList();
    void UpdateEnemyList();
    void InitCondition();
    void UpdateDimensionCondition();
    bool CheckBattleDimensionCondition() const;
    void SelectCard(const Shared<BaseObject>& unit, bool isSelected);
    void UnSelectCard(Button& button);
    void StartBattle();
    void AskShortParty();
    void GoBattleStart();
    int SlotCount() const;

    int _groupId = 0;
    Shared<DesignMultiWorldGroupData> _designMultiWorldGroup;
    Shared<DesignMultiWorldStageData> _designMultiWorldStage;
    List<Shared<BaseObject>> _selectList;
    List<Shared<AliveObject>> _monsterList;
    Handle<CharacterCardToolTip> _characterToolTip;
    Handle<MonsterCardToolTip> _monsterToolTip;
    Handle<SkillCardToolTip> _skillToolTip;
    Handle<MonsterAttributeStatToolTip> _monsterAttributeStatToolTip;
    Handle<ObjectListBottom> _characterList;
    List<Handle<CharacterCard>> _characterCardList;
    Handle<Node> _selectForm;
    Handle<Node> _skipCheck;
    bool _isBattleStart = false;
};
