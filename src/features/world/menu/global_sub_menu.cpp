#include "features/world/menu/global_sub_menu.h"

#include "features/tutorial/tutorial.h"

REGISTER_COMPONENT(GlobalSubMenu);

void GlobalSubMenu::ToggleMenu() {
    _touchDelayTime = 0.2f;
    SetActive(!GetNode().IsActive());
}

void GlobalSubMenu::OnUpdate() {
    // A panel that the touch opens is first updated in the next frame, so a slow frame of the opening touch, as while
    // the world is still coming in, does not spend the delay.
    _touchDelayTime = std::max(_touchDelayTime - Time().delta, 0.0f);
    const List<Touch>& touches = InputState::Instance().Touches();
    if (_touchDelayTime > 0 || touches.empty() || touches[0].phase != Touch::Phase::Ended) return;
    CheckMenu();
}

void GlobalSubMenu::CheckMenu() {
    const Node* hit = Pointer::Instance().LastHit();
    // Only the panel's own buttons keep it open; a touch on nothing at all leaves it be.
    if (!hit || (hit->Parent() && hit->Parent()->Name() == Name())) return;
    if (!Tutorial::IsTutorial()) HideMenu();
}
