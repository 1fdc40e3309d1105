#pragma once

#include "protocol/other_world/other_world_records.h"
#include "ui/popup/popup_base.h"

/// What a city's watch houses earned, as its report was collected.
class PopupOtherWorldReport : public Popup<PopupType::OtherWorldReport> {
public:
    void InitPopup(const ReportOtherWorldParamOutput& response);
    void Message(Button& button) override;

private:
    ReportOtherWorldParamOutput _response;
};
