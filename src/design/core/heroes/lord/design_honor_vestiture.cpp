/*
 * Loads the honours that can be bestowed on heroes and files them by world, then vestiture type,
 * then honour. Levels walks the first two steps, and GetMaxVestitureMax builds on it.
 */
#include "design/core/heroes/lord/design_honor_vestiture.h"

#include "design/core/column_lists.h"
#include "design/core/heroes/design_character_job.h"

REGISTER_TABLE(DesignHonorVestiture);

void DesignHonorVestiture::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._honorVestitureType = node.Byte("honorVestitureType");
    row._worldId = node.Enum<WorldID>("worldId");
    row._honor = node.Byte("honor");
    row._needCardType = node.Enum<Data::eNeedCardType>("needCardType");
    row._needCardValue = node.Int("needCardValue");
    row.ReadStatBonus(node);
    std::tie(row._needItemTypeList, row._needItemValueList) =
        PairedInts(node, "needItemType", "needItemValue", "DesignItem");
}

void DesignHonorVestiture::IndexRow(const Row& row) {
    _dicDesignHonorVestiture.GetOrAdd(row->_worldId).GetOrAdd(row->_honorVestitureType).TryAdd(row->_honor, row);
}

const DesignHonorVestiture::Index<std::uint8_t>& DesignHonorVestiture::Levels(WorldID world, std::uint8_t type) const {
    // An unknown world or type gives an empty index, so callers need no check and the maximum
    // below becomes 0.
    return FindOrNone(FindOrNone(_dicDesignHonorVestiture, world), type);
}

std::uint8_t DesignHonorVestiture::GetMaxVestitureMax(WorldID world, std::uint8_t type) const {
    // The count equals the highest honour only while the honours run from 1 without gaps.
    return static_cast<std::uint8_t>(Levels(world, type).Count());
}

int DesignHonorVestitureData::GetSumPlus(int jobType, int attackType) const {
    using enum DesignCharacterJobData::eType;
    switch (static_cast<DesignCharacterJobData::eType>(jobType)) {
    // Only one of the two attack bonuses counts. With 10 health, 5 and 7 attack and 3 defence,
    // attack type 1 gives 18 and any other gives 20.
    case Attack: return _plusHp + (attackType == 1 ? _plusAttack : _plusAttack_m) + _plusDefense;
    case Search: return _plusMobility + _plusLucky + _plusSearch;
    case Deploy: return _plusProduce + _plusExcavate + _plusTransport;
    default: return 0;
    }
}
