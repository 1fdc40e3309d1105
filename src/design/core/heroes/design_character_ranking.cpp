/*
 * Loads the settings of the hero usage boards, with their names as text ids, and indexes them by
 * id.
 */
#include "design/core/heroes/design_character_ranking.h"

REGISTER_TABLE(DesignCharacterRanking);

void DesignCharacterRanking::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._contentsType = node.Enum<Data::ContentsType>("contentsType");
    row._userType = node.Enum<Data::UserType>("userType");
    row._maxRankingList = node.Int("maxRankingList");
    row._dataLatelyDate = node.Int("dataLatelyDate");
    row._contentsTypeName = node.TextId("contentsTypeName");
    row._subType = node.Int("subType");
    row._subTypeName = node.TextId("subTypeName");
}

// A repeated id leaves the earlier row in the index, so GetData returns that one.
void DesignCharacterRanking::IndexRow(const Row& row) { _dic.TryAdd(row->_id, row); }
