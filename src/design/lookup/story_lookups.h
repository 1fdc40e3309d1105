#pragma once

#include "platform/runtime/runtime.h"

struct DesignGuideData;
struct DesignScenarioData;
struct DesignScenarioTapData;
struct DesignTutorialData;

/// The registry's lookups for tutorials, guides, story scenes and the story book.
class StoryLookups {
public:
    /// A tutorial's steps by their number.
    static const OrderedMap<int, Shared<DesignTutorialData>>& getTutorial(int group);
    static Shared<DesignTutorialData> getTutorialLastStep(int group);
    /// The first steps of the tutorials that a group of the book lists.
    static List<Shared<DesignTutorialData>> getTutorialGroupList(int tabOrder);
    static Shared<DesignGuideData> getGuide(int id);

    /// A scenario's steps by their number.
    static const OrderedMap<int, Shared<DesignScenarioData>>& getScenario(int group);
    static Shared<DesignScenarioData> getScenarioLastStep(int group);
    // The scenario groups that an area or a find can start. World number 0 is the home map.
    static List<int> getScenarioListFromWorldID(int worldNumber, int worldID);
    static const List<int>& getScenarioListFromMonsterID(int monsterID);
    static const List<int>& getScenarioListFromDungeonID(int dungeonID);

    static const List<int>& GetScenarioTabGroupList(int groupID);
    static Shared<DesignScenarioTapData> GetScenarioTab(int groupID);
    /// Adds the book's groups to `output`, by tab id.
    static void GetScenarioTabList(OrderedMap<int, List<Shared<DesignScenarioTapData>>>& output);
};
