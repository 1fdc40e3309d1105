#pragma once

#include "design/table.h"

struct DesignSkillData;

/// A skill that can be bought for a camp.
struct DesignWorldCampBuffData {
    int _id = 0;
    int _order = 0;
    int _skillId = 0;
    int _needItemType = 0;
    /// The price for the camp's whole life.
    int _needItemValue = 0;

    Shared<DesignSkillData> getDesignSkill() const;
    /// A tenth of the full price for each tenth of the camp's life, in seconds, that is left or begun.
    int GetPrice(int lifeTime, TimeSpan left) const;
};

class DesignWorldCampBuff : public Table<DesignWorldCampBuffData> {
public:
    const Row& Get(int id) const { return FindOrNone(_dic, id); }

    Index<> _dic;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
