#include "ui/messages/quick_notice_card.h"

#include "app/scene_director.h"
#include "ui/messages/quick_notice.h"
#include "ui/motion/animation_sequence.h"

void QuickNoticeCard::InitInfo(Wiring wiring) {
    constexpr float kShownSeconds = 3;
    // Outside any popup, the card's buttons report to the director only through this wiring; without it, a button of
    // the card reaches `Message` alone, as the card is the nearest handler above it.
    if (wiring == Wiring::ByDirector) SceneDirector::BuildButtonMessage(GetNode(), this, &QuickNoticeCard::Message);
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
