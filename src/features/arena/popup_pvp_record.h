#pragma once

#include "protocol/arena/arena_records.h"
#include "ui/popup/popup_base.h"

class BaseObject;

/// The player's arena battles, twenty a page, newest first.
class PopupPvpRecord : public Popup<PopupType::PvpRecord> {
public:
    /// Shows at most this many battles.
    static constexpr int _maxCount = 100;

    void InitPopup(const List<pvpRecord>& page);
    void recvEnd(const List<pvpRecord>& page);
    void Message(Button& button) override;
    void SelectObject(Button& button);

    const List<pvpRecord>& Rows() const { return _recordList; }

private:
    void addList(const List<pvpRecord>& page);
    void UpdateList(Node& row, int wrapIndex, int realIndex);
    void ShowEntry(View info, pvpRecord& entry);

    List<pvpRecord> _recordList;
    Handle<ScrollView> _scrollView;
    Shared<Layout> _prefab;
    Handle<Button> _nextBtn;
    bool _listEmpty = false;
};

/// Both parties of one recorded battle, and who won.
class PopupPvpRecordParty : public Popup<PopupType::PvpRecordParty> {
public:
    void InitPopup(const pvpRecord& record);
    void LoadBattleParty();
    void UpdateCharacterList();
    void UpdateEnemyList();
    void Message(Button& button) override;

private:
    /// Heroes take the slots in order; the monster takes the last one unless a fifth hero has it.
    void ShowSide(Node& slots, List<Shared<BaseObject>> side) const;

    pvpRecord _info;
    List<Shared<BaseObject>> _selectList;
    List<Shared<BaseObject>> _monIdList;
};
