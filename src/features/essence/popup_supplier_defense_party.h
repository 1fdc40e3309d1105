#pragma once

#include "model/base_object.h"
#include "ui/popup/popup_base.h"

class ObjectListBottom;
struct Essence;

/// The heroes and monsters who defend an essence against other players.
class PopupSupplierDefenseParty : public Popup<PopupType::SupplierDefenseParty> {
public:
    void InitPopup(Shared<Essence> essence, bool isOccupy);
    void getPvpParty();
    void updateCharacter();
    void Message(Button& button) override;
    void OnCharacterChanged(std::int64_t) override;

    /// The five slots of a party: heroes from the first, monsters from the last, the sorted order kept in each.
    struct SlotLayout {
        List<bool> _isMon = List<bool>(5);
        List<std::int64_t> _defSlot = List<std::int64_t>(5);
    };
    static SlotLayout LayOut(const List<Shared<BaseObject>>& sorted);

private:
    void SelectCard(const Shared<BaseObject>& object, bool isSelect, ObjectListBottom& list);
    void UnSelectCard(Button& button);
    void UnSelectMonsterCard(Button& button);
    void UnSelectAt(Button& button, ObjectListBottom& list);
    void SwitchLists();
    void OnDefencerChange();

    Shared<Essence> _essence;
    bool _isOccupy = false;
    int _monsterMaxCount = 1;
    List<Shared<BaseObject>> _selectList;
    Handle<ObjectListBottom> _characterList;
    Handle<ObjectListBottom> _monsterList;
    Handle<Button> _btnSave;
};
