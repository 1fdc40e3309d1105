/*
 * Declares the popup for PopupType::GeneralStore, whose initList just calls NotBuilt.
 */
#pragma once

#include "ui/popup/popup_base.h"

class PopupGeneralStore : public Popup<PopupType::GeneralStore> {
public:
    void initList(bool isFirst) { NotBuilt(); }
};
