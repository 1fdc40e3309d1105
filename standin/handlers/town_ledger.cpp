// The town's income: the reports, the weekly result and the rankings; the adviser and the heroes at work.
#include "standin/handlers/town_ledger.h"
#include "design/core/heroes/domain/design_industry.h"
#include "design/core/heroes/domain/design_industry_promotion.h"
#include "design/core/items/design_item.h"
#include "design/core/ranking/design_ranking_reward.h"
#include "design/core/shop/design_shop.h"
#include "design/feature/town/design_facility.h"
#include "design/feature/town/design_facility_image.h"
#include "design/feature/town/design_facility_level.h"
#include "design/feature/town/design_npc.h"
#include "design/feature/town/design_town.h"
#include "design/feature/town/design_town_thema.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "protocol/town/town_report_records.h"
#include "standin/accounts.h"
#include "standin/calendar.h"
#include "standin/handler.h"
#include "standin/handlers/dungeon_parts.h"
#include "standin/handlers/hero_parts.h"
#include "standin/handlers/progress_parts.h"
#include "standin/handlers/social_parts.h"
#include "standin/handlers/town_parts.h"
#include "state/currency.h"

namespace {

// Turns the calendar's turns into income and keeps what a town owns besides its buildings: themes,
// looks, advisers and industries. A town report pays for the turns since the last one and adds the
// sum to the TownLedger, from which the weekly report and the rankings are made. TurnTheWeek has
// to run before a finished week is looked up, because nothing else closes a week when the clock
// moves on. A closed week stays pending until the account closes its report, and then becomes the
// result that later weeks are compared with. Heroes at work stand in ten separate fields of the
// town state, which are searched together here.
bool WorksInTown(const TownStatePramOutPutData& state, std::int64_t idx) {
    for (const std::int64_t slot :
         {state._charSlot1, state._charSlot2, state._charSlot3, state._charSlot4, state._charSlot5, state._charSlot6,
          state._charSlot7, state._charSlot8, state._charSlot9, state._charSlot10}) {
        if (slot == idx) return true;
    }
    return false;
}

// Lets the check for busy heroes see those in the town. Monsters are ruled out first, so a monster
// whose index equals a hero's is not mistaken for one at work.
const Workplace kTownWork([](Account& account, std::int64_t idx, bool isMonster) {
    return !isMonster && WorksInTown(account._profile._data, idx);
});

// Serves without being bought, so it is missing from Advisers and has to be let through by its id.
constexpr int kFirstAdviser = 1;
// The length of the ranking, and also part of the sum that spaces out the incomes of the made-up
// towns.
constexpr int kRankedTowns = 120;
// Made-up user ids are this number plus the rank, so the first is 800,001.
constexpr int kFirstMadeUpTown = 800'000;
// Sets how many top towns the weekly report shows and how many can be celebrated.
constexpr int kCelebratedPlaces = 3;
constexpr std::array kTownLords{"Aldwin", "Berna", "Corvin", "Dagny", "Edric", "Fenna",
                                "Gisla",  "Hamon", "Ingrid", "Jory",  "Kelda", "Lothar"};
// The empty names give some of the towns no guild.
constexpr std::array kTownGuilds{"Iron Oath", "", "Ashen Vow", "The Red Banner", "", "Wolfsmere"};

/// The advisers bought, besides the first, who serves every town.
struct Advisers : Record {
    List<Npc> _owned;
    RECORD(Record, _owned)
};

/// The town themes and facility looks bought, with when their bonus periods began.
struct Wardrobe : Record {
    List<GetTownThemaOutPutData> _townThemas;
    List<GetFacilityThemaOutPutData> _facilityThemas;
    RECORD(Record, _townThemas, _facilityThemas)
};

// The present time in the form that the records store.
double WireTime() { return Util::gettimeof64bit(Util::GetCurrentTime()); }

// Gives null for a theme that was not bought, which includes the standard theme. The pointer leads
// into the list, so it must not be kept while a theme is added.
GetTownThemaOutPutData* OwnedTownThema(Account& account, int id) {
    for (auto& owned : account.Part<Wardrobe>()._townThemas) {
        if (owned._townThemaId == id) return &owned;
    }
    return nullptr;
}

GetFacilityThemaOutPutData* OwnedLook(Account& account, int id) {
    for (auto& owned : account.Part<Wardrobe>()._facilityThemas) {
        if (owned._facilityThemaId == id) return &owned;
    }
    return nullptr;
}

/// What the town has earned: since the last report, this week and the week before.
struct TownLedger : Record {
    // The calendar turn up to which income has been paid; 0 before the first report.
    std::int64_t _reportedTurn = 0;
    int _week = 0;  // The week that `_weekProfit` counts.
    // Gold reported in the present week. Together with _weekTurns it gives the average for a turn.
    std::int64_t _weekProfit = 0;
    std::int64_t _weekTurns = 0;
    // The key of the finished week whose report has not been closed, or 0 when there is none.
    int _pendingWeek = 0;
    // The figures of the pending week; they move to _last when the report is closed.
    IncomeRankReportData _pending;
    IncomeRankReportData _last;
    // One mark for each celebrated place, belonging to the pending week.
    List<bool> _celebrated = List<bool>(kCelebratedPlaces, false);
    int _ownRank = 42;  // 0 keeps the town out of the rankings.
    RECORD(Record, _reportedTurn, _week, _weekProfit, _weekTurns, _pendingWeek, _pending, _last, _celebrated, _ownRank)
};

// A week is written as the year times 100 plus the week: 202453 is week 53 of 2024, while 202400
// and 202454 are refused.
bool IsKeyOfWeek(int key) {
    const int week = key % 100;
    return key / 100 >= 2000 && week >= 1 && week <= 53;
}

/// A made-up town for a place: the higher the place, the more income.
GetIncomeRankingPramOutPutData MadeUpTown(int rank, std::int64_t topProfit) {
    GetIncomeRankingPramOutPutData town;
    town._rank = rank;
    town._userId = kFirstMadeUpTown + rank;
    // Names, guilds and titles follow from the rank alone, so a place shows the same town on each
    // request. Rank 12 wraps round to the first lord.
    town._userName = kTownLords[rank % kTownLords.size()];
    town._guildName = kTownGuilds[rank % kTownGuilds.size()];
    // Income falls in even steps. With 250,000 at the top, rank 2 has 248,077 and rank 120 still
    // has 21,154. From rank 131 on nothing is left, and the lower bound keeps the figure from
    // going negative.
    town._profit = std::max<std::int64_t>(0, topProfit - (rank - 1) * topProfit / (kRankedTowns + 10));
    town._titleId = rank % 9;
    return town;
}

// Builds the list in order of rank and puts the account's own town in the place of the made-up one
// at ownRank. The own profit is shown as it is, even if it does not fit between its neighbours.
List<GetIncomeRankingPramOutPutData> Ranking(Account& account, std::int64_t ownProfit, int ownRank) {
    constexpr std::int64_t kBestTown = 250'000;
    List<GetIncomeRankingPramOutPutData> rows;
    // Runs past the usual length when the own town stands lower. With rank 150 the list has ranks
    // 1 to 120 and then the own town, 121 rows in all.
    for (int rank = 1; rank <= std::max(kRankedTowns, ownRank); ++rank) {
        GetIncomeRankingPramOutPutData town = MadeUpTown(rank, kBestTown);
        // A rank of 0 matches no row, which is how a town is kept out of the list.
        if (rank == ownRank) {
            town._userId = account.UserId();
            town._userName = account._profile._userName;
            town._guildName = account.Part<GuildMembership>()._guildName;
            town._profit = ownProfit;
            town._titleId = account.Part<TitleBook>()._worn;
        }
        if (rank <= kRankedTowns || rank == ownRank) rows.Add(std::move(town));
    }
    return rows;
}

/// What a facility earns in a turn, in hundredths of gold: all that its level supplies, at the design's price.
std::int64_t ProfitOfATurn(const GetTownPramOutPutData& facility) {
    const auto design = Tables().GetFacility(facility._facilityId);
    // Other kinds of facility earn no gold by the turn.
    if (!design || design->_type != DesignFacilityData::kProfitType) return 0;
    const auto level = Tables().GetFacilityLevel(facility._facilityId, facility._level);
    // A missing level or an empty supply list counts as 0 and so brings no income.
    const int supply = level && !level->_supply.empty() ? level->_supply[0] : 0;
    // At least 1, because it is used as a divisor.
    const int balance = std::max(1, Tables().GameConfigInt("REPORT_GOLDBALANCE"));
    // Counted in hundredths to keep fractions through the division. A price of 7 with a balance of
    // 3 and a supply of 10 gives 700 / 3 = 233, times 10 is 2,330, which is 23.30 gold.
    return std::int64_t{design->_getMoney} * 100 / balance * supply;
}

/// Starts a new week when the clock has passed into one; the week gone waits to be read.
void TurnTheWeek(TownLedger& ledger, int ownRank) {
    // Does nothing while the week is the same, so it can be called at the start of any request.
    // There is room for one pending week: when another one ends before the report is closed, the
    // newer takes its place.
    const int now = Util::getweekofyear();
    // A new ledger adopts the present week without leaving an empty one behind to report.
    if (ledger._week == 0) ledger._week = now;
    if (ledger._week == now) return;
    ledger._pendingWeek = ledger._week;
    // The figures are set aside here, before the counters below go back to 0 for the new week.
    ledger._pending._weekOfYear = ledger._week;
    ledger._pending._profit = ledger._weekProfit;
    ledger._pending._rank = ownRank;
    // Celebrations belong to a single week, so the marks are cleared for the one that now waits.
    ledger._celebrated = List<bool>(kCelebratedPlaces, false);
    ledger._week = now;
    ledger._weekProfit = ledger._weekTurns = 0;
}

// Turns the week first, so that a week which ended since the last request can be reported at once.
// The week named must then be the pending one; an outdated request gets the state for being out of
// step.
void RequireDueWeek(Account& account, int week) {
    TownLedger& ledger = account.Part<TownLedger>();
    TurnTheWeek(ledger, ledger._ownRank);
    Require(ledger._pendingWeek != 0 && week == ledger._pendingWeek, "No such week to report",
            WWWState::STATE_NOT_SYNC);
}

const Handler kGetTownThema("content/Town/getTownThema/",
                            [](Account& account, const WWWParamInput&, GetTownThemaParamOutput& out) {
                                out._data = account.Part<Wardrobe>()._townThemas;
                            });

const Handler kGetFacilityThema("content/Town/getFacilityThema/",
                                [](Account& account, const WWWParamInput&, GetFacilityThemaParamOutput& out) {
                                    out._data = account.Part<Wardrobe>()._facilityThemas;
                                });

const Handler kChangeTownThema("content/Town/changeTownThema/", [](Account& account,
                                                                   const ChangeTownThemaParamInput& in,
                                                                   ChangeTownThemaParamOutput& out) {
    Require(Tables().GetTownThema(in._townThemaId) != nullptr, "No such theme");
    // The standard theme is open to all accounts and has no purchase record.
    const bool isStandard = in._townThemaId == Tables().GameConfigInt("TOWNTHEMA_DEFAULT");
    const auto* owned = OwnedTownThema(account, in._townThemaId);
    Require(isStandard || owned, "Not an owned theme");
    TownStatePramOutPutData& state = account._profile._data;
    state._townThema = in._townThemaId;
    // The town keeps its own copy of the purchase time. The standard theme has none unless it was
    // bought, so it gets 0.
    state._themaBuyTimeDouble = owned ? owned->_themaBuyTimeDouble : 0;
    out._data = state;
});

const Handler kChangeFacilityThema("content/Town/changeFacilityThema/", [](Account& account,
                                                                           const ChangeFacilityThemaParamInput& in,
                                                                           ChangeFacilityThemaParamOutput& out) {
    // Of the record sent only the index counts; the rest is the account's own.
    GetTownPramOutPutData* facility = nullptr;
    for (auto& held : account.Part<Township>()._facilities) {
        if (held._idx == in._data._idx) facility = &held;
    }
    // An index below 1 is not accepted as the name of a facility.
    Require(in._data._idx >= 1 && facility, "No such facility");
    const auto look = Tables().GetFacilityImage(in._facilityThemaId);
    // A look belongs to one kind of facility and cannot be put on another.
    Require(look && look->_facilityId == facility->_facilityId, "Not a look of that facility");
    // Default looks need no purchase.
    Require(look->_default || OwnedLook(account, in._facilityThemaId), "Not an owned look");
    facility->_facilityThema = in._facilityThemaId;
    out._data = *facility;
});

// Shared by town themes and facility looks, whose records and rows use the same field names. The
// period starts again from now and is not added to what was left.
template <class Owned, class Row>
void RenewPeriod(Account& account, Owned* owned, std::int64_t idx, const Shared<Row>& row) {
    // Also rejects a null owned, so the callers can use their pointer once this has returned.
    Require(owned && owned->_idx == idx && row && row->_buffPeriod > 0, "Not an owned theme with a period");
    account.Take(CurrencyId::kEventCash, row->_periodBuffResetPrice);
    owned->_themaBuyTimeDouble = WireTime();
}

const Handler kBuyPeriodTownThema("content/Town/buyPeriodTownThema/",
                                  [](Account& account, const BuyPeriodTownThemaParamInput& in,
                                     BuyPeriodTownThemaParamOutput& out) {
                                      auto* owned = OwnedTownThema(account, in._townThemaId);
                                      // Has to come before the lines below, which read the new
                                      // purchase time and rely on the null check made in here.
                                      RenewPeriod(account, owned, in._idx, Tables().GetTownThema(in._townThemaId));
                                      // The town's own periods run from the theme's purchase.
                                      if (account._profile._data._townThema == in._townThemaId)
                                          account._profile._data._themaBuyTimeDouble = owned->_themaBuyTimeDouble;
                                      out._data = *owned;
                                      out._itemList = account.Changes();
                                  });

const Handler kBuyPeriodFacilityThema("content/Town/buyPeriodFacilityThema/",
                                      [](Account& account, const BuyPeriodFacilityThemaParamInput& in,
                                         BuyPeriodFacilityThemaParamOutput& out) {
                                          // No copy of the time has to be updated here, unlike
                                          // with a town theme, since the purchase time is kept in
                                          // the look's own record.
                                          auto* owned = OwnedLook(account, in._facilityThemaId);
                                          RenewPeriod(account, owned, in._idx,
                                                      Tables().GetFacilityImage(in._facilityThemaId));
                                          out._data = *owned;
                                          out._itemList = account.Changes();
                                      });

// Gives the record whether or not the industry is learned, and null when there is none yet.
GetIndustryPramOutPutData* HeldIndustry(Account& account, int id) {
    for (auto& industry : account.Part<Township>()._industries) {
        if (industry._industryIdx == id) return &industry;
    }
    return nullptr;
}

bool IsLearnedIndustry(Account& account, int id) {
    const auto* industry = HeldIndustry(account, id);
    return industry && industry->_isEnable == 1;
}

/// Applies a plan of learned industries, checking it as the client cannot be trusted to: each learned one open and
/// paid for. The free points are counted here, whatever the client says.
void ApplyIndustryPlan(Account& account, const List<IndustryChangePramOutPutData>& plan,
                       List<IndustryChangePramOutPutData>& answer) {
    // Collects what would be learned once the plan is applied. The checks all run on this list
    // before a record is changed, so a refused plan leaves the industries as they were.
    List<int> learned;
    for (const auto& entry : plan) {
        Require(Tables().getIndustry(entry._industryIdx) != nullptr, "No such industry");
        // The two states are 0 for unlearned and 1 for learned.
        Require(entry._isEnable <= 1, "No such state");
        if (entry._isEnable == 1) learned.Add(entry._industryIdx);
    }
    for (const auto& industry : account.Part<Township>()._industries) {
        // Industries that the plan does not mention keep their state; for those it does mention,
        // the plan decides.
        const bool listed = plan.Any([&](const auto& entry) { return entry._industryIdx == industry._industryIdx; });
        if (!listed && industry._isEnable == 1) learned.Add(industry._industryIdx);
    }
    int needed = 0;
    for (const int id : learned) {
        const auto design = Tables().getIndustry(id);
        // An industry is open when it has no openers or when one of them is in the final list. The
        // order within the plan is therefore free: an industry and its opener can be learned
        // together, and dropping the last opener of a learned industry is refused.
        const bool isOpen = design->_openIndustryList.empty() ||
                            design->_openIndustryList.Any([&](int opener) { return learned.Contains(opener); });
        Require(isOpen, "An industry that is not open");
        // The cost is counted afresh over everything learned, old and new, and not as a difference
        // from before.
        needed += design->_needIndustryPoint;
    }
    ConnectParamOutPut& profile = account._profile;
    Require(needed <= profile._maxIndustryPoint, "Not enough industry points");
    for (const auto& entry : plan) {
        GetIndustryPramOutPutData* held = HeldIndustry(account, entry._industryIdx);
        // An industry met for the first time gets its record here, starting at level 1.
        if (!held) {
            held = &account.Part<Township>()._industries.emplace_back();
            held->_industryIdx = entry._industryIdx;
            held->_level = 1;
        }
        held->_isEnable = entry._isEnable;
        IndustryChangePramOutPutData& told = answer.emplace_back();
        // The answer's type extends the held record, so this fills the shared part with the state
        // just set.
        static_cast<GetIndustryPramOutPutData&>(told) = *held;
    }
    // With 10 points at most and industries worth 3 and 4 learned, 3 points stay free.
    profile._industryPoint = profile._maxIndustryPoint - needed;
}

const Handler kIndustryChange("content/industry/industryChange/",
                              [](Account& account, const IndustryChangeParamInput& in, IndustryChangeParamOutput& out) {
                                  // Unlearning costs a reset.
                                  for (const auto& entry : in._listData)
                                      Require(entry._isEnable == 1 || !IsLearnedIndustry(account, entry._industryIdx),
                                              "Unlearning needs a reset");
                                  ApplyIndustryPlan(account, in._listData, out._listData);
                                  out._industryPoint = account._profile._industryPoint;
                              });

const Handler kIndustryReset("content/industry/industryReset/", [](Account& account, const IndustryResetParamInput& in,
                                                                   IndustryResetParamOutput& out) {
    ConnectParamOutPut& profile = account._profile;
    // The setting lists one price after another, separated by commas.
    const List<std::string> prices = Split(Tables().GameConfig("INDUSTRY_RESETPRICE"), ',', EmptyPieces::Drop);
    const int made = profile._industryActionPoint;
    // The number of resets already made picks the price, and the last price holds from then on.
    // With 100,200,300 the first reset costs 100, and the third and later ones 300. An empty
    // setting makes it free.
    const std::int64_t price =
        prices.empty() ? 0 : ParseLong(prices[std::min<int>(std::max(0, made), prices.Count() - 1)]);
    account.Take(CurrencyId::kGold, price);
    // A copy, since the request cannot be changed and an empty list has to be filled in.
    List<IndustryChangePramOutPutData> plan = in._listData;
    // An empty request means that everything is unlearned. A filled one can unlearn and learn in
    // one go.
    if (plan.empty()) {
        for (const auto& industry : account.Part<Township>()._industries) {
            IndustryChangePramOutPutData& entry = plan.emplace_back();
            entry._industryIdx = industry._industryIdx;
            entry._isEnable = 0;
        }
    }
    ApplyIndustryPlan(account, plan, out._listData);
    // Counted after the plan has been accepted, so that a refused plan does not raise the next
    // price.
    profile._industryActionPoint = static_cast<std::int16_t>(made + 1);
    out._gold = account.Count(CurrencyId::kGold);
    out._industryPoint = profile._industryPoint;
    out._maxIndustryPoint = profile._maxIndustryPoint;
    out._industryActionPoint = profile._industryActionPoint;
});

const Handler kIndustryLevelUp("content/industry/industryLevelUp/", [](Account& account,
                                                                       const IndustryLevelUpParamInput& in,
                                                                       IndustryLevelUpParamOutput& out) {
    const auto design = Tables().getIndustry(in._industryIdx);
    Require(design != nullptr, "No such industry");
    GetIndustryPramOutPutData* held = HeldIndustry(account, in._industryIdx);
    // An industry without a record stands at level 1, so its first step is to level 2.
    const int level = held ? held->_level : 1;
    Require(level < design->_maxLevel, "At the last level");
    const auto promotion = Tables().getIndustryPromotion(design->_promotionType);
    // The price list is keyed by the level to be reached, not by the present one.
    const auto* needs = promotion ? promotion->_promotionItemList.Find(level + 1) : nullptr;
    Require(needs != nullptr, "No price for the level");
    for (const auto& [itemId, count] : *needs) account.Take(itemId, count);
    // Raising the level does not learn the industry: the new record is left without setting
    // _isEnable.
    if (!held) {
        held = &account.Part<Township>()._industries.emplace_back();
        held->_industryIdx = in._industryIdx;
    }
    held->_level = static_cast<std::uint8_t>(level + 1);
    out._industryIdx = in._industryIdx;
    out._level = held->_level;
    out._itemList = account.Changes();
});

const Handler kGetNpc("content/Town/getNpc/", [](Account& account, const WWWParamInput&, GetNpcParamOutput& out) {
    // Lists the advisers bought; the first one is not among them.
    out._data = account.Part<Advisers>()._owned;
});

const Handler kSetNpc("content/Town/setNpc/", [](Account& account, const SetNpcParamInput& in, SetNpcParamOutput& out) {
    Require(Tables().GetNpc(in._npcId) != nullptr, "No such adviser");
    // The first adviser needs no purchase record.
    const bool owned = in._npcId == kFirstAdviser ||
                       account.Part<Advisers>()._owned.Any([&](const Npc& npc) { return npc._npcId == in._npcId; });
    Require(owned, "Not an adviser of the account");
    account._profile._data._curNpc = in._npcId;
    out._data = account._profile._data;
});

const Handler kDeployTown("content/world/deployTown/", [](Account& account, const DeployTownParamInput& in,
                                                          DeployTownParamOutput& out) {
    TownStatePramOutPutData& state = account._profile._data;
    Require(in._townId == state._townId, "Not the account's town");
    const auto town = Tables().GetTown(state._townId);
    // The town's level sets how many may work, but there are only ten fields to hold them.
    Require(town && in._charList.Count() <= std::min(town->_characterEquipment, 10), "Too many heroes");
    List<std::int64_t> seen;
    for (const std::int64_t idx : in._charList) {
        Require(!seen.Contains(idx), "A hero twice");
        // A hero who already works in this town is accepted, so the same heroes can be sent again
        // in a different order.
        RequireFreeOrHere(account, idx, false, WorksInTown(state, idx));
        seen.Add(idx);
    }
    // The fields are gathered as pointers so that they can be filled by position.
    std::int64_t* slots[] = {&state._charSlot1, &state._charSlot2, &state._charSlot3, &state._charSlot4,
                             &state._charSlot5, &state._charSlot6, &state._charSlot7, &state._charSlot8,
                             &state._charSlot9, &state._charSlot10};
    // All ten are written, which empties the places beyond the end of a shorter list. The checks
    // are finished by now, so a refused list changes nothing.
    for (int i = 0; i < 10; ++i) *slots[i] = seen.Get(i);
    out._townId = in._townId;
    out._charList = seen;
    out._data = state;
});

const Handler kReportTown("content/world/reportTown/", [](Account& account, const WWWParamInput&,
                                                          ReportTownParamOutput& out) {
    TownLedger& ledger = account.Part<TownLedger>();
    // Comes first so that the income below is counted in the week in which it is reported.
    TurnTheWeek(ledger, ledger._ownRank);
    Calendar& calendar = Calendar::Of(account);
    TownStatePramOutPutData& state = account._profile._data;
    // The first report needs a starting point. It takes the turn in the town's state, or the
    // calendar's if the state has none, so that earlier turns are not paid.
    if (ledger._reportedTurn == 0) ledger._reportedTurn = state._totalTurn > 0 ? state._totalTurn : calendar._totalTurn;
    // These give the date in the town's state as it was before this report, so they have to be
    // read before the calendar is stamped onto it below.
    out._year = state._year;
    out._cycle = state._cycle;
    out._month = state._month;
    out._turn = state._turn;
    out._totalTurn = state._totalTurn;

    // Does not go below 0, even if the calendar stands before the last reported turn.
    const std::int64_t turns = std::max<std::int64_t>(0, calendar._totalTurn - ledger._reportedTurn);
    std::int64_t earned = 0;
    for (const auto& facility : account.Part<Township>()._facilities) {
        const std::int64_t profit = ProfitOfATurn(facility) * turns;
        if (profit == 0) continue;
        // The sum is in whole gold, cut off for each facility, while the facility's line keeps
        // hundredths. At 2,330 a turn over 3 turns the line shows 6,990 and the town gets 69.
        earned += profit / 100;
        // Lines go by kind: two facilities of the same kind share one line, and their profits are
        // added up.
        const auto line =
            std::ranges::find_if(out._facilityList, [&](const auto& l) { return l._index == facility._facilityId; });
        if (line != out._facilityList.end())
            line->_profit += ToInt32(profit);
        else
            out._facilityList.Add(FacilityReportTownPramOutPutData(facility._facilityId, ToInt32(profit), 0));
    }
    const auto npc = Tables().GetNpc(state._curNpc);
    // The second adviser of the sample is a trader: a tenth more.
    out._getNpcBonusMoney = npc && npc->_functionGroup > 0 ? earned / 10 : 0;
    // The bonus is included in what is paid out and in the week's profit, but not in the lines of
    // the facilities.
    out._getMoney = earned + out._getNpcBonusMoney;
    out._calcTurn = turns;
    account.Give(CurrencyId::kGold, out._getMoney);
    out._remainMoney = account.Count(CurrencyId::kGold);
    // Each dungeon turns up a piece of ore every few turns, and its better finds now and then.
    constexpr int kTurnsForAFind = 6;
    for (const auto& dungeon : account.Part<OwnedDungeons>()._list) {
        DungeonReportTownPramOutPutData line;
        line._data = dungeon;
        // The second number thins out the rarer find. After 20 turns there are 20 / 6 = 3 of item
        // 2001 and 3 / 3 = 1 of item 2002; after 5 turns there is nothing.
        for (const auto& [itemId, every] : {std::pair{2001, 1}, {2002, 3}}) {
            const std::int64_t count = turns / kTurnsForAFind / every;
            if (count < 1 || !Tables().GetDesignItem(itemId)) continue;
            account.Give(itemId, count);
            ItemReportTownPramOutPutData find;
            find._designId = itemId;
            find._count = count;
            line._itemList.Add(find);
        }
        // Added even without finds, so the report has a line for each owned dungeon.
        out._dungeonList.Add(line);
    }

    // Marks the turns as paid. A second report in the same turn counts 0 turns and earns nothing.
    ledger._reportedTurn = calendar._totalTurn;
    ledger._weekProfit += out._getMoney;
    ledger._weekTurns += turns;
    // The town's state takes on the calendar's date here, after the old date has gone into the
    // answer.
    calendar.Stamp(state);
    state._reportTimeDouble = Util::gettimeof64bit(Util::GetCurrentTime());
    out._data = state;
    // The running week so far, set beside the last week whose report was closed.
    out._IncomeRankReport._weekOfYear = ledger._week;
    out._IncomeRankReport._profit = ledger._weekProfit;
    out._IncomeRankReport._rank = ledger._ownRank;
    out._IncomeRankReport._prevRank = ledger._last._rank;
    out._IncomeRankReport._prevProfit = ledger._last._profit;
    // Read last, so that the gold and the finds of this report are included.
    out._itemList = account.Changes();
});

const Handler kGetIncomeRankingReport("content/incomeRankReport/getIncomeRankingReport/",
                                      [](Account& account, const GetIncomeRankingReportParamInput& in,
                                         GetIncomeRankingReportParamOutput& out) {
                                          RequireDueWeek(account, in._curWeekofyear);
                                          TownLedger& ledger = account.Part<TownLedger>();
                                          out._reportData = ledger._pending;
                                          // The marks are kept in the ledger and not in the
                                          // pending figures, so they are put into the answer here.
                                          out._reportData._isCelebrate1 = ledger._celebrated.Get(0);
                                          out._reportData._isCelebrate2 = ledger._celebrated.Get(1);
                                          out._reportData._isCelebrate3 = ledger._celebrated.Get(2);
                                          out._prevReportData = ledger._last;
                                          for (const auto& row :
                                               Ranking(account, ledger._pending._profit, ledger._pending._rank)) {
                                              // The rows are in order of rank, so the loop can
                                              // stop after the last celebrated place. The own town
                                              // is among them if it ranked that high.
                                              if (row._rank > kCelebratedPlaces) break;
                                              IncomeTopRankData top;
                                              top._rankData = row;
                                              // The leader shown is simply the character whose id
                                              // equals the rank.
                                              top._leaderInfo._characterId = row._rank;
                                              out._topRankList.Add(top);
                                          }
                                          // A rank without a reward row leaves the list empty.
                                          // Items and amounts are paired by position.
                                          if (const auto reward = Tables().getIncomeRankReward(ledger._pending._rank)) {
                                              for (int i = 0; i < reward->_rewardItem.Count(); ++i) {
                                                  auto item = MakeShared<Item>();
                                                  item->_designId = reward->_rewardItem[i];
                                                  item->_count = reward->_rewardValue.Get(i);
                                                  out._rewardList.Add(item);
                                              }
                                          }
                                      });

const Handler kCelebrateIncomeRanking("content/incomeRankReport/celebrateIncomeRanking/",
                                      [](Account& account, const CelebrateIncomeRankingParamInput& in,
                                         CelebrateIncomeRankingParamOutput& out) {
                                          RequireDueWeek(account, in._curWeekofyear);
                                          // Places are counted from 1, the marks from 0.
                                          Require(in._slot >= 1 && in._slot <= kCelebratedPlaces, "No such place");
                                          List<bool>& celebrated = account.Part<TownLedger>()._celebrated;
                                          // Makes sure that there is a mark for each place before
                                          // one is read by position.
                                          celebrated.resize(kCelebratedPlaces);
                                          Require(!celebrated[in._slot - 1], "Celebrated already");
                                          // Set before the gold is given, and it holds until the
                                          // next week becomes pending, so a place pays once a
                                          // week.
                                          celebrated[in._slot - 1] = true;
                                          constexpr int kCelebrationGold = 500;
                                          account.Give(CurrencyId::kGold, kCelebrationGold);
                                          out._rewardList = account.Changes();
                                      });

const Handler kCloseIncomeRankingReport("content/incomeRankReport/closeIncomeRankingReport/",
                                        [](Account& account, const CloseIncomeRankingReportParamInput& in,
                                           WWWParamOutput&) {
                                            RequireDueWeek(account, in._curWeekofyear);
                                            TownLedger& ledger = account.Part<TownLedger>();
                                            // Has to be copied before the pending figures are
                                            // cleared. Later reports show it as the previous
                                            // result.
                                            ledger._last = ledger._pending;
                                            ledger._pending = {};
                                            // From here on RequireDueWeek refuses this week, so
                                            // its report cannot be read, celebrated or closed
                                            // again.
                                            ledger._pendingWeek = 0;
                                        });

const Handler kGetIncomeRanking("content/rank/getIncomeRanking/", [](Account& account,
                                                                     const GetIncomeRankingParamInput& in,
                                                                     GetIncomeRankingParamOutput& out) {
    Require(IsKeyOfWeek(in._weekofyear), "No such week");
    TownLedger& ledger = account.Part<TownLedger>();
    TurnTheWeek(ledger, ledger._ownRank);
    out._weekofyear = in._weekofyear;
    // The present week uses the running figures; another week is answered from the last closed
    // report.
    const bool isThisWeek = in._weekofyear == Util::getweekofyear();
    out._ranking = Ranking(account, isThisWeek ? ledger._weekProfit : ledger._last._profit,
                           isThisWeek ? ledger._ownRank : ledger._last._rank);
});

const Handler kGetIncomeEachTurnRanking(
    "content/rank/getIncomeEachTurnRanking/",
    [](Account& account, const GetIncomeEachTurnRankingParamInput& in, GetIncomeEachTurnRankingParamOutput& out) {
        Require(IsKeyOfWeek(in._weekofyear), "No such week");
        TownLedger& ledger = account.Part<TownLedger>();
        out._weekofyear = in._weekofyear;
        // The average for a turn: 12,000 gold over 40 turns is 300. Before the first turn of the
        // week it is 0, which also avoids a division by zero.
        out._ranking =
            Ranking(account, ledger._weekTurns > 0 ? ledger._weekProfit / ledger._weekTurns : 0, ledger._ownRank);
        for (auto& row : out._ranking) {
            // The made-up towns come with the income of a week, so it is scaled down here, from
            // 250,000 to 2,500 for the first. The own row already holds an average.
            if (row._userId != account.UserId()) row._profit /= 100;
        }
    });

/// `income-week-due [RANK [PROFIT]]`: last week's income report waits to be read.
const StandInCommand kIncomeWeekDue("income-week-due", [](const StandInCommand::Words& words) {
    Account& account = Accounts::Instance().Latest();
    TownLedger& ledger = account.Part<TownLedger>();
    // Set to the present week, or the next call of TurnTheWeek would close the old one and
    // overwrite the report prepared here.
    ledger._week = Util::getweekofyear();
    ledger._pendingWeek = Util::getprevweekofyear();
    ledger._pending = {};
    ledger._pending._weekOfYear = ledger._pendingWeek;
    // Without a first word the rank is the one the town has now, and without a second the profit
    // is 12,000.
    ledger._pending._rank = words.empty() ? ledger._ownRank : ParseInt(words[0]);
    ledger._pending._profit = words.size() < 2 ? 12'000 : ParseLong(words[1]);
    // Makes up an earlier week that was a little worse: from 12,000 at rank 42 it becomes 9,600 at
    // rank 45.
    ledger._last._profit = ledger._pending._profit * 4 / 5;
    ledger._last._rank = ledger._pending._rank + 3;
    // The places can be celebrated again for the new report.
    ledger._celebrated = List<bool>(kCelebratedPlaces, false);
    return Format("{0}", ledger._pendingWeek);
});

/// `advisers-hired-days-ago DAYS`: the advisers bought were bought so long ago.
const StandInCommand kAdvisersAged("advisers-hired-days-ago", [](const StandInCommand::Words& words) {
    // Fractions of a day are allowed.
    const double then = Util::gettimeof64bit(Util::GetCurrentTime().AddDays(-ParseDouble(words[0])));
    for (::Npc& npc : Accounts::Instance().Latest().Part<Advisers>()._owned) npc._buyTimeDouble = then;
    return words[0];
});

/// `income-rank RANK`: where the town stands in the income rankings; 0 leaves it out.
const StandInCommand kIncomeRank("income-rank", [](const StandInCommand::Words& words) {
    const int rank = ParseInt(words[0]);
    Require(rank >= 0, "A rank is 0 or more");
    // Used from now on for the present week; a report that is already pending keeps its own rank.
    Accounts::Instance().Latest().Part<TownLedger>()._ownRank = rank;
    return words[0];
});

}  // namespace

// Hands over one of three kinds of goods, chosen by the shop row's function type, and puts a copy
// of the new record into the answer. No price is taken here.
void DeliverTownPurchase(Account& account, const DesignShopData& shop, BuyItemParamOutput& out) {
    using enum DesignShopData::FunctionType;
    Wardrobe& wardrobe = account.Part<Wardrobe>();
    if (shop._functionType == TownThema) {
        const int id = shop._functionValue[0];
        // A town theme is sold singly, so one that is already owned is refused.
        Require(Tables().GetTownThema(id) && !OwnedTownThema(account, id), "Not a theme to buy");
        GetTownThemaOutPutData& bought = wardrobe._townThemas.emplace_back();
        bought._idx = account.NewIndex();
        bought._townThemaId = id;
        bought._themaBuyTimeDouble = WireTime();
        out._buyTownThemadata.Add(MakeShared<GetTownThemaOutPutData>(bought));
    } else if (shop._functionType == FacilityThema) {
        for (const int id : shop._functionValue) {
            // Looks can be sold as a set. Those already owned are passed over and the rest are
            // still delivered.
            if (!Tables().GetFacilityImage(id) || OwnedLook(account, id)) continue;
            GetFacilityThemaOutPutData& bought = wardrobe._facilityThemas.emplace_back();
            bought._idx = account.NewIndex();
            bought._facilityThemaId = id;
            bought._themaBuyTimeDouble = WireTime();
            out._buyFacilityThemadata.Add(MakeShared<GetFacilityThemaOutPutData>(bought));
        }
        // Refused only when the set brought nothing new.
        Require(!out._buyFacilityThemadata.empty(), "Every look is owned");
    } else {
        const int id = shop._functionValue[0];
        // What is neither a theme nor a look has to be an adviser. The first one cannot be hired,
        // as it already serves the town.
        Require(shop._functionType == Npc && Tables().GetNpc(id) && id != kFirstAdviser, "Not an adviser to hire");
        auto& owned = account.Part<Advisers>()._owned;
        // Hiring an adviser again replaces the old record, so there is one per adviser and its
        // time starts afresh. The type is written ::Npc because the plain name means the function
        // type in here.
        owned.RemoveIf([&](const ::Npc& npc) { return npc._npcId == id; });
        ::Npc& hired = owned.emplace_back();
        hired._npcId = id;
        hired._buyTimeDouble = WireTime();
        out._buyNpcData.Add(MakeShared<::Npc>(hired));
    }
}

// The key of the week waiting to be read, or 0. It turns the week itself, so a week that has just
// ended is found without a town report coming first.
int PendingIncomeWeek(Account& account) {
    TownLedger& ledger = account.Part<TownLedger>();
    TurnTheWeek(ledger, ledger._ownRank);
    return ledger._pendingWeek;
}
