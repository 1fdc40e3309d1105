#pragma once

#include "platform/engine/component.h"

/// What a scene plays as the player arrives or comes back to it: a rank up, a reward, an opened region, a tutorial.
/// The effects play first in, first out. One that opens a popup waits until it closes and the scene's
/// `NextShowEffect` calls `AfterPopup`; one without a popup lets the next `Follow` after a pause. Several steps may
/// wait at once, and each plays the head as it then stands. The scene says what is due and plays each effect; the
/// queue keeps the order and the pauses.
template <class Effect>
class EffectQueue {
public:
    /// After a popup of the queue has closed.
    static constexpr float kAfterPopup = 0.1f;
    /// After an effect that opened no popup.
    static constexpr float kAfterEffect = 0.2f;

    /// `play` plays one effect; `onEmpty`, when given, runs instead of it once nothing is left. The pauses run on
    /// the owner's clock and end with it.
    void Bind(Component& owner, std::function<void(Effect)> play, std::function<void()> onEmpty = {}) {
        _owner = owner;
        _play = std::move(play);
        _onEmpty = std::move(onEmpty);
    }

    void Add(Effect effect) { _effects.Add(effect); }
    /// Ahead of everything queued.
    void AddFirst(Effect effect) { _effects.insert(_effects.begin(), effect); }
    bool Contains(Effect effect) const { return _effects.Contains(effect); }
    bool IsEmpty() const { return _effects.empty(); }
    const List<Effect>& Effects() const { return _effects; }

    /// The head plays in `seconds`.
    void PlayNextIn(float seconds) {
        _owner->Delay(seconds, [this] { PlayNext(); });
    }
    void AfterPopup() { PlayNextIn(kAfterPopup); }
    void Follow() { PlayNextIn(kAfterEffect); }

    /// Takes the head off the queue and plays it.
    void PlayNext() {
        if (_effects.empty()) {
            if (_onEmpty) _onEmpty();
            return;
        }
        const Effect effect = _effects.front();
        _effects.RemoveAt(0);
        _play(effect);
    }

private:
    Handle<Component> _owner;
    std::function<void(Effect)> _play;
    std::function<void()> _onEmpty;
    List<Effect> _effects;
};
