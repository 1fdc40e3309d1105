/*
 * Moves an account to another device by means of a user code and an eight-character password. One
 * popup shows the code and sends a new password, one takes both on the receiving device, and one
 * takes the password alone because GameData already holds the code. The latter two fill their
 * request through MakeMoveRequest. Becoming another account, or starting over, rewrites the stored
 * login first and then goes back through the title scene, so that the login there finds the new
 * values.
 */
#include "app/settings/popup_account_move.h"

#include "app/account/account_endpoints.h"
#include "app/account/session_endpoints.h"
#include "app/global.h"
#include "app/providers/account_linker.h"
#include "app/scene_director.h"
#include "design/table_manager.h"
#include "foundation/texts.h"
#include "platform/runtime/pattern.h"
#include "platform/services/host.h"
#include "state/game_data.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupAccountMove);
REGISTER_POPUP(PopupAccountMoveInput);
REGISTER_POPUP(PopupAccountMovePWInput);

namespace {

constexpr std::string_view kFirstField = "BottomInfo/PWSetup/Input";
constexpr std::string_view kSecondField = "BottomInfo/PWConfirm/Input";
constexpr int kTransferWordLength = 8;

constexpr int kTextUserCodeIs = 55102;
constexpr int kTextNoPassword = 55103;
constexpr int kTextPasswordIs = 55104;
constexpr int kTextTypeHere = 54815;
constexpr int kTextTransferCopied = 55113;
constexpr int kTextBadPassword = 55115;
constexpr int kTextPasswordsDiffer = 55116;
constexpr int kTextMoved = 55132;
constexpr int kTextStartOver = 55157;

// The length is tested apart because the pattern alone accepts an empty text. "AB12CD34" passes;
// "AB12" and "ab12cd34" do not. User codes are held to the same form as passwords.
bool IsTransferWord(const std::string& text) {
    return text.size() == kTransferWordLength && Pattern("^[A-Z0-9]*$").Matches(text);
}

void PrepareTransferField(Input& field) {
    field.SetCharacterLimit(kTransferWordLength);
    field.onChange.Set(&field, [](Input& changed) {
        // Writes back only when capitals would differ, so a change event raised by `SetText`
        // itself finds nothing left to do.
        if (changed.Text() != ToUpper(changed.Text())) changed.SetText(ToUpper(changed.Text()));
    });
}

bool IsDismissal(const Button& button) { return button.Name() == "No" || button.Name() == "Close"; }

// Adds and fills the request but does not send it; the caller decides whether `Req` can be called
// yet.
WWWAccountMove& MakeMoveRequest(const std::string& userCode, const std::string& password, Button& button) {
    auto& request = WebConnector::Instance().Add<WWWAccountMove>(&button);
    UserInfoPramOutPutData& info = request._inputParam._userInfo;
    info._userCode = userCode;
    info._word = password;
    info._platform = kPlatformName;
    info._platformId = kPlatformId;
    return request;
}

void RestartFromTitle() {
    WebConnector::init();
    SceneDirector::ChangeScene("Title", SceneDirector::LoadingType::FadeEffect);
}

/// Logs in again as the moved account, a guest of this device.
void RestartAsGuest(const std::string& key) {
    AccountLinker::ForgetProviders();
    Global::SetLastLoginID(key);
    Global::SetLastLoginType(LoginType::Guest);
    Global::SetGuestID(key);
    RestartFromTitle();
}

/// Forgets the stored account, so that the login starts from nothing and makes a new guest. The last login's type is
/// left as it was: the next login stores its own before it is sent.
void StartOver() {
    AccountLinker::ForgetProviders();
    Global::SetLastLoginID("");
    Global::SetGuestID("");
    RestartFromTitle();
}

}  // namespace

void PopupAccountMove::InitPopup() {
    for (const auto path : {kFirstField, kSecondField}) PrepareTransferField(Find<Input>(path));
    UpdateInfo();
}

void PopupAccountMove::UpdateInfo() {
    const UserInfoPramOutPutData& info = *GameData::Instance()._userInfo;
    SetText("TopInfo/IDLabel", Format(Tables().String(kTextUserCodeIs), info._userCode));
    SetText("TopInfo/PWLabel",
            Format(Tables().String(info._word.empty() ? kTextNoPassword : kTextPasswordIs), info._word));
    // A refresh also empties both fields, so anything typed but not sent is dropped.
    for (const auto path : {kFirstField, kSecondField}) {
        Input& field = Find<Input>(path);
        field.SetPlaceholder(Tables().String(kTextTypeHere));
        field.SetText("");
    }
}

void PopupAccountMove::Message(Button& button) {
    if (IsDismissal(button)) return Close();
    if (button.Name() == "SetupBtn") return SetPassword(button);
    if (button.Name() != "Copy") return;
    // Copies the labels as they are displayed, so the clipboard holds the texts in the player's
    // language, the code on the first line and the password on the second.
    Host::Instance().SetClipboard(LabelAt("TopInfo/IDLabel").Text() + "\n" + LabelAt("TopInfo/PWLabel").Text());
    MsgBox::Tell(kTextTransferCopied);
}

void PopupAccountMove::SetPassword(Button& button) {
    const std::string password = Find<Input>(kFirstField).Text();
    if (!IsTransferWord(password)) return ToastTop(kTextBadPassword);
    if (Find<Input>(kSecondField).Text() != password) return ToastTop(kTextPasswordsDiffer);
    SendRequest<WWWAccountMoveInput>(
        [&](auto& input) {
            // The request works on a copy of the user info. `std::exchange` puts the new password
            // into that copy and hands back the old one: with "AAAA1111" stored and "BBBB2222"
            // typed, `_word` becomes "BBBB2222" and `_prevWord` "AAAA1111", while GameData is not
            // changed here.
            input._userInfo = *GameData::Instance()._userInfo;
            input._prevWord = std::exchange(input._userInfo._word, password);
        },
        &button);
}

void PopupAccountMoveInput::InitPopup() {
    for (const auto path : {kFirstField, kSecondField}) PrepareTransferField(Find<Input>(path));
}

void PopupAccountMoveInput::AccountMove(const std::string& baseKey) {
    // The key is captured by value, since the box is answered after this call has returned.
    MsgBox::Tell(kTextMoved, [baseKey] { RestartAsGuest(baseKey); });
}

void PopupAccountMoveInput::Message(Button& button) {
    if (IsDismissal(button)) return Close();
    if (button.Name() != "AccountMoveBtn") return;
    const std::string code = Find<Input>(kFirstField).Text(), password = Find<Input>(kSecondField).Text();
    // One text serves for both fields, so the player is not told which of them was wrong.
    if (!IsTransferWord(code) || !IsTransferWord(password)) return ToastTop(Texts::kBadCodeOrPassword);
    WWWAccountMove& request = MakeMoveRequest(code, password, button);
    // The move needs a session. Without one, the filled request is kept in Global and the session
    // is asked for in its place.
    if (WebConnector::Session()._isSession) return request.Req();
    Global::Instance()._AccountMove = request;
    SendRequest<WWWGetSession>();
}

void PopupAccountMovePWInput::InitPopup() { PrepareTransferField(Find<Input>(kSecondField)); }

void PopupAccountMovePWInput::AccountMovePW() {
    WebConnector::init();
    Close();
}

void PopupAccountMovePWInput::Message(Button& button) {
    // Leaving this popup also resets the connector, which a plain `Close` would not do.
    if (IsDismissal(button)) return AccountMovePW();
    // StartOver runs only once the question is answered. The next test ends the method for this
    // button, so no password is needed.
    if (button.Name() == "GuestBtn") MsgBox::Ask(kTextStartOver, StartOver);
    if (button.Name() != "AccountMoveBtn") return;
    const std::string password = Find<Input>(kSecondField).Text();
    if (!IsTransferWord(password)) return ToastTop(kTextBadPassword);
    MakeMoveRequest(GameData::Instance()._userInfo->_userCode, password, button).Req();
}
