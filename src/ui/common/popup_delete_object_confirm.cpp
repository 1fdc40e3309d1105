#include "ui/common/popup_delete_object_confirm.h"

#include "design/table_manager.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupDeleteObjectConfirm);

void PopupDeleteObjectConfirm::InitPopup(ConfirmDeleage del, const Warnings& checkType) {
    using enum CheckDeleteObject::eCheckType;
    _callBack = std::move(del);
    _isCheckLeader = checkType.Contains(leader);
    const Warnings lines = checkType.Where([](auto type) { return type != none && type != size && type != leader; });
    lines.empty() ? Accept() : ShowLines(lines);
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
    if (button.Name() == "Yes") return Accept();
    Close();
    _callBack(false);
}

void PopupDeleteObjectConfirm::Accept() {
    if (_isCheckLeader) return Popups().Show<PopupDeleteObjectConfirm>().CheckLeader(_callBack);
    Close();
    _callBack(true);
}
