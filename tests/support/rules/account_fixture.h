/*
 * Gives tests of the rules a reset account, a clock that moves only when set, and hooks that
 * record calls or return prepared values. The clock and hooks are installed by the member
 * initialisers, so they are in place before the constructor body loads its table and resets the
 * account. A test sets the values that the queries return, runs a rule, and then reads what the
 * view and the reports wrote down. Server time runs nine hours ahead of the clock.
 */
#pragma once

#include <gtest/gtest.h>

#include "design/table_manager.h"
#include "foundation/util.h"
#include "platform/runtime/clock.h"
#include "state/game_data.h"
#include "state/hooks.h"
#include "state/inventory.h"
#include "state/records/mission.h"
#include "state/records/union_data.h"
#include "support/rules/tables.h"

/// An empty account at a fixed server time, with hooks that write down what the rules asked of the game.
class AccountTest : public testing::Test {
protected:
    // All calls go into one list, so a test can check their order across kinds, such as "money"
    // followed by "area 3".
    struct View : ViewHooks {
        void UpdateMoneyInfo() override { calls.Add("money"); }
        void RefreshCosts() override { calls.Add("costs"); }
        void UpdateWorldState(int worldId) override { calls.Add(Format("area {0}", worldId)); }
        void AddUnionNotice(int type, int unionId) override { calls.Add(Format("notice {0} {1}", type, unionId)); }
        void EnterVisitedWorld() override { calls.Add("visit"); }
        List<std::string> calls;
    };

    // Single reports append to their lists, but a batch replaces the one before it, so only the
    // last batch can be read.
    struct Reports : ReportHooks {
        void SendMissionProgress(MissionCondition, int curValue, bool, int) override { missionAmounts.Add(curValue); }
        void SendMissionProgressList(const List<MissionProgressData>& list) override { missionBatch = list; }
        void SendUnionProgress(const UnionCorrectionData&, const UnionDataParam& proposal) override {
            unionValues.Add(proposal._curValue);
        }
        void LogCustomCohort(int, const std::string& name) override { cohorts.Add(name); }
        List<int> missionAmounts;
        List<MissionProgressData> missionBatch;
        List<std::int64_t> unionValues;
        List<std::string> cohorts;
    };

    // The answers ignore their arguments: every gacha has the same cool time, and every explore
    // buff is `exploreBuff`.
    struct Queries : QueryHooks {
        std::int64_t GetTotalTurn() override { return totalTurn; }
        int GetExploreTurnBuff(int, int, int) override { return exploreBuff; }
        std::optional<int> GetFreeGachaCoolTime(int, bool) override { return 3600; }
        std::optional<DateTime> GetWorldEnterTime() override { return worldEnterTime; }
        std::int64_t totalTurn = 0;
        /// Set while the player is in the world scene.
        std::optional<DateTime> worldEnterTime;
        int exploreBuff = 0;
    };

    AccountTest() {
        LoadTable("DesignHonor", "<row id='1' point='100' maxExplore='2' maxDungeon='3' campSearchRange='0,0'/>");
        // The honor row has to be loaded first, so that it is there when the global data is
        // calculated.
        Tables().CalcGlobalData();
        account.Init();
    }

    /// A time on the day of the tests, a Wednesday.
    static DateTime At(int hour, int minute = 0) { return DateTime(2025, 1, 15, hour, minute); }
    static double Wire(DateTime time) { return time.ToEpochMilliseconds(); }
    // Takes server time and sets the clock nine hours earlier: `SetNow(At(12))` puts the clock at
    // 03:00.
    void SetNow(DateTime serverTime) { clock.Set(serverTime.AddHours(-9)); }

    /// Reads reply records from JSON written with single quotes.
    template <class T>
    static T Reply(std::string_view json) {
        // Every single quote is replaced, so a text inside the JSON cannot contain an apostrophe.
        return FromJson<T>(Replace(json, "'", "\""));
    }

    ManualClock& clock = ProvideService<Clock, ManualClock>(At(12).AddHours(-9));
    View& view = ProvideService<ViewHooks, View>();
    Reports& reports = ProvideService<ReportHooks, Reports>();
    Queries& queries = ProvideService<QueryHooks, Queries>();
    GameData& account = GameData::Instance();
    Inventory& inventory = Inventory::Instance();
};
