/*
 * Reads a channel number from the input and asks ChatManager to move there; the current channel
 * changes only when the server answers.
 */
#include "features/chat/popup_channel_change.h"

#include "features/chat/chat_manager.h"
#include "platform/widgets/input.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupChannelChange);

void PopupChannelChange::InitPopup() {
    _input = &Find<Input>("Input");
    _input->onSubmit.Set(this, &PopupChannelChange::InputSubmit);
}

void PopupChannelChange::InputSubmit() {
    constexpr int kTextNoSuchChannel = 68123;
    constexpr int kTextSameChannel = 68124;
    if (!_input) return;
    const std::string text = _input->Text();
    // Emptied before the checks, so a refused number is not left standing.
    _input->SetText("");
    const std::optional<int> channel = TryParseInt(Trim(text));
    if (!channel || *channel < 1) return ToastTop(kTextNoSuchChannel);
    if (*channel == ChatManager::Instance()._chatChannel) return ToastTop(kTextSameChannel);
    ChatManager::Instance().MoveChannel(*channel);
    Close();
}

void PopupChannelChange::Message(Button& button) {
    // OK closes the window even after a refusal, whereas submitting from the input itself leaves
    // it open for another try.
    if (button.Name() == "OK") {
        InputSubmit();
        Close();
    }
    if (button.Name() == "No" || button.Name() == "Close") Close();
}
