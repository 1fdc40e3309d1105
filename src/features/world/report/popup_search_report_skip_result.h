#pragma once

#include "ui/popup/popup_base.h"

/// What the skipped battles of a report have won.
class PopupSearchReportSkipResult : public Popup<PopupType::SearchReportSkipResult> {
public:
    void OnSell() { NotBuilt(); }
};
