#include "features/arena/arena_endpoints.h"

#include "app/global.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "platform/runtime/clock.h"
#include "state/records/arena.h"
#include "support/game/account.h"
#include "support/game/addresses.h"
#include "support/game/screens.h"

namespace {

using Consume = PvpMatchingInput::eConsumeType;

// The constructor throws away the posts made while loading the standing, so that a later
// TakePosts() counts what the test itself sent.
class ArenaRequests : public VeteranTest {
protected:
    ArenaRequests() {
        Exchange<WWWGetPvpMyRank>([](auto&) {});
        TakePosts();
    }

    // The callback writes into a local by reference, so the answer has to arrive before this
    // returns; Settle() and Run() see to that. An unanswered search would give back a default
    // MatchInfo.
    MatchInfo Search(Consume paid, int reqCount) {
        auto& www = WebConnector::Instance().Add<WWWPvpMatching>();
        www._inputParam._consumeType = paid;
        www._inputParam._reqCount = reqCount;
        MatchInfo match;
        www._callBack = [&](WWWData& answered) {
            match = static_cast<WWWPvpMatching&>(answered)._outputParam._matchInfo;
        };
        www.Req();
        Settle();
        Run(0.5f);
        return match;
    }

    GameData& _account = GameData::Instance();
};

TEST_F(ArenaRequests, ASearchPaysOnlyWhenItFindsAndCountsItsRenewals) {
    const int tickets = _account._pvpActionPoint();
    // The counter runs one above the free renewals: a configured 3 makes it 4, the loop below sees
    // 3, 2 and 1, and 1 means that no free renewal is left.
    const int renewals = Tables().GameConfigInt("RANKING_MATCHCHANGE") + 1;

    EXPECT_EQ(Search(Consume::ap, 1)._state, MatchInfo::eState::waiting);
    EXPECT_EQ(_account._pvpActionPoint(), tickets);
    EXPECT_EQ(_account._pvpRefreshCount, 0);

    EXPECT_EQ(Search(Consume::ap, 2)._state, MatchInfo::eState::completed);
    EXPECT_EQ(_account._pvpActionPoint(), tickets - 1);
    EXPECT_EQ(_account._pvpRefreshCount, renewals);

    // The free renewals, then those paid for with cash, each take one, down to none.
    for (int left = renewals - 1; left >= 1; --left) {
        Search(Consume::none, 2);
        EXPECT_EQ(_account._pvpRefreshCount, left);
    }
    // The first paid renewal takes the counter from 1 to 0, and the second finds it at 0 already,
    // where it must stay instead of going negative.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Search(Consume::cash, 2)._state, MatchInfo::eState::completed);
        EXPECT_EQ(_account._pvpRefreshCount, 0);
    }
    EXPECT_EQ(_account._pvpActionPoint(), tickets - 1);
}

TEST_F(ArenaRequests, ARankingBattleIsFoughtAndChangesTheStanding) {
    // Copied, because the battle's answer changes the object behind _curPvpInfo; a reference would
    // compare the new values with themselves.
    const PvpInfo before = *_account._curPvpInfo;
    const MatchInfo match = Search(Consume::ap, 2);
    ASSERT_EQ(match._state, MatchInfo::eState::completed);
    ASSERT_GT(match._charSlot1->_idx, 0);

    Exchange<WWWBattlePvp>([&](auto& input) { input._matchInfo = match; });
    const auto* record = dynamic_cast<const BattlePvpParamOutput*>(Global::Instance()._battleData.Get());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->_battleType, BattleType::Battle_PVP);
    EXPECT_FALSE(record->_initPlayer2ObjectList.empty());
    EXPECT_TRUE(_account._isWorldPvpPopup);
    const PvpInfo& after = *_account._curPvpInfo;
    EXPECT_EQ(after._attackCount, before._attackCount + 1);
    EXPECT_EQ(after._winCount + after._loseCount + after._drawCount,
              before._winCount + before._loseCount + before._drawCount + 1);
    EXPECT_NE(after._lastRecordIdx, before._lastRecordIdx);
    EXPECT_TRUE(after._endTime.IsSet());
}

TEST_F(ArenaRequests, AGradeChangeIsFlaggedOnlyAboveTheStartingPoints) {
    struct Case {
        int before, after;
        bool isFlagged;
    };
    // Starting from exactly 1000 points raises no flag although 1150 is a higher grade; from 1001
    // nearly the same gain does. 1150 to 1160 stays within a grade, and 1310 to 1290 shows that a
    // fall counts too. That last case leaves the standing at 1290 for the check after the loop.
    for (const Case& test :
         {Case{1000, 1150, false}, Case{1001, 1150, true}, Case{1150, 1160, false}, Case{1310, 1290, true}}) {
        _account._curPvpInfo->_rankPoint = test.before;
        _account._isRankChange = false;
        // Replaces the answer to the next battle request alone. The doubled braces are literal
        // ones for Format, and {0} takes the points.
        _standIn.Tell({"fail-once", "battlePvp/", "json",
                       Format(R"({{"_result":1,"_isRank":true,"_curSeasonInfo":{{"_rankPoint":{0}}}}})", test.after)});
        Exchange<WWWBattlePvp>([](auto&) {});
        EXPECT_EQ(_account._isRankChange, test.isFlagged) << test.before << " to " << test.after;
        EXPECT_EQ(_account._prevRankPoint, test.before);
        EXPECT_EQ(_account._curPvpInfo->_rankPoint, test.after);
    }
    _standIn.Tell(
        {"fail-once", "battlePvp/", "json", R"({"_result":1,"_isRank":false,"_curSeasonInfo":{"_rankPoint":5}})"});
    Exchange<WWWBattlePvp>([](auto&) {});
    // An answer not marked as ranked must not touch the standing, so its 5 points are ignored.
    EXPECT_EQ(_account._curPvpInfo->_rankPoint, 1290);
}

TEST_F(ArenaRequests, EachSeasonOfTheStandingIsTakenOnlyWhenAskedFor) {
    using Seasons = GetPvpMyRankParamInput::eType;
    // 7 matches neither season's answer, so a season that still holds it was left alone.
    _account._curPvpInfo->_rankPoint = _account._prevPvpInfo->_rankPoint = 7;
    Exchange<WWWGetPvpMyRank>([](auto& input) { input._type = Seasons::curSeason; });
    EXPECT_EQ(_account._curPvpInfo->_rankPoint, 1480);
    EXPECT_EQ(_account._prevPvpInfo->_rankPoint, 7);
    _account._curPvpInfo->_rankPoint = 7;
    Exchange<WWWGetPvpMyRank>([](auto& input) { input._type = Seasons::prevSeason; });
    EXPECT_EQ(_account._curPvpInfo->_rankPoint, 7);
    EXPECT_EQ(_account._prevPvpInfo->_rankPoint, 1350);
}

TEST_F(ArenaRequests, RecordPagesAdvanceTheirCounterAndMarkTheRecordsSeen) {
    Global::Instance()._loadedPageNumberPvpRecord = 0;
    // There must be unseen records to begin with, or the equality below would hold without the
    // request doing anything.
    EXPECT_LT(_account._curPvpInfo->_updateRecordIdx, _account._curPvpInfo->_lastRecordIdx);
    Exchange<WWWGetPvpRecord>([](auto&) {});
    EXPECT_EQ(Global::Instance()._loadedPageNumberPvpRecord, 1);
    EXPECT_EQ(_account._curPvpInfo->_updateRecordIdx, _account._curPvpInfo->_lastRecordIdx);
}

TEST_F(ArenaRequests, ARewardIsMarkedReceivedAndTheStorageCounted) {
    using Type = RankingRewardType;
    EXPECT_FALSE(_account._prevPvpInfo->_isWeeklyGradeReward);
    // The weekly grade reward is marked on the previous season, the weekly play and daily grade
    // ones on the current. The weekly ranking reward isn't asked for and must stay unmarked.
    Exchange<WWWGetPvpReward>([](auto& input) { input._type = Type::weeklyGrade; });
    Exchange<WWWGetPvpReward>([](auto& input) { input._type = Type::weeklyPlay; });
    Exchange<WWWGetPvpReward>([](auto& input) { input._type = Type::dailyGrade; });
    EXPECT_TRUE(_account._prevPvpInfo->_isWeeklyGradeReward);
    EXPECT_FALSE(_account._prevPvpInfo->_isWeeklyRankingReward);
    EXPECT_TRUE(_account._curPvpInfo->_isWeeklyPlayReward);
    EXPECT_EQ(_account._curPvpInfo->_dailyGradeRewardTime.Date(), Util::GetCurrentTime().Date());
    const auto posts = TakePosts();
    EXPECT_EQ(std::count(posts.begin(), posts.end(), "content/Storage/getStorageCount/"), 3);
}

TEST_F(ArenaRequests, AFriendlyBattleAndANewDefenceChangeNoStanding) {
    const PvpInfo before = *_account._curPvpInfo;
    const std::int64_t gold = _account._gold();
    auto& finder = WebConnector::Instance().Add<WWWFriendShipMatching>();
    finder._inputParam._otherUserId = 7003;
    MatchInfo match;
    finder._callBack = [&](WWWData& answered) {
        match = static_cast<WWWFriendShipMatching&>(answered)._outputParam._matchInfo;
    };
    finder.Req();
    Settle();
    ASSERT_EQ(match._state, MatchInfo::eState::completed);
    EXPECT_EQ(match._otherUserName, "Corwin");

    Exchange<WWWBattlePvpFriendShip>([&](auto& input) { input._matchInfo = match; });
    EXPECT_EQ(Global::Instance()._battleData->_battleType, BattleType::Battle_PVP);
    EXPECT_FALSE(_account._isWorldPvpPopup);
    EXPECT_EQ(_account._curPvpInfo->_attackCount, before._attackCount);
    EXPECT_EQ(_account._gold(), gold);

    const std::int64_t first = match._charSlot1->_idx;
    Exchange<WWWPvpChangeParty>([&](auto& input) { input._charIdxList = {first}; });
    EXPECT_EQ(_account._pvpParty->_characterIdx1, first);
    // The list held a single hero, so the second slot must read 0.
    EXPECT_EQ(_account._pvpParty->_characterIdx2, 0);
}

TEST(EventPvp, IsActiveFromItsStartToItsEndInclusive) {
    // With a fixed clock, the end in the second case is still the current moment when IsActive()
    // looks; on a running clock it could have passed.
    ProvideService<Clock, ManualClock>(DateTime(2026, 6, 10, 3));
    const DateTime now = Util::GetCurrentTime();
    struct Case {
        int idx;
        DateTime start, end;
        bool isActive;
    };
    // Both ends belong to the window, and one second past the end doesn't. With an index of 0 the
    // event is inactive even in the middle of its time.
    for (const Case& test :
         {Case{1, now, now.AddHours(1), true}, Case{1, now.AddHours(-1), now, true},
          Case{1, now.AddHours(-1), now.AddSeconds(-1), false}, Case{0, now.AddHours(-1), now.AddHours(1), false}}) {
        EventPvp event;
        event._idx = test.idx;
        event._startTime = test.start;
        event._endTime = test.end;
        EXPECT_EQ(event.IsActive(), test.isActive) << test.start.ToString() << " " << test.end.ToString();
    }
}

// The connect configuration sends a request elsewhere by the name of its record; the two searches share theirs.
// The standing of the second kind opens its waiting popup as it is sent.
class ArenaAddresses : public ScreenTest {};

TEST_F(ArenaAddresses, EachRequestGoesByItsOwnRecord) {
    WebConnector& queue = WebConnector::Instance();
    ExpectEachGoesByItsActionsRecord<WWWGetPvpMyRank, WWWGetPvpRank, WWWGetPvpRank2, WWWGetPvpRecord, WWWGetPvpReward>({
        {&queue.Add<WWWPvpMatching>(), "PvpMatchingInput"},
        {&queue.Add<WWWFriendShipMatching>(), "PvpMatchingInput"},
        {&queue.Add<WWWPvpChangeParty>(), "PvpChangePartyInput"},
        {&queue.Add<WWWGetEventPvpInfo>(), "GetEventPvpInfoInput"},
    });
}

}  // namespace
