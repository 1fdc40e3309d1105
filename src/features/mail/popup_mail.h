#pragma once

#include "state/records/storage.h"
#include "ui/popup/popup_base.h"
#include "ui/seconds_gate.h"

class ItemCardToolTip;
struct DesignItemData;

/// The mailbox: pages of what waits to be collected, in a tab for mail and one for the auction house. An entry whose
/// item needs a target goes to the popup that chooses it, which calls `checkRequestChoose` back.
class PopupMail : public Popup<PopupType::Mail> {
public:
    using eTab = MailTab;

    void InitPopup();
    /// Shows a tab, asking for its first page once in each opening.
    void GetMail(MailTab tab);
    /// Shows a tab from what the mailbox holds.
    void updateMail(MailTab tab);
    /// A further page has come.
    void nextStorageEnd(MailTab tab, int rowCount);
    void receiveEnd(bool initPos);
    /// Forgets the tab's pages and asks for the first again.
    void reset();
    static std::int64_t GetStorageMinmumIdx(MailTab tab);

    /// The target that a choice popup has confirmed: a design, or a held object by its index.
    void checkRequestChoose(const Shared<Storage>& storage, int chooseId, Button* button);
    void checkRequestChoose(const Shared<Storage>& storage, std::int64_t chooseIdx, Button* button);
    /// Receives the entries unless the holdings have no room for the first that needs it.
    void checkRequest(const List<Shared<Storage>>& list, Button* button);

    void Message(Button& button) override;

    /// The label of an entry's receive button.
    static int ChangeGetMailButtonMsg(const DesignItemData* item);
    /// How long an entry has left, or that it never expires.
    static std::string PeriodText(const Storage& entry, DateTime now);
    /// The plain entries that receive-all takes, in order, at most as many as one request may carry.
    static List<Shared<Storage>> PlainEntries(const List<Shared<Storage>>& entries);

private:
    void OnUpdate() override;
    void receiveAll(Node& box, Button& button);
    void SelectObject(Button& button);
    void UseEntry(const Shared<Storage>& entry, Button& button);
    void UpdateList(Node& row, int wrapIndex, int realIndex);
    void ShowEntry(View row, const Storage& entry);
    int getStorageCount();
    void refreshAllRecvBtn();
    void nextStorage();
    void EnableReset(bool isEnabled);
    ScrollView& ListOf(MailTab tab);

    MailTab _mailTab = MailTab::eNormal;
    List<Shared<Storage>> _currentStorage;
    std::array<bool, 2> _GetMailFlag{false, false};
    std::array<bool, 2> _nextBtnFlag{true, true};
    std::array<bool, 2> _resetBtnFlag{true, true};
    Handle<Button> _nextBtn;
    Handle<Button> _resetBtn;
    Handle<ItemCardToolTip> _itemToolTip;
    bool _initialize = false;
    SecondsGate _resetCheck{3};
};
