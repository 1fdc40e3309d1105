#pragma once

#include "ui/popup/popup_base.h"

class Slider;

/// Chooses how many battles the tower fights by itself, or how many times a cleared floor is skipped.
class PopupDimensionTowerAutoCount : public Popup<PopupType::DimensionTower_AutoCount> {
public:
    NESTED_ENUM(Type, int, Auto, Skip, Max);
    /// More are never offered at once.
    static constexpr int kMostBattles = 100;

    void InitPopup(int dimensionID, Type type);
    void Message(Button& button) override;
    /// The slider's count: its value times the most, truncated in single precision, and never below 1.
    static int CountAt(float sliderValue, int maxPlayCount);

    int CurrentCount() const { return _curCount; }

private:
    void UpdateCount();
    void ChangeCountSlider(Slider& slider);
    void MoveSlider();
    void SendSkip() const;

    Type _type = Type::Auto;
    int _dimensionID = 0;
    int _curCount = 1;
    int _maxPlayCount = 1;
    Handle<Label> _count;
    Handle<Slider> _countSlider;
    bool _sliderChangeLock = false;
};

/// The summary of an automatic run, and why it stopped; over the run while it is only paused.
class PopupDimensionTowerAutoReward : public Popup<PopupType::DimensionTower_AutoReward> {
public:
    NESTED_ENUM(PAUSE_STATE, int, None, CANCEL, LOSE, LAST_FLOOR, ITEM_FULL, PAUSE);

    void InitPopup(PAUSE_STATE pauseState);
    void Message(Button& button) override;
};

/// The same summary in the form of the end of a run.
class PopupDimensionTowerAutoEnd : public Popup<PopupType::DimensionTower_AutoEnd> {
public:
    void InitPopup(bool isPause);
    void Message(Button& button) override;
};

/// Stands above everything while the tower fights by itself, in the tower and in the battle. Each step of the run is a
/// delayed call on it, so that closing it drops them.
class PopupDimensionTowerAuto : public Popup<PopupType::DimensionTowerAuto> {
public:
    NESTED_ENUM(Type, int, Normal, Battle);
    static constexpr float kStepDelay = 2;

    void InitPopup(Type type);
    void Message(Button& button) override;
    /// Starts the battle of the open party popup, or stops when its party is short.
    void CallReady();
    /// Opens the next battle's party popup, or stops when the points or the count are spent.
    void GotoBattle();
    /// Ends the run; the summary, when shown, reads it before it is reset.
    static void CancelAuto(bool showMsg, PopupDimensionTowerAutoReward::PAUSE_STATE pause_state);
    /// The summary over the run, which goes on underneath.
    static void PauseAuto();
    void ChangeBoostLabel(float boost);
    /// Resets the run and closes this popup, without a summary.
    static void EndRun();
};
