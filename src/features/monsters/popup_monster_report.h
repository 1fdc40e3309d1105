#pragma once

#include "ui/popup/popup_base.h"

/// Every found monster that is waiting on the map.
class PopupMonsterReport : public Popup<PopupType::MonsterReport> {
public:
    void UpdateMonsterList() { NotBuilt(); }
};
