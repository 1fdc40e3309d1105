#pragma once

#include "design/table.h"

struct DesignRankingModeData {
    std::uint8_t _rank = 0;
    int _rankName = 0;
    /// The point total from which the rank is held.
    int _rankAccumulatePoint = 0;
    /// The next season starts from here, or from the other value after fewer than `_rankNoPlayGameCount` games.
    int _rankResetPoint = 0;
    int _rankNoPlayerResetPoint = 0;
    int _rankNoPlayGameCount = 0;
    int _matchAiType = 0;
    int _matchingLevel = 0;
    int _goldPlayPrice = 0;
    float _winValue = 0;
    float _loseValue = 0;
};

/// The arena ranks, in rising order.
class DesignRankingMode : public Table<DesignRankingModeData> {
public:
    Index<std::uint8_t> _dicDesignRankingMode;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
