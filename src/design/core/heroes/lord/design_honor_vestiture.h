#pragma once

#include "design/core/heroes/hero_stat_bonus.h"
#include "design/core/world_id.h"
#include "design/table.h"

/// An honour bestowed on a hero in one world: its cost and its bonus.
struct DesignHonorVestitureData : HeroStatBonus {
    /// What `_needCardValue` says about the card that is given up.
    enum class eNeedCardType { none, CharacterId, CharacterGrade, CharacterJobGrade, MonsterId, MonsterGrade, size };

    int _id = 0;
    std::uint8_t _honorVestitureType = 0;
    WorldID _worldId{};
    std::uint8_t _honor = 0;
    eNeedCardType _needCardType{};
    int _needCardValue = 0;
    List<int> _needItemTypeList;
    List<int> _needItemValueList;

    /// The bonus to the three stats that a job type lives by.
    int GetSumPlus(int jobType, int attackType) const;
};

class DesignHonorVestiture : public Table<DesignHonorVestitureData> {
public:
    /// The honours of one world and vestiture type, by honour level.
    const Index<std::uint8_t>& Levels(WorldID world, std::uint8_t type) const;
    std::uint8_t GetMaxVestitureMax(WorldID world, std::uint8_t type) const;

    OrderedMap<WorldID, Nested<std::uint8_t, std::uint8_t>> _dicDesignHonorVestiture;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
