/*
 * Drives three displays: a slider that plays queued steps, a star row sized in half stars, and a
 * count-down label. For honour, HonorGaugeSteps splits a gain into steps and SetHonorGaugeEffect
 * queues and starts them; Next and Finished then alternate until the queue is empty and the end
 * callback runs. The count-down rewrites its label at intervals and drops its end callback once
 * called.
 */
#include "ui/controls/gauges.h"

#include "design/core/heroes/lord/design_honor.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "ui/controls/one_shot_effect.h"
#include "ui/motion/tweens.h"

namespace {

constexpr float kGaugeStepPause = 0.1f;
constexpr float kCountDownInterval = 10;
constexpr Vec2 kDefaultStarSize{32, 30};

}  // namespace

REGISTER_COMPONENT(IncreaseGauge);
REGISTER_COMPONENT(StarGauge);
REGISTER_COMPONENT(UpdateRemainTimeLabel);

void IncreaseGauge::StartIncrease(Node* effectRoot, Shared<Layout> effectTemplate,
                                  IncreaseGaugeEndCallback endCallback) {
    _effectRoot = effectRoot;
    _effectTemplate = std::move(effectTemplate);
    if (_increaseList.empty()) return;
    if (endCallback) _endCallback = std::move(endCallback);
    Delay(kGaugeStepPause, &IncreaseGauge::Next);
}

void IncreaseGauge::Next() {
    if (_increaseList.empty()) return;
    const IncreaseGaugeData step = _increaseList.front();
    // The step was copied out above, because removing it ends the life of the list's element.
    _increaseList.RemoveAt(0);
    TweenSlider::Begin(GetNode(), _duration, step._start, step._end, Easing::EaseOut).OnFinished(WhileAlive([this] {
        Finished();
    }));
}

void IncreaseGauge::Finished() {
    // A step that ends below 1 plays no effect.
    if (GetNode().Get<Slider>().Value() >= 1 && _effectRoot && _effectTemplate) {
        PlayOneShotEffect(*_effectTemplate, *_effectRoot, "FxDestroy");
    }
    if (!_increaseList.empty()) return Delay(kGaugeStepPause, &IncreaseGauge::Next);
    // Called through a copy, so the callback may start the gauge again with another callback while
    // it runs.
    if (const IncreaseGaugeEndCallback callback = _endCallback) callback();
}

// Take grades that end at 100 and 200, and a gain of 50 from 80. The total of 130 passes 100, so
// the first step runs from the share at 80 to full; 30 points remain from 100, and the second step
// runs to the share at 130. The loop moves on only because the lookup at 100 answers the next
// grade.
List<IncreaseGaugeData> HonorGaugeSteps(int prevPoint, int getPoint) {
    List<IncreaseGaugeData> steps;
    while (getPoint > 0) {
        const Shared<DesignHonorData> grade = Tables().GetDesignHonorByPoint(prevPoint);
        const int total = prevPoint + getPoint;
        if (total < grade->_point) {
            steps.Add({grade->GetExpValue(prevPoint), grade->GetExpValue(total)});
            break;
        }
        steps.Add({grade->GetExpValue(prevPoint), 1});
        getPoint = total - grade->_point;
        prevPoint = grade->_point;
        // The gain stopped exactly at the grade's end, as 20 from 80 would with an end at 100.
        // This step empties the gauge for the next grade instead of leaving it full.
        if (getPoint <= 0) steps.Add({0, 0});
    }
    return steps;
}

void SetHonorGaugeEffect(Slider& slider, int prevPoint, int getPoint, Node& effectRoot,
                         IncreaseGauge::IncreaseGaugeEndCallback endCallback) {
    // Nothing is queued on this path, so endCallback isn't called.
    if (Tables().IsMaxHonor(prevPoint)) return slider.SetValue(1);
    IncreaseGauge& gauge = slider.GetNode().GetOrAdd<IncreaseGauge>();
    // Drops steps left from an earlier gain, which would otherwise play first.
    gauge.Clear();
    for (const IncreaseGaugeData& step : HonorGaugeSteps(prevPoint, getPoint)) gauge.AddData(step);
    gauge.StartIncrease(&effectRoot, FindAsset<Layout>("FxData/Prefab_Fx_Levelup"), std::move(endCallback));
}

// Must measure before SetGauge stretches the background, as its size stands for one star only
// until then.
void StarGauge::OnCreate() {
    const Sprite* background = TryFind<Sprite>("Background");
    if (!_starSize && background) _starSize = background->Size();
}

// With a default of 3, a glow value of 1, an extend of 2 and a maximum of 4, the foreground looks
// up 5 and the background 7.
void StarGauge::SetGauge(DungeonStatType type, int extend, int maxExtend, int defaultValue, int glowValue) {
    ShowHalfStars("Background", Tables().GetDungeonStatValue(type, defaultValue + maxExtend * glowValue));
    ShowHalfStars("Foreground", Tables().GetDungeonStatValue(type, defaultValue + extend * glowValue));
}

void StarGauge::ShowHalfStars(std::string_view row, int halfStars) {
    const Vec2 star = _starSize.value_or(kDefaultStarSize);
    if (auto* sprite = TryFind<Sprite>(row)) {
        sprite->SetTileSize(star);
        // 5 half stars at a star width of 32 give 80, which tiles as two and a half stars.
        sprite->SetSize({std::trunc(halfStars * 0.5f * star.x), star.y});
    }
}

// The old count-down goes first, so that two never write to one label. The text appears with the
// first update, or earlier through ChangeLanguageSet.
UpdateRemainTimeLabel& UpdateRemainTimeLabel::Add(Node& target, DateTime pivot, LanguageType showType) {
    if (auto* running = target.TryGet<UpdateRemainTimeLabel>()) running->Remove();
    auto& countDown = target.Add<UpdateRemainTimeLabel>();
    countDown._pivotTime = pivot;
    countDown._showType = showType;
    return countDown;
}

void UpdateRemainTimeLabel::ChangeLanguageSet(int days, int hours, int minutes, int seconds) {
    _daysText = days;
    _hoursText = hours;
    _minutesText = minutes;
    _underMinuteText = seconds;
    UpdateTime();
}

void UpdateRemainTimeLabel::OnUpdate() {
    // Starts at 0, so the first update writes the text at once. After that the label, and with it
    // the end callback, can lag about ten seconds behind.
    if (_seconds <= 0) {
        _seconds = kCountDownInterval;
        UpdateTime();
    }
    _seconds -= Time().delta;
}

void UpdateRemainTimeLabel::UpdateTime() {
    auto* label = GetNode().TryGet<Label>();
    // A default pivot means that no moment was set, and the label keeps its text.
    if (!label || _pivotTime == DateTime{}) return;
    const TimeSpan remaining = _pivotTime - Util::GetCurrentTime();
    label->SetText(Describe(remaining));
    // The member is emptied before the call, so the callback can set a new one or cause another
    // update without being called twice.
    if (remaining.Seconds() < 0 && _onEndCallback) std::exchange(_onEndCallback, {})();
}

// Relies on the order of LanguageType, from the largest unit down. With Hours as the largest, two
// days fail the first test and read as 48 hours.
std::string UpdateRemainTimeLabel::Describe(TimeSpan remaining) const {
    const auto inUnit = [](int textId, double amount) { return Format(Tables().String(textId), ToInt32(amount)); };
    if (remaining.TotalDays() >= 1 && _showType <= LanguageType::Days) return inUnit(_daysText, remaining.TotalDays());
    if (remaining.TotalHours() >= 1 && _showType <= LanguageType::Hours)
        return inUnit(_hoursText, remaining.TotalHours());
    if (remaining.TotalMinutes() >= 1 && _showType <= LanguageType::Minutes) {
        return inUnit(_minutesText, remaining.TotalMinutes());
    }
    return _underMinuteText > 0 ? Tables().String(_underMinuteText) : inUnit(_minutesText, 0);
}
