/*
 * Lets a tutorial step wait for a press on a real button of the scene: TutorialAction freezes
 * scrolling and zooming and turns on the director's button tracking, and TutorialPointer keeps its
 * node on the button.
 */
#include "features/tutorial/tutorial_action.h"

#include "app/scene_director.h"
#include "ui/maps/pinch_zoom.h"
#include "ui/maps/scroll_item.h"

REGISTER_COMPONENT(TutorialAction);
REGISTER_COMPONENT(TutorialPointer);

namespace {

bool MovesTheView(const Component* component) {
    return dynamic_cast<const ScrollView*>(component) || dynamic_cast<const ScrollItem*>(component) ||
           dynamic_cast<const PinchZoom*>(component);
}

}  // namespace

void TutorialAction::Action(bool isAction) {
    // Whatever was frozen earlier is released first, even when arming, so arming twice does not
    // lose the first list.
    for (const Handle<Component>& component : std::exchange(_frozen, {})) {
        if (component) component->SetEnabled(true);
    }
    if (const auto director = std::exchange(_director, {})) director->SetButtonMsgTracking(false);
    if (!isAction) return;

    for (Component* component : Engine::Instance().SceneRoot().ComponentsInSubtree(Inactive::Include)) {
        // Components already disabled are left out, or disarming would switch on what something
        // else had switched off.
        if (!component->IsEnabled() || !MovesTheView(component)) continue;
        component->SetEnabled(false);
        _frozen.Add(component);
    }
    _director = SceneDirector::Instance();
    _director->SetButtonMsgTracking(true);
}

void TutorialPointer::OnLateUpdate() {
    // The search is repeated each frame until an active button of that name turns up; until then
    // the children stay hidden.
    if (!_button) _button = FindTarget();
    for (Node* child : GetNode().Children()) child->SetActive(static_cast<bool>(_button));
    if (_button) GetNode().SetWorldPosition(_button->GetNode().WorldPosition());
}

Button* TutorialPointer::FindTarget() const {
    const auto buttons = Engine::Instance().SceneRoot().GetAllInChildren<Button>(Inactive::Skip);
    return buttons.Where([this](const Button* button) { return button->Name() == _target; }).Get(0);
}
