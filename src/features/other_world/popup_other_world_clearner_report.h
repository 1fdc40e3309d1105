#pragma once

#include "protocol/essence/sanctum_records.h"
#include "ui/popup/popup_base.h"

/// What closing several sanctums at once has yielded.
class PopupOtherWorldClearnerReport : public Popup<PopupType::OtherWorldClearnerReport> {
public:
    void InitPopup(const CloseNewEssenceMultiParamOutput& out);
    void Message(Button& button) override;

    int _newEsenceCount = 0;
};
