/*
 * Holds two consents, toggled by the left and right buttons, and completes when both are on.
 * CheckAgree redraws the check marks after a press and, on completion, stores the policy version,
 * schedules the login and closes the popup. InitPopup has to run first, since it supplies the
 * version that is stored.
 */
#include "ui/account/popup_licence_agreement.h"

#include "app/analytics/analytics_integration.h"
#include "app/scene_director.h"
#include "design/table_manager.h"
#include "foundation/option.h"
#include "net/content/qx_notice.h"
#include "platform/runtime/clock.h"
#include "platform/services/host.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextAgreedOn = 50313;
constexpr float kResumeLoginSeconds = 0.2f;

// The terms are read on the announcement board of a mobile device; elsewhere the two buttons do nothing.
void ShowServicesPolicy() {
    if (!Host::Instance().Facts().IsMobile()) return;
    const std::string article = Tables().GameConfig("SERVICES_URL");
    article.empty() ? QXNotice::Show() : QXNotice::Show(article);
}

void ShowPersonalPolicy() {
    if (!Host::Instance().Facts().IsMobile()) return;
    // Unlike the services policy, an empty setting opens nothing here.
    if (const std::string article = Tables().GameConfig("PERSONAL_URL"); !article.empty()) QXNotice::Show(article);
}

}  // namespace

REGISTER_POPUP(PopupLicenceAgreement);

void PopupLicenceAgreement::InitPopup(std::int16_t policyVersion) {
    _policyVersion = policyVersion;
    AnalyticsIntegration::Instance().LogFirstTimeExperience("terms_try");
}

void PopupLicenceAgreement::Message(Button& button) {
    // Once both consents are on, further presses are ignored, so neither can be withdrawn and the
    // completion cannot run twice.
    if (_agreeServicesPolicy && _agreePersonalPolicy) return;
    if (button.Name() == "LeftButton") ToggleServicesPolicy();
    if (button.Name() == "RightButton") _agreePersonalPolicy = !_agreePersonalPolicy;
    if (button.Name() == "Button1") ShowServicesPolicy();
    if (button.Name() == "Button2") ShowPersonalPolicy();
    CheckAgree();
}

void PopupLicenceAgreement::ToggleServicesPolicy() {
    _agreeServicesPolicy = !_agreeServicesPolicy;
    // Withdrawing the consent shows no toast; only giving it is confirmed with the local date.
    if (!_agreeServicesPolicy) return;
    ToastBottom(
        Format(Tables().String(kTextAgreedOn), "Thornmarch", Clock::Instance().LocalNow().ToString("yyyy-MM-dd")));
}

void PopupLicenceAgreement::CheckAgree() {
    Show("LeftButton/CheckBack/Check", _agreeServicesPolicy);
    Show("RightButton/CheckBack/Check", _agreePersonalPolicy);
    if (!_agreeServicesPolicy || !_agreePersonalPolicy) return;

    Option::SetOption(Option::OptionType::ServicesPolicy, std::to_string(_policyVersion));
    // The delay is placed on the scene, not on this popup, which closes on the next line. Without
    // a current scene no login is scheduled, though the popup still closes.
    if (SceneBase* scene = SceneDirector::GetCurScene()) scene->Delay(kResumeLoginSeconds, &SceneBase::StartLogin);
    Close();
    AnalyticsIntegration::Instance().LogFirstTimeExperience("terms_complete");
}
