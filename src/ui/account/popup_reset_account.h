/*
 * Splits a chain of confirmations into a shared base, whose final Message handles the buttons, and
 * three popup types that override only GoOn, the action taken after OK.
 */
#pragma once

#include "ui/popup/popup_base.h"

/// One of the three questions before the account is wiped.
class ResetAccountStep : public PopupBase {
public:
    void Message(Button& button) final;

private:
    virtual void GoOn() = 0;
};

class PopupResetAccount : public Popup<PopupType::ResetAccount, ResetAccountStep> {
    void GoOn() override;
};

class PopupResetAccount_1 : public Popup<PopupType::ResetAccount_1, ResetAccountStep> {
    void GoOn() override;
};

class PopupResetAccount_2 : public Popup<PopupType::ResetAccount_2, ResetAccountStep> {
    void GoOn() override;
};
