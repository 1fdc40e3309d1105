#pragma once

#include "ui/popup/popup_base.h"

struct WorldCamp;

/// The camp base of another player that an exploration has found.
class PopupCampVisit : public Popup<PopupType::CampVisit> {
public:
    void InitPopup();
    void Message(Button& button) override;

private:
    void ShowDefenders(const WorldCamp& camp);
};
