/*
 * Loads the names and card art for pairs of job grade and hero grade, and tracks the highest job
 * grade seen.
 */
#include "design/core/heroes/design_character_job_grade.h"

REGISTER_TABLE(DesignCharacterJobGrade);

void DesignCharacterJobGrade::ReadRow(const RowReader& node, Data& row) {
    row._jobGrade = node.Int("jobGrade");
    row._characterGrade = node.Int("characterGrade");
    row._name = node.TextId("name");
    row._jobGradeImageFolder = node.Text("jobGradeImageFolder");
    row._jobGradeImageAtlas = node.Text("jobGradeImageAtlas");
    row._jobGradeImage = node.Text("jobGradeImage");
    // The column names differ from the fields from here on; the strings have to match the data, so
    // renaming a field must leave them alone.
    row._jobGradeBackgroundFolder = node.Text("jobGradeBackImageFolder");
    row._jobGradeBackgroundAtlas = node.Text("jobGradeBackImageAtlas");
    row._jobGradeBackground = node.Text("jobGradeBackImage");
    row._jobGradeFrameFolder = node.Text("jobFameImageFolder");
    row._jobGradeFrameAtlas = node.Text("jobFameImageAtlas");
    row._jobGradeFrame = node.Text("jobFameImage");
}

void DesignCharacterJobGrade::IndexRow(const Row& row) {
    // For a repeated pair of grades the first row stays.
    _dicDesignCharacterJobGradeByJobGrade.GetOrAdd(row->_jobGrade).TryAdd(row->_characterGrade, row);
    _lastCharacterJobGrade = std::max(_lastCharacterJobGrade, row->_jobGrade);
}
