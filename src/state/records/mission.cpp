/*
 * Looks a mission up in the group or the single table, whichever _isGroup selects, and clears
 * progress from another date.
 */
#include "state/records/mission.h"

#include "design/core/missions/design_mission.h"
#include "design/table_manager.h"

Shared<DesignMissionData> Mission::GetDesignMissionGroup() const {
    return _isGroup ? Tables().GetMissionGroup(_missionID) : nullptr;
}

Shared<DesignMissionListData> Mission::GetDesignMission() const {
    return _isGroup ? nullptr : Tables().GetMission(_missionID);
}

void Mission::ResetIfStale(DateTime now) {
    if (_progressTime.Date() == now.Date()) return;
    _isReward = false;
    _progressTime = now;
    // A group keeps its value across days.
    if (!_isGroup) _curValue = 0;
}
