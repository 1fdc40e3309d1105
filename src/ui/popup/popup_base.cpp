#include "ui/popup/popup_base.h"

#include "app/scene_director.h"
#include "ui/popup/modal.h"
#include "ui/popup/popup_guide.h"
#include "ui/popup/popup_manager.h"

REGISTER_COMPONENT(IsEffectPopup);

void PopupBase::Message(Button&) { Close(); }

void PopupBase::Close(PopupAnimation animation) { Popups().Close(&GetNode(), animation); }

bool PopupBase::IsOpen() const { return Popups().GetPopupType(GetNode()) != PopupType::Max; }

void PopupBase::GuideMessage(Button& button) {
    auto* attach = button.GetNode().TryGet<AttachPopupGuide>();
    if (!attach) return;
    Popups().Show(*attach);
    attach->ClaimReward();
}

void PopupBase::SetupInteraction() {
    for (Button* button : GetNode().GetAllInChildren<Button>()) {
        Node& node = button->GetNode();
        // A button of a part of the popup reports to that part first, as it did before it had handlers.
        if (button->onClick.IsEmpty() && node.TryGetInParents<ButtonHandler>() != this)
            button->onClick.Add(this, &PopupBase::ReportToPart);
        if (auto* attach = node.TryGet<AttachPopupGuide>()) {
            button->onClick.Add(this, &PopupBase::GuideMessage);
            attach->AdvertiseReward();
        } else {
            button->onClick.Add(this, &PopupBase::Message);
        }
        button->onClick.Add(&SceneDirector::Instance(), &SceneDirector::ButtonMsg);
    }
}

void PopupBase::ReportToPart(Button& button) {
    // Once the part hands the button a handler of its own, that handler is the part's say.
    if (button.onClick.HasOwnerBesides({this, &SceneDirector::Instance()})) return;
    ButtonHandler* part = button.GetNode().TryGetInParents<ButtonHandler>();
    if (part && part != this) part->Message(button);
}

void PopupBase::OpenAnimation(PopupAnimation animation) {
    if (animation == PopupAnimation::None || GetNode().TryGet<IsEffectPopup>()) return OpenOpenAnimationAnd();
    StartRoutine(Modal::AnimateIn(GetNode(), animation, WhileAlive([this] { OpenOpenAnimationAnd(); })));
}
