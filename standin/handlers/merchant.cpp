/*
 * Keeps a visiting merchant's store in the account's Merchant part, sells from it, and pays the
 * bonuses of watched adverts. Arrive draws the goods and sets the opening times, after which one
 * handler reports or closes the store and another charges for a slot and hands over its goods. The
 * restocking advert works on that same store, so replacing the part on arrival also renews the
 * sold marks and the right to restock. The advert handler picks its branch by the number in the
 * request, and the console command at the end brings the merchant to the latest account.
 */
#include "design/core/shop/design_general_store.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "protocol/events/event_prices.h"
#include "protocol/shop/advert_records.h"
#include "protocol/world/merchant_records.h"
#include "standin/handler.h"
#include "standin/handlers/battle_parts.h"
#include "standin/handlers/camp_parts.h"
#include "standin/handlers/city_parts.h"
#include "standin/handlers/dungeon_parts.h"
#include "standin/handlers/shop_parts.h"
#include "standin/handlers/tavern_parts.h"
#include "state/currency.h"

const GeneralStore& Merchant::Arrive() {
    *this = {};
    _store._strStartTime = Util::GetCurrentTime().ToString();
    _store._strEndTime = Util::GetCurrentTime().AddHours(2).ToString();
    const List<int> goods = Tables().getDictionaryDesignGeneralStore().Keys();
    const int first = Util::Next(goods.Count());
    // The slots take consecutive goods from the drawn start and wrap round: with 10 goods and a
    // start of 8, they get 8, 9, 0, 1 and so on. Goods repeat only if the table has fewer of them
    // than there are slots.
    for (int slot = 0; slot < GeneralStore::kSlots; ++slot)
        _store.GoodsId(slot) = goods[(first + slot) % goods.Count()];
    return _store;
}

namespace {

// Kinds of price; 2 and 3 are both cash.
constexpr int kFree = 0;
constexpr int kForGold = 1;

// Free goods return before any buff is looked up. Kind 1 is lowered by the gold buff, and both
// cash kinds share the other one.
int PriceOfGoods(Account& account, const DesignGeneralStoreData& goods) {
    if (goods._needItemType == kFree) return 0;
    const auto buff = goods._needItemType == kForGold ? EventBuff::type::down_generalStore_gold_price
                                                      : EventBuff::type::down_generalStore_cash_price;
    return LowerByBuff(goods._needItemValue, BuffOf(account, buff));
}

const Handler kGetMerchant("content/item/getGeneralStore/", [](Account& account, const GetGeneralStoreParamInput& in,
                                                               GetGeneralStoreParamOutput& out) {
    using Kind = GetGeneralStoreParamInput::eType;
    RequireKind(in._type, {Kind::Get, Kind::Leave});
    GeneralStore& store = account.Part<Merchant>()._store;
    // Leaving, or asking before a merchant has ever come, sets both times to yesterday, so the
    // client gets a visit that is already over. The goods themselves stay in the record.
    if (in._type == Kind::Leave || store._strEndTime.empty()) {
        store._strStartTime = store._strEndTime = Util::GetCurrentTime().AddDays(-1).ToString();
    }
    out._generalStoreData = store;
});

const Handler kBuyFromMerchant("content/item/buyGeneralStore/", [](Account& account, const BuyGeneralStoreInput& in,
                                                                   BuyGeneralStoreOutput& out) {
    GeneralStore& store = account.Part<Merchant>()._store;
    // The order matters: the exchange marks the slot as sold only once the id has matched, so a
    // wrong id leaves the slot untouched. A second purchase finds the mark already set and is
    // refused.
    Require(store.GoodsId(in._slot) == in._buyGeneralStoreId && !std::exchange(store.IsSold(in._slot), true),
            "Not on offer");
    const auto goods = Tables().getDesignGeneralStore(in._buyGeneralStoreId);
    Require(goods != nullptr, "No such goods");
    // The price is the table's, lowered by the buff that runs now; a client that showed another has stale buffs.
    const int price = PriceOfGoods(account, *goods);
    Require(in._reqCost == price, "The price has changed", WWWState::STATE_EVENT_NOT_SYNC);
    // Whatever is not priced in gold is charged to event cash, including free goods, whose price
    // is 0.
    account.Take(goods->_needItemType == CurrencyId::kGold ? CurrencyId::kGold : CurrencyId::kEventCash, price);
    // Dropping the changes noted so far keeps the payment out of _listData, which then lists what
    // was bought.
    account.ForgetChanges();
    account.Give(goods->_itemType, goods->_itemValue);
    StampPurse(account, out);
    out._pvpActionPoint = account._profile._pvpActionPoint;
    out._listData = account.Changes();
    out._generalStoreData = store;
});

const Handler kAdvertBonus("content/ads/playAds/", [](Account& account, const PlayAdsParamInput& in,
                                                      PlayAdsParamOutput& out) {
    constexpr int kRestock = 4;
    constexpr int kIntimacyBack = 7;
    constexpr int kExpeditionBonus = 8;
    constexpr int kMonsterCatch = 6;
    constexpr int kPubRefresh = 5;
    constexpr int kDungeonEvent = 3;
    constexpr int kDungeonNegotiate = 9;
    out._type = in._type;
    out._dungeonIdx = in._dungeonIdx;
    // This range is tested first, so its numbers never reach the branches below.
    if (in._type >= 0 && in._type <= kLastShopAdvert) return PayShopAdvert(account, in, out);
    if (in._type == kRestock) {
        // The flag is cleared only when Arrive replaces the part, which makes this one restock for
        // each visit.
        Require(!std::exchange(account.Part<Merchant>()._isRestocked, true), "Already restocked",
                WWWState::STATE_ADS_SHOP_COUNTPERDAY);
        return account.Part<Merchant>()._store.Restock();
    }
    if (in._type == kDungeonEvent) {
        // The advert settles a running event of a dungeon of the player's, of any kind, once.
        Require(account.Part<OwnedDungeons>().EndEvents(in._dungeonIdx), "No such event");
        return;
    }
    if (in._type == kDungeonNegotiate) {
        // The advert clears the found dungeon of the area that it was granted for, once.
        auto& owned = account.Part<OwnedDungeons>();
        // Here the request's _dungeonIdx carries the index of a granted advert, not that of a
        // dungeon; the matching entry tells which world's area is meant.
        const auto offer = std::ranges::find(owned._closeAds, in._dungeonIdx, &DungeonCloseAdsData::_closeAdsIdx);
        Require(in._dungeonIdx > 0 && offer != owned._closeAds.end(), "No such advert");
        Account::Area& area = account.GetArea(offer->_worldId);
        Require(area._findDungeonId > 0, "No dungeon was found there");
        // The items depend on the found dungeon, so they are given before its id is cleared. The
        // area is copied into the answer only after that.
        GiveClosingItems(account, area._findDungeonId, true);
        owned.ForgetCloseAds(area._worldId);
        area._findDungeonId = 0;
        area._findDungeonLimitDouble = 0;
        out._worldIdx = area._idx;
        out._worldId = area._worldId;
        out._data = area;
        out._itemList = account.Changes();
        return;
    }
    if (in._type == kMonsterCatch) return GrantMissedMonster(account, out);
    if (in._type == kPubRefresh) return RefreshPubByAdvert(account, out);
    if (in._type == kIntimacyBack) {
        LostIntimacy& lost = account.Part<LostIntimacy>();
        Require(lost._worldId > 0, "No intimacy to win back");
        Account::Area& area = account.GetArea(lost._worldId);
        // Taking the larger value means the advert can't lower what was regained meanwhile: 30 now
        // and 50 lost gives 50, but 60 now stays 60.
        area._intimacy = std::max(area._intimacy, lost._intimacy);
        out._intimacyWorld = lost._worldId;
        out._intimacy = area._intimacy;
        // Emptying the record makes a repeated request fail the _worldId check above.
        lost = {};
        return;
    }
    Require(in._type == kExpeditionBonus, "No such advert");
    const auto& bonus = out._rewardList.emplace_back(MakeShared<ExpeditionReward>());
    bonus->_itemId = CurrencyId::kGold;
    bonus->_itemCount = 500;
    account.Give(bonus->_itemId, bonus->_itemCount);
    out._itemList = account.Changes();
});

const StandInCommand kMerchantArrives("merchant", [](const StandInCommand::Words&) {
    Accounts::Instance().Latest().Part<Merchant>().Arrive();
    return std::string();
});

}  // namespace
