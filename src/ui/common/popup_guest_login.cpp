/*
 * Shows the guest warning and closes on whichever button is pressed; "Yes" then opens the options
 * popup.
 */
#include "ui/common/popup_guest_login.h"

#include "design/table_manager.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupGuestLogin);

void PopupGuestLogin::InitPopup() {
    constexpr int kTextGuestWarning = 53620;
    SetText("Msg", Tables().String(kTextGuestWarning));
}

void PopupGuestLogin::Message(Button& button) {
    Close();
    if (button.Name() == "Yes") Popups().Show(PopupType::Option);
}
