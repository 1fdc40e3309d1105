/*
 * Sells shop rows to an account, pays shop adverts, lists banners and grants the first-purchase
 * bonus. A purchase runs in a fixed order: sale conditions, limit, price, delivery, and last the
 * answer, which is filled from the account as delivery left it. Adverts share the same conditions
 * and counters but take no price. Purchase counts, step counts and subscriptions live in parts of
 * the account, while the money total behind the bonus has a ledger of its own. The commands at the
 * end set the values that the sale conditions and the bonus depend on.
 */
#include "design/core/heroes/lord/design_honor.h"
#include "design/core/items/design_item.h"
#include "design/core/shop/design_shop.h"
#include "design/core/shop/design_shop_reward.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "protocol/ads/ads_records.h"
#include "protocol/shop/advert_records.h"
#include "protocol/shop/shop_records.h"
#include "standin/handler.h"
#include "standin/handlers/account_parts.h"
#include "standin/handlers/camp_parts.h"
#include "standin/handlers/dungeon_parts.h"
#include "standin/handlers/progress_parts.h"
#include "standin/handlers/shop_parts.h"
#include "standin/handlers/skin_parts.h"
#include "standin/handlers/town_ledger.h"
#include "standin/pictures.h"
#include "standin/site.h"
#include "state/currency.h"

namespace {

using Shop = DesignShopData;

/// What the shop keeps of an account besides its counts.
struct ShopLedger : Record {
    /// What the account has paid in real money, as the store reports it. The stand-in sells nothing for money, so
    /// what is paid in gems counts instead: "buy anything in the shop once" earns the first-purchase bonus.
    int _accumRealMoney = 0;
    // Set by the claim itself, apart from the total above, so changing the total does not open the
    // bonus again.
    bool _isFirstBuyRewarded = false;
    RECORD(Record, _accumRealMoney, _isFirstBuyRewarded)
};

// Stands in for advert rows that carry no count limit; a row of type Count or TimeCount keeps its
// own number.
constexpr int kAdvertsPerDay = 5;

// Used when the row's first function value is zero or negative.
constexpr int kPremiumDaysDefault = 30;

// Finds the account's record for the row or appends a new one, so calling it changes the account
// even when nothing is bought. The scan before the append keeps one record per row.
Shared<GetShopBuyCountData>& CountOf(Account& account, int shopId) {
    auto& counts = account.Part<BuyCounts>()._shop;
    for (auto& count : counts)
        if (count->_shopId == shopId) return count;
    auto& count = counts.emplace_back(MakeShared<GetShopBuyCountData>());
    count->_idx = account.NewIndex();
    count->_userId = account.UserId();
    count->_shopId = shopId;
    return count;
}

// Like CountOf, creates the record when there is none; code that just wants to look uses
// StepsBought.
Shared<GetShopBuyCountForStepData>& StepOf(Account& account, int shopId) {
    auto& steps = account.Part<BuyCounts>()._steps;
    for (auto& step : steps)
        if (step->_shopId == shopId) return step;
    auto& step = steps.emplace_back(MakeShared<GetShopBuyCountForStepData>());
    step->_shopId = shopId;
    return step;
}

// Reads without creating: a row never bought counts as 0, and a refused sale check leaves no empty
// record behind.
int StepsBought(Account& account, int shopId) {
    for (const auto& step : account.Part<BuyCounts>()._steps)
        if (step->_shopId == shopId) return step->_count;
    return 0;
}

/// The purchases of the row in its present period; a period that is over counts from nothing.
GetShopBuyCountData& PresentCount(Account& account, const Shop& shop) {
    // Binds to the record itself, so what the caller adds to the count is stored in the account.
    GetShopBuyCountData& count = *CountOf(account, shop._id);
    const DateTime now = Util::GetCurrentTime();
    // The stored time marks where the current period began, not the latest purchase.
    const DateTime counted = Util::gettimeof64bit(count._limitTimeDouble);
    if (shop._limitedType == Shop::LimitedType::TimeCount && Shop::HasPeriodPassed(shop._limitedTime, counted, now))
        count._count = 0;
    // While nothing is counted the start moves along with the clock, so a period is measured from
    // its first purchase. Once the count is above zero the stamp stays put until the period has
    // passed. This must follow the reset above, which is what lets a new period get its own start.
    if (count._count == 0) count._limitTimeDouble = Util::gettimeof64bit(now);
    return count;
}

// Checks the conditions that do not depend on the amount bought: sale time, honour, guild and step
// order. It changes nothing in the account, so it can run ahead of the counting and the payment.
void RequireOnSale(Account& account, const Shop& shop) {
    const DateTime now = Util::GetCurrentTime();
    Require(shop.IsActiveTime(now), "Not on sale now", WWWState::STATE_SHOP_BUYLIMIT);
    // Points are first turned into an honour row, because ranks are compared by the index of the
    // row, not by points or ids. Points that match no row rank as 0.
    const auto honor = Tables().GetDesignHonorByPoint(account._profile._honorPoint);
    const int rank = honor ? honor->_index : 0;
    // A bound of zero or less, or one that names no honour row, leaves that side of the range
    // open. Both bounds are inclusive.
    const auto need = shop._needHonor > 0 ? Tables().GetDesignHonor(shop._needHonor) : nullptr;
    const auto max = shop._maxHonor > 0 ? Tables().GetDesignHonor(shop._maxHonor) : nullptr;
    Require((!need || rank >= need->_index) && (!max || rank <= max->_index), "Outside the honour range");
    // The setting is a comma-separated list of category numbers, so the row's category is turned
    // into text to be looked up in it.
    const bool isGuildCategory =
        Split(Tables().GameConfig("AgitShopCategory"), ',').Contains(std::to_string(shop._category));
    Require(!isGuildCategory || account._profile._guildId > 0, "For guild members");
    // With a complete value of 3, the row is open while 0, 1 or 2 are bought and closed from the
    // third on.
    if (shop._stepCompleteValue > 0) Require(StepsBought(account, shop._id) < shop._stepCompleteValue, "Step complete");
    if (shop._step > 1) {
        // Step 1 has no predecessor. For a later step the one before it in the group must exist
        // and be bought up to its own complete value: step 3 looks at step 2, which was held to
        // step 1 in the same way.
        const auto previous = Tables().getShopForStep(shop._stepGroup, shop._step - 1);
        Require(previous && StepsBought(account, previous->_id) >= previous->_stepCompleteValue, "Previous step open");
    }
}

/// Counts `buyCount` purchases against the row's limit, refusing one that would pass it.
void CountPurchase(Account& account, const Shop& shop, int buyCount, WWWState refusal) {
    using enum Shop::LimitedType;
    // Rows of other limit types pass without a count. For Count the number grows for good; for
    // TimeCount PresentCount starts it again with each period.
    if (shop._limitedType == Count || shop._limitedType == TimeCount) {
        GetShopBuyCountData& count = PresentCount(account, shop);
        // The sum is made in 64 bits so that a large count cannot wrap round and slip under the
        // limit. With a limit of 5 and 3 bought, 2 more pass and 3 more are refused, before the
        // count is touched.
        Require(std::int64_t{count._count} + buyCount <= shop._limitedCount, "Limit reached", refusal);
        count._count += buyCount;
    }
    // Steps are counted apart from the limit and are not reset by a period, since the next step's
    // opening rests on them.
    if (shop._stepGroup > 0 || shop._stepCompleteValue > 0) {
        auto& step = *StepOf(account, shop._id);
        step._count += buyCount;
        step._buyTimeDouble = Util::gettimeof64bit(Util::GetCurrentTime());
    }
}

template <class Output>
void StampCounts(Account& account, const Shop& shop, Output& out) {
    // The answer gets copies, so it holds the counts as they are now. Both lookups create what is
    // missing, so a row without limit or steps still answers with two records.
    out._dataShopBuyCount = MakeShared<GetShopBuyCountData>(*CountOf(account, shop._id));
    out._dataShopBuyCountForStep = MakeShared<GetShopBuyCountForStepData>(*StepOf(account, shop._id));
}

// Starts a monthly pass for the row. Passes of other rows are left alone, so several different
// ones can run side by side.
void StartMonthly(Account& account, const Shop& shop) {
    auto& monthly = account.Part<Subscriptions>()._monthly;
    const DateTime now = Util::GetCurrentTime();
    // Refuses while a pass of the same row still runs. This has to come before the removal below,
    // which would otherwise throw away a running pass.
    for (const GetMonthlyOutputData& held : monthly) {
        const DateTime start = Util::gettimeof64bit(held._startTimeDouble);
        Require(held._shopID != shop._id || Tables().IsFinishShopMonthly(shop._id, start, now), "Still running");
    }
    // What is left of this row has finished, and dropping it keeps one pass per row.
    monthly.RemoveIf([&](const GetMonthlyOutputData& held) { return held._shopID == shop._id; });
    GetMonthlyOutputData& pass = monthly.emplace_back();
    pass._shopID = shop._id;
    // The pass counts from the date rather than the moment of purchase, so its days change with
    // the calendar.
    pass._startTimeDouble = Util::gettimeof64bit(now.Date());
    // The gift of the first day comes at once, as the later ones come with each new day.
    for (const auto& [day, reward] : Tables().GetShopMonthly(shop._id)) {
        if (day > 1) continue;
        for (const auto& [itemId, count] : reward->_rewardList) Mailbox::Post(account, itemId, count);
        // An entry below day 1 is posted with the purchase but leaves no mark. With entries for
        // days 0, 1 and 2, the first two are posted, day 1 alone is marked as given, and day 2
        // waits.
        if (day != 1) continue;
        GetMonthlyDayData& first = pass._checkReward.emplace_back();
        first._day = 1;
        first._isReward = true;
    }
}

// Sets the end date from now and from the row's days: a value of 7 gives seven days, 0 gives the
// default. The same text goes into the account and the answer, so the two agree.
void StartPremium(Account& account, const Shop& shop, BuyItemParamOutput& out) {
    auto& premium = account.Part<Subscriptions>()._premium;
    if (!premium) premium = MakeShared<PremiumServiceData>();
    const int days = shop._functionValue[0] > 0 ? shop._functionValue[0] : kPremiumDaysDefault;
    premium->_endDateString = Util::GetCurrentTime().AddDays(days).ToString();
    premium->_shopId = shop._id;
    out._premiumServiceEndDate = premium->_endDateString;
}

// Hands over what was paid for. Rows that start a service or change the town return from the
// switch; the rest break out of it and go on to the items below.
void Deliver(Account& account, const Shop& shop, int buyCount, BuyItemParamOutput& out) {
    using enum Shop::FunctionType;
    switch (shop._functionType) {
    case Montyly: return StartMonthly(account, shop);
    case PremiumService: return StartPremium(account, shop, out);
    case AddCamp: {
        // The tents stand for as many days as the row says, and one ticket runs at a time.
        double& end = account.Part<Camps>()._ticketEndDouble;
        const DateTime now = Util::GetCurrentTime();
        // An end that lies exactly at the present moment counts as over.
        Require(Util::gettimeof64bit(end) <= now, "A ticket runs");
        // At least one day is given, even when the row says 0.
        end = Util::gettimeof64bit(now.AddDays(std::max(1, shop._functionValue[0])));
        return;
    }
    case TownThema:
    case FacilityThema:
    case Npc: return DeliverTownPurchase(account, shop, out);
    // These carry no service of their own and continue to the item delivery after the switch.
    case None:
    case ChangeName: break;
    default: Require(false, "Not sold by this shop");
    }
    // A row with a mailbox id sends its goods by mail, which takes a 32-bit count; otherwise they
    // go straight to the account with the full 64-bit count.
    const auto give = [&](int itemId, std::int64_t count) {
        if (shop._mailboxId > 0) {
            Mailbox::Post(account, itemId, ToInt32(count), static_cast<std::int16_t>(shop._mailboxId));
        } else {
            account.Give(itemId, count);
        }
    };
    // A skin is the account's at once, and only once.
    if (shop._packageItem.empty() && SkinOfItem(shop._itemType) != 0) return GiveSkin(account, shop._itemType);
    // The value is widened before the sum and the product, so large amounts do not overflow an
    // int. A value of 100 with a bonus of 20, bought 3 times, gives 360.
    if (shop._packageItem.empty() && shop._itemType > 0)
        give(shop._itemType, (std::int64_t{shop._itemValue} + shop._itemBonusValue) * buyCount);
    // A package replaces the row's own item, and the bonus value does not apply to it. An empty
    // package gives nothing here.
    for (const auto& content : shop._packageItem) give(content._id, std::int64_t{content._value} * buyCount);
}

const Handler kBuyItem("content/item/buyItem/",
                       [](Account& account, const BuyItemParamInput& in, BuyItemParamOutput& out) {
                           const auto shop = Tables().getDesignShopDictionary().Get(in._shopId);
                           Require(shop != nullptr, "No such row");
                           Require(shop->_sellType > 0, "Not sold for a price");
                           // A multiple of 0 or 1 allows single purchases; a multiple of 10 allows
                           // 1 to 10 at once. The lower bound keeps a zero or negative count from
                           // reaching the price and the counters.
                           Require(in._buyCount >= 1 && in._buyCount <= std::max(1, shop->_multiple), "No such count");
                           RequireOnSale(account, *shop);
                           CountPurchase(account, *shop, in._buyCount, WWWState::STATE_SHOP_BUYLIMIT);
                           account.Take(shop->_sellType, std::int64_t{shop->_price} * in._buyCount);
                           if (shop->_sellType == CurrencyId::kEventCash || shop->_sellType == CurrencyId::kCash)
                               account.Part<ShopLedger>()._accumRealMoney += shop->_price * in._buyCount;
                           Deliver(account, *shop, in._buyCount, out);
                           out._shopId = in._shopId;
                           out._buyCount = in._buyCount;
                           // The purse, the changes and the counts are read after delivery,
                           // because delivery can still alter them.
                           StampPurse(account, out);
                           out._accumRealMoney = account.Part<ShopLedger>()._accumRealMoney;
                           out._itemList = account.Changes();
                           StampCounts(account, *shop, out);
                       });

}  // namespace

/// The adverts that pay a shop row: gold, event cash or action points, as many times a day as the row allows.
void PayShopAdvert(Account& account, const PlayAdsParamInput& in, PlayAdsParamOutput& out) {
    const auto shop = Tables().getDesignShopDictionary().Get(in._shopId);
    Require(shop && shop->_sellType == Shop::kSellForAdvert, "No advert row");
    constexpr int kCashAdvert = 0;
    constexpr int kActionPointAdvert = 1;
    constexpr int kGoldAdvert = 2;
    // The kind follows from what the row pays out, and the request must name the same one, so an
    // advert of one kind cannot be cashed in on a row of another.
    const int kind = shop->_itemType == CurrencyId::kGold          ? kGoldAdvert
                     : shop->_itemType == CurrencyId::kEventCash   ? kCashAdvert
                     : shop->_itemType == CurrencyId::kActionPoint ? kActionPointAdvert
                                                                   : -1;
    Require(kind == in._type, "Another kind of advert");
    RequireOnSale(account, *shop);
    // A row without a limit of its own is still watched a few times a day at most.
    Shop daily = *shop;
    // The limit is set on a copy, which leaves the shared design row as it is. The copy keeps the
    // row's id, so the count still lands in that row's record. A Time row has already passed its
    // sale time above and gets the daily limit as well.
    if (daily._limitedType == Shop::LimitedType::None || daily._limitedType == Shop::LimitedType::Time) {
        daily._limitedType = Shop::LimitedType::TimeCount;
        daily._limitedTime = Shop::LimitedTimeType::Day;
        daily._limitedCount = kAdvertsPerDay;
    }
    // One view counts as one purchase, and a used-up limit is refused with the advert state rather
    // than the shop's.
    CountPurchase(account, daily, 1, WWWState::STATE_ADS_SHOP_COUNTPERDAY);
    account.Give(shop->_itemType, std::int64_t{shop->_itemValue} + shop->_itemBonusValue);
    out._type = in._type;
    out._shopId = in._shopId;
    out._gold = account._profile._gold;
    out._eventCash = account._profile._eventCash;
    out._actionPoint = account._profile._actionPoint;
    out._itemList = account.Changes();
    // The original row serves here, since the counts are found by its id alone.
    StampCounts(account, *shop, out);
}

namespace {

/// A banner is drawn at twice the size at which the shop's promotion shows it.
constexpr int kBannerWidth = 384;
constexpr int kBannerHeight = 164;

const Handler kShopBanner("content/item/getShopBanner/",
                          [](Account&, const WWWParamInput&, GetShopBannerParamOutput& out) {
                              // The pictures lie on this server, beside the packages.
                              for (const auto& [idx, order, name, tint] :
                                   {std::tuple(1, 5, "harvest", 0xC8843Cu), std::tuple(2, 9, "spring", 0x5C9A6Au)}) {
                                  // One path serves both for storing the picture and for the
                                  // address in the banner, so the two cannot drift apart.
                                  const std::string path = Format("banners/{0}.png", name);
                                  Site::Instance()._pictures.Set(path, BannerPng(kBannerWidth, kBannerHeight, tint));
                                  auto& banner = *out._listData.emplace_back(MakeShared<ShopBanner>());
                                  banner._idx = idx;
                                  banner._isActive = true;
                                  banner._orderNumber = order;
                                  banner._name = name;
                                  // The dates are taken around the moment of the request, from a
                                  // day ago to 30 days ahead, so a banner is always within its
                                  // time when it is listed.
                                  banner._strStartTime = Util::GetCurrentTime().AddDays(-1).ToString();
                                  banner._strEndTime = Util::GetCurrentTime().AddDays(30).ToString();
                                  banner._imageUrl = banner._imageUrlJpn = banner._imageUrlEng = banner._imageUrlChn =
                                      banner._imageUrlChnSimple = Site::Instance().Address() + path;
                                  banner._link = banner._linkJpn = banner._linkEng = banner._linkChn =
                                      banner._linkChnSimple = "https://thornmarch.example/festival";
                              }
                          });

const Handler kFirstBuyReward("content/item/getFirstBuyReward/",
                              [](Account& account, const WWWParamInput&, GetFirstBuyRewardAck& out) {
                                  ShopLedger& ledger = account.Part<ShopLedger>();
                                  // Tested before the claim is marked, so asking too early does
                                  // not use up the bonus.
                                  Require(ledger._accumRealMoney > 0, "Nothing bought yet");
                                  // The exchange sets the flag and returns its former value in one
                                  // step: the first claim sees false and passes, a later one sees
                                  // true and is refused.
                                  Require(!std::exchange(ledger._isFirstBuyRewarded, true), "Claimed already");
                                  // Ids and counts are paired by position, and the shorter list
                                  // decides how many gifts there are: three ids with two counts
                                  // give two gifts.
                                  const List<std::string> ids = Split(Tables().GameConfig("PUBonusItemType"), ',');
                                  const List<std::string> counts = Split(Tables().GameConfig("PUBonusItemValue"), ',');
                                  for (int i = 0; i < std::min(ids.Count(), counts.Count()); ++i) {
                                      Mailbox::Post(account, ParseInt(ids[i]), ParseInt(counts[i]));
                                      out._rewardList.Add(MakeShared<Item>());
                                      out._rewardList.back()->_designId = ParseInt(ids[i]);
                                      out._rewardList.back()->_count = ParseInt(counts[i]);
                                  }
                                  // This entry tells the client of the claim; the refusal above
                                  // goes by the ledger's flag, not by this.
                                  ClientSave claim;
                                  claim._type = ToInt(ClientSave::eType::FirstBuyReward);
                                  claim._value = "1";
                                  SaveForClient(account, claim);
                              });

// Nothing offers the partners' wall here, so a commit names an offer that nobody made.
const Handler kNoahCommit("noahapi/commit/", [](Account&, const NoahCommitParamInput& in, WWWParamOutput&) {
    // An empty id and an unknown one differ in their message alone; neither gets past this
    // handler.
    Require(!in._noah_id.empty(), "No offer");
    Require(false, "No such offer");
});

// `honour POINTS`, `guild ID` (0 leaves it) and `purchases AMOUNT`, for the account that connected last.
const StandInCommand kHonour("honour", [](const StandInCommand::Words& words) {
    // Sets the points outright; the honour range of a row is checked against them at the next
    // purchase.
    Accounts::Instance().Latest()._profile._honorPoint = ParseInt(words[0]);
    return std::string();
});
const StandInCommand kGuild("guild", [](const StandInCommand::Words& words) {
    Accounts::Instance().Latest()._profile._guildId = ParseInt(words[0]);
    return std::string();
});
const StandInCommand kPurchases("purchases", [](const StandInCommand::Words& words) {
    // Replaces the total instead of adding to it. An amount of 0 makes the bonus answer that
    // nothing is bought yet, and a bonus already claimed stays claimed.
    Accounts::Instance().Latest().Part<ShopLedger>()._accumRealMoney = ParseInt(words[0]);
    return std::string();
});

}  // namespace
