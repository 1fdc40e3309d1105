// Gachas of heroes and of items, and hero combinations: what is on sale, the pulls and the combinations.

#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_job.h"
#include "design/core/items/design_item.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "model/character.h"
#include "protocol/gacha/gacha_rules.h"
#include "protocol/heroes/acquisition_records.h"
#include "standin/handler.h"
#include "standin/handlers/account_parts.h"
#include "standin/handlers/hero_parts.h"
#include "standin/handlers/progress_parts.h"
#include "standin/pictures.h"
#include "standin/site.h"
#include "state/currency.h"

namespace {

// Answers the client's gacha requests from catalogues that are built anew on each request. A pull
// goes through ChargePull, which checks the client's choice, takes the price or the free pull and
// counts the purchase; PullHeroes and PullItems then draw by weight and hand over the results.
// What lasts between requests lies in the account's parts: the buy counts, the times of the free
// pulls and a draw fixed by command. Combining does not use that path: it checks its materials,
// removes them and adds one weighted draw.
constexpr const char* kOpenEnded = "2999-12-31 23:59:59";
// In seconds, 86400, because TakeFreePull turns its elapsed milliseconds into seconds before it
// compares them with a cool time.
constexpr int kDayInSeconds = 24 * 60 * 60;

/// The last free pull of each gacha, of heroes and of items.
struct FreePulls : Record {
    // Holds at most one entry per gacha, since TakeFreePull overwrites the time of an entry it
    // finds. A gacha without an entry has its free pull due at once.
    List<GetGachaFreeTimeParamOutputData> _list;
    List<GetGachaFreeTimeParamOutputData> _items;
    RECORD(Record, _list, _items)
};

/// What a pull of one kind of gacha reads and changes: the catalogue, and the account's buy counts and free pulls.
struct GachaKind {
    // The catalogue is held by value, while the two members below refer to lists inside the
    // account. ChargePull takes a GachaKind by value and still writes to the account through them.
    List<Shared<GachaGroup>> _gachas;
    List<Shared<GetGatchaBuyCountData>>& _bought;
    List<GetGachaFreeTimeParamOutputData>& _freePulls;
};

/// What the next pull draws, as a command fixed it: heroes and their chance-up states, one for each result.
struct FixedDraw : Record {
    // Indexed by the slot of the pull: entry 0 is the first result. A list shorter than the pull
    // leaves the remaining slots to chance.
    List<int> _heroes;
    // Runs parallel to _heroes but may be shorter; a slot without a state counts as 0.
    List<int> _chanceUp;
    RECORD(Record, _heroes, _chanceUp)
};

// An unknown hero, or one whose job has no row, gives 0. That lies below the lowest grade
// Candidates asks for by default, so such heroes stay out of the pools.
int JobGradeOf(int characterId) {
    const auto design = Tables().GetDesignCharacter(characterId);
    const auto job = design ? Tables().GetDesignCharacterJob(design->_job) : nullptr;
    return job ? job->_jobGrade : 0;
}

/// Every sample hero, the common ones weighing most.
List<GachaData> Candidates(int fromJobGrade = 1) {
    List<GachaData> rows;
    for (const auto& [id, design] : Tables().GetDesignCharacter()) {
        const int jobGrade = JobGradeOf(id);
        if (jobGrade < fromJobGrade) continue;
        GachaData& row = rows.emplace_back();
        // Taken after the row is added, so the numbering starts at 1.
        row._idx = static_cast<int>(rows.size());
        row._characterId = id;
        // The weight belongs to the single hero, not to the grade as a whole. With two heroes of
        // grade 1 and one of grade 3 the weights are 70, 70 and 5, so the rare one comes in 5 of
        // 145 draws.
        row._characterSeed = jobGrade >= 3 ? 5 : jobGrade == 2 ? 25 : 70;
    }
    return rows;
}

/// A gacha's pictures lie on this server, wherever it listens now: a button of its banner entry and a large banner,
/// each with the gacha's name lettered across a sky of its own colour.
void HangPictures(GachaGroup& group) {
    const int idx = group._idx;
    constexpr std::array<std::uint32_t, 4> kLights{0x3F5E8Cu, 0x6A4C93u, 0x8C6A3Fu, 0x3F7C6Au};
    // The colour follows from the index alone, so a gacha keeps it from request to request: 101 %
    // 4 is 1 and takes the second colour, 203 % 4 is 3 and takes the fourth.
    const std::uint32_t light = kLights[static_cast<std::size_t>(idx) % kLights.size()];
    const auto hang = [&](const std::string& path, int width, int height) {
        // The catalogues are rebuilt on each request, so without this test the same picture would
        // be painted again each time. A picture is found by its path, which holds the index but
        // not the name: a new name under an old index keeps the picture already stored.
        if (!Site::Instance()._pictures.Find(path)) {
            Site::Instance()._pictures.Set(path, BannerPng(width, height, light, group._name));
        }
        // The address is read on each call and not stored with the picture, so the link follows
        // the server when it listens elsewhere.
        return Site::Instance().Address() + path;
    };
    // One link serves all the language fields; hang runs once and its result is passed along the
    // chain.
    group._buttonUrl = group._buttonUrlJpn = group._buttonUrlEng = group._buttonUrlChn = group._buttonUrlChnSimple =
        hang(Format("gacha/button{0}.png", idx), 292, 84);
    group._bannerUrl = group._bannerUrlJpn = group._bannerUrlEng = group._bannerUrlChn = group._bannerUrlChnSimple =
        hang(Format("gacha/banner{0}.png", idx), 780, 390);
}

// Fills in what the gachas have in common; callers then overwrite what differs. itemIds and prices
// run parallel, as alternatives: the price at a position is counted in the item at that position,
// and TakePrice relies on both having the same length.
Shared<GachaGroup> Gacha(int idx, std::string name, int count, List<int> itemIds, List<int> prices) {
    auto group = MakeShared<GachaGroup>();
    group->_idx = idx;
    group->_name = group->_nameEng = std::move(name);
    group->_gachaCount = count;
    group->_neededItemIds = std::move(itemIds);
    group->_neededPrices = std::move(prices);
    group->_strStartTime = "2020-01-01 00:00:00";
    group->_strEndTime = kOpenEnded;
    // The client sends this number back with a pull, and ChargePull refuses a pull whose number
    // differs.
    group->_changeId = 1;
    // Heroes are the default pool. ItemGachas replaces it with pieces of equipment.
    group->_gachaDataList = Candidates();
    // Has to come after the index and the name are set, as the path and colour come from the one
    // and the lettering from the other.
    HangPictures(*group);
    return group;
}

/// The hero gachas on sale: a banner of two plain gachas, one pull and ten, and a step-up series of three steps of
/// ten that each sell once, the last with a hero of the highest job grade in its last slot, for a month from the
/// first of this one.
List<Shared<GachaGroup>> HeroGachas() {
    // Two ways to pay for one pull: 10 of the first currency or 100 of the second, not both.
    const auto hall = Gacha(101, "Hall of heroes", 1, {CurrencyId::kFirstExtra, CurrencyId::kEventCash}, {10, 100});
    // A cool time above 0 is what gives a gacha a free pull: TakeFreePull refuses the others, and
    // the lists of free gachas leave them out.
    hall->_freeSaleCoolTime = kDayInSeconds;
    hall->_order = 10;
    hall->_bannerGroupId = 1;
    // The doubled backslash puts a backslash and the letter n into the text, not a line break.
    hall->_longDescription = hall->_longDescriptionEng = "One hero from every corner of the realm.\\nFree once a day.";
    const auto hallTen = Gacha(102, "Hall of heroes: ten", 10, {CurrencyId::kEventCash}, {900});
    hallTen->_order = 10;
    hallTen->_bannerGroupId = 1;
    // Counts purchases, not heroes: ChargePull adds one for the whole pull of ten.
    hallTen->_limitCount = 5;
    hallTen->_longDescription = hallTen->_longDescriptionEng =
        "Ten heroes at once, for the price of nine.\\nFive times at most.";

    const DateTime now = Util::GetCurrentTime();
    // The window is worked out from the current month on each request, so the series moves on to
    // the new month by itself.
    const DateTime monthStart(now.Year(), now.Month(), 1);
    List<Shared<GachaGroup>> gachas{hall, hallTen};
    for (int step = 1; step <= 3; ++step) {
        // The steps get the indices 201 to 203. The formula prices the first two at 500 and 700;
        // the third has its own price of 6000.
        const auto stepUp = Gacha(200 + step, Format("Rising Banners: step {0}", step), 10, {CurrencyId::kEventCash},
                                  {step == 3 ? 6000 : 300 + step * 200});
        stepUp->_order = 20;
        stepUp->_bannerGroupId = 2;
        // A step group of 1 or more makes ChargePull ask which step is current and refuse the
        // other steps of the series.
        stepUp->_stepGroup = 1;
        stepUp->_step = step;
        stepUp->_stepCompleteValue = 1;
        stepUp->_limitCount = 1;
        stepUp->_itemIds = "2001";
        // Pairs with the single id in _itemIds, so the steps give 2, 4 and 6 of that item as a
        // bonus.
        stepUp->_itemCounts = Format("{0}", step * 2);
        stepUp->_strStartTime = monthStart.ToString();
        // One second before the next month begins. In a May the window runs from the 1st at
        // 00:00:00 to the 31st at 23:59:59, and IsOnSale counts both ends as inside.
        stepUp->_strEndTime = monthStart.AddMonths(1).AddSeconds(-1).ToString();
        stepUp->_longDescription = stepUp->_longDescriptionEng =
            "Each step costs more and gives more.\\nThe third brings a master of the highest rank in its last slot.";
        // DrawHeroes uses this second pool for the last slot. The heroes in it all weigh 5, so
        // they are equally likely. Were no hero of that grade in the tables, the list would be
        // empty and the slot would fall back to the common pool.
        if (step == 3) stepUp->_lastGachaDataList = Candidates(3);
        gachas.Add(stepUp);
    }
    return gachas;
}

/// The item gachas on sale: a banner of a chest of one piece of equipment, free once a day, and a chest of ten.
List<Shared<GachaGroup>> ItemGachas() {
    List<GachaData> pieces;
    for (const auto& [id, design] : Tables().GetDesignItem()) {
        // Both ends of the range, 1001 and 1999, are kept.
        if (id < 1001 || id > 1999) continue;
        GachaData& row = pieces.emplace_back();
        row._idx = static_cast<int>(pieces.size());
        // The row type is shared with the hero gachas, so the item's id travels in the character
        // field; PullItems reads it back as an item.
        row._characterId = id;
        // A piece of grade 1 weighs 50 and one of grade 5 weighs 10. From grade 6 on the
        // difference is 0 or less, and the floor of 1 keeps such pieces in the draw.
        row._characterSeed = std::max(1, 60 - 10 * design->_grade);
    }
    const auto chest = Gacha(301, "Relic Chest", 1, {CurrencyId::kGold, CurrencyId::kEventCash}, {20000, 30});
    chest->_freeSaleCoolTime = kDayInSeconds;
    const auto chestTen = Gacha(302, "Relic Chest: ten", 10, {CurrencyId::kEventCash}, {270});
    // The loop walks over copies of the two pointers, which still point to the same gachas, so the
    // changes reach the chests returned below.
    for (const auto& chestOf : {chest, chestTen}) {
        chestOf->_bannerGroupId = 3;
        chestOf->_order = 10;
        chestOf->_gachaDataList = pieces;
        chestOf->_longDescription = chestOf->_longDescriptionEng = "Weapons and armour from the vaults of the realm.";
    }
    return {chest, chestTen};
}

/// Heroes of one job grade become one of those that the entry lists.
List<Shared<GachaCombine>> HeroCombines() {
    List<Shared<GachaCombine>> combines;
    const DateTime now = Util::GetCurrentTime();
    for (const int grade : {1, 2}) {
        // Refers to the record behind the pointer and not to the list's element, so it stays valid
        // when the list grows.
        auto& combine = *combines.emplace_back(MakeShared<GachaCombine>());
        // One entry per job grade, so the grade can double as the index.
        combine._idx = grade;
        combine._grade = grade;
        combine._needSlot = grade == 1 ? 3 : 4;
        combine._changeId = 1;
        combine._desc = combine._descEng = grade == 1 ? "Three recruits give one hero.\\nSometimes a veteran."
                                                      : "Four veterans give one hero.\\nSometimes a champion.";
        combine._strStartTime = "2020-01-01 00:00:00";
        combine._strEndTime = kOpenEnded;
        // The pool holds the materials' own grade and the next one up. For grade 1 that means
        // heroes weighing 70 and 25, for grade 2 heroes weighing 25 and 5, so a step up is the
        // rarer result for any one hero.
        combine._gachaDataList =
            Candidates(grade).Where([&](const GachaData& row) { return JobGradeOf(row._characterId) <= grade + 1; });
        if (grade == 2) {
            // A week's event, from the start of this one.
            combine._event = 1;
            // Both ends are counted from the moment of the request, one day back and six days
            // ahead, so the entry is on sale whenever the list is built.
            combine._strStartTime = now.AddDays(-1).ToString();
            combine._strEndTime = now.AddDays(6).ToString();
        }
    }
    return combines;
}

// Gives a null pointer for a gacha that the account has not bought yet; ChargePull takes that as
// the sign to add a record. The pointer shares the record with the list, so a change through it
// changes the account.
Shared<GetGatchaBuyCountData> FindBuyCount(const List<Shared<GetGatchaBuyCountData>>& records, int gachaId) {
    return records.Find([&](const auto& record) { return record->_gatchaId == gachaId; });
}

// A time that cannot be read makes the gacha count as not on sale. Both ends belong to the window.
bool IsOnSale(const std::string& start, const std::string& end) {
    const DateTime now = Util::GetCurrentTime();
    const auto from = DateTime::TryParse(start), to = DateTime::TryParse(end);
    return from && to && *from <= now && now <= *to;
}

/// Spends the free pull, refusing one that is not due.
double TakeFreePull(List<GetGachaFreeTimeParamOutputData>& pulls, const GachaGroup& gacha) {
    Require(gacha._freeSaleCoolTime > 0, "This gacha has no free pull", WWWState::STATE_SHOP_FREEGACHA_NOT_YET);
    // Milliseconds, the unit in which _buyTime is stored and sent to the client.
    const double now = Util::gettimeof64bit(Util::GetCurrentTime());
    int at = pulls.FindIndex([&](const auto& pull) { return pull._gachaId == gacha._idx; });
    if (at >= 0) {
        const double elapsed = (now - pulls[at]._buyTime) / 1000;
        // The wait runs from the last free pull and not from midnight: after 86399 seconds a daily
        // pull is still refused, after 86400 it is granted.
        Require(elapsed >= gacha._freeSaleCoolTime, "The free pull is not due", WWWState::STATE_SHOP_FREEGACHA_NOT_YET);
    } else {
        // The count before the insertion is the index of the entry added next, so the line that
        // stamps the time serves both branches.
        at = pulls.Count();
        pulls.emplace_back()._gachaId = gacha._idx;
    }
    pulls[at]._buyTime = now;
    return now;
}

/// The price item that the client chose must be one of the gacha's, and is paid in full.
void TakePrice(Account& account, const GachaGroup& gacha, int needItemId) {
    Require(GachaRules::HasCostAlternatives(gacha), "This gacha has no price");
    // The position found here also selects the price. For gacha 101 the second currency stands at
    // position 1 and costs 100.
    const int at = gacha._neededItemIds.IndexOf(needItemId);
    Require(at >= 0, "Not a price of this gacha");
    account.Take(needItemId, gacha._neededPrices[at]);
}

// Gives one pair for each slot: the hero and its chance-up state. A draw fixed by command goes
// before chance, even in the last slot of a pull that has a pool of its own there.
List<std::pair<int, int>> DrawHeroes(Account& account, const GachaGroup& gacha) {
    FixedDraw& fixed = account.Part<FixedDraw>();
    List<std::pair<int, int>> drawn;
    for (int i = 0; i < gacha._gachaCount; ++i) {
        if (fixed._heroes.HasIndex(i)) {
            drawn.emplace_back(fixed._heroes[i], fixed._chanceUp.Get(i));
            continue;
        }
        // In a pull of ten this is slot 9, and only if the gacha brings a second pool.
        const bool isLast = i == gacha._gachaCount - 1 && !gacha._lastGachaDataList.empty();
        const GachaData row =
            Util::PickWeighted(isLast ? gacha._lastGachaDataList : gacha._gachaDataList, &GachaData::_characterSeed);
        Require(row._characterId > 0, "Nothing to draw");
        drawn.emplace_back(row._characterId, 0);
    }
    // Cleared as a whole after one pull. If ten heroes were fixed and the next pull draws one, the
    // other nine are dropped and do not wait for a later pull.
    fixed = {};
    return drawn;
}

GachaCharacterParamOutputData Arrive(Account& account, int characterId, int chanceUp) {
    // Must be asked before AddHero, or the newcomer would find itself. If one pull brings the same
    // hero twice, the second is no longer new, as the first has joined by then.
    const bool isNew = !account._heroes.Any([&](const auto& hero) { return hero._characterId == characterId; });
    // Heroes of job grade 3 and above arrive at grade 2, the others at grade 1.
    const Account::Hero& hero = account.AddHero(characterId, JobGradeOf(characterId) >= 3 ? 2 : 1);
    GachaCharacterParamOutputData row;
    row._idx = hero._idx;
    row._characterId = hero._characterId;
    row._grade = hero._grade;
    row._level = hero._level;
    row._isNew = isNew;
    row._chanceUpState = chanceUp;
    return row;
}

/// Checks a pull against the catalogue and the account, takes its price or its free pull, counts it and gives its
/// bonus: the gacha, of the kind's catalogue.
template <class Input, class Output>
Shared<GachaGroup> ChargePull(Account& account, GachaKind kind, const Input& in, Output& out) {
    // The checks on the catalogue, the sale window, the limit and the step all stand before the
    // payment, so a pull refused by them has cost nothing.
    const auto gacha = kind._gachas.Find([&](const auto& group) { return group->_idx == in._gachaId; });
    Require(gacha != nullptr, "No such gacha");
    Require(in._gachaChangeId == gacha->_changeId, "The gacha has changed", WWWState::STATE_NOT_SYNC);
    Require(IsOnSale(gacha->_strStartTime, gacha->_strEndTime), "Not on sale now", WWWState::STATE_NOT_SYNC);
    Require(!GachaRules::IsLimitReached(*gacha, FindBuyCount(kind._bought, gacha->_idx)), "Sold out");
    if (gacha->_stepGroup >= 1) {
        const auto step = GachaRules::CurrentStep(kind._gachas, gacha->_stepGroup,
                                                  [&](int id) { return FindBuyCount(kind._bought, id); });
        // Compares pointers, not contents. That works because CurrentStep is given the same list
        // in which the gacha was found.
        Require(step == gacha, "Not the step on sale", WWWState::STATE_NOT_SYNC);
    }
    if (in._isFree) {
        out._buyTime = TakeFreePull(kind._freePulls, *gacha);
        out._isFreeGacha = true;
    } else {
        TakePrice(account, *gacha, in._needItemId);
    }
    // Two comma-separated lists that belong together by position. Step 2 carries "2001" and "4",
    // which gives four of item 2001.
    const List<std::string> ids = Split(gacha->_itemIds, ',', EmptyPieces::Drop),
                            counts = Split(gacha->_itemCounts, ',', EmptyPieces::Drop);
    // Stops at the shorter list, so an id without a count, or a count without an id, gives
    // nothing.
    for (int i = 0; i < ids.Count() && i < counts.Count(); ++i) account.Give(ParseInt(ids[i]), ParseInt(counts[i]));

    Shared<GetGatchaBuyCountData> bought = FindBuyCount(kind._bought, gacha->_idx);
    if (!bought) {
        // The local pointer shares the record just put into the account's list, so the count
        // raised below is kept with the account.
        bought = kind._bought.emplace_back(MakeShared<GetGatchaBuyCountData>());
        bought->_idx = account.NewIndex();
        bought->_userId = account.UserId();
        bought->_gatchaId = gacha->_idx;
    }
    ++bought->_buyCount;
    bought->_stepCompleteValue = gacha->_stepCompleteValue;
    bought->_limitCount = gacha->_limitCount;
    // The reply gets its own copy of the record, so what happens to the account's record later
    // does not alter the reply.
    out._getGatchaBuyCountData = MakeShared<GetGatchaBuyCountData>(*bought);
    out._gachaId = gacha->_idx;
    return gacha;
}

GachaKind HeroKind(Account& account) {
    return {HeroGachas(), account.Part<BuyCounts>()._gacha, account.Part<FreePulls>()._list};
}

GachaKind ItemKind(Account& account) {
    return {ItemGachas(), account.Part<BuyCounts>()._itemGacha, account.Part<FreePulls>()._items};
}

/// A pull may take the roster past its room, as the heroes it draws are already the player's when it is revealed.
void PullHeroes(Account& account, const GachaCharacterParamInput& in, GachaCharacterParamOutput& out) {
    // The charge comes first: DrawHeroes uses up the fixed draw, and a pull that cannot be paid
    // must not do that.
    const auto gacha = ChargePull(account, HeroKind(account), in, out);
    for (const auto& [characterId, chanceUp] : DrawHeroes(account, *gacha))
        out._listData.Add(Arrive(account, characterId, chanceUp));
    // The balances are read after the charge and the bonus, so the client sees what is left.
    out._gold = account._profile._gold;
    out._cash = account._profile._cash;
    out._eventCash = account._profile._eventCash;
    out._itemList = account.Changes();
}

/// Items that the bag has no room for go to the mailbox, and are revealed all the same.
void PullItems(Account& account, const GachaItemParamInput& in, GachaItemParamOutput& out) {
    const auto gacha = ChargePull(account, ItemKind(account), in, out);
    // The basic room plus a fixed amount for each extension bought. If the basic room were 50 and
    // an extension 5, three extensions would give 65.
    const int room = Tables().GameConfigInt("ITEMINVENTORY_DEFAULT") +
                     account._profile._itemStorageMax * Tables().GameConfigInt("ITEMINVENTORY_EXTEND");
    for (int i = 0; i < gacha->_gachaCount; ++i) {
        const GachaData drawn = Util::PickWeighted(gacha->_gachaDataList, &GachaData::_characterSeed);
        Require(drawn._characterId > 0, "Nothing to draw");
        GachaItemParamOutputData& row = out._listData.emplace_back();
        row._itemId = drawn._characterId;
        row._itemCount = 1;
        // Asked again for each item, because the earlier ones of the same pull may have filled the
        // bag.
        if (account._items.Count() < room) {
            Item piece;
            piece._designId = drawn._characterId;
            piece._count = 1;
            row._idx = account.GivePiece(piece)->_idx;
        } else {
            // Here the index is that of the mail and not of a piece in the bag.
            row._idx = Mailbox::Post(account, drawn._characterId, 1)._idx;
        }
    }
    out._itemList = account.Changes();
}

/// Several idle, unlocked heroes of one job grade, as the client saw them, become a hero of the entry.
void CombineHeroes(Account& account, const CombineCharacterParamInput& in, CombineCharacterParamOutput& out) {
    Require(!in._listData.empty(), "Nothing to combine");
    // The first material sets the job grade; the loop below holds the others to it.
    const int jobGrade = JobGradeOf(in._listData.front()._characterId);
    Shared<GachaCombine> combine;
    for (const auto& each : HeroCombines()) {
        if (each->_grade == jobGrade && IsOnSale(each->_strStartTime, each->_strEndTime)) combine = each;
    }
    Require(combine != nullptr, "No combination for that job grade", WWWState::STATE_NOT_SYNC);
    Require(in._gachaChangeId == combine->_changeId, "The combination has changed", WWWState::STATE_NOT_SYNC);
    Require(in._listData.Count() == combine->_needSlot, "Not the number of heroes that it takes");
    List<std::int64_t> spent;
    for (const auto& material : in._listData) {
        // Without this, one hero named several times would fill several slots while a single hero
        // is removed.
        Require(!spent.Contains(material._idx), "A hero named twice");
        const Account::Hero& hero = SpendableHero(account, material._idx);
        Require(hero._characterId == material._characterId && hero._grade == material._grade &&
                    hero._level == material._level && hero._enchantLevel == material._enchantLevel,
                "The hero has changed");
        Require(JobGradeOf(hero._characterId) == jobGrade, "Heroes of several job grades");
        spent.Add(material._idx);
    }
    // Removal waits until the whole list has passed, so a bad material at the end does not cost
    // the heroes before it.
    for (const std::int64_t idx : spent) RemoveHero(account, idx);
    const GachaData row = Util::PickWeighted(combine->_gachaDataList, &GachaData::_characterSeed);
    Require(row._characterId > 0, "Nothing to draw");
    const Account::Hero& hero = account.AddHero(row._characterId);
    out._idx = hero._idx;
    out._characterId = hero._characterId;
    out._grade = hero._grade;
    out._level = hero._level;
    out._enchantLevel = hero._enchantLevel;
    out._combineIdx = combine->_idx;
    out._gold = account._profile._gold;
    out._cash = account._profile._cash;
    out._eventCash = account._profile._eventCash;
}

// The reply type is a parameter, so the function fits any reply that has a _list of gachas.
template <class Output>
void ListHeroGachas(Account&, const WWWParamInput&, Output& out) {
    out._list = HeroGachas();
}

const Handler kGetGachaList("content/Gacha/GetGachaList/", &ListHeroGachas<GetGachaListParamOutput>);
const Handler kGetFreeGachaList("content/Gacha/GetFreeGachaList/", [](Account&, const WWWParamInput&,
                                                                      GetGachaListParamOutput& out) {
    // Of the hero gachas, the single pull of the hall passes this filter.
    out._list = HeroGachas().Where([](const auto& gacha) { return gacha->_freeSaleCoolTime > 0; });
});
const Handler kGetCombineList("content/Gacha/GetCombineList/",
                              [](Account&, const WWWParamInput&, GetCombineListParamOutput& out) {
                                  out._list = HeroCombines();
                              });
const Handler kGetFreeTimes("content/character/getGachaCharacterFreeTime/",
                            [](Account& account, const WWWParamInput&, GetGachaFreeTimeParamOutput& out) {
                                // Sends the stored times of the free pulls and does not say which
                                // are due.
                                out._listData = account.Part<FreePulls>()._list;
                            });
const Handler kGachaCharacter("content/character/gachaCharacter/", &PullHeroes);
const Handler kGetItemGachaList("content/Gacha/GetItemGachaList/",
                                [](Account&, const WWWParamInput&, GetGachaListParamOutput& out) {
                                    out._list = ItemGachas();
                                });
const Handler kGetFreeItemGachaList("content/Gacha/GetFreeItemGachaList/", [](Account&, const WWWParamInput&,
                                                                              GetGachaListParamOutput& out) {
    out._list = ItemGachas().Where([](const auto& gacha) { return gacha->_freeSaleCoolTime > 0; });
});
const Handler kGetItemFreeTimes("content/item/getGachaItemFreeTime/",
                                [](Account& account, const WWWParamInput&, GetGachaFreeTimeParamOutput& out) {
                                    out._listData = account.Part<FreePulls>()._items;
                                });
const Handler kGachaItem("content/item/gachaItem/", &PullItems);
const Handler kCombineCharacter("content/character/combineCharacter/", &CombineHeroes);

// What the next hero pull of the account that connected last draws: `gacha-next HERO,HERO,... [STATE,STATE,...]`,
// with a chance-up state for each hero (0 when left out).
const StandInCommand kGachaNext("gacha-next", [](const StandInCommand::Words& words) {
    Require(words.Count() >= 1, "gacha-next HERO,HERO,... [STATE,STATE,...]");
    FixedDraw& fixed = Accounts::Instance().Latest().Part<FixedDraw>();
    // Replaces a draw fixed earlier. After "gacha-next 5,7 0,1" the next pull of ten gives hero 5,
    // then hero 7 with state 1, and draws eight by weight.
    fixed._heroes = Split(words[0], ',', EmptyPieces::Drop).Map([](const std::string& id) { return ParseInt(id); });
    fixed._chanceUp =
        Split(words.Get(1), ',', EmptyPieces::Drop).Map([](const std::string& state) { return ParseInt(state); });
    return std::string();
});

// The free pulls of the account that connected last fall due.
const StandInCommand kGachaFreeDue("gacha-free-due", [](const StandInCommand::Words&) {
    FreePulls& pulls = Accounts::Instance().Latest().Part<FreePulls>();
    // Forgetting the entries is enough: TakeFreePull lets a gacha without an entry through without
    // a wait.
    pulls._list.clear();
    pulls._items.clear();
    return std::string();
});

}  // namespace
