#pragma once

#include "ui/popup/popup_base.h"

class PopupMission : public Popup<PopupType::Mission> {
public:
    void RefreshMission(int missionID, bool isGroup) { NotBuilt(); }
};

class PopupMissionRewardGet : public Popup<PopupType::MissionRewardGet> {
public:
    void InitPopup(int missionID, bool isGroup) { NotBuilt(); }
};
