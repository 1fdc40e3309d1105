/*
 * Leads through three popups in turn: OK closes one and opens the next, and on the last it sends
 * WWWResetAccount. A button with another name just closes the step and ends the chain.
 */
#include "ui/account/popup_reset_account.h"

#include "app/account/account_endpoints.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupResetAccount);
REGISTER_POPUP(PopupResetAccount_1);
REGISTER_POPUP(PopupResetAccount_2);

void ResetAccountStep::Message(Button& button) {
    Close();
    if (button.Name() == "OK") GoOn();
}

void PopupResetAccount::GoOn() { Popups().Show<PopupResetAccount_1>(); }

void PopupResetAccount_1::GoOn() { Popups().Show<PopupResetAccount_2>(); }

void PopupResetAccount_2::GoOn() { SendRequest<WWWResetAccount>(); }
