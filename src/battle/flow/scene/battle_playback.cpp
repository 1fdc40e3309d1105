/*
 * Steps a battle and its display forward one frame at a time. A live battle is simulated as it
 * goes, while a replay only works through `_listData`, and both hand the records whose time has
 * come to the field. `_time` decides what is due. Once the end is near, `CheckEndSlow` turns slow
 * motion on and counts `_slowTimeSeconds` down, and playback that is not skipped completes only
 * after that.
 */
#include "battle/flow/scene/battle_playback.h"

namespace {

/// The lead of a live battle over what is shown.
constexpr Decimal kSimulationStartDelay = 0.1_m;

bool IsWalk(const BattleActionFormat& record) {
    return record._type1 == ActionTypes::ACTION_TYPE_1_MOVE &&
           record._type2 != ActionTypes::ACTION_TYPE_1_MOVE_TYPE_2_JUMP;
}

auto IsOfKind(ActionTypes::ACTION_TYPE_1 kind) {
    return [kind](const BattleActionFormat& record) { return record._type1 == kind; };
}

// Pairs compare by time first, then by count: (1.0, 3) comes before (1.0, 5), and both before
// (1.1, 0).
std::pair<Decimal, int> ShowingOrder(const BattleActionFormat& record) {
    return {record._time, record._actionObject ? record._actionObject->_refCount : 0};
}

}  // namespace

void BattlePlayback::StepLive(Decimal frameTime) {
    Battle& battle = *_battle;
    _prevTime += frameTime;
    const bool isWarmingUp = !battle._isEnd && battle._time < kSimulationStartDelay;
    const bool hasPlayedOut = battle._isEnd && _time > battle._time && _slowTimeSeconds < 0;
    if (!isWarmingUp && !_isFirst && (_isSkip || hasPlayedOut)) {
        _isBattleCompleted = true;
        return;
    }

    // While warming up the battle ticks on every frame and shows nothing, which builds the lead.
    // After that it ticks once `_prevTime` has reached a full term.
    const bool ticks = isWarmingUp || _isFirst || _prevTime >= Battle::_timeTerm;
    const bool hasEnded = ticks && battle.Play();
    if (ticks && !isWarmingUp) {
        _isFirst = false;
        _prevTime = {};
        CheckEndSlow(battle._isEnd, frameTime);
        ShowDueRecords();
        for (const auto& view : _field.All()) view->addRemainMoveValue(Battle::_timeTerm);
        // A fighter that the totals find fallen falls where it stands.
        ShowTotals();
    }
    for (const auto& view : _field.All()) view->movePosition2(frameTime);
    _isBattleCompleted = hasEnded && _time >= battle._time && _slowTimeSeconds >= 0;
    _time = ticks && !hasEnded ? battle._time - kSimulationStartDelay : _time + frameTime;
}

void BattlePlayback::StepReplay(Decimal frameTime) {
    _isBattleCompleted = _isSkip || (_time > _duration && _battle->_listData.empty() && _slowTimeSeconds < 0);
    if (_isBattleCompleted) return;
    CheckEndSlow(_time + Battle::_timeTerm >= _duration, frameTime);
    ShowDueRecords();
    for (const auto& view : _field.All()) view->movePosition(frameTime);
    ShowTotals();
    // At a slow value of 0.3, a frame of 0.02 moves both clocks by 0.006, while `movePosition`
    // gets the full 0.02.
    _battleTime -= frameTime * _slowTimeValue;
    _time += frameTime * _slowTimeValue;
}

// The call that turns slow motion on takes nothing off. With frames of 0.1, the 0.7 falls below
// zero on the eighth call after it, since exactly 0 does not count as over.
void BattlePlayback::CheckEndSlow(bool isNearEnd, Decimal frameTime) {
    if (IsSlowMotion()) {
        _slowTimeSeconds -= frameTime;
    } else if (isNearEnd) {
        _slowTimeValue = kSlowMotion;
    }
}

bool BattlePlayback::IsDue(const BattleActionFormat& record) const {
    // A walk recorded at 2.0 with a `_moveStartTime` of 1.5 is due from 1.5 in a replay, but from
    // 2.0 in a live battle.
    if (record._time <= _time) return true;
    // A replay records a walk at its end, and shows it from its start.
    return !_battle->IsLive() && IsWalk(record) && _field.getBattleGameObject(record._actionObject) &&
           record._actionObject->_moveStartTime <= _time;
}

template <class Test>
BattlePlayback::Records BattlePlayback::TakeDue(Test test) {
    Records due;
    std::erase_if(_battle->_listData, [&](const Shared<BattleActionFormat>& record) {
        if (!record) return true;
        if (!test(*record) || !IsDue(*record)) return false;
        due.Add(record);
        return true;
    });
    // Appended before the sort, so the shown records keep the order of `_listData` within a batch.
    _damageMeterDataList.Append(due);
    due.Sort([](const auto& a, const auto& b) { return ShowingOrder(*a) < ShowingOrder(*b); });
    return due;
}

void BattlePlayback::ShowDueRecords() {
    // The passes run in a fixed order: attacks, walks, the other moves, then the rest. Each takes
    // its records out of `_listData`, so the last test can accept everything.
    for (const auto& record : TakeDue(IsOfKind(ActionTypes::ACTION_TYPE_1_ATTACK))) _field.ShowAction(*record);
    for (const auto& record : TakeDue(IsWalk)) ShowMove(*record);
    for (const auto& record : TakeDue(IsOfKind(ActionTypes::ACTION_TYPE_1_MOVE))) ShowMove(*record);
    // Records of no known kind go too, or a replay would wait for them for ever.
    bool isShowingBuffs = true;
    for (const auto& record : TakeDue([](const BattleActionFormat&) { return true; })) {
        if (isShowingBuffs && record->_type1 == ActionTypes::ACTION_TYPE_1_BUFF)
            isShowingBuffs = _field.ShowBuff(*record);
    }
}

void BattlePlayback::ShowMove(const BattleActionFormat& record) {
    BattleGameObject* view = _field.getBattleGameObject(record._actionObject);
    if (!view) return;
    // The snapshot of a replayed walk lies in the future.
    if (_battle->IsLive() || !IsWalk(record)) view->setBattleObjectData(record._actionObject);
    _battle->IsLive() ? view->move2(record) : view->move(record);
}
