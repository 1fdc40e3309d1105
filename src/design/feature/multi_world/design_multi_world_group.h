#pragma once

#include "design/table.h"

struct DesignMultiWorldGroupData {
    enum class ResetType { None, Day, DayOfWeek };

    int _id = 0;
    int _groupName = 0;
    DateTime _startDate;
    DateTime _endDate;
    /// When the stages reset, and when the heroes' health does. The conditions are weekdays, Sunday being 0.
    ResetType _groupResetType{};
    List<int> _groupResetCondition;
    ResetType _groupCharacterResetType{};
    List<int> _groupCharacterResetCondition;
    int _buffSkillType = 0;
    int _resurrectionId = 0;
    /// The tries after which the daily reward can be taken.
    int _tryRewardCondition = 0;
    List<int> _tryRewardType;
    List<std::int64_t> _tryRewardValue;
    std::string _groupImageFolder;
    std::string _groupImageAtlas;
    std::string _groupImageIcon;
    std::string _battleImageFolder;
    std::string _battleImageTexture;
    bool _isOpen = false;

    bool IsOpen(DateTime curTime) const { return _startDate <= curTime && curTime <= _endDate; }
    /// Whole seconds to the end.
    int GetLeftTime(DateTime curTime) const { return ToInt32((_endDate - curTime).TotalSeconds()); }

    DateTime GetGroupResetTime() const;
    DateTime GetGroupCharacterResetTime() const;
    bool IsGroupReset(DateTime pivotTime) const { return IsReset(pivotTime, _groupResetType, _groupResetCondition); }
    bool IsCharacterReset(DateTime pivotTime) const {
        return IsReset(pivotTime, _groupCharacterResetType, _groupCharacterResetCondition);
    }
    /// The first reset after `pivotTime`; the latest date when the weekdays name none.
    static DateTime GetResetTime(DateTime pivotTime, ResetType type, const List<int>& weekdays);
    /// Whether a reset has come since `pivotTime`.
    static bool IsReset(DateTime pivotTime, ResetType type, const List<int>& weekdays);

    /// Item id to amount.
    OrderedMap<int, std::int64_t> GetTryReward() const;
};

/// The groups of the multi world, with their open windows and reset rules.
class DesignMultiWorldGroup : public Table<DesignMultiWorldGroupData> {
public:
    Row GetData(int id) const { return FindOrNone(_dic, id); }

    Index<> _dic;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
