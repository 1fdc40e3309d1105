/*
 * Asks for a name, checks it locally and sends it by mail, by item or as a plain change, depending
 * on which of _storage and _item is set. While the account has no name, the Close button is
 * hidden. ChangeSuccess starts the event scheduler and moves on to the "World" scene.
 */
#include "ui/account/popup_name_input.h"

#include "app/account/account_endpoints.h"
#include "app/account/account_screens.h"
#include "app/analytics/analytics_integration.h"
#include "app/scene_director.h"
#include "features/items/item_endpoints.h"
#include "features/mail/mail_endpoints.h"
#include "foundation/user_name.h"
#include "state/game_data.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupNameInput);

void PopupNameInput::InitPopup() {
    Find<Input>("Input").SetCharacterLimit(UserName::kMaxLength);
    // UserName::Check refuses white space, so a line break left in the text would fail the name.
    Find<Input>("Input").onSubmit.Set(this, [](Input& input) { input.SetText(Replace(input.Text(), "\n", "")); });
    const bool hasName = !GameData::Instance()._userName.empty();
    Show("Close", hasName);
    if (!hasName) AnalyticsIntegration::Instance().LogFirstTimeExperience("nick_try");
}

void PopupNameInput::Message(Button& button) {
    if (button.Name() == "OK") ChangeName(Find<Input>("Input").Text(), button);
    if (button.Name() == "Close") Close();
}

void PopupNameInput::ChangeName(const std::string& name, Button& reqButton) {
    if (const UserName::Fault fault = UserName::Check(name); fault != UserName::Fault::None) {
        // The fault's own number is passed on as the message, so the values of UserName::Fault
        // matter.
        MsgBox::Tell(ToInt(fault));
    } else if (_storage) {
        // _storage is tested first and wins if _item is set as well.
        RequestNameChangeByMail(_storage, name, &reqButton);
    } else if (_item) {
        RequestNameChangeByItem(_item, name);
    } else {
        SendRequest<WWWChangeName>([&](auto& input) { input._userName = name; }, &reqButton);
    }
}

void PopupNameInput::ChangeSuccess() {
    AnalyticsIntegration::Instance().LogFirstTimeExperience("nick_complete");
    AccountScreens::StartEventScheduler();
    SceneDirector::ChangeScene("World", SceneDirector::LoadingType::Normal);
}
