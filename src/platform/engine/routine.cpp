/*
 * Builds the waits and steps a routine through them. `Step` descends to the innermost routine,
 * resumes it if its wait is over, and lets an outer one go on in the same step once its inner one
 * is done.
 */
#include "platform/engine/routine.h"

#include "platform/engine/engine.h"

Wait NextFrame() {
    return Until([frame = Time().frame] { return Time().frame > frame; });
}

Wait EndOfFrame() { return {nullptr, true}; }

Wait Seconds(float seconds) {
    // The frame check makes even `Seconds(0)` last until a later frame.
    return Until([due = Time().sinceStart + seconds, frame = Time().frame] {
        return Time().frame > frame && Time().sinceStart >= due;
    });
}

Wait RealSeconds(float seconds) {
    return Until([due = Time().unscaledSinceStart + seconds] { return Time().unscaledSinceStart >= due; });
}

Wait Until(std::function<bool()> condition) { return {std::move(condition)}; }

void Routine::Step(bool atEndOfFrame) {
    if (IsDone()) return;
    Advance(atEndOfFrame);
    Rethrow();
}

void Routine::Advance(bool atEndOfFrame) {
    promise_type& state = _frame.promise();
    if (!state.inner.IsDone()) {
        state.inner.Advance(atEndOfFrame);
        if (state.inner.IsDone()) Resume();
    } else if (state.wait.atEndOfFrame == atEndOfFrame && (!state.wait.isOver || state.wait.isOver())) {
        Resume();
    }
}

void Routine::Resume() {
    // Cleared first, because the resumed body stores its next wait here.
    _frame.promise().wait = {};
    _frame.resume();
}

void Routine::Rethrow() const {
    if (_frame && _frame.promise().error) std::rethrow_exception(_frame.promise().error);
}
