/*
 * Starts one copy of the click effect for each touch that begins in the current frame, at its
 * position; held fingers start none.
 */
#include "ui/input_mark.h"

#include "platform/widgets/widgets.h"
#include "ui/controls/one_shot_effect.h"

REGISTER_COMPONENT(InputMark);

void InputMark::OnUpdate() {
    for (const Touch& touch : InputState::Instance().Touches()) {
        if (touch.phase != Touch::Phase::Began) continue;
        PlayOneShotEffect(*FindAsset<Layout>("FxData/GuideClick"), GetNode(), "FxDestroy", EffectClip::OwnOnly)
            .SetWorldPosition(touch.position);
    }
}
