/*
 * Loads the mission groups and indexes them by id. Their lists of missions stay empty until
 * DesignMissionList fills them after loading.
 */
#include "design/core/missions/design_mission.h"

REGISTER_TABLE(DesignMission);

void DesignMission::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._type = node.Enum<Data::MissionType>("type");
    row._name = node.TextId("name");
    row._isDailyMission = node.Bool("dailyMission");
    // An empty cell is not parsed, so the start keeps its default value; the end date works
    // likewise.
    if (!node.Text("startDate").empty()) row._startTime = node.DashedDate("startDate");
    if (!node.Text("endDate").empty()) row._endTime = node.DashedDate("endDate");
    row._isDateShow = node.Bool("dateOn");
    row._title = node.TextId("title");
    row._desc = node.TextId("description");
    row._rewardID = node.Ref("rewardId", "DesignItem");
    row._rewardValue = node.Int("rewardValue");
    row._buttonFolder = node.Text("buttonFolder");
    row._buttonAtlas = node.Text("buttonAtlas");
    row._buttonImage = node.Text("buttonImage");
    row._needMissionComplete = node.Ref("needMissionComplete", "DesignMission");
}

void DesignMission::IndexRow(const Row& row) { _dicDesignMissionGroup.Add(row->_id, row); }

DesignMissionList::Rows DesignMissionData::GetAllMissionListFromStep(int step) const {
    // Compares the step in the mission's own row. In a group that is not daily, a mission of step
    // 3 is therefore left out for step 1, although it is filed there.
    return _designMissionList.Where([&](const DesignMissionList::Row& mission) { return mission->_step <= step; });
}
