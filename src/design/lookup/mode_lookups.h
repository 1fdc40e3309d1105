#pragma once

#include "platform/runtime/runtime.h"

struct DesignCorridorData;
struct DesignCubeData;
struct DesignCubeRandomRewardData;
struct DesignDimensionData;
struct DesignDimensionEventData;
struct DesignDimensionSeasonData;
struct DesignEventCubeData;
struct DesignFragmentData;
struct DesignFragmentEventData;
struct DesignLibraryData;
struct DesignLibraryStageData;

/// The registry's lookups for the tower, the cubes, the corridor, the fragment world and the library.
class ModeLookups {
public:
    static Shared<DesignDimensionData> GetDimension(int id);
    /// Floor 0 stands for the first.
    static Shared<DesignDimensionData> GetDimension(int eventID, int level, int floor);
    // Floors by their number.
    static OrderedMap<int, Shared<DesignDimensionData>> GetDimensionList(int eventID);
    static OrderedMap<int, Shared<DesignDimensionData>> GetDimensionList(int eventID, std::uint8_t level);
    /// Only the floors of limited events that run now.
    static OrderedMap<int, Shared<DesignDimensionData>> getDimensionFromItemIdToDimensionList(int itemId);
    static Shared<DesignDimensionEventData> GetDimensionEvent(int eventID);
    /// The towers that are open now.
    static List<Shared<DesignDimensionEventData>> GetDimensionEventList();
    /// The id of the open season tower, or 0.
    static int FindGetDimensionEventSeason();
    static Shared<DesignDimensionSeasonData> GetDimensionSeason(int id);
    static const OrderedMap<int, Shared<DesignDimensionSeasonData>>& GetDimensionSeasonList();
    /// The skill granted after `count` failures on a floor.
    static int GetDimensionAdvantageSkill(int count);
    /// The largest failure count of every advantage table loaded in the run, and at least 1; a reload never lowers it.
    static std::int16_t GetLastDimensionAdvantageFailCount();

    static Shared<DesignCubeData> GetCube(int id);
    static Shared<DesignCubeData> GetCube(int dayOfWeek, int level);
    static const OrderedMap<int, Shared<DesignCubeData>>& GetCubeList();
    /// A weekday's cubes by level.
    static OrderedMap<int, Shared<DesignCubeData>> GetCubeList(int dayOfWeek);
    static const OrderedMap<int, Shared<DesignCubeData>>& getCubeFromItemIdToCubeList(int itemId);
    static List<Shared<DesignCubeRandomRewardData>> getCubeRandomReward(int id, int count);
    static Shared<DesignEventCubeData> GetEventCube(int id);
    /// The event cubes by level.
    static OrderedMap<int, Shared<DesignEventCubeData>> GetEventCubeList();
    static Shared<DesignEventCubeData> GetEventCubeLevel(int level);
    /// Whether the event cube is open now.
    static bool CheckEventCube();
    static const OrderedMap<int, Shared<DesignEventCubeData>>& getCubeFromItemIdToEventCubeList(int itemId);
    static List<Shared<DesignCubeRandomRewardData>> getEventCubeRandomReward(int id, int count);

    static Shared<DesignCorridorData> GetCorridor(int id);
    static const OrderedMap<int, Shared<DesignCorridorData>>& GetCorridorList();
    /// A group's bosses by their position.
    static OrderedMap<int, Shared<DesignCorridorData>> GetCorridorList(int groupIdx);
    static const OrderedMap<int, Shared<DesignCorridorData>>& getCorridorFromItemIdToCorridorList(int itemId);

    static Shared<DesignFragmentData> GetFragment(int id);
    static Shared<DesignFragmentData> GetFragment(int eventID, int stage);
    static List<Shared<DesignFragmentData>> GetFragmentList(int eventID);
    static const List<std::int16_t>& FindFragmentNextOpenStage(int eventID, int stage);
    static Shared<DesignFragmentEventData> GetFragmentEvent(int eventID);
    /// The fragment maps that are open now.
    static List<Shared<DesignFragmentEventData>> GetFragmentEventList();

    static Shared<DesignLibraryData> GetLibrary(int libraryId);
    /// The books that are open now.
    static List<Shared<DesignLibraryData>> GetLibraryList();
    static Shared<DesignLibraryStageData> GetLibraryStage(int id);
    static Shared<DesignLibraryStageData> GetLibraryStage(int libraryId, int stage);
    static List<Shared<DesignLibraryStageData>> GetLibraryStageList(int libraryId);
};
