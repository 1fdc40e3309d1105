#pragma once

#include "design/core/missions/design_mission_list.h"
#include "design/table.h"

struct DesignMissionData {
    enum class MissionType { Daily, Beginner, Normal };

    int _id = 0;
    MissionType _type{};
    int _name = 0;
    bool _isDailyMission = false;
    DateTime _startTime;
    DateTime _endTime;
    bool _isDateShow = false;
    int _title = 0;
    int _desc = 0;
    int _rewardID = 0;
    int _rewardValue = 0;
    std::string _buttonFolder;
    std::string _buttonAtlas;
    std::string _buttonImage;
    /// A group whose rewards must all be collected before this one is offered.
    int _needMissionComplete = 0;

    // Filled by the mission list once all tables are loaded. A group that is not daily has one step.
    int _lastStep = 1;
    DesignMissionList::Index<> _designMissionList;
    DesignMissionList::Groups<> _designStepMissionList;

    DesignMissionList::Row GetDesignMission(int missionID) const { return FindOrNone(_designMissionList, missionID); }
    const DesignMissionList::Rows& GetMissionListFromStep(int step) const {
        return FindOrNone(_designStepMissionList, step);
    }
    const DesignMissionList::Index<>& GetAllMissionList() const { return _designMissionList; }
    /// The missions up to and including a step.
    DesignMissionList::Rows GetAllMissionListFromStep(int step) const;
};

/// The mission groups: the daily, beginner and normal boards.
class DesignMission : public Table<DesignMissionData> {
public:
    Index<> _dicDesignMissionGroup;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
