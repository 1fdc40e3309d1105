#include "ui/messages/quick_notice_card.h"

#include "ui/messages/quick_notice.h"
#include "ui/motion/animation_sequence.h"

void QuickNoticeCard::InitInfo() {
    constexpr float kShownSeconds = 3;
    GetNode().Add<AnimationSequence>().PlaySequence(
        "Ani_MissionQuickNotice_Show", [this](Node&) { Delay(kShownSeconds, &QuickNoticeCard::ClosePopup); });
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
