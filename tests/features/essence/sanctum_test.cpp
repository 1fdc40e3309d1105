#include "features/essence/sanctum_shares.h"

#include <gtest/gtest.h>

#include "design/feature/essence/sanctum_data.h"
#include "features/essence/popup_invite_sanctum.h"
#include "features/essence/popup_other_sanctum_abandon.h"
#include "state/game_data.h"
#include "support/rules/tables.h"

namespace {

using namespace SanctumShares;

constexpr int kPlayer = 501;

NewEssenceUser Entry(int userId, int slot, int stat, std::int16_t remain = 1, std::int64_t hero = 7) {
    return {userId, slot, hero, stat, remain, 0, 0};
}

NewEssenceData Sanctum(const List<NewEssenceUser>& entries) {
    NewEssenceData sanctum;
    sanctum._essenceState = NewEssenceData::kStateOwn;
    for (const NewEssenceUser& entry : entries) sanctum._userList.Add(MakeShared<NewEssenceUser>(entry));
    return sanctum;
}

SanctumData Design(int amount) {
    SanctumData design;
    design._makeItemValue = amount;
    return design;
}

SkillFunctions Functions(SkillKind kind, const List<int>& values) {
    SkillFunctions functions;
    for (const int value : values) {
        auto function = MakeShared<DesignSkillFunctionData>();
        function->_type = static_cast<int>(kind);
        function->_value = value;
        functions.Add(function);
    }
    return functions;
}

TEST(SanctumShares, WeightsRankTheStatsAboveTheLowest) {
    struct Case {
        List<int> stats;
        double k;
        OrderedMap<int, int> ranks;
        List<int> weights;
    };
    const Case cases[] = {
        {{300, 100}, 1, {{1, 50}, {2, 0}}, {250, 0}},
        {{300, 200, 100}, 0.5, {{1, 30}, {2, 20}, {3, 10}}, {115, 60, 5}},
        // A rank that the list leaves out adds nothing.
        {{300, 200, 100}, 1, {{1, 30}}, {230, 100, 0}},
        {{80}, 2, {{1, 5}}, {10}},
    };
    for (const Case& each : cases) {
        List<NewEssenceUser> sorted;
        for (int i = 0; i < each.stats.Count(); ++i) sorted.Add(Entry(i + 1, i, each.stats[i]));
        EXPECT_EQ(Weights(sorted, {each.k, each.ranks}), each.weights) << each.stats.Count() << " at " << each.k;
    }
}

TEST(SanctumShares, EqualStatsKeepTheServersOrder) {
    List<NewEssenceUser> working{Entry(1, 0, 100), Entry(2, 1, 300), Entry(3, 2, 100), Entry(4, 3, 300)};
    SortByStat(working);
    EXPECT_EQ(working.Map([](const NewEssenceUser& user) { return user._userId; }), (List<int>{2, 4, 1, 3}));
}

TEST(SanctumShares, TheInvitationGainGrowsWithStatAndCompany) {
    const InviteBalance balance{1, 10000, 5000, 5000};
    struct Case {
        int stat;
        std::int64_t amount;
        int count;
        int gain;
    };
    const Case cases[] = {
        {100, 4, 1, 41},  // 1 + 100^0.5 × 4
        {100, 4, 4, 81},  // the company doubles it: 4^0.5 = 2
        {400, 4, 1, 81},
        {0, 4, 1, 1},
    };
    for (const Case& each : cases)
        EXPECT_EQ(InviteGain(balance, each.stat, each.amount, each.count), each.gain)
            << each.stat << ", " << each.count;
}

TEST(SanctumShares, SkillsAndTheAdventBonusAreTruncatedSteps) {
    // The step times: 0.9 shortens a 60-minute step by 6, and each function works on the unadjusted base.
    EXPECT_EQ(AddSkills(60, 60, Functions(SkillKind::deploy_eventessence_time_condition, {9000})), 54);
    EXPECT_EQ(AddSkills(60, 60, Functions(SkillKind::deploy_eventessence_time_condition, {9000, 9000})), 48);
    EXPECT_EQ(AddSkills(7, 7, Functions(SkillKind::deploy_eventessence_time_condition, {12500})), 8);
    EXPECT_EQ(AddSkills(100, 100, Functions(SkillKind::add_eventessence_production_condition, {12000})), 120);
    EXPECT_EQ(AddAdventBonus(120, 500), 126);
    EXPECT_EQ(AddAdventBonus(19, 500), 19);
}

class SanctumForecast : public ::testing::Test {
protected:
    SanctumForecast() {
        GameData::Instance()._userId = kPlayer;
        SetGameConfig("SANCTUM_BALANCE", "1");
        SetGameConfig("SANCTUM_BALANCERANK", "1,2,3");
        SetGameConfig("SANCTUM_BALANCEVALUE", "50,0,0");
        SetGameConfig("NEP_BALANCE", "1");
        SetGameConfig("NEP_BALANCERANK", "1,,2");
        SetGameConfig("NEP_BALANCEVALUE", "100,0");
    }
};

TEST_F(SanctumForecast, EachPlaceTakesItsWeightedPartOfOneProduction) {
    // Only participants with a hero, booked productions and a stat share; the idle one gets no entry.
    const NewEssenceData sanctum =
        Sanctum({Entry(kPlayer, 0, 300), Entry(9002, 1, 100), Entry(9003, 2, 200, 0), Entry(0, 3, 0)});
    const auto shares = EventShares(sanctum, Design(100), {});
    ASSERT_TRUE(shares.has_value());
    EXPECT_EQ(shares->Get(0), 100);
    EXPECT_EQ(shares->Get(1), 0);
    EXPECT_FALSE(shares->Contains(2));
    EXPECT_FALSE(EventShares(Sanctum({Entry(kPlayer, 0, 300, 0)}), Design(100), {}).has_value());

    // The other world weighs by its own balance: 300 + 100 − 100 against 100 + 0 − 100.
    const auto other = OtherWorldShares(Sanctum({Entry(kPlayer, 0, 100), Entry(9002, 1, 300)}), Design(60));
    ASSERT_TRUE(other.has_value());
    EXPECT_EQ(other->Get(1), 60);
    EXPECT_FALSE(other->Contains(0));
}

// The preview writes the stat it previews into the player's entry of the held record, which the next answer
// replaces.
TEST_F(SanctumForecast, ThePreviewWritesThePreviewedStatIntoTheHeldRecord) {
    NewEssenceData sanctum = Sanctum({Entry(kPlayer, 0, 0, 0, 0), Entry(9002, 1, 100, 2)});
    NewEssenceData lone = Sanctum({Entry(kPlayer, 0, 0, 0, 0)});
    const Preview alone = EventPreview(lone, Design(80), nullptr, 150);
    EXPECT_EQ(alone.ratio, 100);
    EXPECT_EQ(alone.gain, 80);
    const Preview shared = EventPreview(sanctum, Design(80), nullptr, 300);
    EXPECT_EQ(shared.ratio, 100);
    EXPECT_EQ(shared.gain, 80);
    EXPECT_EQ(sanctum._userList[0]->_charStat, 300);
    EXPECT_EQ(sanctum._userList[1]->_charStat, 100);
    EXPECT_EQ(EventPreview(sanctum, Design(80), nullptr, 0).gain, 0);
    // Below the other participant the player's weight is 0.
    EXPECT_EQ(EventPreview(sanctum, Design(80), nullptr, 50).gain, 0);
}

TEST_F(SanctumForecast, TheInvitationPreviewCountsEveryWorkingParticipant) {
    SetGameConfig("INVITE_SANCTUM_BALANCE1", "1");
    SetGameConfig("INVITE_SANCTUM_BALANCE2", "10000");
    SetGameConfig("INVITE_SANCTUM_BALANCE3", "5000");
    SetGameConfig("INVITE_SANCTUM_BALANCE4", "5000");
    NewEssenceData sanctum = Sanctum({Entry(kPlayer, 0, 0, 0, 0), Entry(9002, 1, 100, 2), Entry(9003, 2, 90, 0)});
    sanctum._essenceState = NewEssenceData::kStateInvitedOccupied;
    // Two work: the player and the second; the third has booked nothing.
    EXPECT_EQ(InvitePreview(sanctum, Design(4), nullptr, 100).gain, ToInt32(1 + 10 * 4 * std::sqrt(2.0)));
    NewEssenceData without = Sanctum({Entry(9002, 1, 100, 2)});
    EXPECT_EQ(InvitePreview(without, Design(4), nullptr, 100).gain, 0);

    // The sanctum's own popup tells the same amount, and for a stat of 0 the balance's base alone.
    EXPECT_EQ(InviteAmount(sanctum, Design(4), nullptr, 100), ToInt32(1 + 10 * 4 * std::sqrt(2.0)));
    EXPECT_EQ(InvitePreview(sanctum, Design(4), nullptr, 0).gain, 0);
    EXPECT_EQ(InviteAmount(sanctum, Design(4), nullptr, 0), 1);
    EXPECT_EQ(InviteAmount(without, Design(4), nullptr, 100), 0);
}

}  // namespace

namespace {

using Abandon = PopupOtherSanctumAbandon;

TEST(SanctumAbandonFilter, TheButtonsToggleTheirBitsAndTheAllBit) {
    struct Case {
        int before;
        int type;
        int after;
    };
    const Case cases[] = {
        {0, 0, 4095},     // every level lights every button, bit 11 too
        {4095, 0, 0},     //
        {4095, 3, 4086},  // a lit level goes out, and so does "every level"
        {4086, 3, 4094},  // bit 11 stays, so the value never becomes exactly bits 1 to 10 again
        {2044, 1, 2047},  // the last missing level lights "every level"
        {6, 12, 6},       // no such button
        {0, 11, 2048},    // level 11 is bit 11
    };
    for (const Case& each : cases)
        EXPECT_EQ(Abandon::Toggle(each.before, each.type), each.after) << each.before << " by " << each.type;
    int option = 0;
    for (int level = 1; level <= 10; ++level) option = Abandon::Toggle(option, level);
    EXPECT_EQ(option, 2047);
}

TEST(SanctumAbandonFilter, TheSettingDropsWorldZeroRepeatsAndUnreadableEntries) {
    const auto options = Abandon::ReadOptions("0-5,4-6,4-8,x-3,7,9-1-2,5-2047");
    ASSERT_EQ(options.Count(), 3);
    EXPECT_EQ(options[0]._worldId, 4);
    EXPECT_EQ(options[0]._option, 6);
    EXPECT_EQ(Abandon::WriteOptions(options), "4-6,5-2047");
    EXPECT_TRUE(Abandon::ReadOptions("").empty());
    EXPECT_EQ(Abandon::WriteOptions({}), "");
    EXPECT_EQ(Abandon::WriteOptions({{0, 3}, {3, 6}}), "3-6");
}

}  // namespace

namespace {

using List_ = PopupInviteSanctumList;

Shared<EventEssenceRequestData> Request(std::int64_t idx, int from, std::int64_t sanctum, std::string block) {
    auto request = MakeShared<EventEssenceRequestData>();
    request->_idx = idx;
    request->_otherUserId = from;
    request->_eseenceIdx = sanctum;
    request->_strBlockTime = std::move(block);
    return request;
}

TEST(SanctumInvitationSlots, ThreeSlotsInStoreOrderWithTheBlockedOnesCounting) {
    const DateTime now = DateTime::Parse("2026-06-10 12:00:00");
    const auto isHeld = [](std::int64_t sanctum) { return sanctum != 99; };
    // The server writes a block time on every invitation: the moment it was sent when it blocks nothing.
    const std::string sent = "2026-06-10 11:00:00";
    struct Case {
        const char* what;
        List<Shared<EventEssenceRequestData>> requests;
        List<std::pair<List_::Face, std::int64_t>> slots;
    };
    using enum List_::Face;
    const Case cases[] = {
        {"none", {}, {{Waiting, 0}, {Waiting, 0}, {Waiting, 0}}},
        {"more than three",
         {Request(1, 9001, 11, sent), Request(2, 9002, 12, sent), Request(3, 9003, 13, sent),
          Request(4, 9004, 14, sent)},
         {{Invitation, 1}, {Invitation, 2}, {Invitation, 3}}},
        {"a blocked slot keeps its place, a passed block and a missing sanctum do not",
         {Request(1, 0, 0, "2026-06-10 12:20:00"), Request(2, 0, 0, "2026-06-10 11:59:00"), Request(3, 9001, 99, sent),
          Request(4, 9002, 12, sent)},
         {{TimeLeft, 1}, {Invitation, 4}, {Waiting, 0}}},
        // Passed over only once the time is later than the block, and blocked only while it is earlier.
        {"a block ending at this very moment",
         {Request(1, 0, 11, "2026-06-10 12:00:00"), Request(2, 0, 99, "2026-06-10 12:00:00")},
         {{Invitation, 1}, {Waiting, 0}, {Waiting, 0}}},
        // The server's date-time texts need not take one exact form.
        {"a block written another way",
         {Request(1, 0, 0, "2026/06/10 12:20"), Request(2, 9001, 11, sent)},
         {{TimeLeft, 1}, {Invitation, 2}, {Waiting, 0}}},
    };
    for (const Case& each : cases) {
        const auto slots = List_::SlotsOf(each.requests, isHeld, now);
        ASSERT_EQ(slots.Count(), List_::kSlots) << each.what;
        for (int i = 0; i < List_::kSlots; ++i) {
            EXPECT_EQ(slots[i].face, each.slots[i].first) << each.what << ", slot " << i + 1;
            EXPECT_EQ(slots[i].requestIdx, each.slots[i].second) << each.what << ", slot " << i + 1;
        }
    }
    // A block time is read as a date-time like any other: text that is none fails as that reading does.
    EXPECT_THROW(List_::SlotsOf({Request(1, 0, 0, "soon")}, isHeld, now), ParseError);
}

// The sanctum popup sends the player away only from an occupied sanctum with a ban time; the invitation list asks
// only whether the join time and the ban time have passed. A join time that does not read sets the sanctum popup no
// limit, and fails the list's reading as any broken reply does (no answer for the list below).
TEST(SanctumInvitationSlots, TheLeaveTimeIsTheJoinTimeAndTheBanTime) {
    using Rule = SanctumLeaveTime::Rule;
    struct Case {
        const char* what;
        std::int16_t state;
        const char* joined;
        int userId, ban;
        bool inSanctum;
        std::optional<bool> inList;
    };
    const Case cases[] = {
        {"past", NewEssenceData::kStateInvitedOccupied, "2026-06-10 12:00:00", kPlayer, 3600, true, true},
        {"a second short", NewEssenceData::kStateInvitedOccupied, "2026-06-10 12:00:00", kPlayer, 3601, false, false},
        {"no ban time", NewEssenceData::kStateInvitedOccupied, "2026-06-10 12:00:00", kPlayer, 0, false, true},
        {"someone else's", NewEssenceData::kStateInvitedOccupied, "2026-06-10 12:00:00", 9002, 60, false, false},
        {"an unreadable join", NewEssenceData::kStateInvitedOccupied, "12:00", kPlayer, 60, false, std::nullopt},
        {"not occupied yet", NewEssenceData::kStateInvited, "2026-06-10 12:00:00", kPlayer, 60, false, true},
    };
    const DateTime later = DateTime::Parse("2026-06-10 13:00:01");
    for (const Case& each : cases) {
        NewEssenceData sanctum;
        sanctum._essenceState = each.state;
        auto join = MakeShared<EventEssenceJoinTime>();
        join->_userId = kPlayer;
        join->_strJoinTime = each.joined;
        sanctum._joinTimeList.Add(join);
        EXPECT_EQ(SanctumLeaveTime::Of(sanctum, each.userId, each.ban, Rule::InSanctum).IsDue(later), each.inSanctum)
            << each.what;
        if (each.inList)
            EXPECT_EQ(SanctumLeaveTime::Of(sanctum, each.userId, each.ban, Rule::InList).IsDue(later), *each.inList)
                << each.what;
        else
            EXPECT_THROW(SanctumLeaveTime::Of(sanctum, each.userId, each.ban, Rule::InList), ParseError) << each.what;
    }
}

}  // namespace
