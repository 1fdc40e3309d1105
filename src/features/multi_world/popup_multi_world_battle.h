#pragma once

#include "ui/popup/popup_base.h"

/// Forms the party for a stage of the multi world.
class PopupMultiWorldBattle : public Popup<PopupType::MultiWorldBattle> {
public:
    /// Goes on with the start once the entry cost has been confirmed.
    void ContinueStartConditionCost() { NotBuilt(); }
};
