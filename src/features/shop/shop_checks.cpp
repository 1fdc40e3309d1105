/*
 * Decides whether a shop row may be bought and, if not, which refusal the player gets. Each check
 * returns a ShopRefusal, where an empty one means the check passed, so checks can be chained and
 * the first refusal wins. CheckBuy covers guild, price, camp ticket, storage and honour, while
 * CheckLimit covers sale end and purchase counts and has to be called separately. The remaining
 * functions supply counts, restart times and honour texts, and all of them work from the design
 * tables, GameData and Inventory.
 */
#include "features/shop/shop_checks.h"

#include "design/core/heroes/lord/design_honor.h"
#include "design/core/items/design_item.h"
#include "design/core/shop/design_shop.h"
#include "design/table_manager.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "model/item.h"
#include "state/action_points.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/shop.h"

namespace {

constexpr int kTextGuildOnly = 106818;
constexpr int kTextItemShort = 53670;
constexpr int kTextStorageFull = 60012;
constexpr int kTextHonorTooLow = 53610;
constexpr int kTextHonorTooHigh = 53788;
constexpr int kTextLimitReached = 60031;
constexpr int kTextRestartDays = 60032;
constexpr int kTextRestartHours = 60033;
constexpr int kTextRestartMinutes = 60034;
constexpr int kTextNeedHonor = 15444;
constexpr int kTextMaxHonor = 15445;
constexpr int kTextHonorRange = 15446;
// The item type whose balances are kept in GameData, so CheckPrice doesn't look for them among the
// inventory items.
constexpr int kMoneyItem = 99;
// The money items by their detail type.
constexpr int kGold = 1;
constexpr int kCash = 2;
constexpr int kActionPointTicket = 3;

using Shop = DesignShopData;

ShopRefusal Toast(int textId) { return {ShopRefusal::Kind::ToastTop, Tables().String(textId)}; }
ShopRefusal Message(std::string text) { return {ShopRefusal::Kind::Message, std::move(text)}; }

std::string HonorName(const DesignHonorData& honor) {
    return Format("{0} {1}", Tables().String(honor._name), Tables().String(honor._subName));
}

// Whole entries are compared, so a setting of "1,12" matches categories 1 and 12 but not 2.
bool IsGuildCategory(int category) {
    return Split(Tables().GameConfig("AgitShopCategory"), ',').Contains(std::to_string(category));
}

// One item may lie in several inventory entries, so their counts are added up.
std::int64_t OwnedCount(int itemId) {
    std::int64_t count = 0;
    for (const auto& [idx, item] : Inventory::Instance()._itemList)
        if (item->_designId == itemId) count += item->_count;
    return count;
}

// The total is built in 64 bits: 50,000 pieces at 50,000 each come to 2.5 billion, more than a
// 32-bit int holds. Having exactly the total is enough.
ShopRefusal CheckPrice(const Shop& shop, int buyCount) {
    if (shop._sellType <= 0) return {};
    const std::int64_t total = std::int64_t{shop._price} * buyCount;
    const Shared<DesignItemData> price = Tables().GetDesignItem(shop._sellType);
    if (!price) return ShopRefusal::Silent();
    const GameData& account = GameData::Instance();
    if (price->_type != kMoneyItem) return OwnedCount(shop._sellType) < total ? Toast(kTextItemShort) : ShopRefusal{};
    switch (price->_detailType) {
    case kGold: return account._gold() < total ? Toast(Texts::kNotEnoughGold) : ShopRefusal{};
    case kCash:
        // Both gem balances count together, so 30 and 80 cover a price of 100. They are added in
        // 64 bits as well.
        return std::int64_t{account._cash()} + account._eventCash() < total
                   ? ShopRefusal{ShopRefusal::Kind::AskForCash, Tables().String(Texts::kGemsShort)}
                   : ShopRefusal{};
    case kActionPointTicket:
        return account._actionPoint() < total ? ShopRefusal{ShopRefusal::Kind::ToastCenter, "ticket count not enough"}
                                              : ShopRefusal{};
    default: return {};
    }
}

// Only rows that hand out a single item directly are tested; function rows and packages pass.
// Money items pass even with full storage.
ShopRefusal CheckStorage(const Shop& shop) {
    if (shop._functionType != Shop::FunctionType::None || !shop._packageItem.empty()) return {};
    const Shared<DesignItemData> item = Tables().GetDesignItem(shop._itemType);
    if (!item) return ShopRefusal::Silent();
    if (item->_type != kMoneyItem && GameData::Instance().isItemFull(0))
        return Message(Tables().String(kTextStorageFull));
    return {};
}

// Both bounds are inclusive and compared by the index of the honour rows, not by their ids. With a
// needed index of 5 and a maximum of 8, ranks 5 to 8 may buy. A bound that is zero or names no row
// does not apply.
ShopRefusal CheckHonor(const Shop& shop) {
    const int rank = ShopChecks::HonorRank();
    const Shared<DesignHonorData> need = shop._needHonor > 0 ? Tables().GetDesignHonor(shop._needHonor) : nullptr;
    const Shared<DesignHonorData> max = shop._maxHonor > 0 ? Tables().GetDesignHonor(shop._maxHonor) : nullptr;
    if (need && rank < need->_index) return Message(Format(Tables().String(kTextHonorTooLow), HonorName(*need)));
    if (max && max->_index < rank) return Message(Format(Tables().String(kTextHonorTooHigh), HonorName(*max)));
    return {};
}

// Steps forward before testing, so a day that already qualifies is passed over and the result is
// always later than the input. The test must hold for some later day, or the loop would not end.
DateTime NextDayWhere(DateTime day, bool (*isStart)(DateTime)) {
    do day = day.AddDays(1);
    while (!isStart(day));
    return day;
}

// Below 60 seconds a fixed text is used, which also covers a restart that has already passed,
// since the difference is then negative.
std::string TimeUntil(DateTime restart, DateTime now) {
    const TimeSpan left = restart - now;
    if (left.TotalSeconds() < 60) return Tables().String(Texts::kOfferLimit);
    if (left.TotalMinutes() < 60) return Format(Tables().String(kTextRestartMinutes), left.TotalMinutes());
    if (left.TotalHours() < 24) return Format(Tables().String(kTextRestartHours), left.TotalHours());
    return Format(Tables().String(kTextRestartDays), left.TotalDays());
}

// No purchase record means nothing bought yet.
int BoughtCount(const Shop& shop) {
    const auto bought = Inventory::Instance().GetShopBuyCount(shop._id);
    return bought ? bought->_count : 0;
}

}  // namespace

namespace ShopChecks {

// Points that match no honour row give rank 0.
int HonorRank() {
    const Shared<DesignHonorData> honor = Tables().GetDesignHonorByPoint(GameData::Instance()._honorPoint());
    return honor ? honor->_index : 0;
}

// The order decides which reason the player sees when several apply: a guild row is refused for
// the missing guild before its price is looked at.
ShopRefusal CheckBuy(const Shop& shop, int buyCount) {
    if (IsGuildCategory(shop._category) && GameData::Instance()._guildId < 1) return Toast(kTextGuildOnly);
    if (ShopRefusal refusal = CheckPrice(shop, buyCount)) return refusal;
    const double campSeconds = Inventory::Instance()._campTicketRemainSec;
    if (shop._functionType == Shop::FunctionType::AddCamp && campSeconds > 0)
        return {ShopRefusal::Kind::ToastCenter, Util::getStrCampRemainTime(TimeSpan::FromSeconds(campSeconds))};
    if (ShopRefusal refusal = CheckStorage(shop)) return refusal;
    return CheckHonor(shop);
}

// The amount asked for counts along with what was bought before: with a limit of 5 and 3 bought, 2
// more pass and 3 more are refused. Period limits add the time until the restart to the message.
ShopRefusal CheckLimit(const Shop& shop, int buyCount, DateTime now) {
    using enum Shop::LimitedType;
    if (shop._limitedType == None) return {};
    if (shop._limitedType == Time)
        return (shop._endTime - now).TotalSeconds() < 1 ? Message(Tables().String(Texts::kSaleEnded)) : ShopRefusal{};
    const auto bought = Inventory::Instance().GetShopBuyCount(shop._id);
    if (std::int64_t{shop._limitedCount} >= std::int64_t{buyCount} + (bought ? bought->_count : 0)) return {};
    std::string text = Tables().String(kTextLimitReached);
    // Without a record there is no period to count from; the plain refusal says enough.
    if (shop._limitedType != Count && bought) text += "\n\n" + TimeUntil(LimitRestart(shop, bought->_limitTime), now);
    return Message(text);
}

// Finds the start of the period after the one in which the purchase was counted. For an hourly
// limit 14:35 gives 15:00, and 23:10 gives midnight of the next day, because 24 hours are added to
// the date.
DateTime LimitRestart(const Shop& shop, DateTime counted) {
    using enum Shop::LimitedTimeType;
    switch (shop._limitedTime) {
    case Hour: return counted.Date().AddHours(counted.Hour() + 1);
    case Day: return counted.Date().AddDays(1);
    // A purchase made on the starting weekday itself restarts seven days later, not the same day.
    case Week: return NextDayWhere(counted.Date(), [](DateTime day) { return day.DayOfWeek() == 1; });
    // Any day in March gives 1 April, the first of March included.
    case Month: return NextDayWhere(counted.Date(), [](DateTime day) { return day.Day() == 1; });
    default: return counted;
    }
}

// Buying past the limit gives 0 rather than a negative number, and the result never exceeds the
// limit itself.
int RemainingCount(const Shop& shop) {
    return std::min(shop._limitedCount, std::max(0, shop._limitedCount - BoughtCount(shop)));
}

// The slider's start means one piece, so maxCount is the number of steps above the first: with 9,
// a value of 0 gives 1 and a value of 1 gives 10.
int CountAtSlider(float value, int maxCount) { return ToInt32(value * static_cast<float>(maxCount)) + 1; }

// Only a plain count limit can sell out for good; a used-up period limit returns false because it
// restarts.
bool IsSoldOut(const Shop& shop) { return shop._limitedType == Shop::LimitedType::Count && RemainingCount(shop) < 1; }

// Chooses between the range, minimum and maximum texts by which bounds have an honour row, and
// returns an empty line when neither has one.
std::string HonorRangeLine(const Shop& shop) {
    const Shared<DesignHonorData> need = shop._needHonor >= 1 ? Tables().GetDesignHonor(shop._needHonor) : nullptr;
    const Shared<DesignHonorData> max = shop._maxHonor >= 1 ? Tables().GetDesignHonor(shop._maxHonor) : nullptr;
    const auto names = [](const DesignHonorData& honor) {
        return std::pair(Tables().String(honor._name), Tables().String(honor._subName));
    };
    if (need && max)
        return Format(Tables().String(kTextHonorRange), names(*need).first, names(*need).second, names(*max).first,
                      names(*max).second);
    if (need) return Format(Tables().String(kTextNeedHonor), names(*need).first, names(*need).second);
    if (max) return Format(Tables().String(kTextMaxHonor), names(*max).first, names(*max).second);
    return "";
}

}  // namespace ShopChecks
