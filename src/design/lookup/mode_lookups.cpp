/*
 * Answers questions about the game modes from the loaded design tables, either through an index
 * the table holds or by filtering its rows on the spot. Methods that filter build a new map or
 * list on each call, while those that return a reference hand out the table's own container. A
 * floor or a cube asked for by several keys is found by building the matching keyed map and taking
 * one entry, so a loop over floors does better to fetch the map once. The lists of what is open
 * take one clock reading and test their rows against it.
 */
#include "design/lookup/mode_lookups.h"

#include "design/feature/modes/design_corridor.h"
#include "design/feature/modes/design_cube.h"
#include "design/feature/modes/design_dimension.h"
#include "design/feature/modes/design_dimension_advantage.h"
#include "design/feature/modes/design_dimension_event.h"
#include "design/feature/modes/design_dimension_season.h"
#include "design/feature/modes/design_event_cube.h"
#include "design/feature/modes/design_fragment.h"
#include "design/feature/modes/design_fragment_event.h"
#include "design/feature/modes/design_library.h"
#include "design/feature/modes/design_library_stage.h"
#include "design/feature/modes/time_window.h"
#include "design/lookup/draws.h"

namespace {

/// What a map keyed by a field does with a second row of one key: the floor and level maps of the towers and cubes
/// fail, as their data never repeats one; the corridor's sub-card map keeps the first.
enum class RepeatedKey { Fails, KeepsFirst };

/// The rows by their value of `field`, in the rows' order.
template <class Row, class Field>
OrderedMap<int, Row> KeyedBy(const List<Row>& rows, Field field, RepeatedKey repeated = RepeatedKey::Fails) {
    OrderedMap<int, Row> keyed;
    for (const Row& row : rows) {
        if (repeated == RepeatedKey::KeepsFirst) {
            keyed.TryAdd((*row).*field, row);
        } else {
            keyed.Add((*row).*field, row);
        }
    }
    return keyed;
}

/// A walk over the rows reads the clock once, so that one answer holds for one moment.
auto IsModeOpenAt(DateTime now) {
    // The moment is captured by value because the returned predicate outlives this call; a
    // reference to the parameter would dangle. The event's dates are asked for with the same
    // moment, so the window and the test cannot disagree.
    return [now](const ModeEvent& event) {
        return IsNowStrictlyWithin(event.GetStartDate(now), event.GetEndDate(now), now);
    };
}

// Serves both cube kinds through their common base, CubeStage. A null cube, the result of an id
// that was not found, gives an empty list.
List<Shared<DesignCubeRandomRewardData>> DrawCubeDrops(const CubeStage* cube, int count) {
    if (!cube) return {};
    return DrawMany(cube->_randomRewardList, &DesignCubeRandomRewardData::_seed, count);
}

}  // namespace

Shared<DesignDimensionData> ModeLookups::GetDimension(int id) {
    // Goes through FindOrNone, while the event and season lookups below go through FindOrLog.
    return FindOrNone(TableOf<DesignDimension>()._dicDesignDimension, id);
}

// The level is narrowed to eight bits before the comparison, so it has to lie in 0 to 255; 257
// would be read as 1.
Shared<DesignDimensionData> ModeLookups::GetDimension(int eventID, int level, int floor) {
    return GetDimensionList(eventID, static_cast<std::uint8_t>(level)).Get(floor == 0 ? 1 : floor);
}

// Keys the floors of all levels of the event together, so a floor number may occur only once in
// the whole event. If levels 1 and 2 both had a floor 1, the second would be a repeated key; such
// towers need the overload that takes a level.
OrderedMap<int, Shared<DesignDimensionData>> ModeLookups::GetDimensionList(int eventID) {
    return KeyedBy(
        RowsWhere(TableOf<DesignDimension>()._rows, [&](const auto& floor) { return floor._eventID == eventID; }),
        &DesignDimensionData::_stage);
}

OrderedMap<int, Shared<DesignDimensionData>> ModeLookups::GetDimensionList(int eventID, std::uint8_t level) {
    return KeyedBy(RowsWhere(TableOf<DesignDimension>()._rows,
                             [&](const auto& floor) { return floor._eventID == eventID && floor._level == level; }),
                   &DesignDimensionData::_stage);
}

OrderedMap<int, Shared<DesignDimensionData>> ModeLookups::getDimensionFromItemIdToDimensionList(int itemId) {
    OrderedMap<int, Shared<DesignDimensionData>> running;
    const DateTime now = Util::GetCurrentTime();
    for (const auto& [id, floor] :
         FindOrLog(TableOf<DesignDimension>()._dicDesignDimensionFromItemIdToDimensionList, itemId)) {
        const auto event = floor->GetDimensionEvent();
        // A floor whose event cannot be found is left out just like one whose event is not
        // running.
        if (event && event->IsEvent(now)) running.Add(id, floor);
    }
    // The floors were gathered in the index's order, so the rising order of ids comes from this
    // last step.
    return SortedByKey(running);
}

Shared<DesignDimensionEventData> ModeLookups::GetDimensionEvent(int eventID) {
    return FindOrLog(TableOf<DesignDimensionEvent>()._dicDesignDimensionEvent, eventID);
}

List<Shared<DesignDimensionEventData>> ModeLookups::GetDimensionEventList() {
    return RowsWhere(TableOf<DesignDimensionEvent>()._rows, IsModeOpenAt(Util::GetCurrentTime()));
}

// Looks only among the towers open now and takes the first season tower in table order, so if two
// were open at once the earlier row would win.
int ModeLookups::FindGetDimensionEventSeason() {
    const auto season = FirstRow(GetDimensionEventList(), [](const auto& event) {
        return event._eventType == DesignDimensionEventData::EventType::Season;
    });
    return season ? season->_eventID : 0;
}

Shared<DesignDimensionSeasonData> ModeLookups::GetDimensionSeason(int id) {
    return FindOrLog(TableOf<DesignDimensionSeason>()._dicDesignDimensionSeason, id);
}

const OrderedMap<int, Shared<DesignDimensionSeasonData>>& ModeLookups::GetDimensionSeasonList() {
    return TableOf<DesignDimensionSeason>()._dicDesignDimensionSeason;
}

// Takes the first step whose count is not below the given one, which needs the rows to rise by
// _count. With steps at 3, 5 and 10 failures, a count of 4 gives the skill of step 5, and 12 lies
// past the end and gives that of step 10. An empty table gives 0.
int ModeLookups::GetDimensionAdvantageSkill(int count) {
    const auto& steps = TableOf<DesignDimensionAdvantage>()._rows;
    if (steps.empty()) return 0;
    const auto reached = FirstRow(steps, [&](const auto& step) { return step._count >= count; });
    // back() is valid here only because the empty table has already returned.
    return (reached ? reached : steps.back())->_skillID;
}

// Read from the carry-over object and not from the advantage table, which lets the value outlast a
// reload of that table.
std::int16_t ModeLookups::GetLastDimensionAdvantageFailCount() {
    return TableCarryOver::Instance()._lastDiemnsionAdvantageFailCount;
}

Shared<DesignCubeData> ModeLookups::GetCube(int id) { return FindOrLog(TableOf<DesignCube>()._dicDesignCube, id); }

Shared<DesignCubeData> ModeLookups::GetCube(int dayOfWeek, int level) { return GetCubeList(dayOfWeek).Get(level); }

const OrderedMap<int, Shared<DesignCubeData>>& ModeLookups::GetCubeList() {
    return TableOf<DesignCube>()._dicDesignCube;
}

// The level is a field of the base CubeStage; KeyedBy takes the field's type apart from the row's,
// so a base member works on derived rows. A weekday may hold each level only once.
OrderedMap<int, Shared<DesignCubeData>> ModeLookups::GetCubeList(int dayOfWeek) {
    return KeyedBy(
        RowsWhere(TableOf<DesignCube>()._rows, [&](const auto& cube) { return cube._dayOfWeek == dayOfWeek; }),
        &CubeStage::_level);
}

const OrderedMap<int, Shared<DesignCubeData>>& ModeLookups::getCubeFromItemIdToCubeList(int itemId) {
    return FindOrLog(TableOf<DesignCube>()._dicDesignCubeFromItemIdToCubeList, itemId);
}

// The pointer comes from a temporary Shared that lives until the end of the full expression, so
// the cube stays alive throughout the draw.
List<Shared<DesignCubeRandomRewardData>> ModeLookups::getCubeRandomReward(int id, int count) {
    return DrawCubeDrops(GetCube(id).Get(), count);
}

Shared<DesignEventCubeData> ModeLookups::GetEventCube(int id) {
    return FindOrLog(TableOf<DesignEventCube>()._dicDesignEventCube, id);
}

// No day or event narrows the rows, so a level may occur only once in the whole table.
OrderedMap<int, Shared<DesignEventCubeData>> ModeLookups::GetEventCubeList() {
    return KeyedBy(TableOf<DesignEventCube>()._rows, &CubeStage::_level);
}

Shared<DesignEventCubeData> ModeLookups::GetEventCubeLevel(int level) { return GetEventCubeList().Get(level); }

// The window of the level 1 cube stands for all event cubes: the dates of the other levels are not
// looked at, and without a level 1 row the answer is false.
bool ModeLookups::CheckEventCube() {
    const auto first = GetEventCubeLevel(1);
    return first && IsNowStrictlyWithin(first->_startDate, first->_endDate);
}

const OrderedMap<int, Shared<DesignEventCubeData>>& ModeLookups::getCubeFromItemIdToEventCubeList(int itemId) {
    return FindOrLog(TableOf<DesignEventCube>()._dicDesignCubeFromItemIdToEventCubeList, itemId);
}

List<Shared<DesignCubeRandomRewardData>> ModeLookups::getEventCubeRandomReward(int id, int count) {
    return DrawCubeDrops(GetEventCube(id).Get(), count);
}

Shared<DesignCorridorData> ModeLookups::GetCorridor(int id) {
    return FindOrLog(TableOf<DesignCorridor>()._dicCorridor, id);
}

const OrderedMap<int, Shared<DesignCorridorData>>& ModeLookups::GetCorridorList() {
    return TableOf<DesignCorridor>()._dicCorridor;
}

// Rows of one group may share a _subIdx, and the earliest in the table then stands for that
// position, so reordering the rows can change the answer. Keys 1, 2, 2 give two entries.
OrderedMap<int, Shared<DesignCorridorData>> ModeLookups::GetCorridorList(int groupIdx) {
    return KeyedBy(
        RowsWhere(TableOf<DesignCorridor>()._rows, [&](const auto& boss) { return boss._groupIdx == groupIdx; }),
        &DesignCorridorData::_subIdx, RepeatedKey::KeepsFirst);
}

const OrderedMap<int, Shared<DesignCorridorData>>& ModeLookups::getCorridorFromItemIdToCorridorList(int itemId) {
    return FindOrLog(TableOf<DesignCorridor>()._dicCorridorFromItemIdToCorridorList, itemId);
}

Shared<DesignFragmentData> ModeLookups::GetFragment(int id) {
    return FindOrNone(TableOf<DesignFragment>()._dicDesignFragment, id);
}

// The index is nested, event first and then stage. An unknown event leads to an empty inner map,
// so the second step simply finds nothing. The inner keys are 16 bits wide, hence the cast.
Shared<DesignFragmentData> ModeLookups::GetFragment(int eventID, int stage) {
    return TableOf<DesignFragment>()._dicDesignFragmentFromEventID.GetOrEmpty(eventID).Get(
        static_cast<std::int16_t>(stage));
}

List<Shared<DesignFragmentData>> ModeLookups::GetFragmentList(int eventID) {
    return RowsWhere(TableOf<DesignFragment>()._rows, [&](const auto& tile) { return tile._eventID == eventID; });
}

// An unknown event and an unknown stage both end in an empty list, so a caller can loop over the
// result without a check.
const List<std::int16_t>& ModeLookups::FindFragmentNextOpenStage(int eventID, int stage) {
    return TableOf<DesignFragment>()._dicDesignFragmentOpenList.GetOrEmpty(eventID).GetOrEmpty(
        static_cast<std::int16_t>(stage));
}

Shared<DesignFragmentEventData> ModeLookups::GetFragmentEvent(int eventID) {
    return FindOrLog(TableOf<DesignFragmentEvent>()._dicDesignFragmentEvent, eventID);
}

List<Shared<DesignFragmentEventData>> ModeLookups::GetFragmentEventList() {
    return RowsWhere(TableOf<DesignFragmentEvent>()._rows, IsModeOpenAt(Util::GetCurrentTime()));
}

Shared<DesignLibraryData> ModeLookups::GetLibrary(int libraryId) {
    return FindOrLog(TableOf<DesignLibrary>()._dicDesignLibrary, libraryId);
}

// Books carry fixed dates of their own, so they are compared directly and not through
// IsModeOpenAt. The bounds are strict: a book is not yet open at the exact moment of its start
// date.
List<Shared<DesignLibraryData>> ModeLookups::GetLibraryList() {
    const DateTime now = Util::GetCurrentTime();
    return RowsWhere(TableOf<DesignLibrary>()._rows,
                     [&](const auto& book) { return IsNowStrictlyWithin(book._startDate, book._endDate, now); });
}

Shared<DesignLibraryStageData> ModeLookups::GetLibraryStage(int id) {
    return FindOrNone(TableOf<DesignLibraryStage>()._dicDesignLibraryStage, id);
}

Shared<DesignLibraryStageData> ModeLookups::GetLibraryStage(int libraryId, int stage) {
    return TableOf<DesignLibraryStage>()._dicDesignLibraryStageFromLibraryID.GetOrEmpty(libraryId).Get(
        static_cast<std::int16_t>(stage));
}

// Scans the table and keeps its order, which need not be the order of the stages; the overload of
// GetLibraryStage with two arguments reaches a single stage through an index.
List<Shared<DesignLibraryStageData>> ModeLookups::GetLibraryStageList(int libraryId) {
    return RowsWhere(TableOf<DesignLibraryStage>()._rows,
                     [&](const auto& stage) { return stage._libraryId == libraryId; });
}
