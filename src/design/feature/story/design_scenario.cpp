/*
 * Loads the steps of the story scenes and indexes them by group and step, while the story book's
 * groups and the trigger ids each lead to lists of scenario groups. Trigger ids are split over
 * several indexes by the type of the step, so an id means something only within its own index.
 */
#include "design/feature/story/design_scenario.h"

#include "design/core/column_lists.h"

REGISTER_TABLE(DesignScenario);

void DesignScenario::ReadRow(const RowReader& node, Data& row) {
    constexpr float kUsualScale = 1.2f;
    row.ReadDialogueStep(node, "scenarioGroup");
    // A size of 1 counts as unset and becomes 1.2, while 0.9 stays 0.9. ReadDialogueStep must run
    // first, as it reads the size.
    if (row._characterScale == 1.0f) row._characterScale = kUsualScale;
    row._tabGroupID = node.Ref("scenarioTabId", "DesignScenarioTap.group");
    row._tabGroupOrder = node.Int("tabOrder");
    row._type = node.Enum<Data::Type>("type");
    row._worldNumber = node.Int("worldNumber");
    row._conditionList = StrictInts(node, "conditionID");
    row._intimacyValue = node.Int("IntimacyValue");
    row._openReplay = node.Bool("openReplay");
}

void DesignScenario::IndexRow(const Row& row) {
    const auto listUnder = [&](Scenarios& index, int key) {
        List<int>& groups = index.GetOrAdd(key);
        // Several steps of a group may carry the same key, so the group is listed once, at its
        // first such row.
        if (!groups.Contains(row->_group)) groups.Add(row->_group);
    };
    _dicDesignScenario.GetOrAdd(row->_group).Add(row->_step, row);
    listUnder(_scenarioGroupList, row->_tabGroupID);
    // A step with no trigger type gets null here and stays reachable by its group and its tab.
    if (Scenarios* triggers = TriggerIndexOf(*row)) {
        for (const int id : row->_conditionList) listUnder(*triggers, id);
    }
}

DesignScenario::Scenarios* DesignScenario::TriggerIndexOf(const Data& step) {
    switch (step._type) {
    case Data::Type::MonsterDefense:
    case Data::Type::MonsterBattle:
    case Data::Type::ChangeIntimacy:
    case Data::Type::WorldOpen:
        return step._worldNumber == 0 ? &_dicDesignScenarioWorld : &_dicDesignScenarioOtherWorld;
    case Data::Type::MonsterFind: return &_dicDesignScenarioMonsterFind;
    case Data::Type::DungeonFind: return &_dicDesignScenarioDungeonFind;
    default: return nullptr;
    }
}
