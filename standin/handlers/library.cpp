// The library: the books each account has opened, their cleared pages and taken treasures, the library's points
// with their daily refill, and the page battles, fought by the engine against the pages' design rows.

#include "design/core/items/design_item.h"
#include "design/feature/modes/design_library.h"
#include "design/feature/modes/design_library_stage.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "protocol/battle/mode_battle_records.h"
#include "protocol/modes/library_records.h"
#include "standin/accounts.h"
#include "standin/handler.h"
#include "standin/handlers/battle_parts.h"

namespace {

/// The item whose count is the library's points.
constexpr int kLibraryPoints = 10;

struct Book : Record {
    List<std::int16_t> _cleared;
    bool _isReward = false;
    RECORD(Record, _cleared, _isReward)
};

struct Shelf : Record {
    OrderedMap<int, Book> _books;
    std::int16_t _apCount = 0;
    double _apTimeDouble = 0;
    RECORD(Record, _books, _apCount, _apTimeDouble)
};

double LibraryClock() { return Util::gettimeof64bit(Util::GetCurrentTime()); }

int PointsCap() {
    const auto points = Tables().GetDesignItem(kLibraryPoints);
    return points ? points->_automaticsStackCount : 0;
}

/// The points, filled up to the cap when the day of the year has changed since they were last counted.
Shelf& ShelfOf(Account& account) {
    Shelf& shelf = account.Part<Shelf>();
    const DateTime now = Util::GetCurrentTime();
    if (shelf._apTimeDouble < 1 || Util::gettimeof64bit(shelf._apTimeDouble).DayOfYear() != now.DayOfYear()) {
        shelf._apCount = static_cast<std::int16_t>(std::max<int>(shelf._apCount, PointsCap()));
        shelf._apTimeDouble = LibraryClock();
    }
    return shelf;
}

/// A book that runs now.
const DesignLibraryData& CurrentBook(int libraryId) {
    const auto books = Tables().GetLibraryList();
    const auto book = books.Find([&](const auto& row) { return row->_libraryId == libraryId; });
    Require(static_cast<bool>(book), "No such book runs");
    return *book;
}

int PageCount(const DesignLibraryData& book) { return book.GetLibraryStageList().Count(); }

bool IsComplete(const DesignLibraryData& book, const Book& record) {
    return record._cleared.Count() >= PageCount(book);
}

LibraryStatusData StatusOf(const DesignLibraryData& book, const Book& record) {
    LibraryStatusData status;
    status._libraryId = book._libraryId;
    status._clearStageCount = record._cleared.Count();
    status._maxStageCount = PageCount(book);
    status._isOpened = true;
    status._isReward = record._isReward;
    return status;
}

Book& OpenedBook(Account& account, int libraryId) {
    auto& books = ShelfOf(account)._books;
    Require(books.Contains(libraryId), "The book is not open");
    return books.At(libraryId);
}

void GetStatuses(Account& account, const GetLibraryStatusParamInput& in, GetLibraryStatusParamOutput& out) {
    const Shelf& shelf = ShelfOf(account);
    // The client asks for the books that run by its own clock, which may be a moment off this one's.
    for (const int libraryId : in._libraryIdList) {
        const auto book = Tables().GetLibrary(libraryId);
        Require(static_cast<bool>(book), "No such book");
        if (shelf._books.Contains(libraryId)) out._libraryStatusList.Add(StatusOf(*book, shelf._books.At(libraryId)));
    }
}

void GetBook(Account& account, const GetLibraryParamInput& in, GetLibraryParamOutput& out) {
    CurrentBook(in._libraryId);
    const Book& book = OpenedBook(account, in._libraryId);
    const Shelf& shelf = ShelfOf(account);
    out._libraryId = in._libraryId;
    out._APInfo._apDesignId = kLibraryPoints;
    out._APInfo._apCount = shelf._apCount;
    out._APInfo._apTimeDouble = shelf._apTimeDouble;
    for (const std::int16_t page : book._cleared) {
        GetLibraryPramOutPutData cleared;
        cleared._stage = page;
        out._stageList.Add(cleared);
    }
}

void OpenBook(Account& account, const OpenLibraryParamInput& in, OpenLibraryParamOutput& out) {
    const DesignLibraryData& book = CurrentBook(in._libraryId);
    auto& books = ShelfOf(account)._books;
    Require(!books.Contains(book._libraryId), "The book is open already");
    // Below 0 a book never opens; above, the book it names must be complete.
    Require(book._openLibraryId >= 0, "The book does not open");
    if (book._openLibraryId > 0) {
        const auto required = Tables().GetLibrary(book._openLibraryId);
        Require(required && books.Contains(book._openLibraryId) && IsComplete(*required, books.At(book._openLibraryId)),
                "The book before it is not complete");
    }
    out._libraryData = StatusOf(book, books.GetOrAdd(book._libraryId));
}

void TakeTreasure(Account& account, const GetLibraryRewardParamInput& in, GetLibraryRewardParamOutput& out) {
    const DesignLibraryData& design = CurrentBook(in._libraryId);
    Book& book = OpenedBook(account, in._libraryId);
    Require(IsComplete(design, book), "The book is not complete");
    Require(!book._isReward, "The treasure is taken");
    OrderedMap<int, std::int64_t> rewards;
    for (const auto& [itemId, count] : design.GetClearReward()) rewards.Set(itemId, count);
    out._rewardList = GiveRewards(account, rewards);
    out._itemList = account.Changes();
    book._isReward = true;
    out._libraryId = in._libraryId;
    out._libraryStatusData = StatusOf(design, book);
}

/// The page after the last cleared one: page 1 while it is not cleared, or one whose page before is.
bool IsOpenPage(const Book& book, int stage) {
    const auto isCleared = [&](int page) { return book._cleared.Contains(static_cast<std::int16_t>(page)); };
    if (stage == 1 && !isCleared(1)) return true;
    return isCleared(stage - 1) && !isCleared(stage);
}

void FightPage(Account& account, const BattleLibraryParamInput& in, BattleLibraryParamOutput& out) {
    CurrentBook(in._libraryID);
    const auto stage = Tables().GetLibraryStage(in._libraryID, in._stage);
    Require(static_cast<bool>(stage), "No such page");
    Book& book = OpenedBook(account, in._libraryID);
    Require(IsOpenPage(book, in._stage), "The page is not open");
    Shelf& shelf = ShelfOf(account);
    Require(shelf._apCount >= 1, "No points left");
    Require(in._activeBuff.Count() <= stage->_buffSkill.Count(), "More buffs than the page has");
    // Each chosen buff is paid in its own item; the prices of one item are summed before they are checked.
    OrderedMap<int, std::int64_t> prices;
    for (int i = 0; i < in._activeBuff.Count(); ++i) {
        if (!in._activeBuff[i]) continue;
        Require(stage->_buffCostType.HasIndex(i) && stage->_buffCostValue.HasIndex(i), "The buff has no price");
        prices.GetOrAdd(stage->_buffCostType[i]) += stage->_buffCostValue[i];
    }
    for (const auto& [itemId, price] : prices) Require(account.Count(itemId) >= price, "Cannot pay for the buffs");
    for (const auto& [itemId, price] : prices) account.Take(itemId, price);
    --shelf._apCount;
    shelf._apTimeDouble = LibraryClock();
    if (FightStage(account, in, out, stage->_id)) {
        book._cleared.Add(in._stage);
        if (stage->_rewardType > 0) out._rewardList = GiveRewards(account, {{stage->_rewardType, stage->_rewardValue}});
    }
    out._libraryID = in._libraryID;
    out._stage = in._stage;
    Settle(account, out);
}

const Handler kGetLibraryStatus("content/library/getLibraryStatus/", &GetStatuses);
const Handler kGetLibrary("content/library/getLibrary/", &GetBook);
const Handler kOpenLibrary("content/library/openLibrary/", &OpenBook);
const Handler kGetLibraryReward("content/library/getLibraryReward/", &TakeTreasure);
const Handler kBattleLibrary("content/battle/battleLibrary/", &FightPage);

/// `library-points COUNT`: the library's points now, as though the last were spent this moment.
const StandInCommand kLibraryPointsCommand("library-points", [](const StandInCommand::Words& words) {
    Shelf& shelf = ShelfOf(Accounts::Instance().Latest());
    shelf._apCount = static_cast<std::int16_t>(ParseInt(words[0]));
    shelf._apTimeDouble = LibraryClock();
    return std::string();
});

/// `library-pages BOOK COUNT`: the book open with its first pages cleared; every page for `all`.
const StandInCommand kLibraryPages("library-pages", [](const StandInCommand::Words& words) {
    Account& account = Accounts::Instance().Latest();
    const DesignLibraryData& design = CurrentBook(ParseInt(words[0]));
    Book& book = ShelfOf(account)._books.GetOrAdd(design._libraryId);
    const int count = words[1] == "all" ? PageCount(design) : ParseInt(words[1]);
    book._cleared.clear();
    for (const auto& stage : design.GetLibraryStageList()) {
        if (book._cleared.Count() < count) book._cleared.Add(stage->_stage);
    }
    return std::string();
});

}  // namespace
