/*
 * Resolves towns, seasons, facilities, recipes, the pub, themas, NPCs and agit parts from the
 * design tables and keeps no state of its own. FindOrLog reports a miss, while FindOrNone is used
 * where a miss is ordinary; callers must expect null or an empty list from either. Ordered lists
 * are sorted as copies, except in GetFacilityImageList, which reorders the table's own list and so
 * affects what GetFacilityImageDefault returns later. Pub offers, lucky enchant levels and random
 * NPC lines are drawn by weight, so repeated calls can differ.
 */
#include "design/lookup/town_lookups.h"

#include "design/core/heroes/domain/design_adventurer.h"
#include "design/core/heroes/domain/design_pub.h"
#include "design/core/items/design_character_gacha_group.h"
#include "design/core/items/design_item.h"
#include "design/core/shop/design_shop.h"
#include "design/feature/town/design_agit_colors.h"
#include "design/feature/town/design_agit_facility.h"
#include "design/feature/town/design_facility.h"
#include "design/feature/town/design_facility_image.h"
#include "design/feature/town/design_facility_level.h"
#include "design/feature/town/design_facility_state.h"
#include "design/feature/town/design_npc.h"
#include "design/feature/town/design_npc_function.h"
#include "design/feature/town/design_npc_script.h"
#include "design/feature/town/design_production.h"
#include "design/feature/town/design_schedule_season.h"
#include "design/feature/town/design_town.h"
#include "design/feature/town/design_town_function.h"
#include "design/feature/town/design_town_thema.h"
#include "design/table_manager.h"
#include "foundation/util.h"

namespace {

constexpr int kFacilityTicketDetail = 24;
constexpr int kPubTicketDetail = 25;

// Both numbers must match, so an item of another type with detail 24 or 25 is no town ticket.
bool IsTownTicket(const DesignItemData& item, int detailType) {
    constexpr int kTicketType = 6;
    return item._type == kTicketType && item._detailType == detailType;
}

// Searches from the end, so of several rows with the same value the last one wins. No match gives
// null without a log entry.
template <class Data>
Shared<Data> LastTownRow(const List<Shared<Data>>& rows, int Data::* field, int value) {
    const auto found =
        std::find_if(rows.rbegin(), rows.rend(), [&](const auto& row) { return (*row).*field == value; });
    return found == rows.rend() ? Shared<Data>() : *found;
}

// Takes the rows by value on purpose: the sort then reorders a copy, and the table keeps its row
// order for the lookups that depend on it.
template <class Data>
List<Shared<Data>> InOrderOf(List<Shared<Data>> rows, int Data::* field) {
    rows.SortBy([&](const Shared<Data>& row) { return (*row).*field; });
    return rows;
}

}  // namespace

Shared<DesignTownData> TownLookups::GetTown(int index) {
    // Screens probe for the level after the last one, which is no miss.
    constexpr int kLastExpectedId = 10;
    const auto& towns = TableOf<DesignTown>()._dicDesignTown;
    // A miss up to id 10 is logged; from 11 on it is quiet. Both give null.
    return index <= kLastExpectedId ? FindOrLog(towns, index) : FindOrNone(towns, index);
}

const OrderedMap<int, List<Shared<DesignTownData>>>& TownLookups::GetTownByGradeList() {
    return TableOf<DesignTown>()._dicDesignTownByGrade;
}

// This getter and the three below return values that the table holds ready; nothing is searched
// here.
int TownLookups::GetLastTownId() { return TableOf<DesignTown>()._lastTownId; }

int TownLookups::GetFirstAgitId() { return TableOf<DesignTown>()._firstAgitId; }

int TownLookups::GetMaxFacility() { return TableOf<DesignTown>()._maxFacility; }

int TownLookups::GetMaxAgitFacility() { return TableOf<DesignTown>()._maxAgitFacility; }

Shared<DesignScheduleSeasonData> TownLookups::GetDesignSeason(std::uint8_t season) {
    return FindOrLog(TableOf<DesignScheduleSeason>()._dicDesignScheduleSeason, season);
}

Shared<DesignScheduleSeasonData> TownLookups::GetDesignNextSeason(std::uint8_t season) {
    // Wraps from the last season to the first and takes the row count as the last number, so
    // seasons must be numbered from 1 without gaps. With four rows, 3 leads to 4 and 4 leads to 1.
    return GetDesignSeason(
        static_cast<std::uint8_t>(season < TableOf<DesignScheduleSeason>()._rows.Count() ? season + 1 : 1));
}

Shared<DesignFacilityData> TownLookups::GetFacility(int index) {
    return FindOrLog(TableOf<DesignFacility>()._dicDesignFacility, index);
}

const OrderedMap<int, Shared<DesignFacilityData>>& TownLookups::GetFacilityList() {
    return TableOf<DesignFacility>()._dicDesignFacility;
}

List<Shared<DesignFacilityData>> TownLookups::GetFacilityList(FacilityBuildType buildType) {
    // `auto` makes this a list of its own, so sorting it leaves the table untouched. An unknown
    // build type gives an empty list.
    auto facilities = FindOrNone(TableOf<DesignFacility>()._dicDesignFacilityByBuildType, buildType).Values();
    facilities.Sort([](const auto& a, const auto& b) { return SortFacility(a, b) < 0; });
    return facilities;
}

// Returns -1, 0 or 1. The order decides first and the index breaks ties, which keeps the result
// the same on each call: order 2, index 7 comes before order 2, index 9, but after order 1, index
// 30. Neither argument may be null.
int TownLookups::SortFacility(const Shared<DesignFacilityData>& a, const Shared<DesignFacilityData>& b) {
    const auto order = std::pair(a->_order, a->_index) <=> std::pair(b->_order, b->_index);
    return (order > 0) - (order < 0);
}

const OrderedMap<int, Shared<DesignFacilityData>>& TownLookups::GetFacilityListByGrade(int grade) {
    return FindOrLog(TableOf<DesignFacility>()._dicDesignFacilityByGrade, grade);
}

const OrderedMap<int, Shared<DesignFacilityData>>& TownLookups::GetFacilityFromItemIdToFacilityList(int id) {
    return FindOrNone(TableOf<DesignFacility>()._dicDesignFacilityFromItemIdToFacilityList, id);
}

// An unknown facility or level gives null without a log entry, so a caller can probe for a next
// level. The table is keyed by 16-bit levels, so `level` must fit that range: 65537 would be
// looked up as 1.
Shared<DesignFacilityLevelData> TownLookups::GetFacilityLevel(int index, int level) {
    return TableOf<DesignFacilityLevel>()._dicDesignFacilityLevel.GetOrEmpty(index).Get(
        static_cast<std::int16_t>(level));
}

int TownLookups::GetFacilityMaxLevel(int index) {
    if (const int* level = TableOf<DesignFacilityLevel>()._dicDesignFacilityLevelForMaxLevel.Find(index)) return *level;
    NoData(index);
    // An unknown facility is logged and treated as having a single level, so callers still get a
    // usable number.
    return 1;
}

Shared<DesignFacilityStateData> TownLookups::GetFacilityState(int index) {
    return FindOrLog(TableOf<DesignFacilityState>()._dicDesignFacilityState, index);
}

// Expects the rows ordered from the highest supply ratio at the front to the lowest at the back.
// The two end rows also take the cases that no ratio can express or no middle row covers.
Shared<DesignFacilityStateData> TownLookups::GetFacilityState(int demand, int supply) {
    const auto& states = TableOf<DesignFacilityState>()._rows;
    if (states.empty()) return {};
    // Tested before the supply because the ratio below divides by the demand; with both at 0 the
    // front state wins.
    if (demand == 0) return states.front();
    if (supply == 0) return states.back();
    // The cast keeps the fraction: supply 5 with demand 20 gives 0.25, where integer division
    // would give 0.
    const double ratio = static_cast<double>(supply) / demand;
    for (int i = 1; i < states.Count() - 1; ++i) {
        // The lower bound belongs to the row and the upper one does not, so rows that touch never
        // both match. If a middle row spans 0.5 to 1.5 and the front row starts at 1.5, supply 30
        // with demand 20 gives 1.5 and falls to the front row.
        if (states[i]->_minPercentage <= ratio && ratio < states[i]->_maxPercentage) return states[i];
    }
    // Reached when no middle row matched. A ratio that falls in a gap between middle rows, below
    // the front row's minimum, ends at the back state.
    return ratio >= states.front()->_minPercentage ? states.front() : states.back();
}

Shared<DesignAdventurerData> TownLookups::GetAdventurer(int index) {
    return FindOrLog(TableOf<DesignAdventurer>()._dicDesignAdventurer, index);
}

const List<Shared<DesignAdventurerData>>& TownLookups::GetAdventurerEachFacility(int facilityId) {
    return FindOrLog(TableOf<DesignAdventurer>()._dicDesignAdventurerEachFacility, facilityId);
}

// `designItem` is dereferenced unchecked, so it must not be null. The same holds for
// IsChangePubTicket.
bool TownLookups::IsFacilityTicket(const Shared<DesignItemData>& designItem) {
    return IsTownTicket(*designItem, kFacilityTicketDetail);
}

bool TownLookups::isPrecisionAble(int honorIndex) { return honorIndex >= Tables().GameConfigInt("MENUOPEN_PRECISION"); }

Shared<DesignProductionData> TownLookups::GetProduction(int index) {
    return FindOrLog(TableOf<DesignProduction>()._dicDesignProduction, index);
}

// Unlike GetProductionByType, this treats an unknown type as an ordinary empty result and logs
// nothing.
List<Shared<DesignProductionData>> TownLookups::GetProduction(int productionType, int level) {
    return RowsWhere(FindOrNone(TableOf<DesignProduction>()._dicDesignProductionByType, productionType),
                     [&](const auto& recipe) { return recipe._level == level; });
}

const List<Shared<DesignProductionData>>& TownLookups::GetProductionByType(int index) {
    return FindOrLog(TableOf<DesignProduction>()._dicDesignProductionByType, index);
}

List<Shared<DesignProductionData>> TownLookups::GetProductionByType(int index, int category) {
    // Goes through the one-argument overload, so an unknown type is logged there before the empty
    // list is filtered.
    return RowsWhere(GetProductionByType(index), [&](const auto& recipe) { return recipe._category == category; });
}

OrderedMap<int, Shared<DesignFacilityData>> TownLookups::GetProductionFromItemIdToFacilityList(int itemId) {
    return SortedByKey(FindOrLog(TableOf<DesignProduction>()._dicDesignProductionFromItemIdToFacilityList, itemId));
}

// Draws one enchant level for a finished recipe; an unknown recipe gives 0.
int TownLookups::getProductionLuckyEnchant(int productionId) {
    const auto recipe = GetProduction(productionId);
    if (!recipe) return 0;
    const auto& odds = recipe->_luckyEnchantList;
    // The map's keys are the levels and its values their weights. Weights of 90 for level 0 and 10
    // for level 1 give level 1 about one time in ten.
    return Util::PickWeighted(odds.Keys(), [&](int level) { return odds.At(level); });
}

Shared<DesignFacilityData> TownLookups::GetFacilityPub() {
    return LastTownRow(TableOf<DesignFacility>()._rows, &DesignFacilityData::_type, DesignFacilityData::kPubType);
}

Shared<DesignPubData> TownLookups::GetPub(int index) { return FindOrLog(TableOf<DesignPub>()._dicDesignPub, index); }

Shared<DesignPubData> TownLookups::GetPubByLevel(int level) {
    return LastTownRow(TableOf<DesignPub>()._rows, &DesignPubData::_level, level);
}

int TownLookups::GetGachaGroupIdByPubId(int index) {
    const auto pub = GetPub(index);
    // 0 stands for no group, and GetCharacterGachaGroupByPubId reads it the same way.
    return pub ? pub->_gachaGroupId : 0;
}

// Fills the pub's slots from its group without repeating a row. For three slots, a group of two
// gives nothing, a group of three is returned whole, and a group of five gives three weighted
// draws.
List<Shared<DesignCharacterGachaGroupData>> TownLookups::GetCharacterGachaGroupByPubId(int index) {
    const auto pub = GetPub(index);
    if (!pub || pub->_gachaGroupId == 0) return {};
    // `pool` must be a copy, since the draws below remove rows from it and the table has to stay
    // complete for the next call.
    auto pool = FindOrNone(TableOf<DesignCharacterGachaGroup>()._dicDesignCharacterGachaGroup, pub->_gachaGroupId);
    if (pool.Count() < pub->_slot) return {};
    // With as many rows as slots there is nothing to choose, so the weights are ignored and the
    // rows keep the group's order.
    if (pool.Count() == pub->_slot) return pool;

    List<Shared<DesignCharacterGachaGroupData>> offered;
    for (int seat = 0; seat < pub->_slot; ++seat) {
        if (const auto hero = Util::PickWeighted(pool, &DesignCharacterGachaGroupData::_characterSeed)) {
            // Taking the drawn row out prevents a repeat and shares its chance among the rows that
            // remain. If a draw yields nothing, the seat is skipped, so the list can be shorter
            // than _slot.
            pool.Remove(hero);
            offered.Add(hero);
        }
    }
    return offered;
}

bool TownLookups::IsChangePubTicket(const Shared<DesignItemData>& designItem) {
    return IsTownTicket(*designItem, kPubTicketDetail);
}

bool TownLookups::EnableTownThema() { return TableOf<DesignTownThema>()._enableTownThema; }

Shared<DesignTownThemaData> TownLookups::GetTownThema(int id) {
    return FindOrLog(TableOf<DesignTownThema>()._dicTownThema, id);
}

List<Shared<DesignTownThemaData>> TownLookups::GetTownThemaList() {
    // InOrderOf receives a copy of the rows, so calling this repeatedly does not disturb the
    // table.
    return InOrderOf(TableOf<DesignTownThema>()._rows, &DesignTownThemaData::_order);
}

const List<Shared<DesignTownFunctionBaseData>>& TownLookups::GetTownFunction(int group) {
    return FindOrLog(TableOf<DesignTownFunction>()._townFunctionByGroup, group);
}

int TownLookups::GetShopCategoryFromTownThemaId(int id) {
    return TableOf<DesignShop>()._dicDesignShopFromTownThemaIdToShopCategory.Get(id);
}

bool TownLookups::EnableFacilityThema() { return TableOf<DesignFacilityImage>()._enableFacilityThema; }

Shared<DesignFacilityImageData> TownLookups::GetFacilityImage(int id) {
    return FindOrLog(TableOf<DesignFacilityImage>()._dicFacilityImage, id);
}

List<Shared<DesignFacilityImageData>> TownLookups::GetFacilityImageList(int facilityId) {
    // Sorted where it is kept, not as a copy: this is the one table a query reorders, so the
    // facility's default look is from then on the first default by id, not by row.
    auto* images = TableOf<DesignFacilityImage>()._dicFacilityImageIDList.Find(facilityId);
    // The list is fetched as a pointer so that it can be sorted in place, which is why the miss is
    // logged here by hand instead of through FindOrLog.
    if (!images) {
        NoData(facilityId);
        return {};
    }
    images->SortBy([](const Shared<DesignFacilityImageData>& image) { return image->_id; });
    // The caller gets a copy and may change it freely; the sorted order stays behind in the table.
    return *images;
}

Shared<DesignFacilityImageData> TownLookups::GetFacilityImageDefault(int facilityId) {
    // Takes the first look marked as default in the list's present order. If looks 7 and 3 are
    // both defaults and stand in that order, this gives 7 until GetFacilityImageList has run for
    // the facility, and 3 afterwards. A facility without a default look gives null.
    return FirstRow(FindOrLog(TableOf<DesignFacilityImage>()._dicFacilityImageIDList, facilityId),
                    [](const auto& look) { return look._default; });
}

const List<Shared<DesignTownFunctionBaseData>>& TownLookups::GetFacilityFunction(int group) {
    return FindOrLog(TableOf<DesignFacilityFunction>()._facilityFunctionByGroup, group);
}

int TownLookups::GetShopCategoryFromFacilityThemaId(int id) {
    return TableOf<DesignShop>()._dicDesignShopFromFacilityIdToShopCategory.Get(id);
}

Shared<DesignNPCData> TownLookups::GetNpc(int id) { return FindOrLog(TableOf<DesignNPC>()._dicNpc, id); }

List<Shared<DesignNPCData>> TownLookups::GetNpcList() { return TableOf<DesignNPC>().GetList(); }

Shared<DesignNpcFunctionData> TownLookups::GetNpcFunction(int id) {
    return FindOrLog(TableOf<DesignNpcFunction>()._dicNpcFunction, id);
}

const List<Shared<DesignNpcFunctionData>>& TownLookups::GetNpcFunctionFromGroup(int group) {
    return FindOrLog(TableOf<DesignNpcFunction>()._dicNpcFunctionFromGroup, group);
}

Shared<DesignNpcScriptData> TownLookups::GetNpcScript(int id) {
    return FindOrLog(TableOf<DesignNpcScript>()._dicNpcScript, id);
}

const List<Shared<DesignNpcScriptData>>& TownLookups::GetNpcScriptFromGroup(int group) {
    return FindOrLog(TableOf<DesignNpcScript>()._dicNpcScriptFromGroup, group);
}

Shared<DesignNpcScriptData> TownLookups::GetNpcScriptRandom(int group) {
    // The first line has one chance more than its weight, so a group always has something to say.
    const auto& lines = GetNpcScriptFromGroup(group);
    // The extra chance is added by comparing with the first line itself. Weights 0 and 0 become 1
    // and 0, so the first line is certain; weights 2 and 3 become 3 and 3, so both are equally
    // likely.
    return Util::PickWeighted(lines, [&](const auto& line) { return line->_seed + (line == lines.front() ? 1 : 0); });
}

Shared<DesignAgitFacilityData> TownLookups::GetAgitFacility(int index) {
    return FindOrLog(TableOf<DesignAgitFacility>()._designAgitFacility, index);
}

List<Shared<DesignAgitFacilityData>> TownLookups::GetAgitFacilityList() {
    // Sorted by _order on a copy, as for the town themas.
    return InOrderOf(TableOf<DesignAgitFacility>()._rows, &DesignAgitFacilityData::_order);
}

Shared<DesignAgitColorsData> TownLookups::GetAgitColors(int id) {
    return FindOrLog(TableOf<DesignAgitColors>()._designAgitColors, id);
}

// One table holds the parts of every type, so this filters its rows on each call; a type without
// parts gives an empty list and no log entry.
List<Shared<DesignAgitColorsData>> TownLookups::GetAgitColors(EmblemPart type) {
    return RowsWhere(TableOf<DesignAgitColors>()._rows, [&](const auto& part) { return part._type == type; });
}

int TownLookups::GetFirstAgitColorsLook() { return TableOf<DesignAgitColors>()._firstAgitColorLook; }

int TownLookups::GetFirstAgitColorsPattern() { return TableOf<DesignAgitColors>()._firstAgitColorPattern; }

int TownLookups::GetFirstAgitColorsCOA() { return TableOf<DesignAgitColors>()._firstAgitColorCOA; }
