#include "ui/messages/quick_notice_card.h"

#include "platform/widgets/touch.h"
#include "ui/messages/quick_notice.h"
#include "ui/motion/animation_sequence.h"

void QuickNoticeCard::InitInfo(UnderPress underPress) {
    constexpr float kShownSeconds = 3;
    GetNode().Add<AnimationSequence>().PlaySequence("Ani_MissionQuickNotice_Show", [this, underPress](Node&) {
        Delay(kShownSeconds,
              underPress == UnderPress::Wait ? &QuickNoticeCard::CloseWhenLetGo : &QuickNoticeCard::ClosePopup);
    });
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
    constexpr float kRecheckSeconds = 0.1f;
    const Node* pressed = Pointer::Instance().Pressed();
    if (pressed && pressed->IsWithin(GetNode())) return Delay(kRecheckSeconds, &QuickNoticeCard::CloseWhenLetGo);
    ClosePopup();
}
