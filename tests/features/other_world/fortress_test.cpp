/*
 * Pins down the arithmetic and list rules behind the fortress, registration, party and lord popups
 * by calling their static functions directly, so no popup is opened. Design rows are loaded from
 * inline XML, which keeps each expected number traceable to a row seen here. The cases about held
 * fortresses and resting heroes go through the fixture's inventory instead, where storing a record
 * and then querying it decides the result. Stage filters are plain integers used as bit sets, and
 * the stored choices and bulk clear rest on them.
 */
#include "features/other_world/popup_fortress.h"
#include "features/other_world/popup_lord_info.h"
#include "features/other_world/popup_other_world_battle.h"
#include "features/other_world/popup_other_world_fort_clear.h"
#include "features/other_world/popup_other_world_registration.h"
#include "model/character.h"
#include "state/records/other_world.h"
#include "support/rules/account_fixture.h"

namespace {

using FortFilter::Choice;

class FortressRules : public AccountTest {
protected:
    FortressRules() {
        // Fortresses of one, two and three stages, which a lord of level 10, 20 and 30 clears.
        LoadTable("DesignFort", R"(
            <row id='1' stage='1' clearNeedLv='10' clearItemValue='2'/>
            <row id='2' stage='2' clearNeedLv='20' clearItemValue='3'/>
            <row id='3' stage='3' clearNeedLv='30' clearItemValue='5'/>)");
    }

    // The index (101 to 103) differs from the design id (1 to 3) on purpose: results name
    // fortresses by index, while stage, needed level and ticket cost come from the design row.
    static List<Shared<FortressData>> Forts() {
        List<Shared<FortressData>> forts;
        for (int id = 1; id <= 3; ++id) {
            auto& fort = *forts.emplace_back(MakeShared<FortressData>());
            fort._fortIdx = 100 + id;
            fort._fortId = id;
        }
        return forts;
    }
};

// Bit n stands for stage n and bit 0 for "all". Taking stage 1 off 511 clears bits 1 and 0, so 511
// - 2 - 1 = 508. Adding stage 3 to 6 gives 14, which holds all three stage buttons, so bit 0 joins
// in and makes 15.
TEST_F(FortressRules, TheFilterButtonsSetAllOrOneStage) {
    const struct {
        int filter, type, expected;
    } cases[] = {
        {0, 0, 511},    // "all" takes the stages 1 to 8 as well as itself
        {511, 0, 0},    // and a second press takes them all away
        {511, 1, 508},  // a stage off leaves "all" off and the others on
        {6, 3, 15},     // the three stage buttons together make "all"
        {0, 1, 2},     {2, 2, 6}, {15, 1, 12}, {12, 1, 15}, {6, 4, 6},  // no such button
        {6, -1, 6},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FortFilter::EnableFilter(c.filter, c.type), c.expected) << c.filter << " " << c.type;
}

// The stage is used as a bit position in a 32-bit int, so 31 is the last usable one and is the
// sign bit. Stages outside 0 to 31 must be refused before any shift, even when the filter is -1
// and has every bit set.
TEST_F(FortressRules, AFilterChoosesByTheRowsStageWithinItsWidth) {
    EXPECT_TRUE(FortFilter::Chooses(511, 8));
    EXPECT_FALSE(FortFilter::Chooses(511, 9));
    EXPECT_TRUE(FortFilter::Chooses(15, 3));
    EXPECT_FALSE(FortFilter::Chooses(15, 4));
    EXPECT_TRUE(FortFilter::Chooses(static_cast<int>(0x80000000U), 31));
    for (const int stage : {32, 40, -1}) EXPECT_FALSE(FortFilter::Chooses(-1, stage)) << stage;
}

// An entry is world-option, or world-option-clear option when the flag is true. Entries with world
// 0, a missing part or a non-number are dropped without spoiling their neighbours. On writing, the
// first entry of a world wins, so 1-9 is lost behind 1-6.
TEST_F(FortressRules, TheStoredChoicesReadWhatParsesAndWriteEachWorldOnce) {
    EXPECT_EQ(FortFilter::DecodingOption("1-6,2-15,0-5,x-3,4,5-", false), (List<Choice>{{1, 6, 0}, {2, 15, 0}}));
    EXPECT_EQ(FortFilter::DecodingOption("3-2-8,4-1,,7-1-x", true), (List<Choice>{{3, 2, 8}}));
    EXPECT_TRUE(FortFilter::DecodingOption("", false).empty());
    EXPECT_EQ(FortFilter::IncodingOption({{1, 6, 0}, {2, 15, 0}, {1, 9, 0}, {0, 3, 0}}, false), "1-6,2-15");
    EXPECT_EQ(FortFilter::IncodingOption({{3, 2, 8}}, true), "3-2-8");
    EXPECT_EQ(FortFilter::IncodingOption({}, true), "");

    // A world without a choice gets its own, beside the others'.
    List<Choice> choices = FortFilter::DecodingOption("1-6", false);
    Choice mine = FortFilter::ChoiceOf(choices, 2);
    EXPECT_EQ(mine, (Choice{2, 0, 0}));
    // This is a copy, so a change reaches the list only through UpdateOption. The second update
    // replaces the 4 with 8 and adds no second entry for world 2.
    mine._clearOption = 4;
    FortFilter::UpdateOption(choices, mine);
    mine._clearOption = 8;
    FortFilter::UpdateOption(choices, mine);
    EXPECT_EQ(FortFilter::IncodingOption(choices, false), "1-6,2-8");
}

TEST_F(FortressRules, OneFortressTooStrongRefusesTheWholeClear) {
    bool tooStrong = false;
    constexpr int kStagesOneAndTwo = 6;
    // Filter 6 is bits 1 and 2. Level 25 passes the needed 10 and 20, and the third fortress,
    // which needs 30, does not count because it is not chosen.
    EXPECT_EQ(PopupOtherWorldFortClearSetting::ClearList(Forts(), kStagesOneAndTwo, 25, tooStrong),
              (List<std::int64_t>{101, 102}));
    EXPECT_FALSE(tooStrong);
    // Level 15 could clear fortress 101 alone, but 102 needs 20, so the list comes back empty and
    // the flag tells why.
    EXPECT_TRUE(PopupOtherWorldFortClearSetting::ClearList(Forts(), kStagesOneAndTwo, 15, tooStrong).empty());
    EXPECT_TRUE(tooStrong);
    EXPECT_EQ(PopupOtherWorldFortClearSetting::DissipationTotal(Forts(), 0), 0);
    // Stages 3 and 1 cost 5 + 2 tickets.
    EXPECT_EQ(PopupOtherWorldFortClearSetting::DissipationTotal(Forts(), 8 | 2), 7);
}

// The pair is a text id and the number put with it. Hours come from the part within the day, so 25
// hours reads as 1, and minutes are used only when that part is 0.
TEST_F(FortressRules, TheLimitTextCountsHoursWithinTheDayThenMinutes) {
    const struct {
        TimeSpan remain;
        std::pair<int, int> expected;
    } cases[] = {
        {TimeSpan::FromMinutes(150), {106211, 2}},
        {TimeSpan::FromMinutes(45), {106212, 45}},
        {TimeSpan::FromSeconds(30), {106213, 0}},
        {TimeSpan::FromMinutes(-90), {106213, 0}},
        {TimeSpan::FromHours(25), {106211, 1}},
        {TimeSpan::FromHours(24), {106213, 0}},  // a whole day is 0 hours and 0 minutes within the day
    };
    for (const auto& c : cases) EXPECT_EQ(PopupFortress::LimitText(c.remain), c.expected) << c.remain.TotalSeconds();
}

// The buff is in ten-thousandths: 2000 takes 20% off 500. Above 10000 the price stops at 0 instead
// of going negative, and fractions are cut, so 299.7 becomes 299.
TEST_F(FortressRules, AnEventBuffLowersThePricesInSinglePrecision) {
    EXPECT_EQ(PopupFortress::SiegePrice(500, 2000), 400);
    EXPECT_EQ(PopupFortress::SiegePrice(500, 12000), 0);
    EXPECT_EQ(PopupFortress::SiegePrice(500, 0), 500);
    EXPECT_EQ(PopupOtherWorldRegistration::RevivePrice(100, 2500), 75);
    EXPECT_EQ(PopupOtherWorldRegistration::RevivePrice(333, 1000), 299);
}

TEST_F(FortressRules, AnExpiredFortressIsHeldAsExpiredAndOthersStateIsNotHeld) {
    auto fort = MakeShared<FortressData>();
    fort->_fortIdx = 7;
    fort->_state = FortressState::TRY;
    fort->_timeLimitDouble = 0.5;
    inventory.SetFortress(fort);
    ASSERT_TRUE(inventory.GetFortress(7));
    EXPECT_EQ(inventory.GetFortress(7)->_timeLimit, DateTime());
    EXPECT_LT(inventory.GetFortress(7)->_fortRemain().TotalHours(), -1000);
    // A separate copy is needed, since changing the state through the shared pointer would alter
    // the held record before SetFortress sees it.
    auto done = MakeShared<FortressData>(*fort);
    done->_state = FortressState::COMPLETE;
    inventory.SetFortress(done);
    EXPECT_FALSE(inventory.GetFortress(7));
    // One that was never held gets no new mark either.
    done->_fortIdx = 8;
    inventory.SetFortress(done);
    EXPECT_FALSE(inventory.GetFortress(8));
    EXPECT_FALSE(account.GetFortressNew(8));
}

// ---- The registry and the party.

TEST_F(FortressRules, TheRegistryCommitsOnlyAChangeOfHeroesWhateverTheirOrder) {
    using Registry = PopupOtherWorldRegistration;
    // Two empty lists count as a change, unlike two equal lists with heroes in them.
    EXPECT_TRUE(Registry::IsChanged({}, {}));
    EXPECT_FALSE(Registry::IsChanged({1, 2}, {2, 1}));
    EXPECT_TRUE(Registry::IsChanged({1}, {1, 2}));
    EXPECT_TRUE(Registry::IsChanged({1, 3}, {1, 2}));
}

TEST_F(FortressRules, ARestingHeroIsNoLongerWaitingOnceItsTimeHasCome) {
    const auto wait = [](std::int64_t idx, DateTime limit) {
        auto record = MakeShared<WaitBattleTimeData>();
        record->_characterIdx = idx;
        record->_limitTimeDouble = Wire(limit);
        return record;
    };
    SetNow(At(12));
    // Hero 5's limit is exactly now, which already counts as over.
    inventory.SetWaitBattleTimeList({wait(5, At(12)), wait(6, At(11))});
    EXPECT_FALSE(inventory.ExistwWaitBattleTime());
    EXPECT_FALSE(inventory.GetWaitBattleTime(5));
    // One of the two expired records is still in the list, so its count does not tell whether
    // anyone is resting.
    EXPECT_EQ(inventory.GetWaitBattleTimeList().Count(), 1);
    inventory.SetWaitBattleTime(wait(7, At(13)));
    EXPECT_TRUE(inventory.ExistwWaitBattleTime());
    EXPECT_TRUE(inventory.GetWaitBattleTime(7));
}

TEST_F(FortressRules, TheRememberedPartyKeepsRegisteredRestedHeroesOnce) {
    CharacterRegistrationData registration;
    registration._characterList = {5, 7, 9};
    auto resting = MakeShared<WaitBattleTimeData>();
    resting->_characterIdx = 9;
    resting->_limitTimeDouble = Wire(At(15));
    inventory.SetWaitBattleTimeList({resting});
    // Of the saved text, "abc" and the blank do not parse, 9 is still resting, the second 5 is a
    // repeat, and -3 and 8 are not registered. The saved order is kept.
    EXPECT_EQ(OtherWorldPartySetUp::UsableParty("5,abc,,7,9,5,-3,8", registration), (List<std::int64_t>{5, 7}));
    EXPECT_TRUE(OtherWorldPartySetUp::UsableParty("", registration).empty());
}

// ---- The lord.

TEST_F(FortressRules, ALordSkillPositionIsActiveInItsPairsSlot) {
    // Positions p and p + 5 form a pair and share slot (p - 1) % 5 + 1.
    const int slots[] = {1, 2, 3, 4, 5, 1, 2, 3, 4, 5};
    for (int position = 1; position <= 10; ++position) {
        EXPECT_EQ(LordViews::ActiveSlotOf(position), slots[position - 1]) << position;
        EXPECT_EQ(LordViews::ActiveSlotOf(LordViews::PairedPosition(position)), slots[position - 1]) << position;
    }
    EXPECT_EQ(LordViews::PairedPosition(7), 2);
    EXPECT_EQ(LordViews::PairedPosition(2), 7);
}

TEST_F(FortressRules, TheLordFightsWithItsSkillLevelsAsEightBitsAndOneSkillOfEachPair) {
    LoadTable("DesignCharacter", R"(
        <row id='13' islord='1' baseSkill='1' skill1='17' skill2='23' skill3='5' skill4='18' skill5='19' skill6='24'
             skill7='25' skill8='26' skill9='20' skill10='21' albumDate='2020-01-01 00:00'
             ticketDate='2020-01-01 00:00'/>)");
    LordData lord;
    lord._activeSkillId1 = 17;
    lord._activeSkillId2 = 25;
    lord._activeSkillId3 = 99;  // neither of its pair
    lord._activeSkillId5 = 21;
    lord._level = 12;
    lord._skillLevel1 = 2;
    lord._skillLevel10 = 300;
    const auto fighter = lord.ToFighter(13);
    EXPECT_EQ(fighter->_designId, 13);
    EXPECT_EQ(fighter->_grade, LordData::kLordGrade);
    EXPECT_EQ(fighter->_level, 12);
    EXPECT_EQ(fighter->_skill1EnchantLevel, 2);
    // Levels are cut to eight bits: 300 - 256 = 44.
    EXPECT_EQ(fighter->_skill10EnchantLevel, 44);
    // Each slot holds the position of the active skill within its pair, not the skill id: 17 is
    // skill1, 25 is skill7 and 21 is skill10. An id outside the pair, or none set, gives 0.
    EXPECT_EQ(fighter->_lordActiveSkillSlot, (List<int>{1, 7, 0, 0, 10}));
}

}  // namespace
