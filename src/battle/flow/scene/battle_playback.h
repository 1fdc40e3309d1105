#pragma once

#include "battle/engine/battle.h"
#include "battle/flow/scene/battle_field.h"

/// Plays a battle on a field, frame by frame. A live battle is stepped here, a tick ahead of what is shown; any other
/// has been fought already, and each of its records is shown when its time comes.
class BattlePlayback {
public:
    using Records = List<Shared<BattleActionFormat>>;
    static constexpr Decimal kSlowMotion = 0.3_m;

    /// `duration` is the server's, and `clock` the seconds from which a replay counts down. `showTotals` redraws the
    /// sides' hit points once a step has shown its records: in a live battle at each tick, before the fighters walk
    /// on, and in a replay at every step, after they have.
    BattlePlayback(Shared<Battle> battle, BattleField& field, Decimal duration, Decimal clock,
                   std::function<void()> showTotals = {})
        : _battle(std::move(battle)),
          _field(field),
          _showTotals(std::move(showTotals)),
          _duration(duration),
          _battleTime(clock) {}

    void Step(Decimal frameTime) { _battle->IsLive() ? StepLive(frameTime) : StepReplay(frameTime); }
    void Skip() { _isSkip = true; }

    bool IsSkipped() const { return _isSkip; }
    bool IsSlowMotion() const { return _slowTimeValue != 1; }
    bool IsCompleted() const { return _isBattleCompleted; }
    Decimal SecondsLeft() const { return _battle->IsLive() ? _battle->_timeLimit - _time : _battleTime; }
    /// Every record that has been shown.
    const Records& Shown() const { return _damageMeterDataList; }
    Records& Shown() { return _damageMeterDataList; }

private:
    void StepLive(Decimal frameTime);
    void StepReplay(Decimal frameTime);
    void ShowTotals() const {
        if (_showTotals) _showTotals();
    }
    void CheckEndSlow(bool isNearEnd, Decimal frameTime);
    void ShowDueRecords();
    void ShowMove(const BattleActionFormat& record);
    bool IsDue(const BattleActionFormat& record) const;
    template <class Test>
    Records TakeDue(Test test);

    Shared<Battle> _battle;
    BattleField& _field;
    std::function<void()> _showTotals;
    Decimal _duration;
    Decimal _battleTime;
    /// The battle's time up to which records have been shown.
    Decimal _time;
    /// Frame time since the last tick.
    Decimal _prevTime;
    Decimal _slowTimeValue = 1.0_m;
    Decimal _slowTimeSeconds = 0.7_m;
    Records _damageMeterDataList;
    bool _isFirst = true;
    bool _isSkip = false;
    bool _isBattleCompleted = false;
};
