/*
 * Feeds hand-written server answers to the battle requests and checks what each leaves in the
 * account, the inventory, the options and the battle record. Won writes the JSON of a victory, and
 * Answer gives it to a request's Ack without going over the network. The account and the managers
 * are shared objects that last through a test, so a row sets the balance and the battle record
 * anew before it compares them, and later rows see the rest of what earlier ones left.
 */
#include "battle/flow/requests/battle_answers.h"
#include "app/global.h"
#include "battle/flow/requests/mode_battles.h"
#include "battle/flow/requests/occupation_battles.h"
#include "battle/flow/requests/world_battles.h"
#include "features/modes/library_manager.h"
#include "features/multi_world/multi_world_manager.h"
#include "features/raid/raid_manager.h"
#include "foundation/option.h"
#include "foundation/util.h"
#include "net/web/www_request.h"
#include "state/expedition_info.h"
#include "state/hooks.h"
#include "state/records/agit.h"
#include "support/game/account.h"
#include "support/rules/tables.h"

namespace {

// Differs from the balance of 1 that the tests set beforehand, so the balance alone tells whether
// an answer was applied.
constexpr int kCash = 4321;

/// Hands `answer` to the endpoint `T` as if the server had sent it; true when the exchange counts as a success.
template <class T>
bool Answer(const std::string& answer, std::function<void(decltype(T::_inputParam)&)> fill = {}) {
    auto& www = WebConnector::Instance().Add<T>();
    // The type is cleared before `fill` runs, so a request that has to know its type gets it from
    // the test, as the fortress does.
    www._inputParam._battleType = BattleType::Battle_None;
    if (fill) fill(www._inputParam);
    // The outcome is kept in a local, as the request is disposed of before the function returns.
    const bool isHandled = www.Ack(WebReply{true, JsonDocument(answer)});
    www.Dispose();
    return isHandled;
}

// A default argument is no part of a function's type, so Answer itself does not fit a table of
// functions that take one string. This wrapper does.
template <class T>
bool Answered(const std::string& answer) {
    return Answer<T>(answer);
}

/// A won battle of `type` that paid `kCash` in all, with the fields of the type.
std::string Won(BattleType type, const std::string& fields = "") {
    // `fields` is bare JSON without braces, and the comma before it is written only when there are
    // some. The party of 1 and 2 is what later turns up in the options as "1,2".
    return R"({"_result":1,"_win":1,"_charIdxList":[1,2],"_battleType":)" + std::to_string(ToInt(type)) +
           R"(,"_cash":)" + std::to_string(kCash) + (fields.empty() ? "" : ",") + fields + "}";
}

/// The answers of every type of battle, as the server might send them, and what each leaves in the account.
class BattleAnswer : public VeteranTest {
protected:
    BattleAnswer() {
        GameData& account = GameData::Instance();
        account._expeditionInfo = MakeShared<ExpeditionInfo>();
        // The guild boss case starts from this schedule: it expects level 1 to be remembered as
        // the level before the battle and the schedule to move on to 2.
        account._newBossSchedule = MakeShared<GetGuildTabNewBossPramOutPutData>();
        account._newBossSchedule->_bossId = 117;
        account._newBossSchedule->_lv = 1;
    }
};

TEST(HonorBands, AreFiveLevelsWideAndFromFiftyOneOnTen) {
    // Each pair is the first and the last index of a band: 46 and 50 both give 46, while 51 and 60
    // both give 51, since the bands are ten wide from there.
    const struct {
        int index, bandStart;
    } cases[] = {{1, 1}, {5, 1}, {6, 6}, {10, 6}, {46, 46}, {50, 46}, {51, 51}, {60, 51}, {61, 61}, {70, 61}};
    for (const auto& [index, bandStart] : cases) EXPECT_EQ(BattleAnswers::HonorBandStart(index), bandStart) << index;
}

// One type of battle. Both steps are functions, so nothing is sent while the table is being built,
// and each row is checked before the next one changes the shared account.
struct Case {
    const char* name;
    BattleType type;
    /// Sends the answer; false when the exchange failed.
    std::function<bool()> answer;
    /// What the type's answer changes beyond the battle record and the balances.
    std::function<void()> expect;
    // False where the answer's cash is not taken into the account, so that the balance must stay
    // at 1.
    bool isPaid = true;
};

class EveryBattleType : public BattleAnswer {
protected:
    // Runs one row. A fatal failure leaves only this method, so the rows after it are still
    // checked.
    void Check(const Case& row) {
        SCOPED_TRACE(row.name);
        GameData::Instance().set_cash(1);
        // The same new record is set as the current one and held here. Because it is kept alive, a
        // record made later cannot have its address, and comparing the pointers shows that it was
        // replaced.
        const auto previous = Global::Instance()._battleData = MakeShared<BattleSimulationParamOutput>();
        ASSERT_TRUE(row.answer());
        const auto& kept = Global::Instance()._battleData;
        ASSERT_TRUE(kept && kept != previous);
        EXPECT_EQ(kept->_battleType, row.type);
        EXPECT_EQ(kept->_win, BattlePlayer::kWin);
        EXPECT_EQ(GameData::Instance()._cash(), row.isPaid ? kCash : 1);
        row.expect();
    }
};

TEST_F(EveryBattleType, AppliesItsAnswerAndKeepsItAsTheBattleRecord) {
    using enum BattleType;
    GameData& account = GameData::Instance();
    // The rows share one account and run in this order. Where two write the same field they expect
    // different values, as with _worldOpenRegionID, which is 4 for the region and then 101 for the
    // tile.
    const Case cases[] = {
        {"catch", Battle_Catch_Monster,
         [] {
             // The id of the met monster goes into the request, because an answer is applied only
             // when that monster has a design row.
             return Answer<WWWBattleCatchMonster>(
                 Won(Battle_Catch_Monster, R"("_worldId":3,"_listMonData":[{"_idx":9001,"_monsterId":102}])"),
                 [](auto& in) { in._monsterId = 102; });
         },
         [&] {
             EXPECT_EQ(account._getMonsterIdxs, List<std::int64_t>{9001});
             EXPECT_TRUE(Inventory::Instance().GetMonsterData(9001));
         }},
        {"region", Battle_Open_Region,
         [] { return Answer<WWWBattleOpenRegion>(Won(Battle_Open_Region, R"("_worldId":4)")); },
         [&] { EXPECT_EQ(account._worldOpenRegionID, 4); }},
        {"expedition", Battle_Expedition,
         [] {
             return Answer<WWWBattleExpedition>(
                 Won(Battle_Expedition, R"("_rewardList":[{"_itemId":2001,"_itemCount":3}])"));
         },
         [&] {
             EXPECT_TRUE(account._isExepdition);
             // Asserted before the first reward is read, as an empty list has no element 0.
             ASSERT_EQ(Inventory::Instance()._expeditionRewardList.Count(), 1);
             EXPECT_EQ(Inventory::Instance()._expeditionRewardList[0]->_itemCount, 3);
         }},
        {"camp base", Battle_CampBase,
         [] {
             // The camp's id is known only from the request. The answer gives the rewards and does
             // not name the camp.
             return Answer<WWWBattleCampBase>(
                 Won(Battle_CampBase, R"("_rewardCount":2,"_rewardList":[{"_designId":1,"_count":50}])"),
                 [](auto& in) { in._campId = 6; });
         },
         [&] {
             EXPECT_EQ(account._otherCampBaseRewardCount, 2);
             EXPECT_EQ(account._otherCampBaseId, 6);
         },
         false},
        {"other-world tile", Battle_Other_Open_Region,
         [] {
             return Answer<WWWBattleOtherOpenRegion>(
                 Won(Battle_Other_Open_Region, R"("_worldId":1,"_tileId":101,"_tileResultParam":{"_tileId":101})"));
         },
         [&] {
             EXPECT_EQ(account._worldOpenRegionID, 101);
             EXPECT_EQ(account._focusOtherWorldTileID, 101);
             // The party that fought is stored as text, with its members divided by commas.
             EXPECT_EQ(Option::GetOption("BattleOtherWorldCharList1", ""), "1,2");
         }},
        {"fortress", Battle_Other_Fortress,
         [] {
             // This request must be told its type, which Answer has just set to Battle_None.
             return Answer<WWWBattleFortress>(
                 Won(Battle_Other_Fortress,
                     R"("_worldId":2,"_fortressIdx":5,"_fortressId":1,"_rewardList":[{"_itemId":207,"_itemCount":10}])"),
                 [](auto& in) { in._battleType = Battle_Other_Fortress; });
         },
         [&] {
             // The index 5 from the answer does not stay behind as an open fortress. What is kept
             // is the id of the fortress.
             EXPECT_EQ(account._openfortressIdx, 0);
             EXPECT_EQ(account._fortressNeutralizationID, 1);
         }},
        {"guild boss", Battle_NewBossMonster,
         [] {
             return Answer<WWWBattleNewBossMonster>(Won(Battle_NewBossMonster, R"("_newBossAP":3,"_lv":2,"_hp":500)"));
         },
         [&] {
             // The old level has to be saved before the schedule takes the new one, or both would
             // read 2.
             EXPECT_EQ(account._battleBeforeNewBossLevel, 1);
             EXPECT_EQ(account._newBossSchedule->_lv, 2);
             EXPECT_EQ(account._newBossSchedule->_hp, 500);
             EXPECT_TRUE(Global::Instance()._isBossBattle);
         }},
        {"raid boss", Battle_Raid_Boss,
         [] {
             return Answer<WWWBattleRaidBoss>(
                 Won(Battle_Raid_Boss,
                     R"("_raidSchedule":{"_idx":7,"_bossState":2},"_guildRank":{"_rank":2,"_guildId":4})"));
         },
         [&] {
             // These results are static members of the request class, so they can still be read
             // after the request has been disposed of.
             EXPECT_EQ(WWWBattleRaidBoss::_afterRaidScheduleIdx, 7);
             EXPECT_EQ(WWWBattleRaidBoss::_afterRaidRankData->_rank, 2);
             EXPECT_TRUE(RaidManager::Instance().GetRaidSchedule(7));
         },
         false},
        {"dungeon", Battle_Occupy_Dungeon,
         [] {
             return Answer<WWWBattleOccupyDungeon>(
                 Won(Battle_Occupy_Dungeon, R"("_worldId":5,"_dataDungeon":{"_idx":77,"_worldId":5,"_dungeonId":1})"));
         },
         [&] { EXPECT_EQ(account._occupyDungeonIdx, 77); }},
        {"dungeon cleared", Battle_CoercionCancelOccupyDungeon,
         [] {
             return Answer<WWWBattleCoercionCancelOccupyDungeon>(
                 Won(Battle_CoercionCancelOccupyDungeon, R"("_worldId":5)"));
         },
         [&] { EXPECT_TRUE(account._coercionCancelOccupyDungeonWin); }},
        {"dungeon defended", Battle_DungeonEventAttacked,
         [] { return Answer<WWWBattleDungeonEventAttacked>(Won(Battle_DungeonEventAttacked, R"("_dungeonIdx":9)")); },
         [&] { EXPECT_EQ(account._dungeonEventAttackedIdx, 9); }},
        {"essence", Battle_Occupy_Essence,
         [] {
             return Answer<WWWBattleOccupyEssence>(
                 Won(Battle_Occupy_Essence, R"("_worldId":5,"_getEssence":4,"_essence":{"_idx":33,"_essenceId":1},)"
                                            R"("_data":{"_idx":50,"_worldId":5,"_findEssenceIdx":33})"));
         },
         [&] {
             // The index comes from the essence in the answer, and the count from _getEssence
             // beside it.
             EXPECT_EQ(account._occupyEssenceIdx, 33);
             EXPECT_EQ(account._occupyEssenceCount, 4);
             // The area as the answer has it still names the essence just won, so that it opens at once.
             const auto area = Inventory::Instance().GetWorldByEssenceIdx(33);
             ASSERT_TRUE(area);
             EXPECT_EQ(area->_worldId, 5);
         }},
        {"sanctum", Battle_Occupy_EventEssence,
         [] {
             return Answer<WWWBattleOccupyEventEssence>(
                 Won(Battle_Occupy_EventEssence, R"("_eventEssenceData":{"_idx":3,"_essenceState":3})"));
         },
         [&] { EXPECT_TRUE(Inventory::Instance().GetEventEssence(3)); }},
        {"tower", Battle_DimensionTower,
         [] {
             // Emptied first, so that the count of 1 below can only come from this answer.
             GameData::Instance()._dimensionRewardList.clear();
             return Answer<WWWBattleDimension>(
                 Won(Battle_DimensionTower, R"("_dimensionId":1101,"_rewardList":[{"_designId":1,"_count":200}])"));
         },
         [&] {
             EXPECT_EQ(account._dimensionRewardList.Count(), 1);
             // The party is not remembered after this win: the option reads "0" and not "1,2".
             EXPECT_EQ(Option::GetOption(Option::OptionType::BattleDimensionMonList, ""), "0");
         }},
        {"cube", Battle_DimensionCube,
         [] { return Answer<WWWBattleDimensionCube>(Won(Battle_DimensionCube, R"("_dayOfWeek":1,"_level":1)")); },
         [&] { EXPECT_EQ(account._playDimensionCubeID, 11); }},
        {"event cube", Battle_DimensionCube,
         [] {
             // The answer's level is 0 and the request's is 2, which shows below where the last
             // played level is taken from.
             return Answer<WWWBattleDimensionEventCube>(Won(Battle_DimensionCube, R"("_level":0)"),
                                                        [](auto& in) { in._level = 2; });
         },
         [&] {
             EXPECT_EQ(account._playDimensionCubeID, 101);
             EXPECT_EQ(account._dimensionEventCubeLastPlayLevel, 2);
         }},
        {"fragment", Battle_DimensionFragment,
         [] {
             return Answer<WWWBattleDimensionFragment>(
                 Won(Battle_DimensionFragment,
                     R"("_fragmentEventID":11,"_stage":1,"_rewardList":[{"_designId":206,"_count":3}])"));
         },
         [&] {
             EXPECT_EQ(account._dimensionFragmentRewardList.Count(), 1);
             // The option's name ends in the event's id, and its value is the stage that was won.
             // The default is a 16-bit number, so the option is read as one.
             EXPECT_EQ(Option::GetOption("DimensionFragment_11", std::int16_t{0}), 1);
         }},
        {"corridor", Battle_DimensionCorridor,
         [] {
             return Answer<WWWBattleCorridor>(
                 Won(Battle_DimensionCorridor,
                     R"("_rewardList":[{"_designId":206,"_count":2}],"_firstRewardList":[{"_designId":2,"_count":30}])"),
                 [](auto& in) { in._corridorId = 1; });
         },
         [&] {
             // The usual reward and the one for the first win end up in one list.
             EXPECT_EQ(account._corridorRewardList.Count(), 2);
             // The option's name ends in the corridor's id, which only the request has.
             EXPECT_EQ(Option::GetOption("BattleCorridorCharList_1", ""), "1,2");
         }},
        {"library", Battle_Library,
         [] { return Answer<WWWBattleLibrary>(Won(Battle_Library, R"("_libraryID":1,"_stage":1)")); },
         [&] { EXPECT_EQ(LibraryManager::Instance()._clearStage, 1); }},
        {"multi world", Battle_MultiWorld,
         [] {
             return Answer<WWWBattleMultiWorld>(
                 Won(Battle_MultiWorld,
                     R"("_data":{"_common":{"_groupId":1}},"_rewardList":[{"_designId":206,"_count":5}])"),
                 [](auto& in) { in._groupId = 1; });
         },
         [&] {
             // The reward list holds this answer's single entry.
             EXPECT_EQ(account._multiWorldClearReward.Count(), 1);
             EXPECT_TRUE(MultiWorldManager::Instance().GetMultiWorld(1));
             // After a win the group starts again without a remembered party.
             EXPECT_EQ(Option::GetOption(Option::OptionType::MultiWorldBattleCharList, ""), "0");
         }},
    };
    for (const Case& row : cases) Check(row);
}

TEST_F(BattleAnswer, ACatchIsAppliedOnlyWhenTheMetMonsterHasADesignRow) {
    // The second caught monster has no design row; only the met monster's row decides.
    const std::string caught = R"("_worldId":3,"_listMonData":[{"_idx":9101,"_monsterId":99999},)"
                               R"({"_idx":9102,"_monsterId":102}])";
    // The row that must change nothing comes first. After the other one, monster 9102 and the list
    // of caught indexes would already be there, and its checks would fail.
    const struct {
        const char* name;
        int metMonsterId;
        bool isApplied;
    } cases[] = {{"met monster without a row", 99999, false}, {"met monster with a row", 102, true}};
    for (const auto& [name, metMonsterId, isApplied] : cases) {
        SCOPED_TRACE(name);
        GameData& account = GameData::Instance();
        account.set_cash(1);
        const auto previous = Global::Instance()._battleData = MakeShared<BattleSimulationParamOutput>();
        // The exchange counts as a success in both rows, so the return value does not tell whether
        // the catch was applied. The checks below do.
        ASSERT_TRUE(Answer<WWWBattleCatchMonster>(Won(BattleType::Battle_Catch_Monster, caught),
                                                  [&](auto& in) { in._monsterId = metMonsterId; }));
        EXPECT_EQ(Global::Instance()._battleData != previous, isApplied);
        EXPECT_EQ(account._cash(), isApplied ? kCash : 1);
        // When it is applied both indexes are listed, even that of the caught monster without a
        // design row.
        EXPECT_EQ(account._getMonsterIdxs, (isApplied ? List<std::int64_t>{9101, 9102} : List<std::int64_t>{}));
        EXPECT_EQ(static_cast<bool>(Inventory::Instance().GetMonsterData(9102)), isApplied);
    }
}

TEST_F(BattleAnswer, EachOtherWorldBattleCountsItsFallenHeroesAtItsOwnPlaceAmongItsUnionReports) {
    using enum UnionCondition;
    // Stands in for the report hooks and notes the condition of each union report in the order
    // they are sent.
    struct Heard : ReportHooks {
        void SendUnionProgress(const UnionCorrectionData& event, const UnionDataParam&) override {
            conditions.Add(event._unionCondition);
        }
        List<UnionCondition> conditions;
    };
    // Gives the account one union for each of the two conditions, so that both kinds of progress
    // have something to report on.
    LoadTable("DesignUnion", Format("<row id='9001' needCondition='{0}' needValue='9'/>"
                                    "<row id='9002' needCondition='{1}' needConditionTarget='1' needValue='9'/>",
                                    ToInt(Battle_Monster), ToInt(Died_OtherWorld)));
    // The reference is to the object now in service, so the test reads the very list that the
    // requests fill.
    Heard& heard = ProvideService<ReportHooks, Heard>();
    const struct {
        const char* name;
        std::function<bool()> answer;
        List<UnionCondition> expected;
    } cases[] = {
        {"tile",
         [] { return Answer<WWWBattleOtherOpenRegion>(Won(BattleType::Battle_Other_Open_Region, R"("_worldId":1)")); },
         {Died_OtherWorld, Battle_Monster}},
        {"fortress",
         [] {
             return Answer<WWWBattleFortress>(Won(BattleType::Battle_Other_Fortress, R"("_worldId":1)"),
                                              [](auto& in) { in._battleType = BattleType::Battle_Other_Fortress; });
         },
         {Battle_Monster, Died_OtherWorld}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // One listener serves both rows, so its list is emptied before each answer.
        heard.conditions.clear();
        ASSERT_TRUE(row.answer());
        // The lists are compared in order. The tile reports its fallen heroes before the battle,
        // and the fortress after it, so moving either report fails a row.
        EXPECT_EQ(heard.conditions, row.expected);
    }
}

TEST_F(BattleAnswer, ALostFortressBattleStillHoldsTheFortressWithItsTimeLimit) {
    // The same number as the time limit written out in the JSON below.
    constexpr double kLimit = 1.8e12;
    // Written by hand because Won always claims a victory. A _win of 2 is the loss, and
    // _fortressData describes the fortress that should still be stored.
    const std::string lost = R"({"_result":1,"_win":2,"_battleType":16,"_worldId":1,"_fortressIdx":5,)"
                             R"("_fortressData":{"_fortIdx":5,"_state":1,"_timeLimitDouble":1800000000000}})";
    ASSERT_TRUE(Answer<WWWBattleFortress>(lost, [](auto& in) { in._battleType = BattleType::Battle_Other_Fortress; }));
    const auto held = Inventory::Instance().GetFortress(5);
    // Checked before the time limit is read, since a fortress that was not stored would leave
    // nothing to read it from.
    ASSERT_TRUE(held);
    // The limit arrives as a floating-point number and is stored converted, so the expected value
    // goes through the same conversion.
    EXPECT_EQ(held->_timeLimit, Util::gettimeof64bit(kLimit));
}

TEST_F(BattleAnswer, AResultThatTheTypeExpectsIsHandledAndAnyOtherFails) {
    using enum WWWState;
    // An answer with nothing but its result code, so there is no battle in it to keep.
    const auto failed = [](WWWState result) { return R"({"_result":)" + std::to_string(ToInt(result)) + "}"; };
    const struct {
        const char* name;
        std::function<bool(const std::string&)> answer;
        WWWState expected;
    } cases[] = {
        {"raid boss dead", Answered<WWWBattleRaidBoss>, STATE_RAID_BATTLE_ALREADY_DAEAD},
        {"raid moved on", Answered<WWWBattleRaidBoss>, STATE_RAID_NOT_SYNC},
        {"guild boss changed", Answered<WWWBattleNewBossMonster>, STATE_NEWBOSSMONSTER_UPDATE},
        {"tower season over", Answered<WWWBattleDimension>, STATE_DIMENSION_SEASON_NEXT},
        {"multi world reset", Answered<WWWBattleMultiWorld>, STATE_RESET_MULTI_WORLD},
        {"essence changed", Answered<WWWBattleOccupyEssence>, STATE_ESSENCE_DEFENCE_NOT_YET},
        {"sanctum gone", Answered<WWWBattleOccupyEventEssence>, STATE_EVENT_ESSENCE_DELETED},
    };
    // Set once for all the rows, as none of them may replace it.
    const auto previous = Global::Instance()._battleData = MakeShared<BattleSimulationParamOutput>();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // The same request gets both codes: the one it expects counts as handled, and the general
        // error does not. Neither may touch the battle record.
        EXPECT_TRUE(row.answer(failed(row.expected)));
        EXPECT_FALSE(row.answer(failed(STATE_ERROR)));
        EXPECT_EQ(Global::Instance()._battleData, previous);
    }
    // The message is read once, after all the rows, and is what they left behind together.
    EXPECT_EQ(GameData::Instance()._worldMapTopInstanceMsg, 64324);
}

}  // namespace
