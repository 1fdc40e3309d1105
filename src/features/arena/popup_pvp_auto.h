#pragma once

#include "ui/popup/popup_base.h"

/// Fights arena battles one after another: it searches, readies and fights until the tickets run out or the player
/// stops. The run itself lives in `GameData`; this popup shows it and holds its waiting steps, so that closing it
/// drops them.
class PopupPvpAuto : public Popup<PopupType::PvpAuto> {
public:
    /// Between battles, with a "Close" button; and during one, with the speed button.
    enum class Type { Normal, Battle };

    /// Waits this long before each step, so that the player sees what happens.
    static constexpr float kStepDelay = 2;

    void InitPopup(Type type);
    void Message(Button& button) override;

    /// The next search, or the end of the run when no ticket is left.
    void GotoSearching();
    /// Starts the battle on the open ready screen, or ends the run when its party is short.
    void CallReady();
    /// Ends the run; `showMsg` tells the player how it went.
    static void CancelAuto(bool showMsg);
    /// Drops a waiting `CallReady`, for a ready screen that has closed.
    static void CancelPendingReady();
    void ChangeBoostLabel(float boost);
};
