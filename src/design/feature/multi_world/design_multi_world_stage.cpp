/*
 * Loads the stages and indexes them by id and by road and level. The party size and the paired
 * start-condition columns are checked on the way; a row that fails either check is logged but
 * still loaded. Rewards stay two parallel lists until GetClearReward joins them.
 */
#include "design/feature/multi_world/design_multi_world_stage.h"

REGISTER_TABLE(DesignMultiWorldStage);

namespace {

// The error text in ReadRow spells out the same number, so change both together.
constexpr int kMaxMultiWorldParty = 8;

StartConditions ReadStageConditions(const RowReader& node, int stageId) {
    const List<int> types = node.GetSplitList<int>("startCondition");
    const List<std::string> values = node.Texts("startConditionValue");
    StartConditions conditions;
    // On a mismatch the stage gets no start conditions at all, not the part that could be paired.
    if (types.Count() != values.Count()) {
        Log::Error(Format("MultiWorldStage id {0} error : startCondition.Count != startCondtionValue.Count", stageId));
        return conditions;
    }
    // Both columns are split at ",", so each condition has exactly one value.
    for (int position = 0; position < types.Count(); ++position) {
        // A type of 0 or less is dropped with its value, which is not even parsed: types {0, 2}
        // with values {7, 30} give only condition 2 with 30.
        if (types[position] > 0)
            conditions.Add(static_cast<StartConditionType>(types[position]), {ParseInt(values[position])});
    }
    return conditions;
}

}  // namespace

void DesignMultiWorldStage::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._roadId = node.Ref("roadId", "DesignMultiWorldRoad.roadId");
    row._stageLevel = node.Int("stageLevel");
    row._characterCount = node.Int("characterCount");
    if (row._characterCount > kMaxMultiWorldParty)
        Log::Error(Format("MultiWorldStage id {0} error : characterCount over 8", row._id));
    row._monster = node.SplitRefs("monster", "DesignMonster");
    row._skill = node.GetSplitList<int>("skill");
    row._startCondition = ReadStageConditions(node, row._id);
    row._clearRewardType = node.SplitRefs("clearRewardType", "DesignItem");
    row._clearRewardValue = node.GetSplitList<std::int64_t>("clearRewardValue");
    row._stageImageType = node.Text("stageImageType");
    row._stageNumberType = node.Text("stageNumberType");
}

void DesignMultiWorldStage::IndexRow(const Row& row) {
    _dic.Add(row->_id, row);
    _dicRoadStageLevel.GetOrAdd(row->_roadId).Add(row->_stageLevel, row);
}

OrderedMap<int, std::int64_t> DesignMultiWorldStageData::GetClearReward() const {
    OrderedMap<int, std::int64_t> rewards;
    // The number of rewards so far serves as the position in the value list: 0 for the first item,
    // 1 for the second. This holds only while every item is a new key, so the items of a stage
    // must be distinct.
    for (const int itemId : _clearRewardType) rewards.Add(itemId, _clearRewardValue[rewards.Count()]);
    return rewards;
}
