#pragma once

#include "design/core/ranking/ranking_reward_type.h"
#include "protocol/arena/arena_records.h"
#include "ui/popup/popup_base.h"

struct DesignRankingRewardData;

/// What the player has just received for an arena reward, each item with a sparkle.
class PopupPvpGetReward : public Popup<PopupType::PvpGetReward> {
public:
    /// `type` is the reward's: weekly grade, weekly ranking, weekly play or daily grade.
    void InitPopup(int type, const List<Shared<Item>>& recvList, const List<Shared<Item>>& recvEventList);
    void Message(Button& button) override;

    std::int64_t _gold = 0;
    int _cash = 0;
    int _ap = 0;
    int _pvpAp = 0;
    /// One of each item, its counts added up.
    List<Shared<Item>> _recvList;
};

/// The rewards of one ranking, a row for each place or grade.
class PopupPvpReward : public Popup<PopupType::PvpReward> {
public:
    void InitPopup(RankingRewardType type);
    void updateTitle();
    void updateList();
    void Message(Button& button) override;

private:
    RankingRewardType _rewardType = RankingRewardType::size;
    List<Shared<DesignRankingRewardData>> _rewardList;
};

/// What one arena win and one loss bring, with the arena event's extra rewards.
class PopupPVPRewrdWinLose : public Popup<PopupType::PVPRewrdWinLose> {
public:
    void InitPopup();
    void Message(Button& button) override;
};
