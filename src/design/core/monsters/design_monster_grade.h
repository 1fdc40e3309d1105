/*
 * Declares the display row of a monster grade and the table that finds it by grade number.
 */
#pragma once

#include "design/table.h"
#include "platform/runtime/color.h"

/// The name, art and colours of a monster grade. The labels are colour markup.
struct DesignMonsterGradeData {
    int _index = 0;
    int _name = 0;
    std::string _folder;
    std::string _atlas;
    std::string _image;
    std::string _gradeImageFolder;
    std::string _gradeImageAtlas;
    std::string _gradeImage;
    std::string _levelLabel;
    std::string _nameLabel;
    // Kept as text; callers get the parsed colour from `getBattleBackgroundColor()`.
    std::string _battleStatBackgroundColor;
    std::string _battleStatStatLabel;
    std::string _battleStatStaticLabel;
    // The counterpart for the manage view, parsed by `getManageBackgroundColor()`.
    std::string _manageStatBackgroundColor;
    std::string _manageStatStatLabel;
    std::string _manageStatStaticLabel;

    Color getBattleBackgroundColor() const;
    Color getManageBackgroundColor() const;
};

class DesignMonsterGrade : public Table<DesignMonsterGradeData> {
public:
    // Keyed by the row's `_index`, which is the grade itself.
    Index<> _dicDesignMonsterGrade;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
