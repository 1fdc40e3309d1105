/*
 * Loads the single missions, joins them to their groups and builds their descriptions. ReadRow and
 * IndexRow handle one row at a time; GlobalCalcData then goes over all rows and needs the mission
 * groups and items loaded as well. GetDesc looks up names in further tables at each call.
 */
#include "design/core/missions/design_mission_list.h"

#include "design/core/heroes/lord/design_honor.h"
#include "design/core/items/design_item.h"
#include "design/core/missions/design_mission.h"
#include "design/core/monsters/design_monster_grade.h"
#include "design/core/ranking/design_ranking_mode.h"
#include "design/feature/dungeon/design_dungeon_grade.h"
#include "design/table_manager.h"

REGISTER_TABLE(DesignMissionList);

namespace {

void AddToGroup(DesignMissionData& group, const DesignMissionList::Row& mission) {
    // Only daily groups keep their steps. Elsewhere a mission of step 3 is filed under step 1, and
    // the last step stays 1.
    const int step = group._isDailyMission ? mission->_step : 1;
    group._lastStep = std::max(group._lastStep, step);
    group._designMissionList.Add(mission->_id, mission);
    // Adds without looking for an earlier entry, so each mission must come through here once.
    group._designStepMissionList.GetOrAdd(step).Add(mission);
}

/// `text` filled with the texts that a row's fields name; as it stands when the row is missing.
template <class Data, class... TextFields>
std::string FilledFromRow(const std::string& text, const Shared<Data>& row, TextFields... fields) {
    // The fields hold text ids, so each is turned into its string before it fills the places in
    // the text.
    return row ? Format(text, Tables().String((*row).*fields)...) : text;
}

}  // namespace

void DesignMissionList::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._missionGroupID = node.Ref("groupId", "DesignMission");
    row._step = node.Int("stepGroup");
    row._desc = node.TextId("description");
    row._missionCondition = node.Enum<Data::Condition>("missionCondition");
    row._missionValue = node.Int("missionValue");
    row._rewardID = node.Ref("rewardId", "DesignItem");
    row._rewardValue = node.Int("rewardValue");
    row._linkType = node.Enum<Data::LinkType>("linkType");
    row._linkValue = node.Text("linkValue");
}

void DesignMissionList::IndexRow(const Row& row) { _dicDesignMission.Add(row->_id, row); }

void DesignMissionList::GlobalCalcData() {
    for (const Row& mission : _rows) {
        // A mission whose group is not found joins no list, but its reward is still checked below.
        if (const Shared<DesignMissionData> group = GetMissionGroup(mission->_missionGroupID))
            AddToGroup(*group, mission);
        // A reward id below 1 stands for no item and is passed over.
        if (mission->_rewardID >= 1 && !TableOf<DesignItem>().Get(mission->_rewardID))
            NoData(mission->_rewardID, "DesignMissionList.GlobalCalcData");
    }
}

Shared<DesignMissionData> DesignMissionList::GetMissionGroup(int missionGroupID) {
    // Returns the very record that the group table holds, which is how AddToGroup can fill it.
    return FindOrLog(TableOf<DesignMission>()._dicDesignMissionGroup, missionGroupID);
}

std::string DesignMissionListData::GetDesc() const {
    std::string text = Tables().String(_desc);
    // The condition settles what the value means: nothing to show, the key of a row in another
    // table, or a plain number.
    switch (_missionCondition) {
    case Condition::Find_Dungeon:
    case Condition::Guild_Join:
    case Condition::Book_Character:
    case Condition::Book_Monster:
    case Condition::Book_Dungeon:
    case Condition::Rumor_Show: return text;
    case Condition::Monster_Catch_Grade:
        return FilledFromRow(text, Tables().GetMonsterGrade(_missionValue), &DesignMonsterGradeData::_name);
    case Condition::Intimacy: return Format(text, Tables().GetIntimacyString(_missionValue));
    case Condition::Dungeon_Remodel:
        return FilledFromRow(text, Tables().GetDungeonGrade(_missionValue), &DesignDungeonGradeData::_name);
    case Condition::Honor_LevelUp:
        return FilledFromRow(text, Tables().GetDesignHonor(_missionValue), &DesignHonorData::_name,
                             &DesignHonorData::_subName);
    case Condition::Ranking_RankUp:
        // Only the low eight bits reach the lookup: 3 stays 3, and 259 would become 3 too.
        return FilledFromRow(text, Tables().getRankingMode(static_cast<std::uint8_t>(_missionValue)),
                             &DesignRankingModeData::_rankName);
    // Any condition not named above shows the bare number, so a new one whose value is an id needs
    // its own case.
    default: return Format(text, _missionValue);
    }
}

bool DesignMissionListData::IsFixedValue() const {
    using enum Condition;
    // A new condition that reports a state reached, such as a level, belongs in this list;
    // otherwise it counts as a running total.
    return List<Condition>{Character_Upgrade, Character_Grade, Intimacy,       Area_Open,
                           Town_LevelUp,      Dungeon_Remodel, Ranking_RankUp, Facility_Upgrade_Level}
        .Contains(_missionCondition);
}
