#pragma once

#include "design/table.h"

/// A board of the heroes that players use most.
struct DesignCharacterRankingData {
    enum class ContentsType { None, Ranking, Raid, Boss, Corridor };
    enum class UserType { None, RankingTop100, All };

    int _id = 0;
    ContentsType _contentsType{};
    UserType _userType{};
    int _maxRankingList = 0;
    /// How many recent days the board covers.
    int _dataLatelyDate = 0;
    int _contentsTypeName = 0;
    /// The monster of a boss or raid board.
    int _subType = 0;
    int _subTypeName = 0;
};

class DesignCharacterRanking : public Table<DesignCharacterRankingData> {
public:
    const Row& GetData(int id) const { return FindOrNone(_dic, id); }
    bool ExistCharacterRanking() const { return !_rows.empty(); }

    Index<> _dic;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
