/*
 * Reads the arena ranks with their point thresholds, season resets and matching values, and files
 * them by rank.
 */
#include "design/core/ranking/design_ranking_mode.h"

REGISTER_TABLE(DesignRankingMode);

void DesignRankingMode::ReadRow(const RowReader& node, Data& row) {
    // The rank is itself the key, held in a byte, and DesignRankingMatching refers to this column
    // instead of a row id.
    row._rank = node.Byte("rank");
    row._rankName = node.TextId("rankName");
    row._rankAccumulatePoint = node.Int("rankAccumulatePoint");
    row._rankResetPoint = node.Int("rankResetPoint");
    row._rankNoPlayerResetPoint = node.Int("rankNoPlayerResetPoint");
    row._rankNoPlayGameCount = node.Int("rankNoPlayGameCount");
    row._matchAiType = node.Int("matchAiType");
    row._matchingLevel = node.Int("matchingLevel");
    row._goldPlayPrice = node.Int("goldPlayPrice");
    row._winValue = node.Float("winValue");
    row._loseValue = node.Float("loseValue");
}

void DesignRankingMode::IndexRow(const Row& row) { _dicDesignRankingMode.Add(row->_rank, row); }
