/*
 * Answers queries about essences, event essences and world camps from the design tables. TableOf
 * picks a table, one of its indexes is searched, and the row comes back as a shared pointer. Many
 * lookups by a single key go through FindOrLog, while the searches by type and by camp level
 * simply hand a miss to the caller as null. The producer queries return a map sorted for the call,
 * and the two test finds share one scan. No state is kept here beyond the tables themselves.
 */
#include "design/lookup/essence_lookups.h"

#include "design/core/items/design_item.h"
#include "design/feature/essence/design_essence_production.h"
#include "design/feature/essence/design_essence_production_type.h"
#include "design/feature/essence/design_event_essence_invite.h"
#include "design/feature/essence/design_event_essence_production.h"
#include "design/feature/essence/design_new_essence_production.h"
#include "design/feature/world/design_camp.h"
#include "design/feature/world/design_world_camp.h"
#include "design/feature/world/design_world_camp_buff.h"
#include "design/feature/world/design_world_camp_level.h"

namespace {

template <class Row>
Row EarlyFind(const OrderedMap<int, Row>& rows) {
    constexpr int kLastEarlyHonor = 30;
    Row last;
    for (int id = 1; id < rows.Count(); ++id) {
        // Passing the previous row as the fallback keeps it when an id has no entry, so a gap in
        // the ids doesn't lose what was already found.
        last = rows.Get(id, last);
        if (last && last->_seed >= 1 && last->_maxHonor <= kLastEarlyHonor) break;
    }
    return last;
}

}  // namespace

Shared<DesignEssenceProductionData> EssenceLookups::getEssenceProduction(int index) {
    return FindOrLog(TableOf<DesignEssenceProduction>()._dicDesignEssenceProduction, index);
}

Shared<DesignEssenceProductionData> EssenceLookups::getEssenceproductionByType(int type) {
    // The index is keyed by another number, so the values are scanned in order. When several rows
    // share a type, the first one wins.
    return FirstRow(TableOf<DesignEssenceProduction>()._dicDesignEssenceProduction.Values(),
                    [&](const auto& essence) { return essence._type == type; });
}

Shared<DesignNewEssenceProductionData> EssenceLookups::getNewEssenceProduction(int id) {
    return FindOrLog(TableOf<DesignNewEssenceProduction>()._dicNewEssenceProduction, id);
}

Shared<DesignEventEssenceProductionData> EssenceLookups::getEventEssenceProduction(int id) {
    return FindOrLog(TableOf<DesignEventEssenceProduction>()._dicEventEssenceProduction, id);
}

Shared<DesignEventEssenceInviteData> EssenceLookups::getEventEssenceInvite(int id) {
    return FindOrLog(TableOf<DesignEventEssenceInvite>()._dicEventEssenceInvite, id);
}

Shared<DesignEssenceProductionTypeData> EssenceLookups::GetDesignEssenceProductionType(int type) {
    return FindOrLog(TableOf<DesignEssenceProductionType>()._designEssenceProductionType, type);
}

List<Shared<DesignEssenceProductionTypeData>> EssenceLookups::GetDesignEssenceProductionTypeList() {
    return TableOf<DesignEssenceProductionType>()._rows;
}

const List<Shared<DesignItemData>>& EssenceLookups::getItemFromGradeByEssenceMaterial(int grade) {
    return FindOrLog(TableOf<DesignItem>()._itemFromGradeByEssenceMaterial, grade);
}

Shared<DesignEssenceProductionData> EssenceLookups::getEssenceProductionTest() {
    return EarlyFind(TableOf<DesignEssenceProduction>()._dicDesignEssenceProduction);
}

Shared<DesignEventEssenceInviteData> EssenceLookups::getInviteEventEssenceProductionTest() {
    return EarlyFind(TableOf<DesignEventEssenceInvite>()._dicEventEssenceInvite);
}

OrderedMap<int, Shared<DesignEssenceProductionData>>
EssenceLookups::getEssenceProductionFromItemIdToEssenceProductionList(int itemId) {
    // The table's index groups producers by item. The group is sorted into a new map, so the
    // table's own order stays as it is.
    return SortedByKey(FindOrLog(
        TableOf<DesignEssenceProduction>()._dicDesignEssenceProductionFromItemIdToEssenceProductionList, itemId));
}

OrderedMap<int, Shared<DesignNewEssenceProductionData>>
EssenceLookups::getNewEssenceProductionFromItemIdToNewEssenceProductionList(int itemId) {
    return SortedByKey(FindOrLog(
        TableOf<DesignNewEssenceProduction>()._dicNewEssenceProductionFromItemIdToNewEssenceProductionList, itemId));
}

Shared<DesignCampData> EssenceLookups::GetCamp(int index) {
    return FindOrLog(TableOf<DesignCamp>()._dicDesignCamp, index);
}

Shared<DesignWorldCampData> EssenceLookups::GetDesignWorldCamp(int campId) {
    return FindOrLog(TableOf<DesignWorldCamp>()._dicDesignWorldCamp, campId);
}

const OrderedMap<int, Shared<DesignWorldCampData>>& EssenceLookups::GetDesignWorldCampList() {
    return TableOf<DesignWorldCamp>()._dicDesignWorldCamp;
}

Shared<DesignWorldCampBuffData> EssenceLookups::GetCampBuff(int id) { return TableOf<DesignWorldCampBuff>().Get(id); }

Shared<DesignWorldCampLevelData> EssenceLookups::GetDesignWorldCampLevel(int campId, int level) {
    // GetOrEmpty turns an unknown camp into an empty level map, so an unknown camp and an unknown
    // level both end as null without a check in between.
    return TableOf<DesignWorldCampLevel>()._dicDesignWorldCampLevel.GetOrEmpty(campId).Get(level);
}

Shared<DesignWorldCampLevelData> EssenceLookups::GetDesignWorldCampLevelOld(int campId, int level) {
    // Uses the same two keys as GetDesignWorldCampLevel but reads a separate table, so the two can
    // give different rows for one camp and level.
    return TableOf<DesignWorldCampLevel_old>()._dicDesignWorldCampLevel.GetOrEmpty(campId).Get(level);
}
