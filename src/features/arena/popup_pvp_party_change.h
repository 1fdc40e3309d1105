#pragma once

#include "ui/popup/popup_base.h"

class BaseObject;
class ObjectListBottom;
class CharacterCardToolTip;
class MonsterCardToolTip;

/// Edits the party that defends the player in the arena: up to five heroes and monsters together, at most one of them
/// a monster. The edit is kept only here until it is saved.
class PopupPvpPartyChange : public Popup<PopupType::PvpPartyChange> {
public:
    void InitPopup();
    void Message(Button& button) override;
    void OnCharacterChanged(std::int64_t characterIdx) override;

    // The lists' selection callbacks, and the slot cards'.
    void SelectCard(const Shared<BaseObject>& object, bool isSelect);
    void SelectMonsterCard(const Shared<BaseObject>& object, bool isSelect);
    void UnSelectCard(Button& button);
    void UnSelectMonsterCard(Button& button);
    void callBackMsg(Node& box, Button& button);

    /// The saved party, marked in the lists.
    void getPvpParty();
    void updateCharacter();
    /// The defending party has been saved.
    void refreshPvpParty();
    void UpdatePvpAutoSave(bool isOn);
    static bool SortByAvgStatA(const Shared<BaseObject>& a, const Shared<BaseObject>& b);

    const List<Shared<BaseObject>>& Party() const { return _selectList; }

private:
    void OnSelect(ObjectListBottom& strip, const Shared<BaseObject>& unit, bool isSelect);
    void UnSelectAt(Button& button, ObjectListBottom& strip);
    void SwitchLists();
    void Save(Button* button);

    Handle<Grid> _grid;
    Handle<ObjectListBottom> _characterList;
    Handle<ObjectListBottom> _monsterList;
    List<Shared<BaseObject>> _selectList;
    Handle<CharacterCardToolTip> _characterToolTip;
    Handle<MonsterCardToolTip> _monsterToolTip;
    Handle<Node> _objPvpAutoSave;
};
