/*
 * Checks the rules for the library's books, pages, points and time texts by calling the functions
 * directly, without opening a popup. Two builders make books and statuses with harmless defaults,
 * and tables of cases pair each input with its expected result. Book statuses and points live in
 * the single LibraryManager instance that several tests share, so a test first sets the fields
 * that its result depends on. The point tests also set the server time, because the count and the
 * remaining time are worked out from it when they are read.
 */
#include "design/feature/modes/design_library.h"
#include "features/modes/library/library_texts.h"
#include "features/modes/library/popup_library_entrance.h"
#include "features/modes/library/popup_library_stage.h"
#include "features/modes/library_manager.h"
#include "support/rules/tables.h"

namespace {

DateTime Moment(const char* text) { return DateTime::Parse(text); }

// The far end date keeps the book from ending in tests that are not about its end. An
// openLibraryId of 0 means that no other book has to come first.
Shared<DesignLibraryData> Book(int id, int order, int openLibraryId = 0) {
    auto book = MakeShared<DesignLibraryData>();
    book->_libraryId = id;
    book->_order = static_cast<std::int16_t>(order);
    book->_openLibraryId = openLibraryId;
    book->_endDate = Moment("2400-01-01 00:00");
    return book;
}

// The status is always an opened one. Without isReward, a book with all its pages cleared counts
// as Complete and not yet as Cleared.
LibraryStatusData Status(int id, int cleared, int pages, bool isReward = false) {
    LibraryStatusData status;
    status._libraryId = id;
    status._clearStageCount = cleared;
    status._maxStageCount = pages;
    status._isOpened = true;
    status._isReward = isReward;
    return status;
}

// Keeps the order of the books, so a sorted list can be compared with a plain list of ids.
List<int> IdsOf(const List<Shared<DesignLibraryData>>& books) {
    List<int> ids;
    for (const auto& book : books) ids.Add(book->_libraryId);
    return ids;
}

// Ids are positions in orders, counted from 1. In {5, 1, 4, 1, 2}, books 2 and 4 have order 1 and
// come first, the later one ahead: 4, 2. Books 5, 3 and 1 follow by their orders 2, 4 and 5. Equal
// orders above 1 keep their sequence, so {3, 2, 2} gives 2, 3, 1.
TEST(LibraryBooks, StandInOrderWithTheFirstOrderAheadInReverse) {
    const struct {
        List<int> orders;
        List<int> shown;
    } cases[] = {
        {{2, 1, 3}, {2, 1, 3}},
        {{3, 2, 2}, {2, 3, 1}},
        {{1, 2, 1}, {3, 1, 2}},
        {{5, 1, 4, 1, 2}, {4, 2, 5, 3, 1}},
    };
    for (const auto& [orders, shown] : cases) {
        List<Shared<DesignLibraryData>> books;
        for (int i = 0; i < orders.Count(); ++i) books.Add(Book(i + 1, orders[i]));
        EXPECT_EQ(IdsOf(PopupLibraryEntrance::SortLibraryList(books)), shown) << Format("{0}", orders.Count());
    }
}

TEST(LibraryBooks, ACardShowsWhetherItsBookIsLockedOpenableReadOrDone) {
    using Kind = LibraryBookState::Kind;
    LibraryManager& library = LibraryManager::Instance();
    // Book 1 has all its pages and the reward flag, book 2 has one page of three, and book 4 has
    // both pages but no reward flag. Books 5 to 9 get no status: a needed book that is Cleared
    // opens them, as 1 does for 6, while one still being read, one without a status or an id of -1
    // keeps them locked.
    library.SetLibraryStatus({Status(1, 3, 3, true), Status(2, 1, 3), Status(4, 2, 2)});
    const struct {
        Shared<DesignLibraryData> book;
        Kind kind;
    } cases[] = {
        {Book(1, 1), Kind::Cleared},
        {Book(2, 2, 1), Kind::Reading},
        {Book(4, 2), Kind::Complete},
        // Without a status: by the book that it needs.
        {Book(5, 3), Kind::Openable},
        {Book(6, 3, 1), Kind::Openable},
        {Book(7, 3, 2), Kind::Locked},
        {Book(8, 3, 9), Kind::Locked},
        {Book(9, 3, -1), Kind::Locked},
    };
    for (const auto& [book, kind] : cases) {
        EXPECT_EQ(LibraryBookState::Of(*book).kind, kind) << book->_libraryId;
    }
    // The counts come from the stored status with the same id, so a newly made book is enough to
    // read them.
    EXPECT_EQ(LibraryBookState::Of(*Book(2, 2)).cleared, 1);
    EXPECT_EQ(LibraryBookState::Of(*Book(2, 2)).pages, 3);
}

TEST(LibraryBooks, AStatusIsReplacedAtTheEndOfTheList) {
    LibraryManager& library = LibraryManager::Instance();
    library.SetLibraryStatus({Status(1, 0, 3), Status(2, 0, 3)});
    // The old entry for book 1 is removed and the new one appended, which turns 1, 2 into 2, 1.
    // Book 3 has no entry yet and simply goes to the end.
    library.AddLibraryStatus(Status(1, 2, 3));
    library.AddLibraryStatus(Status(3, 0, 4));
    ASSERT_EQ(library._libraryStatusList.Count(), 3);
    EXPECT_EQ(library._libraryStatusList[0]._libraryId, 2);
    EXPECT_EQ(library._libraryStatusList[1]._libraryId, 1);
    EXPECT_EQ(library._libraryStatusList[1]._clearStageCount, 2);
    // The cleared pages of the book being read count into its status, and into no other.
    library._libraryInfo.Set(1, {});
    // One entry in _libraryInfo raises the count of book 3 from 0 to 1. The call with 0 matches no
    // status and has to leave that 1 alone.
    library.UpdateSelectLibrary(3);
    library.UpdateSelectLibrary(0);
    EXPECT_EQ(library.TryLibraryStatusData(3)->_clearStageCount, 1);
    EXPECT_FALSE(library.TryLibraryStatusData(9).has_value());
}

// A page is open when it is not cleared itself and the page before it is; page 1 needs no page
// before it. With 1 to 5 cleared, no page within the tested range is left to open.
TEST(LibraryPages, TheOpenPageFollowsTheLastClearedOne) {
    const struct {
        List<int> cleared;
        List<int> open;
    } cases[] = {
        {{}, {1}},
        {{1, 2, 3}, {4}},
        // A gap in the data: page 1 and the page after the cleared one both answer.
        {{2}, {1, 3}},
        {{1, 2, 3, 4, 5}, {}},
    };
    for (const auto& [cleared, open] : cases) {
        List<int> opened;
        for (int stage = 1; stage <= 5; ++stage) {
            if (PopupLibraryEntrance_Stage::IsOpenPage(stage, [&](int page) { return cleared.Contains(page); }))
                opened.Add(stage);
        }
        EXPECT_EQ(opened, open) << cleared.Count();
    }
}

// The fill-up happens on reading and only raises the count: from the day before, 2 is read as 5,
// but 7 stays 7 although the maximum is 5. A time at midnight already belongs to the new day, so
// its 2 stays 2.
TEST(LibraryPoints, AreFilledUpWhenTheDayOfTheYearChanges) {
    LibraryManager& library = LibraryManager::Instance();
    library._libraryAPMax = 5;
    const struct {
        const char* updated;
        int stored;
        int read;
    } cases[] = {
        {"2026-06-09 23:00", 2, 5},
        {"2026-06-09 23:00", 7, 7},
        {"2026-06-10 00:00", 2, 2},
        // A year ago to the day counts as today.
        {"2025-06-10 08:00", 2, 2},
    };
    SetServerTime(Moment("2026-06-10 12:00"));
    for (const auto& [updated, stored, read] : cases) {
        library._libraryAP._apTime = Moment(updated);
        library._libraryAP._apCount = static_cast<std::int16_t>(stored);
        EXPECT_EQ(library._libraryAPCount(), read) << updated << " " << stored;
    }
    // The remaining time runs to the next midnight. At midnight itself it is a whole day and not
    // zero.
    SetServerTime(Moment("2026-06-10 23:59:30"));
    EXPECT_EQ(library._libraryAPRemainTime(), TimeSpan::FromSeconds(30));
    SetServerTime(Moment("2026-06-11 00:00"));
    EXPECT_EQ(library._libraryAPRemainTime(), TimeSpan::FromHours(24));
}

TEST(LibraryPoints, AFullTimeIsKeptOnlyBeforeTheBookEnds) {
    LibraryManager& library = LibraryManager::Instance();
    SetServerTime(Moment("2026-06-10 12:00"));
    library._libraryAPMax = 5;
    // Three points are missing from 5 and the full time is three hours after 09:00, so one point
    // takes an hour. The count starts from the stored time, not from the 09:40 passed in, which
    // would give 12:40. The server time is on the same day, so the daily fill-up does not
    // interfere.
    library._libraryAP._apTime = Moment("2026-06-10 09:00");
    library._libraryAP._apCount = 2;
    auto book = Book(1, 1);
    DateTime full;
    ASSERT_TRUE(library.GetAPFullTime(book.Get(), Moment("2026-06-10 09:40"), full));
    EXPECT_EQ(full, Moment("2026-06-10 12:00"));
    // An end at exactly the full time is already too late.
    book->_endDate = Moment("2026-06-10 12:00");
    EXPECT_FALSE(library.GetAPFullTime(book.Get(), Moment("2026-06-10 09:40"), full));
    EXPECT_FALSE(library.GetAPFullTime(nullptr, Moment("2026-06-10 09:40"), full));
    // With nothing missing there is no full time to give. A new book with the far end date is used
    // so that the end cannot be the reason for the refusal.
    library._libraryAP._apCount = 5;
    EXPECT_FALSE(library.GetAPFullTime(Book(1, 1).Get(), Moment("2026-06-10 09:40"), full));
}

// Each unit gets its own short text, so the result shows which one was chosen. Amounts are whole
// numbers: 30 hours give 1 d. Hours go on a little past one day, as 24.5 hours still give 24 h,
// and 400 days give an empty text where 100 days are still shown.
TEST(LibraryTexts, TheTimeLeftIsInDaysHoursOrMinutes) {
    SetText(59103, "{0} d");
    SetText(59104, "{0} h");
    SetText(59105, "{0} m");
    SetText(59106, "now");
    const struct {
        TimeSpan span;
        const char* text;
    } cases[] = {
        {TimeSpan::FromDays(400), ""},       {TimeSpan::FromDays(100), "100 d"},  {TimeSpan::FromHours(30), "1 d"},
        {TimeSpan::FromHours(5), "5 h"},     {TimeSpan::FromMinutes(10), "10 m"}, {TimeSpan::FromSeconds(30), "now"},
        {TimeSpan::FromHours(24.5), "24 h"},
    };
    for (const auto& [span, text] : cases) EXPECT_EQ(LibraryTexts::TimeLeft(span), text) << span.TotalSeconds();
}

}  // namespace
