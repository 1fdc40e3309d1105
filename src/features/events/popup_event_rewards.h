#pragma once

#include "ui/popup/popup_base.h"

struct GachaGroup;

/// The reward of a daily-login stamp, or the step rewards of a gacha group.
class PopupDailyLoginEventGetReward : public Popup<PopupType::DailyLoginEventGetReward> {
public:
    enum class PopupType { DailyLoginEventGetReward, RewardInfo };

    void InitPopup(std::uint8_t rewardDay, int rewardType, int rewardValue, int eventIdx);
    void InitPopup(const GachaGroup& group);
    void Message(Button& button) override;

    /// The pairs of a gacha group that name an item: none when the two texts do not match.
    static List<std::pair<int, std::int64_t>> RewardsOf(const GachaGroup& group);

private:
    void AddReward(int designId, std::int64_t count);

    PopupType _type = PopupType::DailyLoginEventGetReward;
    std::uint8_t _rewardDay = 0;
    int _eventIdx = 0;
};

/// The rewards of the guild bosses' ranking across all guilds.
class PopupEventGuildBossReward : public Popup<::PopupType::GuideEventGuildBoss> {
public:
    void InitPopup();
    void Message(Button& button) override;
};
