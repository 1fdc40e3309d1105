/*
 * Feeds made-up server answers to a logged-in account and checks what the managers and the account
 * data keep of them. A test goes through Answer, which plants the JSON, sends the matching request
 * and lets the game run until the answer has been handled; the test then reads the singletons.
 * Several tests answer the same request repeatedly, and there the order matters, because the later
 * answer is judged against the state that the earlier one left.
 */
#include "app/account/account_hooks.h"
#include "features/essence/sanctum_endpoints.h"
#include "features/events/event_manager.h"
#include "features/gacha/gacha_endpoints.h"
#include "features/gacha/gacha_manager.h"
#include "features/guild/guild_endpoints.h"
#include "features/modes/mode_endpoints.h"
#include "features/raid/raid_endpoints.h"
#include "features/raid/raid_manager.h"
#include "features/world/map/world_endpoints.h"
#include "state/agit.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "support/game/online.h"
#include "support/support.h"
#include "ui/popup/popup_manager.h"

/// Answers that the sample accounts only ever get empty.
class FilledAnswers : public OnlineTest {
protected:
    FilledAnswers() { LogIn(); }

    template <class T>
    void Answer(const std::string& pathPart, const std::string& fields, int result = 1) {
        // The answer must be planted before the request goes out. Only the result passes through
        // Format, so the braces inside fields need no doubling: the fields "_worldId":2 with
        // result 2 give {"_result":2,"_worldId":2}.
        _standIn.Tell({"fail-once", pathPart, "json", Format(R"({{"_result":{0},)", result) + fields + "}"});
        SendRequest<T>();
        Settle();
        Run(0.5f);
    }
};

TEST_F(FilledAnswers, FreeGachasJoinTheCatalogueAndTheFullListReplacesIt) {
    const auto ids = [] {
        return GachaManager::Instance().GetGachaList().Map([](const auto& gacha) { return gacha->_idx; });
    };
    // The null entry and the one with index 0 are dropped, which leaves 7 and 3. The free list
    // then adds only 5, as 7 is already there, and the second full list removes whatever it does
    // not name.
    Answer<WWWGetGachaList>("GetGachaList", R"("_list":[{"_idx":7},{"_idx":0},null,{"_idx":3}])");
    Answer<WWWGetFreeGachaList>("GetFreeGachaList", R"("_list":[{"_idx":5},{"_idx":7}])");
    EXPECT_THAT(ids(), testing::ElementsAre(7, 3, 5));
    Answer<WWWGetGachaList>("GetGachaList", R"("_list":[{"_idx":3}])");
    EXPECT_THAT(ids(), testing::ElementsAre(3));
}

TEST_F(FilledAnswers, ALoginKeepsTheGachasAndEventsOnOffer) {
    Answer<WWWGetGachaList>("GetGachaList", R"("_list":[{"_idx":7}])");
    Answer<WWWGetItemGachaList>("GetItemGachaList", R"("_list":[{"_idx":8}])");
    auto banner = MakeShared<EventBanner>();
    banner->_eventIdx = 4;
    // The wide period keeps the event current on whatever day the test runs.
    banner->_strEventStartTime = "2000-01-01 00:00:00";
    banner->_strEventEndTime = "2100-01-01 00:00:00";
    EventManager::Instance().AddEvents(List<Shared<EventBanner>>{banner});
    // They are replaced by the lists of the next world entry, not by the login.
    InstallAccountHooks();
    GameData::Instance().Init();
    EXPECT_TRUE(GachaManager::Instance().GetGachaGroup(7));
    EXPECT_TRUE(ItemGachaManager::Instance().GetGachaGroup(8));
    EXPECT_TRUE(EventManager::Instance().GetEvent(4));
}

TEST_F(FilledAnswers, ARaidKeepsTheLatestRoundAndCountsTheBattlesLeft) {
    // The guild is in round 2 with three battles allowed. Three fought in round 1 do not count
    // against round 2, so battles remain; three fought in round 2 use them up. The last answer is
    // for round 1 again and must not displace the round 2 record, so none remain even though it
    // reports 0 fought. Swapping these calls would change the results.
    const auto answer = [this](int round, int fought) {
        Answer<WWWGetRaidSchedule>("GetRaidSchedule",
                                   R"("_data":{"_idx":4,"_bossState":2},"_prevData":{"_idx":3},
            "_guildList":[{"_guildId":1,"_raidScheduleIdx":4,"_raidSubGroupId":1,"_battleRound":2,"_guildState":2,
                           "_maxBattleCount":3,"_strBattleRoundTime":"2999-01-01 00:00:00"}],
            "_userList":[{"_userId":1,"_raidScheduleIdx":4,"_raidSubGroupId":1,)" +
                                       Format(R"("_battleRound":{0},"_battleCount":{1})", round, fought) + "}]");
        return RaidManager::Instance().IsRemainBattleCount(4);
    };
    EXPECT_TRUE(answer(1, 3));
    EXPECT_FALSE(answer(2, 3));
    EXPECT_FALSE(answer(1, 0));
    EXPECT_EQ(RaidManager::Instance().GetPrevRaidSchedule()->_idx, 3);
}

TEST_F(FilledAnswers, ParallelListsBecomeMaps) {
    const GameData& account = GameData::Instance();
    Answer<WWWAgitFacilityActiveGet>("ActiveGet", R"("_facilityIdx":[11,12],"_facilityId":[21,22])");
    EXPECT_EQ(account._agit->_facilityActiveList.Get(12), 22);
    Answer<WWWGetDimensionCube>("getDimensionCube", R"("_reviveListKey":[1,4],"_reviveListValue":[2,3])");
    EXPECT_EQ(account.GetDimensionReviveCount(4), 3);
    // With two keys and one value the lists cannot be paired, and none of it is taken: key 1 reads
    // 0, neither the 2 at its own position nor the 2 kept from the answer before.
    Answer<WWWGetDimensionCube>("getDimensionCube", R"("_reviveListKey":[1,4],"_reviveListValue":[2])");
    EXPECT_EQ(account.GetDimensionReviveCount(1), 0);
}

TEST_F(FilledAnswers, AnInvitationsSanctumIsBroughtUpToDate) {
    // Planted first because the follow-up request for the sanctum goes out while Answer is still
    // running. The count of 2 occurs only in this answer; the invitation itself brings 1.
    _standIn.Tell(
        {"fail-once", "calcEventEssence", "json", R"({"_result":1,"_essenceData":{"_idx":9,"_makeCount":2}})"});
    Answer<WWWGetEventEssenceRequest>(
        "GetEventEssenceRequest",
        R"("_requestList":[{"_idx":1,"_eseenceIdx":9}],"_essenceList":[{"_idx":9,"_makeCount":1}])");
    EXPECT_EQ(GameData::Instance().FindEventEssenceInviteRequestData(9)->_makeCount, 2);
}

TEST_F(FilledAnswers, MonsterEventsReplaceTheOldOnesWhateverTheResult) {
    auto& events = GameData::Instance()._monsterEventList;
    for (const int result : {1, 2}) {
        const CapturedLog log;
        // Key 9 is put in again for both results, so its absence afterwards shows that the old map
        // was replaced. The two rows share world 3, which is the key, so the later row with index
        // 2 wins.
        events.Set(9, MakeShared<MonsterEventData>());
        Answer<WWWGetMonsterEvent>("getMonsterEvent",
                                   R"("_monsterEventList":[{"_idx":1,"_worldId":3,"_eventId":1},
                                                           {"_idx":2,"_worldId":3,"_eventId":2}])",
                                   result);
        EXPECT_THAT(events.Keys(), testing::ElementsAre(3)) << result;
        EXPECT_EQ(events.Get(3)->_idx, 2) << result;
        // The list is taken either way, yet a failed answer is still a content error.
        EXPECT_EQ(log.lines.Contains("response content error"), result != 1) << result;
    }
}

TEST_F(FilledAnswers, AFailedWorldBossQueryIsLoggedAndPassesForSuccess) {
    const CapturedLog log;
    // The failed result leaves a log line that names the request, but no popup opens for the
    // player.
    Answer<WWWGetWorldBoss>("getWorldBoss", R"("_worldId":2)", 2);
    EXPECT_TRUE(log.lines.Contains("response content error - WWWGetWorldBoss"));
    EXPECT_FALSE(Popups().CheckOpenPopup());
}
