#pragma once

#include "design/feature/story/dialogue_step.h"
#include "design/table.h"

/// A step of a story scene.
struct DesignScenarioData : DialogueStep {
    enum class Type { None, MonsterDefense, MonsterBattle, ChangeIntimacy, WorldOpen, MonsterFind, DungeonFind };

    int _tabGroupID = 0;
    int _tabGroupOrder = 0;
    /// What starts the scene.
    Type _type{};
    /// 0 for the home map.
    int _worldNumber = 0;
    /// The areas, monsters or dungeons that start it, by type.
    List<int> _conditionList;
    int _intimacyValue = 0;
    /// The book may replay it before it has been seen.
    bool _openReplay = false;
};

class DesignScenario : public Table<DesignScenarioData> {
public:
    /// An id to scenario groups.
    using Scenarios = OrderedMap<int, List<int>>;

    /// Group to step number to row.
    Nested<> _dicDesignScenario;
    Scenarios _dicDesignScenarioWorld;
    Scenarios _dicDesignScenarioOtherWorld;
    Scenarios _dicDesignScenarioMonsterFind;
    Scenarios _dicDesignScenarioDungeonFind;
    Scenarios _scenarioGroupList;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
    Scenarios* TriggerIndexOf(const Data& step);
};
