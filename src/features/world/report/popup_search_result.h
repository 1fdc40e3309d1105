#pragma once

#include "features/world/report/search_outcome.h"
#include "ui/popup/popup_base.h"

class PopupSearchResult : public Popup<PopupType::SearchResult> {
public:
    void InitPopup(const SearchOutcome& outcome) { NotBuilt(); }
};
