/*
 * Loads the hero jobs and indexes them twice, by their own id and by group.
 */
#include "design/core/heroes/design_character_job.h"

REGISTER_TABLE(DesignCharacterJob);

void DesignCharacterJob::ReadRow(const RowReader& node, Data& row) {
    row._index = node.Int("id");
    row._type = node.Int("type");
    row._name = node.TextId("name");
    row._folder = node.Text("folder");
    row._atlas = node.Text("atlas");
    row._image = node.Text("image");
    row._jobGrade = node.Ref("jobGrade", "DesignCharacterJobGrade.jobGrade");
    row._group = node.Int("group");
}

void DesignCharacterJob::IndexRow(const Row& row) {
    _dicDesignCharacterJob.Add(row->_index, row);
    // Several jobs can share a group, so row order matters: if jobs 11 and 12 both have group 1,
    // the one read first represents it.
    _dicDesignCharacterJobFromGroup.TryAdd(row->_group, row);
}
