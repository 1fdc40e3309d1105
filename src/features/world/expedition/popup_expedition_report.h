#pragma once

#include "ui/popup/popup_base.h"

/// Pages through the expeditions of a quick run.
class PopupExpeditionReport : public Popup<PopupType::ExpeditionReport> {
public:
    void InitPopup(int addTurn);
    void Message(Button& button) override;

private:
    void UpdateExpeditionInfo(int step);

    int _expeditionIndex = 0;
};
