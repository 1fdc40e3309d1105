#pragma once

#include "design/lookup/dungeon_lookups.h"
#include "platform/widgets/widgets.h"

/// One step of an `IncreaseGauge`, in slider values.
struct IncreaseGaugeData {
    float _start = 0;
    float _end = 0;
};

/// Moves the slider on its node through a list of steps, with an effect each time that one fills it.
class IncreaseGauge : public Component {
public:
    using IncreaseGaugeEndCallback = std::function<void()>;

    void Clear() { _increaseList.clear(); }
    /// Of each step.
    void SetDuration(float duration) { _duration = duration; }
    void AddData(IncreaseGaugeData data) { _increaseList.Add(data); }
    /// Without steps nothing happens, not even the callback. Without a callback the earlier one stays.
    void StartIncrease(Node* effectRoot, Shared<Layout> effectTemplate, IncreaseGaugeEndCallback endCallback = {});

private:
    void Next();
    void Finished();

    List<IncreaseGaugeData> _increaseList;
    float _duration = 1;
    Handle<Node> _effectRoot;
    Shared<Layout> _effectTemplate;
    IncreaseGaugeEndCallback _endCallback;
};

/// How an honour gauge moves from a point total over a gain: a step to full for each grade that the gain reaches the
/// end of, and one to the share reached in the last, also within the top grade. The total after the gain must not pass
/// the top grade's end (past it the lookup answers the top grade again); every honour block hides its gauge when
/// the new total is at the top grade.
List<IncreaseGaugeData> HonorGaugeSteps(int prevPoint, int getPoint);
/// Moves an honour gauge over a gain, with the level-up effect under `effectRoot` each time that it fills. A gauge
/// that starts at the top grade is shown full and does not move.
void SetHonorGaugeEffect(Slider& slider, int prevPoint, int getPoint, Node& effectRoot,
                         IncreaseGauge::IncreaseGaugeEndCallback endCallback = {});

/// A dungeon stat in half stars: the tiled sprite "Background" shows the most it can be, and "Foreground" what it is.
class StarGauge : public Component {
public:
    void SetGauge(DungeonStatType type, int extend, int maxExtend, int defaultValue, int glowValue);

private:
    void OnCreate() override;
    void ShowHalfStars(std::string_view row, int halfStars);

    /// Empty until it is measured, so that a copy keeps the measure of its original.
    std::optional<Vec2> _starSize;
};

/// Makes the label on its node count down to a moment in server time.
class UpdateRemainTimeLabel : public Component {
public:
    /// The largest unit that is shown.
    enum class LanguageType { Days, Hours, Minutes, Seconds };
    using OnEndCallback = std::function<void()>;

    /// Replaces any count-down that the node has.
    static UpdateRemainTimeLabel& Add(Node& target, DateTime pivot, LanguageType showType);

    /// The ids of the units' texts. Without `seconds`, under a minute reads as 0 minutes.
    void ChangeLanguageSet(int days, int hours, int minutes, int seconds = 0);
    /// Called once, when an update finds that the moment has passed.
    void SetEndCallbackEvent(OnEndCallback callback) { _onEndCallback = std::move(callback); }
    virtual void UpdateTime();

private:
    void OnUpdate() override;
    std::string Describe(TimeSpan remaining) const;

    float _seconds = 0;
    DateTime _pivotTime;
    LanguageType _showType = LanguageType::Days;
    int _daysText = 53797;
    int _hoursText = 53798;
    int _minutesText = 53799;
    int _underMinuteText = 53800;
    OnEndCallback _onEndCallback;
};
