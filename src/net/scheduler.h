#pragma once

#include "platform/engine/engine.h"

struct ScheduleBoostParamOutput;
struct ScheduleParamOutput;

/// The turn clock: a copy of the server's calendar, and the timer that asks for the next turn while a map is showing.
class Scheduler : public Component {
public:
    struct ScheduleData {
        int _year = 0;
        std::uint8_t _cycle = 0;
        std::uint8_t _month = 0;
        std::uint8_t _turn = 0;
        std::int64_t _totalTurn = 0;
        float _boost = 0;
        DateTime _lastChangeTime;
        int _incomeReportWeekOfYear = 0;
    };

    static Scheduler& Instance() { return PersistentComponent<Scheduler>(); }

    /// Takes the turn's length from the design tables, once they are loaded.
    void LoadConfig();
    /// Applies a schedule answer. False when the calendar has not moved.
    bool init(const ScheduleParamOutput& scheduleParam);
    /// Asks for the calendar now.
    void chageTime();
    /// Asks again once the request that is under way has been answered.
    void DelayCustomSchedule();
    void setActive(bool active) { _isActive = active; }
    bool getActive() const { return _isActive; }

    void chagneBoost();
    void WWWResponseChangeBoost(const ScheduleBoostParamOutput& outputParam);
    /// Has the server catch up the other-world cities that lag behind.
    void CheckOtherWorldScheduler() const;

    ScheduleData _data;
    /// Seconds into the current turn, and its length.
    float _turnTime = 0;
    float _turnPivotTime = 60;
    int _calcOtherWorldMinTurn = 120;

private:
    void OnUpdate() override;
    void SendDelayed();
    void AwaitNewTotal();

    bool _init = false;
    bool _isActive = true;
    /// Requests since the calendar last moved, and the seconds since the latest.
    std::uint8_t _reqCount = 0;
    float _reqTime = 0;
    int _delayCustomSchedule = 0;
};
