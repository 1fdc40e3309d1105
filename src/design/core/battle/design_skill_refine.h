#pragma once

#include "design/table.h"

/// A special skill that refining can give to heroes of one job type.
struct DesignSkillRefineData {
    int _id = 0;
    int _type = 0;
    int _skillId = 0;
    int _seed = 0;
    /// The weight of each level, from the first.
    List<int> _levelSeed;
    int _sumSeed = 0;
};

class DesignSkillRefine : public Table<DesignSkillRefineData> {
public:
    const Row& GetData(int id) const { return FindOrNone(_dic, id); }
    const Rows& FindTypeList(int jobType) const { return FindOrNone(_dicByJobType, jobType); }

    Index<> _dic;
    Groups<> _dicByJobType;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
