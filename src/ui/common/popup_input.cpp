/*
 * Sends a request for another player after checking the typed text. InitPopup reads the kind of
 * search from the configuration and sets prompt and length limit to suit; Message passes the text
 * to the matching search. Text that fails a check gets a toast and no request.
 */
#include "ui/common/popup_input.h"

#include "design/table_manager.h"
#include "features/world/map/world_endpoints.h"
#include "foundation/texts.h"
#include "foundation/user_name.h"
#include "state/game_data.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kUserCodeLength = 8;
constexpr int kTextEnterName = 63512;
constexpr int kTextEnterCode = 63514;

}  // namespace

REGISTER_POPUP(PopupInput);

void PopupInput::InitPopup() {
    _inputType = static_cast<InputType>(Tables().GameConfigInt("USER_SEARCHTYPE"));
    const bool byCode = _inputType == InputType::UserCode;
    SetText("Msg", Tables().String(byCode ? kTextEnterCode : kTextEnterName));
    Find<Input>("Input").SetCharacterLimit(byCode ? kUserCodeLength : UserName::kMaxLength);
}

void PopupInput::Message(Button& button) {
    if (button.Name() == "No" || button.Name() == "Close") return Close();
    const std::string text = Find<Input>("Input").Text();
    if (_inputType == InputType::UserCode) SearchByCode(text, button);
    if (_inputType == InputType::UserName) SearchByName(text, button);
}

void PopupInput::SearchByCode(const std::string& code, Button& button) const {
    // The limit on the field only stops longer input, so shorter codes are caught here. A code
    // travels in the same field as a name, in upper case: "ab12cd34" goes out as "AB12CD34".
    if (CharacterCount(code) != kUserCodeLength) return ToastTop(Texts::kNoSuchPlayer);
    SendRequest<WWWGetUser>([&](auto& input) { input._userName = ToUpper(code); }, &button);
}

void PopupInput::SearchByName(const std::string& name, Button& button) const {
    // Compared without regard to case, and before the validity check, so the player's own name
    // gets its own message.
    if (ToLower(name) == ToLower(GameData::Instance()._userName)) return ToastTop(Texts::kThatIsYou);
    if (UserName::Check(name) != UserName::Fault::None) return ToastTop(Texts::kNoSuchPlayer);
    SendRequest<WWWGetUser>([&](auto& input) { input._userName = name; }, &button);
}
