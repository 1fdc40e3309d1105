/*
 * Checks the static rules behind the main menu's entries and the way the honour ranking treats the
 * player's own row. The menu rules are called without a screen, while the ranking popup is shown
 * once and given a new list for each case.
 */
#include "features/ranking/popup_level_ranking.h"
#include "features/world/menu/popup_menu.h"
#include "state/game_data.h"
#include "support/game/screens.h"
#include "ui/popup/popup_manager.h"

namespace {

using HonourRanking = ScreenTest;

TEST(MainMenuEntries, PagesNeedAnAddressAndTheFortressBookItsHonour) {
    EXPECT_FALSE(PopupMenu::IsPageConfigured("7"));
    EXPECT_TRUE(PopupMenu::IsPageConfigured("12"));
    EXPECT_FALSE(PopupMenu::IsPageConfigured(""));
    struct Case {
        int grade;
        std::string_view gate;
        bool isOpen;
    };
    // The gate is inclusive, and one that is not a number, or is empty, keeps the book closed even
    // at grade 9.
    const Case cases[]{{4, "5", false}, {5, "5", true}, {9, "5", true}, {9, "five", false}, {9, "", false}};
    for (const Case& test : cases) {
        EXPECT_EQ(PopupMenu::IsFortressBookOpen(test.grade, test.gate), test.isOpen) << test.grade << test.gate;
    }
    for (const auto& [address, isWeb] : {std::pair("https://example.org/notice", true),
                                         {"http://x", true},
                                         {"httpx://x", true},
                                         {"ftp://x", false},
                                         {"board", false},
                                         {"", false}}) {
        EXPECT_EQ(PopupMenu::IsWebAddress(address), isWeb) << address;
    }
}

TEST_F(HonourRanking, TheOwnRowIsListedOnlyWithinTheFirstHundred) {
    GameData::Instance()._userId = 7;
    const auto lord = [](int rank, int userId) {
        GetHonorRankingPramOutPutData row;
        row._rank = rank;
        row._userId = userId;
        row._userName = Format("Lord {0}", rank);
        return row;
    };
    RankingMarks::Instance().MarkFetched();
    auto& ranking = Popups().Show<PopupLevelRanking>(PopupAnimation::None, false);
    ranking.InitPopup();
    const Node& record = ranking.GetNode().Find("MyRecord");
    struct Case {
        int ownRank;
        int listed;
        std::string recordName;
    };
    const Case cases[]{{42, 3, "Lord 42"}, {100, 3, "Lord 100"}, {137, 2, "Lord 137"}, {0, 2, "-"}};
    for (const Case& test : cases) {
        RankingMarks::Rows rows{lord(1, 101), lord(2, 102)};
        // Rank 0 stands for no own row, which leaves the record at "-".
        if (test.ownRank > 0) rows.Add(lord(test.ownRank, 7));
        // The own row is known by user id 7. Rank 100 is still listed, making three rows; at 137
        // the row is left out of the list, leaving two, but the record still names Lord 137.
        ranking.UpdateList(rows);
        EXPECT_EQ(ranking.Listed().Count(), test.listed) << test.ownRank;
        EXPECT_EQ(record.Find<Label>("Name").Text(), test.recordName) << test.ownRank;
    }
}

}  // namespace
