#pragma once

#include "design/table.h"

/// The name and card art of a pair of job grade and hero grade.
struct DesignCharacterJobGradeData {
    int _jobGrade = 0;
    int _characterGrade = 0;
    int _name = 0;
    std::string _jobGradeImageFolder;
    std::string _jobGradeImageAtlas;
    std::string _jobGradeImage;
    std::string _jobGradeBackgroundFolder;
    std::string _jobGradeBackgroundAtlas;
    std::string _jobGradeBackground;
    std::string _jobGradeFrameFolder;
    std::string _jobGradeFrameAtlas;
    std::string _jobGradeFrame;
};

class DesignCharacterJobGrade : public Table<DesignCharacterJobGradeData> {
public:
    int lastCharacterJobGrade() const { return _lastCharacterJobGrade; }

    /// By job grade, then hero grade.
    Nested<> _dicDesignCharacterJobGradeByJobGrade;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
    int _lastCharacterJobGrade = 0;
};
