/*
 * Loads the pre-drawn random numbers, one row per index, with ten columns copied into ten fighter
 * slots.
 */
#include "design/core/battle/design_fight_random_seed.h"

REGISTER_TABLE(DesignFightRandomSeed);

namespace {

// The order fixes the slot: "character1" fills slot 0 and "character6" slot 5, so reordering the
// names would give fighters each other's numbers.
constexpr std::array<std::string_view, 10> kSeedColumns = {"character1", "character2", "character3", "character4",
                                                           "character5", "character6", "character7", "character8",
                                                           "character9", "character10"};

}  // namespace

void DesignFightRandomSeed::ReadRow(const RowReader& node, Data& row) {
    row._index = node.Int("id");
    for (std::size_t slot = 0; slot < kSeedColumns.size(); ++slot) row._characters[slot] = node.Int(kSeedColumns[slot]);
}

void DesignFightRandomSeed::IndexRow(const Row& row) { _dicDesignFightRandomSeed.Add(row->_index, row); }
