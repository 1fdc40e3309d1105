/*
 * Reads the point windows for matching and groups them by rank.
 */
#include "design/core/ranking/design_ranking_matching.h"

REGISTER_TABLE(DesignRankingMatching);

void DesignRankingMatching::ReadRow(const RowReader& node, Data& row) {
    row._rankId = node.Ref("rankId", "DesignRankingMode.rank");
    row._minusValue = node.Int("minusValue");
    row._plusValue = node.Int("plusValue");
    row._tempMinusValue = node.Int("tempMinusValue");
    row._tempPlusValue = node.Int("tempPlusValue");
}

// A rank can own several windows, so rows are appended to its group in the order they are indexed.
void DesignRankingMatching::IndexRow(const Row& row) { _dicDesignRankingMatching.GetOrAdd(row->_rankId).Add(row); }
