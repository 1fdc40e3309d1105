/*
 * Serves the auction house requests from a per-account market that holds the player's
 * registrations and made-up neighbours' rows in one list. A seed fills the list, GetAuction
 * filters, sorts and pages it, and SellAuction adds to it after taking the goods or gold that the
 * row stands for. Buying, cancelling and returning send their proceeds by mail and then remove the
 * row, so a row that is in the list is still unsettled. Commands for testing close the house or
 * play the other side of a trade.
 */
#include "design/core/items/design_item.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "protocol/auction/auction_records.h"
#include "protocol/auction/auction_rules.h"
#include "standin/accounts.h"
#include "standin/handler.h"
#include "standin/handlers/progress_parts.h"
#include "state/currency.h"

namespace {

using Registration = GetAuctionPramOutPutData;
using enum WWWState;

// The mail kinds of the auction's outcomes.
constexpr std::int16_t kMailBought = 1;
constexpr std::int16_t kMailCancelled = 2;
constexpr std::int16_t kMailSold = 3;
constexpr std::int16_t kMailReturned = 4;
constexpr std::int16_t kMailCharged = 5;

// The most pieces one registration may hold; a request can be held lower by the item's stack size.
constexpr int kMostInOne = 100;
constexpr int kMarketRows = 60;
// The first of seven neighbour ids: the seed adds 0 to 6, which gives 990001 to 990007.
constexpr int kNeighbourId = 990001;
constexpr double kDayMs = 86'400'000.0;

/// The market this account sees: its neighbours' registrations and its own.
struct AuctionHouse : Record {
    // Own and neighbours' rows share this list and are told apart by `_userId` alone. New rows go
    // to the end, so the list runs from oldest to newest for the player's own.
    List<Shared<Registration>> _market;
    bool _closed = false;  // For maintenance.
    RECORD(Record, _market, _closed)
};

double Now() { return Util::gettimeof64bit(Util::GetCurrentTime()); }
std::int64_t Config(const char* key) { return Tables().GameConfigInt(key); }

const DesignItemData& TradedDesign(int itemId) {
    const auto design = Tables().GetDesignItem(itemId);
    // A missing design is refused first, before its fields are read.
    Require(design && design->_type >= 1 && design->_type <= 6 && design->_banAuction != 1 && design->_banAuction != 2,
            "Not traded at the auction house");
    return *design;
}

bool HasExpired(const Registration& row) {
    // The sales period is in days and the clock in milliseconds. With a period of 2, a row expires
    // 172,800,000 ms after its registration, that moment included. Expired rows stay in the list
    // until ReturnAuction mails them back.
    return row._registerTimeDouble + Config("AUCTION_SALESPERIOD") * kDayMs <= Now();
}

void Open(Account& account) {
    Require(!account.Part<AuctionHouse>()._closed, "Maintenance", STATE_AUCTION_MAINTERNANCE);
}

// Twice the sale price, but at least 100: a sale price of 30 gives 100, one of 400 gives 800. The
// 2LL makes the product 64 bits wide.
std::int64_t MarketPrice(const DesignItemData& design) { return std::max<std::int64_t>(100, design._salePrice * 2LL); }

double Factor(const char* key) {
    const std::string text = Tables().GameConfig(key);
    // An empty setting counts as 1.0 and so leaves a price as it is. Text that does not start with
    // a number makes std::stod throw.
    return text.empty() ? 1.0 : std::stod(text);
}

const AccountSeed kNeighbours([](Account& account) {
    auto& market = account.Part<AuctionHouse>()._market;
    List<Shared<DesignItemData>> traded;
    for (const auto& design : TableManager::Get<DesignItem>()._rows)
        if (design->_type >= 1 && design->_type <= 6 && design->_banAuction == 0) traded.Add(design);
    // The test for an empty list also keeps the modulo below from dividing by zero. With fewer
    // designs than rows, the designs are used again in turn.
    for (int i = 0; i < kMarketRows && !traded.empty(); ++i) {
        const auto& design = *traded[i % traded.Count()];
        const auto row = market.emplace_back(MakeShared<Registration>());
        row->_idx = account.NewIndex();
        row->_userId = kNeighbourId + i % 7;
        // Two listings, then one request, over and over: 60 rows hold 40 listings and 20 requests.
        row->_type = i % 3 == 2 ? Registration::kRequest : Registration::kListing;
        row->_itemId = design._index;
        row->_itemGrade = static_cast<std::uint8_t>(design._grade);
        row->_itemCount = 1 + i % 5;
        // The total is 90 to 114 percent of the market price, multiplied before the division so
        // that little is lost to rounding. Row 7 with a market price of 100 has 3 pieces at 97
        // percent: 100 * 3 * 97 / 100 = 291, or 97 each.
        row->_itemPrice = MarketPrice(design) * row->_itemCount * (90 + i % 25) / 100;
        row->_itemPriceEachCount = row->_itemPrice / row->_itemCount;
        // The rows are spread over the last 0 to 19 hours, so a sales period of a day or more
        // finds none expired at the start.
        row->_registerTimeDouble = Now() - (i % 20) * 3'600'000.0;
    }
});

bool Matches(const Registration& row, const GetAuctionParamInput& in, int userId) {
    // The player's own list ignores the filters below and shows expired rows too. Browsing leaves
    // out both own and expired rows.
    if (!in._isBuy) return row._userId == userId;
    if (row._userId == userId || HasExpired(row)) return false;
    if (row._type != (in._BUY ? Registration::kRequest : Registration::kListing)) return false;
    const auto design = Tables().GetDesignItem(row._itemId);
    if (!design) return false;
    if (in._mainType > 0 && design->_type != in._mainType) return false;
    if (in._subType > 0 && (design->_type != in._type || design->_detailType != in._subType)) return false;
    // Bit 0 of the mask lets any grade through; otherwise the bit of the design's grade must be
    // set. A mask of 12 accepts grades 2 and 3. Grades above 7 share bit 7, and a mask of 0
    // accepts nothing.
    if (!(in._grade & 1) && !(in._grade & (1 << std::clamp(design->_grade, 0, 7)))) return false;
    // The id list counts only when the search text is "0"; an empty list then matches nothing.
    if (in._search == "0" && !in._searchItemIdList.Contains(row._itemId)) return false;
    // A negative minimum switches off the whole range, its maximum included. The price compared is
    // the row's total, not the price of one piece.
    if (in._priceMin >= 0 && (row._itemPrice < in._priceMin || row._itemPrice > in._priceMax)) return false;
    if (in._enchantMin >= 0 && (row._enchantLevel < in._enchantMin || row._enchantLevel > in._enchantMax)) return false;
    if (in._magicType == 1 && row._enchantLevel == 0) return false;
    if (in._magicType == 2 && row._enchantLevel > 0) return false;
    return true;
}

std::int64_t SortKey(const Registration& row, std::uint8_t sort) {
    if (sort == 2) return row._itemPrice;
    if (sort == 3) return row._itemGrade;
    // Any other sort value means the price of one piece; a row for which none can be worked out
    // sorts as 0.
    return AuctionRules::UnitPrice(row._itemPrice, row._itemCount).value_or(0);
}

void GetAuction(Account& account, const GetAuctionParamInput& in, GetAuctionParamOutput& out) {
    Open(account);
    static_cast<AuctionQuery&>(out) = in;
    const auto& market = account.Part<AuctionHouse>()._market;
    auto rows = market.Where([&](const auto& row) { return Matches(*row, in, account.UserId()); });
    std::sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
        const auto ka = SortKey(*a, in._sort), kb = SortKey(*b, in._sort);
        // Equal keys fall back to the index, ascending in both directions. This gives the rows one
        // fixed order, so a row does not move between pages from one request to the next.
        if (ka == kb) return a->_idx < b->_idx;
        return in._isAscend ? ka < kb : ka > kb;
    });
    // Must come before the page count, which divides by this number.
    Require(in._countPerPage > 0 && in._countPerPage <= 50, "Bad page size");
    // Counts the player's own registrations, whatever the filters matched.
    out._count = market.CountIf([&](const auto& row) { return row->_userId == account.UserId(); });
    // Rounds up: 41 rows at 20 a page make (41 + 19) / 20 = 3 pages, and no rows make 0. The check
    // below therefore lets page 1 of an empty result pass.
    out._maxPage = (rows.Count() + in._countPerPage - 1) / in._countPerPage;
    Require(in._page >= 1 && (in._page <= out._maxPage || out._maxPage == 0), "No such page",
            STATE_AUCTION_ABNORMAL_PAGE);
    // Page 3 at 20 a page starts at row 40; with 41 rows the loop adds just that one.
    const int first = (in._page - 1) * in._countPerPage;
    for (int i = first; i < std::min(rows.Count(), first + in._countPerPage); ++i) out._listData.Add(rows[i]);
}

void GetAuctionPrice(Account& account, const GetAuctionPriceParamInput& in, GetAuctionPriceParamOutput& out) {
    Open(account);
    const DesignItemData& design = TradedDesign(in._itemId);
    if (!in._BUY) {
        // Only a listing names a held item to check; a request has none yet, and its answer
        // carries index 0.
        const auto item = account.GetItem(in._itemIdx);
        Require(item->_designId == in._itemId && !item->_isAttribution, "Not this item");
    }
    static_cast<AuctionItemKind&>(out) = in;
    out._BUY = in._BUY;
    out._itemIdx = in._BUY ? 0 : in._itemIdx;
    out._enchantLevel = in._enchantLevel;
    out._magicId = in._magicId;
    out._magicClientId = in._magicClientId;
    // The same figure from which SellAuction derives its price limits.
    out._priceEachCount = MarketPrice(design);
}

Shared<Registration> FindRow(Account& account, std::int64_t idx) {
    const auto row = account.Part<AuctionHouse>()._market.Find([&](const auto& each) { return each->_idx == idx; });
    // Settled rows are removed from the market, so an unknown index is answered as already sold.
    Require(row != nullptr, "No such registration", STATE_AUCTION_ALREADY_SELL);
    return row;
}

void BuyAuction(Account& account, const BuyAuctionParamInput& in, BuyAuctionParamOutput& out) {
    Open(account);
    const auto row = FindRow(account, in._auctionIdx);
    Require(row->_userId != account.UserId(), "One's own registration");
    Require(row->_type == (in._BUY ? Registration::kRequest : Registration::kListing), "The other side");
    Require(!HasExpired(*row), "Expired", STATE_AUCTION_TIME_LIMIT);
    // Here the player fills a neighbour's request: the items go, and the price less the commission
    // comes by mail. In the other branch the player pays the full price and the items come by
    // mail.
    if (in._BUY) {
        Require(account.Count(row->_itemId) >= row->_itemCount, "Not enough items");
        account.Take(row->_itemId, row->_itemCount);
        const std::int64_t earned =
            row->_itemPrice - AuctionRules::Commission(row->_itemPrice, Config("AUCTION_COMMISSION"));
        Mailbox::Post(account, CurrencyId::kGold, ToInt32(earned), kMailSold)._type = Storage::eType::eAuction;
    } else {
        Require(account.Count(CurrencyId::kGold) >= row->_itemPrice, "Not enough gold", STATE_AUCTION_GOLD_NOT_ENOUGH);
        account.Take(CurrencyId::kGold, row->_itemPrice);
        Mailbox::Post(account, row->_itemId, row->_itemCount, kMailBought)._type = Storage::eType::eAuction;
    }
    // Removing the row is what keeps it from being settled twice. The local `row` shares
    // ownership, so it stays valid.
    account.Part<AuctionHouse>()._market.Remove(row);
    static_cast<AuctionDeal&>(out) = in;
    out._gold = account.Count(CurrencyId::kGold);
    out._cash = account._profile._cash;
    out._eventCash = account._profile._eventCash;
    out._itemList = account.Changes();
}

void SellAuction(Account& account, const SellAuctionParamInput& in, SellAuctionParamOutput& out) {
    Open(account);
    const DesignItemData& design = TradedDesign(in._itemId);
    auto& house = account.Part<AuctionHouse>();
    // Expired rows count as well, until ReturnAuction clears them.
    const int held = house._market.CountIf([&](const auto& row) { return row->_userId == account.UserId(); });
    // With a limit of 10, the tenth registration passes with 9 held and the eleventh is refused.
    Require(held < Config("AUCTION_RESTRICTSALE"), "Too many registrations", STATE_AUCTION_SELL_COUNT_FULL);
    const int most = in._BUY ? static_cast<int>(std::min<std::int64_t>(design._stackCount, kMostInOne)) : kMostInOne;
    // The lower limit of 1 also protects the modulo and the division by the count that follow. At
    // least one piece is allowed even where the stack size is 0.
    Require(in._itemCount >= 1 && in._itemCount <= std::max(most, 1), "Bad count");
    // The price is for the whole lot and must divide evenly: 300 for 3 pieces gives 100 each, 301
    // is refused.
    Require(in._price > 0 && in._price % in._itemCount == 0, "Bad price");
    const std::int64_t unit = in._price / in._itemCount;
    const std::int64_t market = MarketPrice(design);
    // The limits apply to one piece, not to the lot. A fixed maximum holds on top of the two that
    // follow the market price.
    Require(unit >= AuctionRules::PriceBound(market, Factor("AUCTION_LOWERLIMIT")) &&
                unit <= AuctionRules::PriceBound(market, Factor("AUCTION_UPPERLIMIT")) &&
                unit <= Config("AUCTION_MAXSALEGOLD"),
            "Price out of bounds");

    const auto row = MakeShared<Registration>();
    row->_idx = account.NewIndex();
    row->_userId = account.UserId();
    row->_type = in._BUY ? Registration::kRequest : Registration::kListing;
    row->_itemId = in._itemId;
    row->_itemGrade = static_cast<std::uint8_t>(design._grade);
    row->_itemCount = in._itemCount;
    row->_itemPrice = in._price;
    row->_itemPriceEachCount = unit;
    row->_registerTimeDouble = Now();
    if (in._BUY) {
        // A request pays its full price now, so whoever fills it later is paid from gold already
        // set aside; GiveBack returns it otherwise.
        account.Take(CurrencyId::kGold, in._price);
    } else {
        const auto item = account.GetItem(in._itemIdx);
        Require(item->_designId == in._itemId && !item->_isAttribution && item->_count >= in._itemCount, "Not held");
        // The row keeps its own copy of these values, read before the items leave the inventory.
        row->_enchantLevel = static_cast<std::uint8_t>(item->_enchantLevel);
        row->_magicId = item->_magicId;
        row->_magicClientId = item->_magicClientId;
        account.TakeItem(in._itemIdx, in._itemCount);
    }
    auto& profile = account._profile;
    // A registration uses up an action point while there are some, and costs cash after that. The
    // mail of 0 cash is only a notice of the charge.
    if (profile._auctionActionPoint > 0) {
        --profile._auctionActionPoint;
    } else {
        account.Take(CurrencyId::kCash, Config("AUCTION_REGISTERPRICE"));
        Mailbox::Post(account, CurrencyId::kCash, 0, kMailCharged)._type = Storage::eType::eAuction;
    }
    profile._auctionActionPointUpdateTimeDouble = Now();
    house._market.Add(row);

    static_cast<AuctionRegistration&>(out) = in;
    out._gold = account.Count(CurrencyId::kGold);
    out._cash = profile._cash;
    out._eventCash = profile._eventCash;
    out._auctionActionPoint = profile._auctionActionPoint;
    out._auctionActionPointUpdateTimeDouble = profile._auctionActionPointUpdateTimeDouble;
    out._itemList = account.Changes();
}

/// Mails a registration's item, or its gold for a request, back to the player.
void GiveBack(Account& account, const Registration& row, std::int16_t kind) {
    const bool isRequest = row._type == Registration::kRequest;
    // The full amount goes back, with no commission taken: a request of 500 gold returns 500.
    Mailbox::Post(account, isRequest ? CurrencyId::kGold : row._itemId,
                  isRequest ? ToInt32(row._itemPrice) : row._itemCount, kind)
        ._type = Storage::eType::eAuction;
}

void CancelAuction(Account& account, const CancelAuctionParamInput& in, CancelAuctionParamOutput& out) {
    Open(account);
    const auto row = FindRow(account, in._auctionIdx);
    Require(row->_userId == account.UserId(), "Not one's own");
    // An expired row cannot be cancelled; ReturnAuction gives it back instead.
    Require(!HasExpired(*row), "Expired", STATE_AUCTION_TIME_LIMIT);
    GiveBack(account, *row, kMailCancelled);
    account.Part<AuctionHouse>()._market.Remove(row);
    static_cast<AuctionDeal&>(out) = in;
}

void ReturnAuction(Account& account, const WWWParamInput&, WWWParamOutput&) {
    auto& market = account.Part<AuctionHouse>()._market;
    // Where builds a list of its own, so the loop can remove rows from the market while it runs.
    // This handler does not call Open and so also works during maintenance.
    const auto expired =
        market.Where([&](const auto& row) { return row->_userId == account.UserId() && HasExpired(*row); });
    for (const auto& row : expired) {
        GiveBack(account, *row, kMailReturned);
        market.Remove(row);
    }
}

const Handler kGetAuction("content/auction/getAuction/", &GetAuction);
const Handler kGetAuctionPrice("content/auction/getAuctionPrice/", &GetAuctionPrice);
const Handler kBuyAuction("content/auction/buyAuction/", &BuyAuction);
const Handler kSellAuction("content/auction/sellAuction/", &SellAuction);
const Handler kCancelAuction("content/auction/cancelAuction/", &CancelAuction);
const Handler kReturnAuction("content/auction/returnAuction/", &ReturnAuction);

// `auction-maintenance on|off`.
const StandInCommand kMaintenance("auction-maintenance", [](const StandInCommand::Words& words) -> std::string {
    // Any word but "on", or none at all, opens the house again. Only the account that connected
    // last is affected.
    Accounts::Instance().Latest().Part<AuctionHouse>()._closed = words.Count() > 0 && words[0] == "on";
    return "";
});

// `auction-neighbour-takes`: a neighbour buys or fills the player's oldest registration.
const StandInCommand kNeighbourTakes("auction-neighbour-takes", [](const StandInCommand::Words&) -> std::string {
    Account& account = Accounts::Instance().Latest();
    auto& market = account.Part<AuctionHouse>()._market;
    // Own rows are added at the end, so the first match is the oldest.
    const auto row = market.Find([&](const auto& each) { return each->_userId == account.UserId(); });
    Require(row != nullptr, "The player has no registration");
    // The mirror of BuyAuction: a listing earns the player its price less the commission, while a
    // request brings the items, its gold having been taken at registration.
    if (row->_type == Registration::kListing) {
        const std::int64_t earned =
            row->_itemPrice - AuctionRules::Commission(row->_itemPrice, Config("AUCTION_COMMISSION"));
        Mailbox::Post(account, CurrencyId::kGold, ToInt32(earned), kMailSold)._type = Storage::eType::eAuction;
    } else {
        Mailbox::Post(account, row->_itemId, row->_itemCount, kMailBought)._type = Storage::eType::eAuction;
    }
    market.Remove(row);
    return "";
});

// `auction-taken-first`: the first of the market's registrations goes to someone else.
const StandInCommand kTakenFirst("auction-taken-first", [](const StandInCommand::Words&) -> std::string {
    Account& account = Accounts::Instance().Latest();
    auto& market = account.Part<AuctionHouse>()._market;
    const auto row = market.Find([&](const auto& each) { return each->_userId != account.UserId(); });
    Require(row != nullptr, "The market is empty");
    // A client that still shows this row and tries to buy it is told by FindRow that it is already
    // sold.
    market.Remove(row);
    return "";
});

}  // namespace
