#pragma once

#include "design/table.h"

/// A condition level of a monster.
struct DesignMonsterConditionPenaltyData {
    int _index = 0;
    std::string _folder;
    std::string _atlas;
    std::string _image;
    std::string _outlineFolder;
    std::string _outlineAtlas;
    std::string _outlineImage;
    std::string _tabFolder;
    std::string _tabAtlas;
    std::string _tabImage;
    /// The share of its adventurers that the monster draws, in ten-thousandths.
    int _penalty = 0;
    int _name = 0;

    const std::string& getCard() const { return _outlineImage; }
};

class DesignMonsterConditionPenalty : public Table<DesignMonsterConditionPenaltyData> {
public:
    Index<> _dicDesignMonsterConditionPenalty;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
