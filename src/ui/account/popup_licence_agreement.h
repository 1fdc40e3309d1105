#pragma once

#include "ui/popup/popup_base.h"

/// Asks for agreement to the terms of service and the privacy policy, and then lets the login go on.
class PopupLicenceAgreement : public Popup<PopupType::LicenceAgreement> {
public:
    void InitPopup(std::int16_t policyVersion);
    void Message(Button& button) override;

private:
    void ToggleServicesPolicy();
    void CheckAgree();

    std::int16_t _policyVersion = 0;
    bool _agreeServicesPolicy = false;
    bool _agreePersonalPolicy = false;
};
