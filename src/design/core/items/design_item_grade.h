#pragma once

#include "design/table.h"

/// The name, frame and fuel value of an item grade.
struct DesignItemGradeData {
    int _index = 0;
    int _name = 0;
    /// Colour markup that goes before a name of this grade.
    std::string _nameLabel;
    std::string _folder;
    std::string _atlas;
    std::string _image;
    std::string _gradeImageFolder;
    std::string _gradeImageAtlas;
    std::string _gradeImage;
    /// The fuel value of one item.
    std::int64_t _materialExchange = 0;
};

class DesignItemGrade : public Table<DesignItemGradeData> {
public:
    const Row& Get(int grade) const { return FindOrNone(_dicDesignItemGrade, grade); }

    Index<> _dicDesignItemGrade;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
