#include "ui/messages/quick_notice_card.h"

#include "platform/widgets/touch.h"
#include "ui/messages/quick_notice.h"
#include "ui/motion/animation_sequence.h"

void QuickNoticeCard::InitInfo() {
    constexpr float kShownSeconds = 3;
    GetNode().Add<AnimationSequence>().PlaySequence(
        "Ani_MissionQuickNotice_Show", [this](Node&) { Delay(kShownSeconds, &QuickNoticeCard::CloseWhenLetGo); });
}

void QuickNoticeCard::Message(Button& button) {
    if (button.Name() == "Close") ClosePopup();
}

void QuickNoticeCard::ClosePopup() {
    if (std::exchange(_isClose, true)) return;
    GetNode().Add<AnimationSequence>().PlaySequence("Ani_MissionQuickNotice_Close", [](Node& card) {
        QuickNotice::Remove(card);
        card.Destroy();
    });
}

void QuickNoticeCard::CloseWhenLetGo() {
    // A card taken away under a press that is still held would swallow its click: a "Claim" pressed as the time ran
    // out would claim nothing.
    constexpr float kRecheckSeconds = 0.1f;
    const Node* pressed = Pointer::Instance().Pressed();
    if (pressed && pressed->IsWithin(GetNode())) return Delay(kRecheckSeconds, &QuickNoticeCard::CloseWhenLetGo);
    ClosePopup();
}
