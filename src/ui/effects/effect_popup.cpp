/*
 * Plays a clip in a popup and decides what follows: `AnimationEnd` and closing by default, or the
 * function that a caller supplies.
 */
#include "ui/effects/effect_popup.h"

#include "app/scene_base.h"
#include "app/scene_director.h"
#include "design/table_manager.h"
#include "ui/motion/animation_sequence.h"

void EffectPopup::Message(Button& button) {
    if (button.Name() == "No" || button.Name() == "Close") Close();
}

void EffectPopup::Play(std::string_view clip) {
    Play(clip, [this] {
        // Runs before `Close`, so an override still finds its popup open.
        Contain(ClassName(), [this] { AnimationEnd(); });
        Close();
    });
}

void EffectPopup::Play(std::string_view clip, std::function<void()> then) {
    GetNode().Add<AnimationSequence>().PlaySequence(clip, [this, then = std::move(then)](Node&) {
        if (IsOpen()) then();
    });
}

std::string EffectPopup::TextOf(int textId) { return Tables().String(textId); }

void EffectPopup::NextShowEffect(bool (*isLedOn)(const SceneBase&)) {
    SceneBase* scene = SceneDirector::GetCurScene();
    // No test means that whichever scene is current goes on.
    if (scene && (!isLedOn || isLedOn(*scene))) scene->NextShowEffect();
}
