#pragma once

#include "battle/flow/popup_battle.h"
#include "protocol/arena/arena_records.h"
#include "ui/popup/popup_base.h"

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

/// Both parties of one recorded battle, and who won. The opponent's side is drawn as the party popup draws an
/// arena's opponents.
class PopupPvpRecordParty : public Popup<PopupType::PvpRecordParty, PopupBattle> {
public:
    void InitPopup(const pvpRecord& record);
    void LoadBattleParty();
    /// Heroes take the slots in order; the monster takes the last one unless a fifth hero has it.
    void UpdateCharacterList() override;
    void Message(Button& button) override;

private:
    pvpRecord _info;
};
