/*
 * Loads the heroes of each gacha group with their weights, and collects the rows of a group under
 * its id.
 */
#include "design/core/items/design_character_gacha_group.h"

REGISTER_TABLE(DesignCharacterGachaGroup);

void DesignCharacterGachaGroup::ReadRow(const RowReader& node, Data& row) {
    row._groupId = node.Int("groupId");
    row._characterId = node.Ref("characterId", "DesignCharacter");
    row._characterSeed = node.Int("characterSeed");
    row._pickUp = node.Bool("pickUp");
    // The grade columns are probed from 1 until one is absent, so a gap after grade2 would hide
    // grade4.
    for (int grade = 1; node.Has(Format("grade{0}", grade)); ++grade)
        row._grade.Add(grade, node.Int(Format("grade{0}", grade)));
}

void DesignCharacterGachaGroup::IndexRow(const Row& row) {
    _dicDesignCharacterGachaGroup.GetOrAdd(row->_groupId).push_back(row);
}
