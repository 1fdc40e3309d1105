/*
 * Answers questions about items, their types, enchants and magic options, and about gachas and
 * random boxes, from the design tables that `TableOf` gives access to. Simple lookups are one
 * keyed read, two-level indexes go through `FindByTwoKeys`, and questions without a matching index
 * filter the rows or scan an index. The box event lookups build on each other: a time and a group
 * pick the event, and the event picks its boxes. Methods that return a const reference hand out
 * stored containers, while those that return a list or map by value build it on each call.
 */
#include "design/lookup/item_lookups.h"

#include "design/core/config/design_game_config.h"
#include "design/core/heroes/design_character_job.h"
#include "design/core/items/design_character_gacha_group.h"
#include "design/core/items/design_character_gacha_list.h"
#include "design/core/items/design_item.h"
#include "design/core/items/design_item_enchant.h"
#include "design/core/items/design_item_grade.h"
#include "design/core/items/design_item_plus_option_client.h"
#include "design/core/items/design_item_type.h"
#include "design/core/items/design_randombox.h"
#include "design/core/items/design_randombox_event.h"
#include "foundation/util.h"
#include "model/item.h"

namespace {

// Detail types of the main type "etc".
constexpr int kSkillTicketKind = 21;
constexpr int kAssistItemKind = 22;
constexpr int kEnchantMagicTicketKind = 23;

// A null item is no ticket of any kind. The detail type counts only together with the main type
// `etc`, so the same number under another main type does not match.
bool IsTicketOfKind(const Shared<DesignItemData>& item, int kind) {
    return item && item->_type == static_cast<int>(ItemMainType::etc) && item->_detailType == kind;
}

/// Logs the first key when that is missing, and both keys, written with `keyFormat`, when the second is.
template <class Key, class Value>
const Value& FindByTwoKeys(const OrderedMap<int, OrderedMap<Key, Value>>& index, int first, Key second,
                           std::string_view keyFormat, const char* method = __builtin_FUNCTION()) {
    // `method` defaults to `__builtin_FUNCTION()`, which is evaluated at the call site, so the log
    // names the lookup that was called and not this helper.
    const auto& inner = FindOrLog(index, first, method);
    // An empty inner map means that the first key has just been logged, so the second key is not
    // reported on top of it.
    if (!inner.empty() && !inner.Contains(second)) NoData(Format(keyFormat, first, second), method);
    return FindOrNone(inner, second);
}

// Only the first entry in the map's order counts and further ones are ignored. An empty map gives
// item 0 with count 0.
std::pair<int, int> FirstAmount(const OrderedMap<int, int>& amounts) {
    if (amounts.empty()) return {0, 0};
    return {amounts.begin()->key, amounts.begin()->value};
}

}  // namespace

Shared<DesignItemData> ItemLookups::GetDesignItem(int id) {
    return FindOrNone(TableOf<DesignItem>()._dicDesignItem, id);
}

const OrderedMap<int, Shared<DesignItemData>>& ItemLookups::GetDesignItem() {
    return TableOf<DesignItem>()._dicDesignItem;
}

Shared<DesignItemData> ItemLookups::GetDesignItemByName(const std::string& name) {
    return FindOrLog(TableOf<DesignItem>()._dicDesignItemByName, name);
}

List<int> ItemLookups::GetDesignItemListByName(std::string_view name) {
    List<int> ids;
    for (const auto& [itemName, item] : TableOf<DesignItem>()._dicDesignItemByName) {
        const auto type = static_cast<ItemMainType>(item->_type);
        // Both bounds are exclusive, so rows typed `all` or `max` are left out along with anything
        // outside that range.
        if (type > ItemMainType::all && type < ItemMainType::max && Contains(itemName, name))
            ids.push_back(item->_index);
    }
    return ids;
}

List<Shared<DesignItemData>> ItemLookups::GetItemList() {
    // The time is read once, so that every row is judged against the same moment.
    const DateTime now = Util::GetCurrentTime();
    return RowsWhere(TableOf<DesignItem>()._rows, [&](const auto& row) { return row.IsAlbum(now); });
}

List<Shared<DesignItemData>> ItemLookups::GetItemListFromTicket() {
    return RowsWhere(TableOf<DesignItem>()._rows, std::mem_fn(&DesignItemData::IsTicketDate));
}

List<Shared<DesignItemData>> ItemLookups::GetItemListAlbum() {
    return RowsWhere(TableOf<DesignItem>()._rows, std::mem_fn(&DesignItemData::IsAlbumLimitDay));
}

const List<Shared<DesignItemData>>& ItemLookups::GetItemListFromDetailType(int type, int detailType) {
    return FindByTwoKeys(TableOf<DesignItem>()._dicDesignItemFromDetailType, type, detailType, "{0}, {1}");
}

const List<Shared<DesignItemData>>& ItemLookups::getItemFromGrade(int grade) {
    return FindOrLog(TableOf<DesignItem>()._itemFromGrade, grade);
}

Shared<DesignItemGradeData> ItemLookups::GetDesignItemGrade(int grade) {
    return FindOrLog(TableOf<DesignItemGrade>()._dicDesignItemGrade, grade);
}

const List<Shared<DesignItemGradeData>>& ItemLookups::GetDesignItemGradeList() {
    return TableOf<DesignItemGrade>()._rows;
}

Shared<DesignItemTypeData> ItemLookups::GetDesignItemType(int type, int detailType) {
    return FindByTwoKeys(GetItemTypeByType(), type, detailType, "{0},{1}");
}

const OrderedMap<int, OrderedMap<int, Shared<DesignItemTypeData>>>& ItemLookups::GetItemTypeByType() {
    return TableOf<DesignItemType>()._dicDesignItemTypeByType;
}

Shared<DesignItemTypeData> ItemLookups::GetDesignItemTypeOnlyUniqueSubType(int subType) {
    for (const auto& [mainType, detailTypes] : GetItemTypeByType()) {
        // A main type without this detail type yields null and the scan moves on. The miss is
        // logged only after all main types have failed.
        if (const auto row = detailTypes.Get(subType)) return row;
    }
    NoData(subType);
    return {};
}

List<Shared<DesignItemTypeData>> ItemLookups::GetDesignItemTypeByAccessory() {
    return RowsWhere(TableOf<DesignItemType>()._rows, std::mem_fn(&DesignItemTypeData::IsAccessoryType));
}

Shared<DesignItemEnchantData> ItemLookups::GetItemEnchant(int itemId, std::uint8_t level) {
    return FindByTwoKeys(TableOf<DesignItemEnchant>()._dicDesignItemEnchant, itemId, level, "{0}, {1}");
}

std::uint8_t ItemLookups::GetMaxItemEnchantLevel(int itemId) {
    return FindOrLog(TableOf<DesignItemEnchant>()._maxItemEnchantLevel, itemId);
}

List<Shared<DesignItemEnchantData>> ItemLookups::GetItemPreviewEnchant(int itemId, std::uint8_t level) {
    // The comparison is strict, so the current level is not part of its own preview: for level 3
    // with rows 1 to 5, rows 4 and 5 remain if their `_previewCheck` is set.
    return FindOrLog(TableOf<DesignItemEnchant>()._dicDesignItemEnchant, itemId).Where([&](const auto& row) {
        return row->_enchantLevel > level && row->_previewCheck;
    });
}

Shared<DesignItemPlusOptionClientData> ItemLookups::GetItemMagic(int id) {
    // Returning before `FindOrLog` keeps items without a magic option from being logged as missing
    // data.
    if (id == 0 || id == -1) return {};
    return FindOrLog(TableOf<DesignItemPlusOptionClient>()._dicDesignItemMagic, id);
}

bool ItemLookups::IsSkillTicket(const Shared<DesignItemData>& designItem) {
    return IsTicketOfKind(designItem, kSkillTicketKind);
}

bool ItemLookups::IsAssistItem(const Shared<DesignItemData>& designItem) {
    return IsTicketOfKind(designItem, kAssistItemKind);
}

bool ItemLookups::IsEnchantMagicTicket(const Shared<DesignItemData>& designItem) {
    return IsTicketOfKind(designItem, kEnchantMagicTicketKind);
}

List<Shared<DesignItemData>> ItemLookups::GetDesignAssistItemList() {
    // The list's own `Where` passes the shared pointers that `IsAssistItem` takes, whereas
    // `RowsWhere` passes the rows themselves.
    return TableOf<DesignItem>()._rows.Where(IsAssistItem);
}

const List<int>& ItemLookups::GetSkillTicket(int type) {
    constexpr int kMonsterTickets = 999;
    // The method returns a reference, so the empty answer for an unknown type must outlive the
    // call.
    static const List<int> none;
    const auto& config = TableOf<DesignGameConfig>();
    switch (type) {
    case static_cast<int>(DesignCharacterJobData::eType::Attack): return config._skillTicket_Battle;
    case static_cast<int>(DesignCharacterJobData::eType::Search): return config._skillTicket_Search;
    case static_cast<int>(DesignCharacterJobData::eType::Deploy): return config._skillTicket_Place;
    case kMonsterTickets: return config._skillTicket_Monster;
    default: return none;
    }
}

void ItemLookups::GetGrantPowerStoneMaterial(int jobType, int& itemId, int& itemCount) {
    // Both outputs are always written: a job type without an entry sets them to 0, whatever the
    // caller had stored there.
    std::tie(itemId, itemCount) = FirstAmount(TableOf<DesignGameConfig>()._powerStoneNeedItem.GetOrEmpty(jobType));
}

void ItemLookups::GetGrantPowerStoneMaterialFix(int jobType, int& itemId, int& itemCount) {
    std::tie(itemId, itemCount) = FirstAmount(TableOf<DesignGameConfig>()._powerStoneNeedItemFix.GetOrEmpty(jobType));
}

Shared<DesignCharacterGachaListData> ItemLookups::GetDesignGatcha(int id) {
    return FindOrLog(TableOf<DesignCharacterGachaList>()._dicDesignCharacterGacha, id);
}

const List<Shared<DesignCharacterGachaGroupData>>& ItemLookups::getDesignGachaGroup(int groupId) {
    return FindOrLog(TableOf<DesignCharacterGachaGroup>()._dicDesignCharacterGachaGroup, groupId);
}

Shared<DesignRandomboxData> ItemLookups::getBox(int id) {
    return FindOrLog(TableOf<DesignRandombox>()._randomboxList, id);
}

Shared<DesignRandomboxEventData> ItemLookups::getBoxEvent(int id) {
    return FindOrLog(TableOf<DesignRandomboxEvent>()._randomboxEventList, id);
}

Shared<DesignRandomboxEventData> ItemLookups::getBoxEvent(DateTime checkTime, int groupId) {
    // Both ends of the period are inclusive, and the first matching row wins when events overlap.
    // `groupId` is compared with the event's `_id`: 7 accepts only event 7, while 0 accepts
    // whichever runs.
    return FirstRow(TableOf<DesignRandomboxEvent>()._rows, [&](const auto& row) {
        return row._startDate <= checkTime && checkTime <= row._endDate && (groupId < 1 || row._id == groupId);
    });
}

bool ItemLookups::isExistBoxEvent(DateTime checkTime, int groupId) {
    return getBoxEvent(checkTime, groupId) != nullptr;
}

OrderedMap<int, Shared<DesignRandomboxData>> ItemLookups::getRandomBoxList(DateTime checkTime, int groupId) {
    const auto event = getBoxEvent(checkTime, groupId);
    if (!event) return {};
    DesignRandombox::Index<> boxes;
    for (const auto& [id, box] : TableOf<DesignRandombox>()._randomboxList) {
        // Boxes are matched against the event found, not against `groupId`. With `groupId` 0 while
        // event 7 runs, the result is the boxes whose `_groupId` is 7.
        if (box->_groupId == event->_id) boxes.Add(id, box);
    }
    return boxes;
}

// Draws `_rewardCount` times with `_seed` as the weight. Nothing drawn is taken out of the list,
// so one item can come up twice and then stands as two separate rewards. An unknown box gives an
// empty list, and whether an event is running is not checked here.
List<Shared<Item>> ItemLookups::getBoxEventReward(int boxId) {
    const auto box = TableOf<DesignRandombox>()._randomboxList.Get(boxId);
    if (!box) return {};
    List<Shared<Item>> rewards;
    for (int i = 0; i < box->_rewardCount; ++i) {
        const auto drawn = Util::PickWeighted(box->_randomItemList, &DesignRandomboxData::RandomItem::_seed);
        // An entry with `_seed` 0 yields nothing, so the result can be shorter than
        // `_rewardCount`: five draws with two of these give three rewards.
        if (drawn._seed == 0) continue;
        const auto item = MakeShared<Item>();
        item->_designId = drawn._itemId;
        item->_count = drawn._itemCount;
        item->_isCondition = true;
        rewards.push_back(item);
    }
    return rewards;
}
