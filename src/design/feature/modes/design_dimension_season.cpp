#include "design/feature/modes/design_dimension_season.h"

#include "design/feature/modes/design_dimension_buff_schedule.h"

REGISTER_TABLE(DesignDimensionSeason);

void DesignDimensionSeason::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._name = node.TextId("name");
    row._folder = node.Text("folder");
    row._atlas = node.Text("atlas");
    row._image = node.Text("image");
    for (int group = 1; group <= Data::kBuffGroups; ++group)
        row._eventBuffId.Add(node.Ref(Format("eventBuffId_{0}", group), "DesignSkill"));
}

void DesignDimensionSeason::IndexRow(const Row& row) {
    // Every buff id of every tier of every load of the run, each once.
    List<int>& buffIds = TableCarryOver::Instance()._lstSeasonBuffIds;
    for (const int buffId : row->_eventBuffId) {
        if (!buffIds.Contains(buffId)) buffIds.Add(buffId);
    }
    _dicDesignDimensionSeason.Add(row->_id, row);
}

bool DesignDimensionSeason::CheckDimensionSeasonBuffId(int skillId) const {
    return TableCarryOver::Instance()._lstSeasonBuffIds.Contains(skillId);
}

int DesignDimensionSeasonData::GetEventBuffId(const Shared<DesignDimensionBuffScheduleData>& schedule) const {
    // Only the first five entries belong to buff groups, however long the list.
    return schedule && schedule->_buffGroup <= kBuffGroups ? _eventBuffId.Get(schedule->_buffGroup - 1) : 0;
}
