#include "protocol/battle/mode_battle_records.h"
#include "protocol/heroes/roster_records.h"
#include "protocol/modes/library_records.h"
#include "support/game/stand_in_client.h"

namespace {

// The first book can be opened at once, the second after the first is complete, and the third not
// at all.
constexpr int kFirstBook = 1, kSecondBook = 2, kClosedBook = 3;

/// The veteran's library on a stand-in of its own.
class StandInLibrary : public StandInTest {
protected:
    StandInLibrary() : StandInTest("veteran", "library-test") {}

    WWWState Open(int libraryId) const {
        OpenLibraryParamInput input;
        input._libraryId = libraryId;
        return Send<OpenLibraryParamOutput>("content/library/openLibrary/", input)._result;
    }
    GetLibraryParamOutput Book(int libraryId) const {
        GetLibraryParamInput input;
        input._libraryId = libraryId;
        return Send<GetLibraryParamOutput>("content/library/getLibrary/", input);
    }
    // Asks for all three books, but the answer lists just the opened ones: none at first, one
    // after the first opening.
    GetLibraryStatusParamOutput Statuses() const {
        GetLibraryStatusParamInput input;
        input._libraryIdList = {kFirstBook, kSecondBook, kClosedBook};
        return Send<GetLibraryStatusParamOutput>("content/library/getLibraryStatus/", input);
    }
    // The buffs are switches by position: {false, true} turns on the second alone. Two switches
    // are accepted for the first page and three are refused.
    BattleLibraryParamOutput Fight(int libraryId, int stage, List<bool> buffs = {}) const {
        BattleLibraryParamInput input;
        input._libraryID = libraryId;
        input._stage = static_cast<std::int16_t>(stage);
        input._activeBuff = std::move(buffs);
        input._battleType = BattleType::Battle_Library;
        input._charIdxList = {Hero()};
        return Send<BattleLibraryParamOutput>("content/battle/battleLibrary/", input);
    }
    GetLibraryRewardParamOutput Treasure(int libraryId) const {
        GetLibraryRewardParamInput input;
        input._libraryId = libraryId;
        return Send<GetLibraryRewardParamOutput>("content/library/getLibraryReward/", input);
    }
    // Asks for the list anew at each call and takes its first hero, so the account must own one.
    std::int64_t Hero() const {
        return Post<GetCharacterParamOutput>("content/character/getCharacter/", "{}")._listData.front()._idx;
    }
};

TEST_F(StandInLibrary, BooksOpenInTurnAndTheirTreasureIsTakenOnce) {
    EXPECT_TRUE(Statuses()._libraryStatusList.empty());
    EXPECT_EQ(Open(kSecondBook), WWWState::STATE_ERROR) << "the first book is not complete";
    EXPECT_EQ(Open(kClosedBook), WWWState::STATE_ERROR) << "a book that never opens";
    EXPECT_EQ(Book(kFirstBook)._result, WWWState::STATE_ERROR) << "a book not open";
    ASSERT_EQ(Open(kFirstBook), WWWState::STATE_SUCCESS);
    EXPECT_EQ(Open(kFirstBook), WWWState::STATE_ERROR) << "open already";
    EXPECT_EQ(Treasure(kFirstBook)._result, WWWState::STATE_ERROR) << "not complete";
    const auto statuses = Statuses()._libraryStatusList;
    ASSERT_EQ(statuses.Count(), 1);
    EXPECT_EQ(statuses[0]._maxStageCount, 4);
    EXPECT_EQ(statuses[0]._clearStageCount, 0);

    // Completes the first book without battles; the treasure refused above can then be taken.
    _standIn.Tell({"library-pages", "1", "all"});
    const auto treasure = Treasure(kFirstBook);
    ASSERT_EQ(treasure._result, WWWState::STATE_SUCCESS);
    EXPECT_EQ(treasure._rewardList.Count(), 2);
    EXPECT_TRUE(treasure._libraryStatusData._isReward);
    EXPECT_EQ(Treasure(kFirstBook)._result, WWWState::STATE_ERROR) << "taken already";
    EXPECT_EQ(Open(kSecondBook), WWWState::STATE_SUCCESS);
}

TEST_F(StandInLibrary, OnlyTheOpenPageIsFoughtAndEachBattleTakesAPoint) {
    ASSERT_EQ(Open(kFirstBook), WWWState::STATE_SUCCESS);
    const auto start = Book(kFirstBook);
    EXPECT_EQ(start._APInfo._apDesignId, 10);
    EXPECT_EQ(start._APInfo._apCount, 5) << "filled up on the first day";
    EXPECT_TRUE(start._stageList.empty());
    EXPECT_EQ(Fight(kFirstBook, 2)._result, WWWState::STATE_ERROR) << "a locked page";
    EXPECT_EQ(Fight(kFirstBook, 9)._result, WWWState::STATE_ERROR) << "no such page";
    EXPECT_EQ(Fight(kSecondBook, 1)._result, WWWState::STATE_ERROR) << "a book not open";
    EXPECT_EQ(Fight(kFirstBook, 1, {true, true, true})._result, WWWState::STATE_ERROR) << "more buffs than it has";
    // Four refused battles precede this, so a charge for any of them would show as fewer than 5.
    EXPECT_EQ(Book(kFirstBook)._APInfo._apCount, 5) << "nothing refused is paid for";

    const auto battle = Fight(kFirstBook, 1, {false, true});
    ASSERT_EQ(battle._result, WWWState::STATE_SUCCESS);
    const auto after = Book(kFirstBook);
    // The point is spent whatever the outcome: 5 - 1 = 4.
    EXPECT_EQ(after._APInfo._apCount, 4);
    // The outcome is left open: a battle with _win at 2 adds no page to the list, any other adds
    // one.
    EXPECT_EQ(after._stageList.Count(), battle._win == 2 ? 0 : 1);

    _standIn.Tell({"library-points", "0"});
    // Chooses the page that is open now, the second if the first was cleared and otherwise the
    // first again, so the refusal comes from the missing point and not from a locked page.
    EXPECT_EQ(Fight(kFirstBook, after._stageList.empty() ? 1 : 2)._result, WWWState::STATE_ERROR) << "no point left";
    // 86400 seconds are one full day, enough to reach the next daily filling from any hour.
    _standIn.Tell({"advance", "86400"});
    EXPECT_EQ(Book(kFirstBook)._APInfo._apCount, 5) << "filled up the next day";
}

}  // namespace
