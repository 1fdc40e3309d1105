#pragma once

#include "design/feature/world/world_kinds.h"
#include "design/table.h"

struct DesignWorldData;

/// A hint about what can be found in some areas.
struct DesignRumorData {
    using eType = RumorType;

    // Values of `_condition`: what `_conditionTargetList` holds.
    static constexpr std::uint8_t kTerrains = 1;
    static constexpr std::uint8_t kAreas = 2;

    int _idx = 0;
    eType _type{};
    std::uint8_t _condition = 0;
    List<int> _conditionTargetList;
    /// Monster, item or dungeon ids, by type.
    List<int> _targetList;
    /// Added to the discovery rate, in ten-thousandths.
    int _value = 0;
    int _languageId = 0;
    std::uint8_t _event = 0;

    bool Concerns(const DesignWorldData& area) const;
};

class DesignRumor : public Table<DesignRumorData> {
public:
    Index<> _dicDesignRumor;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
