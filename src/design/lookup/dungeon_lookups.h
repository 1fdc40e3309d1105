#pragma once

#include "design/feature/dungeon/dungeon_kinds.h"
#include "platform/runtime/runtime.h"

class Character;
struct DesignDungeonData;
struct DesignDungeonEventData;
struct DesignDungeonExtendData;
struct DesignDungeonGradeData;
struct DesignDungeonStateData;
struct DesignDungeonTechTreeData;
struct DesignRelicTypeData;
struct DesignResourceTypeData;
struct DungeonYield;

/// The turns that a hero has worked in a dungeon.
struct DungeonShift {
    Shared<Character> character;
    int turn = 0;
    /// The stat that raises the chance of a yield in each turn.
    int chanceStat = 0;
    // Of the dungeon.
    int attribute = 0;
    int grade = 0;
    /// Divides the chance.
    int penalty = 1;
    int countLimit = 10000;
};

/// The registry's lookups for dungeons and what they yield.
class DungeonLookups {
public:
    static Shared<DesignDungeonData> GetDungeon(int index);
    static int GetDungeonCount();
    /// `attribute` counts from 0, and special dungeons are listed whatever it is.
    static List<Shared<DesignDungeonData>> GetDungeonListFromAttribute(int attribute, DungeonKind dungeonType);
    static Shared<DesignDungeonTechTreeData> GetDungeonTechTree(int type);
    static Shared<DesignDungeonGradeData> GetDungeonGrade(int index);
    static Shared<DesignDungeonExtendData> GetDungeonExtend(int type, int extend);
    /// The rating of a value in half stars.
    static int GetDungeonStatValue(DungeonStatType type, int value);
    static Shared<DesignDungeonStateData> GetDungeonState(int percent);
    static Shared<DesignDungeonStateData> GetDungeonStateByIndex(int index);
    static List<Shared<DesignDungeonEventData>> getDungeonEventList(const Shared<DesignDungeonStateData>& dungeonState);
    static OrderedMap<int, Shared<DesignDungeonData>> GetDungeonCloseFromItemIdToDungeonList(int itemId);
    static OrderedMap<int, Shared<DesignDungeonData>> GetDungeonExpeditionFromItemIdToDungeonList(int itemId);

    static Shared<DesignResourceTypeData> GetResourceType(int index);
    /// What a resource type offers a dungeon whose value is `stat`.
    static List<Shared<DungeonYield>> GetResource(int index, int stat);
    static List<Shared<DungeonYield>> GetResourceBySeed(int index, int stat, int count,
                                                        const Shared<Character>& character);
    static List<Shared<DungeonYield>> GetResourceBySeed(int index, int stat, const DungeonShift& shift);
    static OrderedMap<int, Shared<DesignDungeonData>> GetResourceTypeFromItemIdToDungeonList(int itemId);

    static Shared<DesignRelicTypeData> GetRelicType(int index);
    /// What a relic type offers a dungeon whose value is `stat`.
    static List<Shared<DungeonYield>> GetRelic(int index, int stat);
    static List<Shared<DungeonYield>> GetRelicBySeed(int index, int stat, int count,
                                                     const Shared<Character>& character);
    static List<Shared<DungeonYield>> GetRelicBySeed(int index, int stat, const DungeonShift& shift);
    static OrderedMap<int, Shared<DesignDungeonData>> GetRelicTypeFromItemIdToDungeonList(int itemId);
};
