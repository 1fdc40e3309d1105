#pragma once

#include "ui/popup/popup_base.h"

/// Every found monster that is waiting on the map, with the catch and the greeting of them all.
class PopupMonsterReport : public Popup<PopupType::MonsterReport> {
public:
    void InitPopup();
    void Message(Button& button) override;
    void UpdateMonsterList();

private:
    void SelectMonsterCard(int worldId);
};
