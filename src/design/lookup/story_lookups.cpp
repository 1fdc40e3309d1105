/*
 * Looks up tutorials, guides and scenarios in their design tables, where a tutorial or scenario
 * group is a map from step number to row. Lookups that need an existing group log a miss, while
 * those that ask what an area, monster or dungeon can start treat a miss as an ordinary empty
 * answer.
 */
#include "design/lookup/story_lookups.h"

#include "design/core/messages/design_guide.h"
#include "design/feature/story/design_scenario.h"
#include "design/feature/story/design_scenario_tap.h"
#include "design/feature/story/design_tutorial.h"
#include "design/feature/world/design_world.h"

namespace {

// Uses the number of steps as the number of the last one, so a group must be numbered from 1
// without gaps. Steps 1, 2 and 4 make it look for step 3, log the group and return null. The
// default argument is evaluated at the call, so the log names the calling lookup.
template <class Row>
Row LastStepOf(const OrderedMap<int, OrderedMap<int, Row>>& groups, int group,
               const char* method = __builtin_FUNCTION()) {
    const auto& steps = FindOrLog(groups, group, method);
    const Row last = steps.Get(steps.Count());
    // An empty group is left out because FindOrLog has already reported an unknown one.
    if (!last && !steps.empty()) NoData(Format("{0} Step : {1}", group, steps.Count()), method);
    return last;
}

}  // namespace

const OrderedMap<int, Shared<DesignTutorialData>>& StoryLookups::getTutorial(int group) {
    return FindOrLog(TableOf<DesignTutorial>()._dicDesignTutorial, group);
}

Shared<DesignTutorialData> StoryLookups::getTutorialLastStep(int group) {
    return LastStepOf(TableOf<DesignTutorial>()._dicDesignTutorial, group);
}

List<Shared<DesignTutorialData>> StoryLookups::getTutorialGroupList(int tabOrder) {
    List<Shared<DesignTutorialData>> firstSteps;
    for (const auto& [group, steps] : TableOf<DesignTutorial>()._dicDesignTutorial) {
        const auto& first = FindOrNone(steps, 1);
        // Step 1 alone decides the tab; a tutorial without it is skipped without a log entry.
        if (first && first->_tabOrder == tabOrder) firstSteps.Add(first);
    }
    return firstSteps;
}

Shared<DesignGuideData> StoryLookups::getGuide(int id) { return FindOrLog(TableOf<DesignGuide>()._dicDesignGuide, id); }

const OrderedMap<int, Shared<DesignScenarioData>>& StoryLookups::getScenario(int group) {
    return FindOrLog(TableOf<DesignScenario>()._dicDesignScenario, group);
}

Shared<DesignScenarioData> StoryLookups::getScenarioLastStep(int group) {
    return LastStepOf(TableOf<DesignScenario>()._dicDesignScenario, group);
}

List<int> StoryLookups::getScenarioListFromWorldID(int worldNumber, int worldID) {
    if (worldID <= DesignWorldData::kHomeId) return {};
    const auto& table = TableOf<DesignScenario>();
    // All world numbers other than 0 share one map, so there worldID alone picks the scenarios.
    return FindOrNone(worldNumber == 0 ? table._dicDesignScenarioWorld : table._dicDesignScenarioOtherWorld, worldID);
}

const List<int>& StoryLookups::getScenarioListFromMonsterID(int monsterID) {
    return FindOrNone(TableOf<DesignScenario>()._dicDesignScenarioMonsterFind, monsterID);
}

const List<int>& StoryLookups::getScenarioListFromDungeonID(int dungeonID) {
    return FindOrNone(TableOf<DesignScenario>()._dicDesignScenarioDungeonFind, dungeonID);
}

const List<int>& StoryLookups::GetScenarioTabGroupList(int groupID) {
    return FindOrNone(TableOf<DesignScenario>()._scenarioGroupList, groupID);
}

Shared<DesignScenarioTapData> StoryLookups::GetScenarioTab(int groupID) {
    return FirstRow(TableOf<DesignScenarioTap>()._rows, [&](const auto& tab) { return tab._group == groupID; });
}

// Appends to what `output` already holds, so a second call with the same map doubles its rows.
// Rows that share an _id end up in one list.
void StoryLookups::GetScenarioTabList(OrderedMap<int, List<Shared<DesignScenarioTapData>>>& output) {
    for (const auto& group : TableOf<DesignScenarioTap>()._rows) output.GetOrAdd(group->_id).Add(group);
}
