#pragma once

#include "ui/popup/popup_base.h"

/// Fights arena battles one after another: it searches, readies and fights until the tickets run out.
class PopupPvpAuto : public Popup<PopupType::PvpAuto> {
public:
    /// Between battles, and during one.
    enum class Type { Normal, Battle };

    static void CancelAuto(bool showMsg) { NotBuilt::Quietly(); }
    /// Drops the steps that wait on the open popup, for an arena that has been closed under it.
    static void CancelPendingSteps();

    void InitPopup(Type type) { NotBuilt::Quietly(); }
    void GotoSearching() { NotBuilt::Quietly(); }
    void CallReady() { NotBuilt::Quietly(); }
};
