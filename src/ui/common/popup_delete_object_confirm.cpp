/*
 * Asks up to two questions before objects are used up and reports through one callback. InitPopup
 * lists the warnings apart from the leader's; "Yes" then confirms, or shows the popup again with
 * the leader question and the same callback. With nothing to warn about, the callback hears true
 * at once.
 */
#include "ui/common/popup_delete_object_confirm.h"

#include "design/table_manager.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupDeleteObjectConfirm);

void PopupDeleteObjectConfirm::InitPopup(ConfirmDeleage del, const Warnings& checkType) {
    using enum CheckDeleteObject::eCheckType;
    _callBack = std::move(del);
    _isCheckLeader = checkType.Contains(leader);
    // `none` and `size` are no warnings, and the leader is kept out because it is asked about
    // separately.
    const Warnings lines = checkType.Where([](auto type) { return type != none && type != size && type != leader; });
    ShowLines(lines);
    if (!lines.empty()) return;
    if (!_isCheckLeader) return _callBack(true);
    Close();
    OpenLeaderStep();
}

void PopupDeleteObjectConfirm::CheckLeader(ConfirmDeleage del) {
    _callBack = std::move(del);
    ShowLines({CheckDeleteObject::eCheckType::leader});
}

void PopupDeleteObjectConfirm::ShowLines(const Warnings& lines) {
    Find<Grid>("Grid").Show(lines.Count(), Find("MsgClone"), [&](Node& line, int index) {
        View(line).SetText("", Tables().String(ToInt(lines[index])));
    });
}

void PopupDeleteObjectConfirm::Message(Button& button) {
    if (button.Name() == "Close") {
        _callBack(false);
    } else if (button.Name() == "Yes") {
        _isCheckLeader ? OpenLeaderStep() : _callBack(true);
    }
    Close();
}

void PopupDeleteObjectConfirm::OpenLeaderStep() { Popups().Show<PopupDeleteObjectConfirm>().CheckLeader(_callBack); }
