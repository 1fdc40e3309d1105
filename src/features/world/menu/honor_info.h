#pragma once

#include "platform/animation/skeleton.h"
#include "platform/widgets/widgets.h"

/// On the honour mark of a top bar. A press opens a panel with the player's grade, limits and rarer currencies.
class HonorInfo : public Component {
public:
    /// Fills a panel of the layout "World/HonorInfo", and closes it.
    void init(Node& panel);
    void HideInfo();
    void UpdateCurrency();
    void UpdateEssenceCount();
    void UpdateTitle();
    void UpdateTitleNew();

private:
    void OnPress(bool isDown) override;
    void Message(Button& button);
    void ShowGrades();
    void ShowPoints();
    void ShowLimits();

    Handle<Node> _honorObj;
};

/// On a top bar: a dial round the honour mark that shows how far the turn has run.
class ScheduleTimer : public Component {
public:
    void InitScheduleTimer(Widget& anchor);
    void SetScheduleTimer(float elapsedSeconds);
    void StartTimer();

private:
    static constexpr int kIdleTrack = 0;
    static constexpr int kPlayTrack = 1;
    static constexpr int kTurnEndTrack = 2;

    Handle<Skeleton> _timerRig;
    /// Seconds of the current turn that had run when the turn clock last spoke.
    float _startTime = 0;
    bool _isInit = false;
};
