#pragma once

#include "design/table.h"

/// A line that an adviser says in the town report.
struct DesignNpcScriptData {
    int _id = 0;
    int _group = 0;
    int _seed = 0;
    int _script = 0;
    std::string _skin;
    std::string _animation;
};

class DesignNpcScript : public Table<DesignNpcScriptData> {
public:
    Index<> _dicNpcScript;
    Groups<> _dicNpcScriptFromGroup;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
