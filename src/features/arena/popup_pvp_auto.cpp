#include "features/arena/popup_pvp_auto.h"

#include "ui/popup/popup_manager.h"

void PopupPvpAuto::CancelPendingSteps() {
    if (auto* popup = Popups().GetPopupScript<PopupPvpAuto>()) {
        popup->CancelDelayed(&PopupPvpAuto::GotoSearching);
        popup->CancelDelayed(&PopupPvpAuto::CallReady);
    }
}
