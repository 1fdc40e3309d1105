/*
 * Loads the group rows, indexes them by id and works out their resets: when the next one falls,
 * and whether one has come since a given moment. Stages and characters have their own type and
 * weekday columns but share the same two static functions, and the weekday case of IsReset is
 * built on GetResetTime. Reward types and amounts stay parallel lists until GetTryReward joins
 * them.
 */
#include "design/feature/multi_world/design_multi_world_group.h"

#include "foundation/util.h"

REGISTER_TABLE(DesignMultiWorldGroup);

void DesignMultiWorldGroup::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._groupName = node.TextId("groupName");
    row._startDate = node.Date("startDate", DateTime());
    row._endDate = node.Date("endDate", DateTime::MaxValue());
    row._groupResetType = node.Enum<Data::ResetType>("groupResetType");
    row._groupResetCondition = node.GetSplitList<int>("groupResetCondition");
    row._groupCharacterResetType = node.Enum<Data::ResetType>("groupCharacterResetType");
    row._groupCharacterResetCondition = node.GetSplitList<int>("groupCharacterResetCondition");
    row._buffSkillType = node.Int("buffSkillType");
    row._resurrectionId = node.Ref("resurrectionId", "DesignMultiWorldResurrection");
    row._tryRewardCondition = node.Int("tryRewardCondition");
    row._tryRewardType = node.GetSplitList<int>("tryRewardType");
    row._tryRewardValue = node.GetSplitList<std::int64_t>("tryRewardValue");
    row._groupImageFolder = node.Text("groupImageFolder");
    row._groupImageAtlas = node.Text("groupImageAtlas");
    row._groupImageIcon = node.Text("groupImageIcon");
    row._battleImageFolder = node.Text("battleImageFolder");
    row._battleImageTexture = node.Text("battleImageTexture");
    // Despite its name, the column locks the group.
    row._isOpen = node.Int("isOpen") == 0;
}

void DesignMultiWorldGroup::IndexRow(const Row& row) { _dic.Add(row->_id, row); }

// Counted from today's midnight, so a daily group gives tomorrow at 00:00, while a group without a
// reset gives the midnight already past.
DateTime DesignMultiWorldGroupData::GetGroupResetTime() const {
    return GetResetTime(Util::GetCurrentTime().Date(), _groupResetType, _groupResetCondition);
}

DateTime DesignMultiWorldGroupData::GetGroupCharacterResetTime() const {
    return GetResetTime(Util::GetCurrentTime().Date(), _groupCharacterResetType, _groupCharacterResetCondition);
}

// The search begins the day after the pivot, so the pivot's own weekday is found last: from a
// Wednesday, {3} matches at day 7 and {5} at day 2. The pivot's time of day is carried into the
// result.
DateTime DesignMultiWorldGroupData::GetResetTime(DateTime pivotTime, ResetType type, const List<int>& weekdays) {
    if (type == ResetType::Day) return pivotTime.AddDays(1);
    if (type != ResetType::DayOfWeek) return pivotTime;
    for (int days = 1; days <= 7; ++days) {
        if (const DateTime day = pivotTime.AddDays(days); weekdays.Contains(day.DayOfWeek())) return day;
    }
    // Reached when the list is empty or holds no number from 0 to 6; IsReset then stays false.
    return DateTime::MaxValue();
}

bool DesignMultiWorldGroupData::IsReset(DateTime pivotTime, ResetType type, const List<int>& weekdays) {
    const DateTime now = Util::GetCurrentTime();
    // Compares calendar days, not hours elapsed: a pivot at 23:59 has been reset two minutes
    // later.
    if (type == ResetType::Day) return now.Date() != pivotTime.Date();
    // The pivot is cut to midnight so that the reset falls at the start of the day. From Tuesday
    // 15:00 with {3}, it comes on Wednesday at 00:00, not at 15:00.
    if (type == ResetType::DayOfWeek) return GetResetTime(pivotTime.Date(), type, weekdays) <= now;
    // Type None ends here, although GetResetTime accepts it, so ask only about groups that have a
    // reset.
    throw Error("DesignMultiWorldGroup::IsReset() invalid argument");
}

OrderedMap<int, std::int64_t> DesignMultiWorldGroupData::GetTryReward() const {
    OrderedMap<int, std::int64_t> rewards;
    // Repeated items are summed: types {5, 5} with amounts {10, 20} give 30 of item 5. Each type
    // needs an amount at the same position.
    for (int position = 0; position < _tryRewardType.Count(); ++position)
        rewards.GetOrAdd(_tryRewardType[position]) += _tryRewardValue[position];
    return rewards;
}
