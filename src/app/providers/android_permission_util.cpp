/*
 * Walks the player through the permission requests as a chain of timed steps. CheckPermission
 * explains, RequestPermission asks for one permission per run, and SuccessPermission either calls
 * the delegate or shows a box that leads back to the start or to the system's settings.
 * _permissionCount marks the place in the enum, while refusals are kept as options, apart from the
 * object.
 */
#include "app/providers/android_permission_util.h"

#include "design/table_manager.h"
#include "foundation/log.h"
#include "foundation/option.h"
#include "foundation/texts.h"
#include "platform/services/providers.h"
#include "ui/messages/msg_box.h"

namespace {

using Permission = AndroidPermissionUtil::Permission;

constexpr int kTextWhyPermissions = 100023;
constexpr int kTextPermissionsNeeded = 100029;

std::string PlatformName(Permission permission) { return "android.permission." + EnumName(permission); }
std::string RefusalSetting(Permission permission) { return "NecessaryPerMissionDenied_" + EnumName(permission); }
bool IsGranted(Permission permission) {
    return Service<Permissions>().Check(PlatformName(permission)) == Permissions::Result::Granted;
}

void ShowPermissionBox(MsgBox::MSGBOXTYPE type, int text, const std::function<void()>& onYes,
                       const std::function<void()>& onNo) {
    Node& box = MsgBox::Instance().Show(type, Tables().CommonString(text), MsgBox::Answers(onYes, onNo));
    MsgBox::ChangeLabelButton(box, Texts::kOk, Texts::kCancel);
}

}  // namespace

void AndroidPermissionUtil::InitPermission(std::function<void()> perMissionDelegate) {
    _perMissionDelegate = std::move(perMissionDelegate);
    StartOver();
}

bool AndroidPermissionUtil::CheckNecessaryPerMission() const { return _necessaryPermission.All(IsGranted); }

bool AndroidPermissionUtil::CheckNecessaryPerMissionDenied() const {
    return _necessaryPermission.Any(
        [](Permission permission) { return Option::GetOption(RefusalSetting(permission), "FALSE") == "TRUE"; });
}

// Each step runs from a timer, so none runs inside the message box's answer or the pause event
// that led to it.
void AndroidPermissionUtil::Later(void (AndroidPermissionUtil::*step)()) { Delay(0.1f, step); }

void AndroidPermissionUtil::StartOver() {
    _permissionCount = 0;
    Later(&AndroidPermissionUtil::CheckPermission);
}

void AndroidPermissionUtil::CheckPermission() {
    const auto conclude = WhileAlive([this] { Later(&AndroidPermissionUtil::SuccessPermission); });
    // Both conditions are needed: the explanation is shown until one round of requests has been
    // finished, even if everything is already granted.
    if (CheckNecessaryPerMission() && Option::GetOption(Option::OptionType::Android_Permission, "FALSE") != "FALSE") {
        return Later(&AndroidPermissionUtil::SuccessPermission);
    }
    ShowPermissionBox(MsgBox::MSGBOXTYPE::MsgBox_One_Big, kTextWhyPermissions,
                      WhileAlive([this] { Later(&AndroidPermissionUtil::RequestPermission); }), conclude);
}

void AndroidPermissionUtil::RequestPermission() {
    // Max is 1, so the run with count 0 asks for READ_EXTERNAL_STORAGE and the run with count 1
    // records the finished round and moves on.
    if (_permissionCount >= ToInt(Permission::Max)) {
        Option::SetOption(Option::OptionType::Android_Permission, "TRUE");
        return Later(&AndroidPermissionUtil::SuccessPermission);
    }
    const auto permission = static_cast<Permission>(_permissionCount++);
    if (!IsGranted(permission)) {
        const Permissions::Result result = Service<Permissions>().Request(PlatformName(permission));
        // The mark is only ever set here, so it outlasts a later grant; SuccessPermission
        // therefore tests the grant before it looks at refusals.
        if (result == Permissions::Result::Denied && _necessaryPermission.Contains(permission))
            Option::SetOption(RefusalSetting(permission), "TRUE");
        Log::Format("{0} is Result {1}", permission, result);
    }
    Later(&AndroidPermissionUtil::RequestPermission);
}

void AndroidPermissionUtil::SuccessPermission() {
    if (CheckNecessaryPerMission()) return _perMissionDelegate ? _perMissionDelegate() : void();
    // Serves both answers of the box, so neither leads past it without the permission. After a
    // lasting refusal it opens the settings, and OnPause takes up the chain from there.
    const auto retry = WhileAlive([this] {
        if (!CheckNecessaryPerMissionDenied()) return StartOver();
        _isPermissionSetting = true;
        Service<Permissions>().OpenSettings();
    });
    ShowPermissionBox(MsgBox::MSGBOXTYPE::MsgBox_One, kTextPermissionsNeeded, retry, retry);
}

void AndroidPermissionUtil::OnPause(bool isPaused) {
    // The flag is cleared as it is read: one trip to the settings gives one new check, and other
    // returns to the game give none.
    if (!isPaused && std::exchange(_isPermissionSetting, false)) Later(&AndroidPermissionUtil::SuccessPermission);
}
