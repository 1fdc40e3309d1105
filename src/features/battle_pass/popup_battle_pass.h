#pragma once

#include "design/core/missions/design_battle_pass.h"
#include "ui/popup/popup_base.h"

struct DesignBattlePassMissionListData;
class ItemCard;
class ItemCardToolTip;

/// One mission of the pass: what it asks, the points it grants, its progress and its claim.
class BattlePassMission : public ViewComponent, public ButtonHandler {
public:
    NESTED_ENUM(State, int, Ing, GetReward, RewardClear);

    void Init(Shared<DesignBattlePassMissionListData> data);
    void UpdateState();
    State GetState() const { return _state; }
    /// The mission design id that the slot shows, 0 before its first mission.
    int MissionId() const;
    void Claim(Button& button) { Message(button); }

private:
    void Message(Button& button) override;

    Shared<DesignBattlePassMissionListData> _data;
    State _state = State::Ing;
};

/// The level bar: the level reached and the points towards the next, or past the last, towards the bonus reward.
class BattlePassProgress : public ViewComponent, public ButtonHandler {
public:
    void Init(const DesignBattlePass::BattlePassGroup& battlePassGroup);
    void SetTotalPoint(int totalPoint);
    void Claim(Button& button) { GetBonusReward(button); }

private:
    void Message(Button& button) override;
    void GetBonusReward(Button& button);

    DesignBattlePass::BattlePassGroup _battlePassGroup;
    bool _hasGroup = false;
    Handle<ItemCard> _bonusItemCard;
};

/// The levels and missions of the battle pass.
class PopupBattlePass : public Popup<PopupType::BattlePass> {
public:
    /// One level of the track, with its free reward on the left and its paid one on the right.
    class Reward : public ViewComponent, public ButtonHandler {
    public:
        /// The cards of both rewards open `toolTip` on a long press.
        void Init(Shared<DesignBattlePassData> data, const DesignBattlePass::BattlePassGroup& battlePassGroup,
                  ItemCardToolTip* toolTip);
        void UpdateState();
        /// Whether the player may claim the free reward now, or has not reached the level.
        bool IsFocus() const;
        int Level() const { return _data->_rewardLevel; }
        void GetReward(Button& button);

    private:
        void Message(Button& button) override { GetReward(button); }
        int Reached() const;

        Shared<DesignBattlePassData> _data;
        const DesignBattlePass::BattlePassGroup* _battlePassGroup = nullptr;
    };

    void InitPopup();
    void Message(Button& button) override;

    void UpdateBattlePassProgress();
    void UpdateRewardList();
    void UpdateMissionProgress();
    void ResetMissionList();

    /// When the missions may be dealt again for free.
    DateTime FreeResetTime() const;
    static constexpr int kMissionSlots = 5;

private:
    void ResetMissionBtn();
    void Refresh();
    void AskPaidReset();
    void BindMissions(bool isReset = false);
    void Focus();

    int _groupoId = 0;
    DesignBattlePass::BattlePassGroup _battlePassGroup;
    int _battlePassMissionResetTime = 0;
    int _battlePassMissionResetPrice = 0;
    List<Handle<Reward>> _rewards;
    Handle<Reward> _lastReward;
    Handle<BattlePassProgress> _battlePassProgress;
    Handle<ItemCardToolTip> _itemToolTip;
};

/// Turns pass-point items into pass points.
class PopupBattlePass_BuyPoint : public Popup<PopupType::BattlePass_BuyPoint> {
public:
    void InitPopup();
    void Message(Button& button) override;
    std::int64_t Count() const { return _curVal; }
    std::int64_t MaxCount() const { return _maxCount; }

private:
    void ChangeCount(std::int64_t step);
    void OnSlider(Slider& slider);
    void ShowCount();
    void ShowCountText(std::int64_t count);

    std::int64_t _maxCount = 0;
    std::int64_t _curVal = 0;
    bool _isActiveBtn = false;
};
