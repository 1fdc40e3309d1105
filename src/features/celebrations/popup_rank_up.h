#pragma once

#include "ui/popup/popup_base.h"

/// Celebrates a new honour grade or rank.
class PopupRankUp : public Popup<PopupType::RankUp> {
public:
    static void ShowPendingHonorChange() { NotBuilt::Quietly(); }
};
