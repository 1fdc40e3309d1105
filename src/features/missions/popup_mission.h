#pragma once

#include "ui/popup/popup_base.h"

class Recycler;
class ScrollView;
struct DesignMissionData;
struct DesignMissionListData;
class Item;

/// One mission group: its steps, the missions of the step shown, and the reward for completing them all. The same
/// class serves the daily, beginner and normal groups.
class PopupMission : public Popup<PopupType::Mission> {
public:
    /// A row's "GoMission" follows its link only once each time a window opens.
    static inline bool _isGuideLatched = false;

    void InitPopup(int missionGroupId);
    void RefreshMission(int missionID, bool isGroup);
    void ChangeStep(int step);
    void UpdateStepNewMark();
    void UpdateCompleteReward();
    void UpdateResetTime();
    void Message(Button& button) override;

    /// Whether the storage that a reward goes to has room; tells the player when not.
    static bool HasRoomFor(int rewardId, int rewardValue);
    /// "Gold x20 for …" and the like, or "" for an item that does not exist.
    static std::string RewardText(int rewardId, int rewardValue);
    /// The card of a reward: a unit's item shows the enchant level that it grants.
    static Shared<Item> RewardItem(int rewardId, int rewardValue);
    /// "1 d 0 h 5 min left" and the like.
    static std::string TimeLeftText(TimeSpan left);
    /// "Resets in 23 h 59 min", to the next midnight of the server's day.
    static std::string ResetText(DateTime now);

    int CurrentStep() const { return _curStep; }

private:
    void OnUpdate() override;
    void UpdateStepMission(Node& row, int index, int realIndex);
    View LayoutInUse() const;

    int _lastStep = 1;
    int _curStep = 0;
    List<Shared<DesignMissionListData>> _curMissionList;
    Shared<DesignMissionData> _designMissionGroup;
    Handle<ScrollView> _scrollView;
    Handle<Node> _stepGrid;
    int prevSeconds = -1;
};

/// What a claimed mission or group gave.
class PopupMissionRewardGet : public Popup<PopupType::MissionRewardGet> {
public:
    void InitPopup(int missionID, bool isGroup);
    void Message(Button& button) override;
};
