#pragma once

#include "design/table.h"

/// A dungeon grade, with its badge.
struct DesignDungeonGradeData {
    int _index = 0;
    int _name = 0;
    int _maxExtend = 0;
    /// Markup put before a dungeon's name and closed by "[-]".
    std::string _nameLabel;
    std::string _folder;
    std::string _atlas;
    std::string _image;
};

class DesignDungeonGrade : public Table<DesignDungeonGradeData> {
public:
    Index<> _dicDesignDungeonGrade;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
