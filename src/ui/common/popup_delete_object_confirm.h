#pragma once

#include "model/check_delete_object.h"
#include "ui/popup/popup_base.h"

/// Lists what is valuable about the heroes, monsters or items that are about to be used up. A party leader among them
/// gets a second question of its own.
class PopupDeleteObjectConfirm : public Popup<PopupType::DeleteObjectConfirm> {
public:
    using ConfirmDeleage = CheckDeleteObject::ConfirmDeleage;
    using Warnings = List<CheckDeleteObject::eCheckType>;

    void InitPopup(ConfirmDeleage del, const Warnings& checkType);
    void CheckLeader(ConfirmDeleage del);
    void Message(Button& button) override;

private:
    void ShowLines(const Warnings& lines);
    void OpenLeaderStep();

    ConfirmDeleage _callBack;
    bool _isCheckLeader = false;
};
