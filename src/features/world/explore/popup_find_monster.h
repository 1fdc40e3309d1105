#pragma once

#include "ui/popup/popup_base.h"

/// A monster or a world boss that an exploration has found.
class PopupFindMonster : public Popup<PopupType::FindMonster> {
public:
    void OnGiveUp() { NotBuilt(); }
};
