#pragma once

#include "design/feature/modes/start_condition.h"
#include "design/table.h"

struct DesignMultiWorldStageData {
    int _id = 0;
    int _roadId = 0;
    int _stageLevel = 0;
    int _characterCount = 0;
    List<int> _monster;
    List<int> _skill;
    StartConditions _startCondition;
    List<int> _clearRewardType;
    List<std::int64_t> _clearRewardValue;
    /// The endings of the "Image_" and "Number_" children that the stage's node shows.
    std::string _stageImageType;
    std::string _stageNumberType;

    /// Item id to amount.
    OrderedMap<int, std::int64_t> GetClearReward() const;
};

/// The stages of the multi-world roads.
class DesignMultiWorldStage : public Table<DesignMultiWorldStageData> {
public:
    Row GetData(int id) const { return FindOrNone(_dic, id); }
    const Index<>& FindRoadStage(int roadId) const { return FindOrNone(_dicRoadStageLevel, roadId); }
    Row FindStageLevel(int roadId, int stageLevel) const { return FindOrNone(FindRoadStage(roadId), stageLevel); }

    Index<> _dic;
    /// By road number alone, whatever the group.
    Nested<> _dicRoadStageLevel;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
