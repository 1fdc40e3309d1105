/*
 * Runs a list of clips as a routine on the node's `ClipPlayer`. `PlaySequence` starts it at once,
 * or leaves `OnUpdate` to do so when the delay has run down. `PlayAll` waits for the clips in
 * turn, removes the component, and then either calls back or decides whether the node goes too.
 */
#include "ui/motion/animation_sequence.h"

#include "platform/animation/clip.h"
#include "platform/engine/engine.h"

REGISTER_COMPONENT(AnimationSequence);

void AnimationSequence::PlaySequence(List<std::string> aniNameList, float delayTime,
                                     AnimationSequenceDelegate callback) {
    _animationList = std::move(aniNameList);
    _animationSequenceCallback = std::move(callback);
    _delayTime = std::max(delayTime, 0.0f);
    if (_delayTime == 0) Play();
}

void AnimationSequence::OnUpdate() {
    if (_delayTime <= 0) return;
    _delayTime -= Time().delta;
    if (_delayTime > 0) return;
    _delayTime = 0;
    Play();
}

void AnimationSequence::Play() {
    // With no names or no player the component goes without calling the callback, and the node
    // stays.
    if (_animationList.empty() || !GetNode().TryGet<ClipPlayer>()) return DestroySelf();
    SetActive(true);
    StartRoutine(PlayAll());
}

Routine AnimationSequence::PlayAll() {
    // Loops over a copy, since `PlaySequence` may replace the list while the routine waits.
    for (const std::string& name : List<std::string>(_animationList)) co_await WaitForClip(name);
    DestroySelf();
    if (_animationSequenceCallback) {
        _animationSequenceCallback(GetNode());
    } else if (GetNode().TryGet<ClipPlayer>() && !LastClipLoops()) {
        // An object with nothing to play is left as it is.
        GetNode().Destroy();
    }
}

Routine AnimationSequence::WaitForClip(std::string name) {
    const Handle<ClipPlayer> player = GetNode().TryGet<ClipPlayer>();
    if (!player || !player->GetClip(name)) {
        ReportFault(Format("{0} has no clip \"{1}\"", GetNode().Path(), name));
        // A missing clip costs one frame, and the sequence goes on, so the callback still comes.
        co_await NextFrame();
        co_return;
    }
    player->Play(name);
    do {
        // The player may vanish during the wait, hence the check by handle. The test of the time
        // lets a looping clip count as done after one round.
        co_await EndOfFrame();
    } while (player && player->IsPlaying(name) && player->NormalizedTime(name) < 1);
}

bool AnimationSequence::LastClipLoops() const {
    const ClipPlayer* player = GetNode().TryGet<ClipPlayer>();
    const Shared<Clip> clip = player ? player->GetClip(_animationList.back()) : nullptr;
    return clip && clip->wrap != WrapMode::Once;
}
