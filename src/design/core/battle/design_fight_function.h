#pragma once

#include "design/table.h"

class AliveObject;

/// One effect that a skill fires, and how it picks its targets.
struct DesignFightFunctionData {
    /// The properties by which fighters are told apart.
    enum class targetFilterType {
        none,
        fightType,
        campType,
        monsterType,
        attributeType,
        bossType,
        country,
        objectType,
        size,
    };
    enum class targetArea { enemy, mine, size };

    int _index = 0;
    /// The kind of effect, which also gives `_valueList` its meaning.
    int _type = 0;
    /// The damage is shared out among the targets.
    bool _isDivide = false;
    OrderedMap<targetFilterType, List<int>> _targetFilterList;
    List<std::uint8_t> _targetPriorityList;
    List<std::uint8_t> _targetFightTypePriorityList;
    /// 0 is the enemy side, anything else the caster's own.
    std::uint8_t _targetTeam = 0;
    std::uint8_t _targetCount = 0;
    /// Targets must lie within the caster's reach.
    bool _isAttackDistance = false;
    int _range = 0;
    /// The shape of the area around the first target; 0 for none.
    std::uint8_t _rangeType = 0;
    List<int> _skillEffectList;
    List<float> _valueList;

    /// Whether the unit has any one of the filter's values.
    bool OnTargetFilter(const AliveObject& unit) const;
};

class DesignFightFunction : public Table<DesignFightFunctionData> {
public:
    Index<> _dicDesignFightFunction;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
