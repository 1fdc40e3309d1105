/*
 * Sends reports along two paths. General reports are logged by `Report`, and most are then passed
 * to the adapters in turn. The game's own event records go through `Send`, which builds an
 * `AnalyticsFormat` and hands it straight to Firebase. Both paths depend on the adapter list that
 * `Initialize` fills: while it is empty the loops have nothing to visit and `Send` returns early.
 * Methods that need design rows look them up first, and drop the record when a row they depend on
 * is missing.
 */
#include "app/analytics/analytics_integration.h"

#include "app/analytics/analytics_adapters.h"
#include "app/providers/facebook_manager.h"
#include "design/core/items/design_item.h"
#include "design/core/ranking/design_ranking_mode.h"
#include "design/core/shop/design_general_store.h"
#include "design/core/shop/design_shop.h"
#include "design/feature/town/design_production.h"
#include "design/feature/town/design_production_category.h"
#include "design/table_manager.h"
#include "foundation/log.h"
#include "platform/services/host.h"
#include "state/game_data.h"
#include "state/records/account.h"
#include "state/records/arena.h"

namespace {

// Removes the spaces, and turns to the English name if nothing is left: "Rare Box" gives
// "RareBox", while a name of spaces alone gives the English one, also without its spaces.
std::string CompactName(std::string_view name, std::string_view englishName) {
    const std::string compact = Replace(name, " ", "");
    return compact.empty() ? Replace(englishName, " ", "") : compact;
}

}  // namespace

void AnalyticsIntegration::Initialize() {
    // A filled list marks an earlier call, so a second one neither adds the adapters again, which
    // would double each report, nor starts Facebook twice.
    if (!_adapters.empty()) return;
    _adapters = {MakeShared<EngineAnalyticsIntegration>(), MakeShared<FacebookAnalyticsIntegration>(),
                 MakeShared<FirebaseAnalyticsIntegration>()};
    if (Host::Instance().Facts().IsMobile()) FacebookManager::Instance().InitFacebook();
    StartSession();
}

// The line is logged even while the list is empty. Callers loop over the returned reference, which
// is `_adapters` itself, so no adapter call may change that list.
const List<Shared<AnalyticsAdapter>>& AnalyticsIntegration::Report(std::string_view name) const {
    Log::Format("Analytics - {0}", name);
    return _adapters;
}

// This report and the next three end in the log: the adapters that `Report` answers are not used.
void AnalyticsIntegration::StartSession() { Report("StartSession"); }
void AnalyticsIntegration::LogUserLevel(int) { Report("LogUserLevel"); }
void AnalyticsIntegration::LogUserFriendCount(int) { Report("LogUserFriendCount"); }
void AnalyticsIntegration::LogEvent(std::string_view, std::string_view, std::string_view, std::int64_t) {
    Report("LogEvent");
}

void AnalyticsIntegration::StopSession() {
    for (const auto& adapter : Report("StopSession")) adapter->StopSession();
}

void AnalyticsIntegration::LogUserId(std::string_view userId) {
    for (const auto& adapter : Report("LogUserId")) adapter->LogUserId(userId);
}

void AnalyticsIntegration::LogGender(char gender) {
    for (const auto& adapter : Report("LogGender")) adapter->LogGender(gender);
}

void AnalyticsIntegration::LogBirthYear(int birthYear) {
    for (const auto& adapter : Report("LogBirthYear")) adapter->LogBirthYear(birthYear);
}

void AnalyticsIntegration::LogScreen(std::string_view title) {
    for (const auto& adapter : Report(Format("LogScreen - {0}", title))) {
        // The "Loading" title is logged but reaches no adapter.
        if (title != "Loading") adapter->LogScreen(title);
    }
}

void AnalyticsIntegration::LogFirstTimeExperience(std::string_view name) {
    for (const auto& adapter : Report("LogFirstTimeExperience")) adapter->LogFirstTimeExperience(name);
}

void AnalyticsIntegration::LogRetention(std::string_view name, std::optional<std::string_view> param) {
    for (const auto& adapter : Report("LogRetention")) adapter->LogRetention(name, param);
}

void AnalyticsIntegration::LogCustomCohort(int type, std::string_view filterName) {
    for (const auto& adapter : Report("LogCustomCohort")) adapter->LogCustomCohort(type, filterName);
}

void AnalyticsIntegration::LogTiming(std::string_view category, std::int64_t interval,
                                     std::optional<std::string_view> name, std::optional<std::string_view> label) {
    // The interval is always present, so the number in the log line runs from 1 to 3: a name
    // without a label gives 2.
    List<EventParameter> details{{"interval", interval}};
    if (name) details.Add({"name", std::string(*name)});
    if (label) details.Add({"label", std::string(*label)});
    for (const auto& adapter : Report(Format("LogTiming {0}", details.Count()))) adapter->LogTiming(category, details);
}

// Needs a filled adapter list although it calls no adapter from it. `GetFormat` can also answer
// nothing, for a skipped kind or a staff account, and then the record is dropped.
void AnalyticsIntegration::Send(Kind kind, std::int64_t count, std::initializer_list<FormatArgument> values) const {
    auto format = _adapters.empty() ? std::nullopt : AnalyticsFormat::GetFormat(kind, count);
    if (!format) return;
    std::size_t position = 0;
    // The array has five slots, and `at` throws on a sixth value. Fewer values leave the rest at
    // "0": `Combine(42)` sends `Val1` as "42" and `Val2` to `Val5` as "0".
    for (const FormatArgument& value : values) format->values.at(position++) = ToString(value);
    FirebaseAnalyticsIntegration::LogEvent(format->Category, format->GetParam());
}

// The amount travels as the record's count and is positive both ways. Going from 500 to 300 gold
// is a change of -200, sent as `gold_decrease` with a count of 200. A change of zero sends
// nothing.
void AnalyticsIntegration::SendChange(Kind rise, Kind fall, std::int64_t change, std::string_view where) const {
    if (change != 0) Send(change > 0 ? rise : fall, change > 0 ? change : -change, {where});
}

void AnalyticsIntegration::SendGacha(Kind kind, std::int64_t gachaIdx, bool isFree, int needItemId,
                                     const GachaOffer& group) const {
    // An item that is not listed takes the position just past the list, where `prices` may hold
    // one more entry. With items 10 and 20 and prices 5, 8 and 100, item 20 is reported at 8 and
    // an unlisted item at 100. Without that third price, the unlisted item sends nothing.
    const int position =
        group.needItemIds.Contains(needItemId) ? group.needItemIds.IndexOf(needItemId) : group.needItemIds.Count();
    if (!group.prices.HasIndex(position)) return;
    Send(kind, 1,
         {gachaIdx, CompactName(group.name, group.englishName), needItemId, group.prices[position], int{isFree}});
}

// Reads the amounts at the moment of the call, so `GameData` must already be up to date.
// `WWWConnect` applies its answer first for this reason.
void AnalyticsIntegration::Schedule() {
    const GameData& account = GameData::Instance();
    Send(Kind::schedule, 1,
         {account._gold(), account._cash(), account._eventCash(), account._actionPoint(),
          account._exploreActionPoint()});
}

void AnalyticsIntegration::BuyShop(int shopId, int buyCount) {
    const auto row = Tables().getShop(shopId);
    if (!row) return;
    const auto& userInfo = GameData::Instance()._userInfo;
    // A sell type below 1 is reported as `shop`, and 1 or more as `shop_item`. The price is the
    // row's own, not multiplied by `buyCount`, which travels as the record's count.
    Send(row->_sellType < 1 ? Kind::shop : Kind::shop_item, buyCount,
         {shopId, row->GetShopItemName(true), row->_price, row->_sellType, userInfo ? userInfo->_platformId : 0});
}

void AnalyticsIntegration::BuyGeneralShop(const Shared<DesignGeneralStoreData>& row) {
    // A null row is caught before its item type is read, and then counts the same as an item
    // missing from the table.
    const auto item = row ? Tables().GetDesignItem(row->_itemType) : nullptr;
    if (!item) return;
    Send(Kind::generalShop, 1,
         {row->_index, Tables().StringKorean(item->_name), row->_needItemType, row->_needItemValue, row->_itemValue});
}

namespace {

/// A battle type as the reports name it: by its member's name, or by its number where it has none.
std::string BattleTypeName(BattleType type) {
    // Indexed by the number of the battle type, so the names must stand in the order of the enum:
    // 1 gives "Battle_PVP".
    static constexpr std::string_view kNames[] = {"Battle_None",
                                                  "Battle_PVP",
                                                  "Battle_Occupy_Essence",
                                                  "NOT_USE_Battle_BossMonster",
                                                  "Battle_PVP_FriendShip",
                                                  "Battle_PVP_TEST",
                                                  "Battle_Other_TEST",
                                                  "Battle_Catch_Monster",
                                                  "Battle_Occupy_Dungeon",
                                                  "Battle_Open_Region",
                                                  "Battle_DungeonEventAttacked",
                                                  "Battle_Expedition",
                                                  "Battle_DimensionTower",
                                                  "Battle_DimensionCube",
                                                  "Battle_CoercionCancelOccupyDungeon",
                                                  "Battle_Other_Open_Region",
                                                  "Battle_Other_Fortress",
                                                  "Battle_Other_Fortress_Boss",
                                                  "Battle_Occupy_EventEssence",
                                                  "Battle_DimensionFragment",
                                                  "Battle_DimensionCorridor",
                                                  "Battle_Library",
                                                  "Battle_CampBase",
                                                  "Battle_MultiWorld"};
    // Stops the build when the table and the enum up to `Battle_MultiWorld` differ in length. It
    // compares the count alone, so the order of the names has to be kept by hand.
    static_assert(std::size(kNames) == static_cast<std::size_t>(BattleType::Battle_MultiWorld) + 1);
    const int value = ToInt(type);
    if (value >= 0 && value < static_cast<int>(std::size(kNames))) return std::string(kNames[value]);
    // Reached only by numbers outside the table. The named members are tried one at a time, and
    // what remains is written as its number.
    if (type == BattleType::Battle_NewBossMonster) return "Battle_NewBossMonster";
    if (type == BattleType::Battle_Raid_Boss) return "Battle_Raid_Boss";
    if (type == BattleType::Battle_Size) return "Battle_Size";
    return std::to_string(value);
}

}  // namespace

// The result goes out fourth, after both parameters, unlike in the argument list. Without a PVP
// standing or a matching rank the last value is "0", the same as an unused slot.
void AnalyticsIntegration::Battle(BattleType type, std::uint8_t result, std::int64_t param1, std::int64_t param2) {
    const auto& standing = GameData::Instance()._curPvpInfo;
    const auto rank = standing ? Tables().getRankByPoint(standing->_rankPoint) : nullptr;
    Send(Kind::battle, 1,
         {BattleTypeName(type), param1, param2, result, rank ? Tables().StringKorean(rank->_rankName) : "0"});
}

void AnalyticsIntegration::EventListReward(std::string_view eventType, std::int64_t eventIdx, std::int64_t subIdx,
                                           std::string_view tabName, std::string_view englishTabName) {
    // Sets four values, so `Val5` keeps its "0".
    Send(Kind::eventListReward, 1, {eventType, eventIdx, subIdx, CompactName(tabName, englishTabName)});
}

void AnalyticsIntegration::ProductionItem(const Shared<DesignProductionData>& row, int makeCount) {
    // The category is required, while a missing item only leaves its name out of the record.
    const auto category =
        row ? TableManager::Get<DesignProductionCategory>().GetData(row->_category, row->_productionType) : nullptr;
    if (!category) return;
    const auto item = Tables().GetDesignItem(row->_productionItem);
    // The amount is added from two upwards: three of "Potion" are reported as "Potionx3", and a
    // single one as "Potion".
    const std::string amount = row->_productionItemValue > 1 ? Format("x{0}", row->_productionItemValue) : "";
    Send(Kind::production, makeCount,
         {row->_productionType, Tables().String(category->_name), row->_level, row->_productionItem,
          (item ? Tables().String(item->_name) : "") + amount});
}
