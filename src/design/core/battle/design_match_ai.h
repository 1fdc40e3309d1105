/*
 * Declares a computer opponent with its points and line-up, and the table that finds opponents by
 * id or by type.
 */
#pragma once

#include "design/table.h"

/// A computer opponent of the arena.
struct DesignMatchAiData {
    // One hero of the line-up; ReadLineUp fills the fields by position, so their order matters.
    struct AIData {
        int _characterId = 0;
        int _characterGrade = 0;
        int _characterLevel = 0;
    };

    int _id = 0;
    int _matchAiType = 0;
    int _name = 0;
    int _rankPoint = 0;
    int _honorPoint = 0;
    List<AIData> _aiData;
};

class DesignMatchAi : public Table<DesignMatchAiData> {
public:
    Index<> _dicDesignMatchAi;
    Groups<> _dicDesignMatchAiTypeList;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
