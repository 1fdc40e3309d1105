#pragma once

#include "platform/runtime/runtime.h"

struct DesignMultiWorldGroupData;
struct DesignMultiWorldResurrectionData;
struct DesignMultiWorldStageData;
struct DesignSkillData;

/// A date that the server sends as text, read once for each text it is given. What cannot be read is the earliest
/// date.
class TextDate {
public:
    DateTime Of(const std::string& text) const;

private:
    mutable std::string _source;
    mutable std::optional<DateTime> _parsed;
};

/// The counters of one multi-world group.
struct MultiWorldCommon : Record {
    static constexpr std::int64_t kMostResurrectionPrice = 2'000'000'000;

    int _groupId = 0;
    std::string strLastResetTime;
    /// Battles fought towards the daily reward.
    std::int16_t _tryCount = 0;
    std::string strLastTryRewardTime;
    /// The level of the group's buff.
    std::uint8_t _buyBuffCount = 0;
    /// Heals bought on the day of `strResurrectionUpdateTime`.
    std::int16_t resurrectionCount = 0;
    std::string strResurrectionUpdateTime;
    RECORD(Record, _groupId, strLastResetTime, _tryCount, strLastTryRewardTime, _buyBuffCount, resurrectionCount,
           strResurrectionUpdateTime)

    DateTime _lastResetTime() const { return _lastResetDate.Of(strLastResetTime); }
    DateTime _lastTryRewardTime() const { return _lastTryRewardDate.Of(strLastTryRewardTime); }
    DateTime _resurrectionUpdateTime() const { return _resurrectionUpdateDate.Of(strResurrectionUpdateTime); }

    Shared<DesignMultiWorldGroupData> GetDesignData() const;
    Shared<DesignMultiWorldResurrectionData> GetDesignResurrectionData() const;
    /// Today's heals: none when the last was bought on another day.
    int _resurrectionCount() const;
    /// Whether enough battles have been fought and the reward has not been taken today.
    bool IsTryReward() const;
    /// Whether the reward was taken on today's day of the year, whatever the year.
    bool IsTryRewardTakenToday() const;
    /// The price of the next heal, by item.
    OrderedMap<int, std::int64_t> GetResurrectionMaterial() const;
    std::int64_t GetResurrectionCost() const;
    /// The price of a heal after `healsToday` heals of the day.
    static std::int64_t ResurrectionPrice(const DesignMultiWorldResurrectionData& row, int healsToday);

private:
    TextDate _lastResetDate;
    TextDate _lastTryRewardDate;
    TextDate _resurrectionUpdateDate;
};

/// A stage that the player has fought in since the group's last reset.
struct MultiWorldStage : Record {
    static constexpr int _enemyMaxCount = 8;

    int _groupId = 0;
    int _road = 0;
    int _stage = 0;
    std::string strUpdateTime;
    bool _isClear = false;
    /// What is left of each monster of the stage, in ten-thousandths, in the order of the stage's monsters.
    List<int> _enemyHpRatio;
    RECORD(Record, _groupId, _road, _stage, strUpdateTime, _isClear, _enemyHpRatio)

    DateTime _updateTime() const { return _updateDate.Of(strUpdateTime); }
    Shared<DesignMultiWorldStageData> GetDesignData() const;

private:
    TextDate _updateDate;
};

/// What is left of a hero's health in a group, in ten-thousandths: 0 or less has fallen.
struct MultiWorldCharacter : Record {
    static constexpr int kFullHp = 10000;

    int _groupId = 0;
    std::int64_t _charIdx = 0;
    int hpRatio = kFullHp;
    std::string strUpdateTime;
    RECORD(Record, _groupId, _charIdx, hpRatio, strUpdateTime)

    DateTime _updateTime() const { return _updateDate.Of(strUpdateTime); }
    /// Whether the group's hero reset has come since the health last changed.
    bool IsCharacterReset() const;
    /// Full once the hero reset has come.
    int _hpRatio() const { return IsCharacterReset() ? kFullHp : hpRatio; }

private:
    TextDate _updateDate;
};

/// The player's state in one multi-world group, as the server last sent it.
struct MultiWorld : Record {
    MultiWorldCommon _common;
    List<MultiWorldStage> stageList;
    List<MultiWorldCharacter> charList;
    RECORD(Record, _common, stageList, charList)

    int _groupId() const { return _common._groupId; }
    Shared<DesignMultiWorldGroupData> GetDesignData() const { return _common.GetDesignData(); }
    /// Whether the group's reset has come since the server last reset it.
    bool IsGroupReset() const;
    /// Once the reset has come, these empty themselves and the group reads as fresh until the server sends it again:
    /// never hold one across a call that may read it again.
    List<MultiWorldStage>& _stageList();
    List<MultiWorldCharacter>& _charList();
    /// The group's buff at the level bought.
    Shared<DesignSkillData> GetBuffSkill() const;
};
