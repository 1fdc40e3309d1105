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
        if (auto* attach = node.TryGet<AttachPopupGuide>()) {
            button->onClick.Add(this, &PopupBase::GuideMessage);
            attach->AdvertiseReward();
        } else if (button->onClick.IsEmpty() && node.TryGetInParents<ButtonHandler>() == this) {
            button->onClick.Add(this, &PopupBase::Message);
        }
        // A button that has no handler belongs to a part of the popup, and a first one would end that route.
        if (!button->onClick.IsEmpty()) button->onClick.Add(&SceneDirector::Instance(), &SceneDirector::ButtonMsg);
    }
}

void PopupBase::OpenAnimation(PopupAnimation animation) {
    if (animation == PopupAnimation::None || GetNode().TryGet<IsEffectPopup>()) return OpenOpenAnimationAnd();
    StartRoutine(Modal::AnimateIn(GetNode(), animation, WhileAlive([this] { OpenOpenAnimationAnd(); })));
}
