#pragma once

#include "platform/engine/component.h"

/// Plays clips of its node's `ClipPlayer` one after another, and then removes itself:
/// `effect.Add<AnimationSequence>().PlaySequence("Burst", callback)`. Without a callback the node goes too, unless the
/// last clip loops.
class AnimationSequence : public Component {
public:
    using AnimationSequenceDelegate = std::function<void(Node&)>;

    void PlaySequence(std::string_view aniName, AnimationSequenceDelegate callback = {}) {
        PlaySequence(aniName, 0, std::move(callback));
    }
    void PlaySequence(std::string_view aniName, float delayTime, AnimationSequenceDelegate callback = {}) {
        PlaySequence(List<std::string>{std::string(aniName)}, delayTime, std::move(callback));
    }
    void PlaySequence(List<std::string> aniNameList, AnimationSequenceDelegate callback = {}) {
        PlaySequence(std::move(aniNameList), 0, std::move(callback));
    }
    void PlaySequence(List<std::string> aniNameList, float delayTime, AnimationSequenceDelegate callback = {});
    void Play();
    void DestroySelf() { Remove(); }

private:
    void OnUpdate() override;
    Routine PlayAll();
    Routine WaitForClip(std::string name);
    bool LastClipLoops() const;

    AnimationSequenceDelegate _animationSequenceCallback;
    List<std::string> _animationList;
    float _delayTime = 0;
};
