#pragma once

#include "ui/popup/popup_base.h"

class BaseObject;
class CharacterCardToolTip;
class MonsterCardToolTip;
class ObjectListBottom;

/// The set-up of the battle test: two sides chosen from the account's own heroes and monsters, shown in their slots
/// with their strength, kept on the device between openings, and fought on the server by "Start".
class DevelopBattleSetUp : public PopupBase {
public:
    struct DevelopPlayer {
        List<Shared<BaseObject>> _selectList;
        Handle<ObjectListBottom> _characterList;
        Handle<ObjectListBottom> _monsterList;
        Handle<Node> _character;
    };

    void InitPopup();
    void Message(Button& button) override;

    void SelectCard(const Shared<BaseObject>& object, bool isSelect);
    void SelectMonsterCard(const Shared<BaseObject>& object, bool isSelect);
    void UnSelectCard(Button& button);
    void UnSelectMonsterCard(Button& button);
    /// Keeps both sides on the device, and redraws the side being edited.
    void UpdateCharacterList();
    void getOptionData();
    void setOptionData() const;
    /// Heroes first, then by average stat A, level and design id, all from the highest.
    static bool SortByAvgStatA(const Shared<BaseObject>& a, const Shared<BaseObject>& b);

    const DevelopPlayer& Side(int side) const { return side == 0 ? _player1 : _player2; }
    bool IsPlayer1() const { return _isPlayer1; }

protected:
    /// The slots of a side, and the most that a side takes.
    virtual int SlotCount() const = 0;
    /// What "Close" does besides closing.
    virtual void OnClose() {}

private:
    DevelopPlayer& Current() { return _isPlayer1 ? _player1 : _player2; }
    void SetUpSide(int side);
    void OnSelect(bool isMonster, const Shared<BaseObject>& object, bool isSelect);
    void UnSelectAt(bool isMonster, Button& button);
    void SwitchStrip();
    void ChangeSide();
    void Start();

    bool _isPlayer1 = true;
    DevelopPlayer _player1, _player2;
    Handle<CharacterCardToolTip> _characterToolTip;
    Handle<MonsterCardToolTip> _monsterToolTip;
};

/// Five to a side. Closing it ends a running series of test battles.
class PopupDevelopBattle : public Popup<PopupType::DevelopBattle, DevelopBattleSetUp> {
private:
    int SlotCount() const override { return 5; }
    void OnClose() override;
};

/// Eight to a side; closing it leaves a running series alone.
class PopupDevelopBattle8 : public Popup<PopupType::DevelopBattle8, DevelopBattleSetUp> {
    int SlotCount() const override { return 8; }
};
