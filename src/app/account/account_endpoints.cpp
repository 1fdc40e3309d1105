/*
 * Handles the answers to account requests: between them, the handlers store results in `GameData`,
 * call on open popups and show messages. Some endpoints also fill in their input in `Req` before
 * passing on to `Endpoint::Req`. A failure handler returns true when it has dealt with the failure
 * itself, and false to let it be treated as usual.
 */
#include "app/account/account_endpoints.h"

#include "app/account/account_screens.h"
#include "app/global.h"
#include "app/providers/account_linker.h"
#include "app/push_handler.h"
#include "app/scene_director.h"
#include "app/settings/popup_account_move.h"
#include "foundation/option.h"
#include "foundation/texts.h"
#include "platform/services/host.h"
#include "state/game_data.h"
#include "ui/account/popup_name_input.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextPasswordSet = 55114;
constexpr int kTextAccountMoved = 55151;

// These values go into the request as numbers, 0 to 4 by position, so reordering them would change
// what is sent.
enum PushTokenType { kNoPushToken, kAndroidPhone, kAndroidTablet, kApplePhone, kAppleTablet };

}  // namespace

void FillPushToken(PushTokenParamInput& input) {
    const DeviceFacts& device = Host::Instance().Facts();
    switch (device.platform) {
    case HostPlatform::Desktop: input._pushTokenType = kNoPushToken; break;
    case HostPlatform::Android: input._pushTokenType = device.isTablet ? kAndroidTablet : kAndroidPhone; break;
    // On this platform a tablet is told by its model name, not by `isTablet`.
    case HostPlatform::IPhone: input._pushTokenType = Contains(device.model, "iPad") ? kAppleTablet : kApplePhone;
    }
    // Relies on the type set above: a desktop sends a fixed word and does not ask `PushHandler`
    // for a token.
    input._pushToken = input._pushTokenType == kNoPushToken ? "Editor" : PushHandler::GetDeviceToken();
}

void WWWAccountMove::OnSuccess() {
    // The same endpoint serves two steps, and the open popup tells which one was answered. With
    // the password popup open the move is complete; otherwise the first popup gets `_baseKey` to
    // go on with.
    if (Popups().IsOpenPopup(PopupType::AccountMovePWInput)) {
        ToastTop(kTextAccountMoved);
        Popups().IfOpen(&PopupAccountMovePWInput::AccountMovePW);
    } else {
        Popups().IfOpen(&PopupAccountMoveInput::AccountMove, _outputParam._baseKey);
    }
}

// The result is not looked at: every failure that arrives here shows the same message and counts
// as handled.
bool WWWAccountMove::OnFailure(STATE) {
    ToastTop(Texts::kBadCodeOrPassword);
    return true;
}

void WWWAccountMoveInput::OnSuccess() {
    // This endpoint declares no output record, so the value is taken from the request. It is
    // stored before `UpdateInfo` runs.
    GameData::Instance()._userInfo->_word = _inputParam._userInfo._word;
    MsgBox::Tell(kTextPasswordSet);
    Popups().IfOpen(&PopupAccountMove::UpdateInfo);
}

void WWWChangeName::OnSuccess() {
    // The name comes from the answer, not from what was typed.
    GameData::Instance()._userName = _outputParam._userName;
    Popups().IfOpen(&PopupNameInput::ChangeSuccess);
}

bool WWWChangeName::OnFailure(STATE result) {
    switch (result) {
    case STATE::STATE_USERNAME_EXIST: MsgBox::Tell(Texts::kNameTaken); return true;
    case STATE::STATE_USERNAME_PROHIBITION: MsgBox::Tell(Texts::kNameProhibited); return true;
    case STATE::STATE_USERNAME_IMPOSSIBLE_LENGTH: MsgBox::Tell(Texts::kNameLength); return true;
    case STATE::STATE_USERNAME_IMPOSSIBLE: MsgBox::Tell(Texts::kNameImpossible); return true;
    default: return false;
    }
}

void WWWClientSaveGet::OnSuccess() { GameData::Instance().SetClientSave(_outputParam._clientSaves); }

bool WWWClientSaveGet::OnFailure(STATE) {
    OnSuccess();
    return false;
}

// Type and key are read when the request is made, so they are the current ones. The caller sets
// `_requestType` itself.
void WWWIntergration::Req() {
    _inputParam._intergrationType = Global::Instance()._intergrationType;
    _inputParam._intergrationKey = Global::Instance()._intergrationID;
    Endpoint::Req();
}

void WWWIntergration::OnSuccess() {
    // The request's own `_requestType` picks the receiver. Options and the world menu share one.
    switch (_inputParam._requestType) {
    case kFriends: AccountScreens::IntergrationAckInFriends(_outputParam); break;
    case kOptions:
    case kWorldMenu: AccountLinker::Deliver(_outputParam); break;
    }
}

bool WWWIntergration::OnFailure(STATE result) {
    const bool isLinkedAlready = result == STATE::STATE_ALREADY_PLATFORM_INTERGRATION ||
                                 result == STATE::STATE_ALREADY_PLATFORM_INTERGRATION_SELF;
    // An account that is already linked takes the same path as a success, so the asking screen
    // still gets the answer. Other failures are left to the usual treatment.
    if (isLinkedAlready) OnSuccess();
    return isLinkedAlready;
}

void WWWResetAccount::OnSuccess() {
    // The settings go before the scene changes, so the title scene starts without them.
    Option::DeleteAll();
    SceneDirector::ChangeScene("Title", SceneDirector::LoadingType::FadeEffect);
}

void WWWOptionChange::Req() {
    FillPushToken(_inputParam);
    Endpoint::Req();
}

void WWWUserOptionChange::OnSuccess() {
    // The value that was sent is kept, as no output record is declared, and the screen is
    // refreshed after that.
    GameData::Instance()._isPvpAutoSave = _inputParam._isPvpAutoSave;
    AccountScreens::UpdatePvpAutoSave();
}
