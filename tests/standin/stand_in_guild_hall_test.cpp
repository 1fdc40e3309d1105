/*
 * Orders a facility for a guild hall and delivers materials towards it. Order takes a hall slot
 * and the guild's medals and answers with the facility's record; Deliver copies that record's
 * identity into its support request, so a delivery needs an order first. The second test follows
 * one order from its first refused deliveries to the rules that hold after a support has been
 * accepted.
 */
#include "protocol/guild/guild_hall_records.h"
#include "support/game/stand_in_client.h"

namespace {

constexpr int kLedGuild = 77;      // whose members lead its hall
constexpr int kHallInfirmary = 3;  // costs 300 medals; needs 60 iron ore (2001) and 15 silver ore (2002)

class StandInGuildHall : public StandInTest {
protected:
    // The guild is joined before a test sends anything, since both tests work on a guild's hall.
    StandInGuildHall() : StandInTest("veteran", "hall-member") { _standIn.Tell({"guild-join"}); }

    AgitFacilityBuildParamOutput Order(std::int16_t slot, int facilityId) {
        AgitFacilityBuildParamInput input;
        input._guildId = kLedGuild;
        input._slot = slot;
        input._facilityId = facilityId;
        return Send<AgitFacilityBuildParamOutput>("content/guild/AgitFacilityBuild/", input);
    }
    AgitFacilityBuildSupportParamOutput Deliver(const AgitFacilityPramOutPutData& facility, int itemId,
                                                std::int64_t count) {
        AgitFacilityBuildSupportParamInput input;
        input._idx = facility._idx;
        input._guildId = facility._guildId;
        input._slot = facility._slot;
        input._facilityId = facility._facilityId;
        input._itemId = itemId;
        input._itemCnt = count;
        return Send<AgitFacilityBuildSupportParamOutput>("content/guild/AgitFacilityBuildSupport/", input);
    }
};

TEST_F(StandInGuildHall, AnOrderNeedsAFreeSlotWithinTheHallAndTheGuildsMedals) {
    EXPECT_EQ(Order(4, kHallInfirmary)._result, WWWState::STATE_ERROR);  // beyond the hall's three slots
    // Slot 1 already holds a facility, which is answered with a state of its own; slot 3 is the
    // free one.
    EXPECT_EQ(Order(1, kHallInfirmary)._result, WWWState::STATE_GUILD_AGIT_FACILITY_BUILD_ALREADY);
    const auto ordered = Order(3, kHallInfirmary);
    ASSERT_EQ(ordered._result, WWWState::STATE_SUCCESS);
    // The guild starts with 1250 medals and the order takes 300, so 950 are left.
    EXPECT_EQ(ordered._accumMedal, 1250 - 300);
    // Both lists run in the same order, iron ore first and silver ore second.
    EXPECT_EQ(ordered._data._matMax, (List<int>{60, 15}));
    EXPECT_EQ(ordered._data._matCnt, (List<int>{0, 0}));
    EXPECT_EQ(Order(3, 1)._result, WWWState::STATE_ERROR);  // the hall is full
}

TEST_F(StandInGuildHall, ADeliveryCountsByItsMaterialWithinTheLimitAndTheNeed) {
    const AgitFacilityPramOutPutData facility = Order(3, kHallInfirmary)._data;
    EXPECT_EQ(Deliver(facility, 2001, 101)._result, WWWState::STATE_ERROR);  // one delivery of grade 1 holds 100
    EXPECT_EQ(Deliver(facility, 2001, 31)._result, WWWState::STATE_ERROR);   // worth 62 of the 60 needed
    EXPECT_EQ(Deliver(facility, 1001, 1)._result, WWWState::STATE_ERROR);    // a sword is no material
    // Each iron ore counts double here: 30 delivered fill the whole need of 60, where 31 would
    // have passed it.
    const auto delivered = Deliver(facility, 2001, 30);
    ASSERT_EQ(delivered._result, WWWState::STATE_SUCCESS);
    EXPECT_EQ(delivered._data._matCnt, (List<int>{60, 0}));
    EXPECT_EQ(delivered._dataSupport._lastSupportType, 3);
    EXPECT_EQ(delivered._agitPoint, 50);
    EXPECT_EQ(delivered._itemRewardList.Count(), 1);
    // The same kind again waits for the rest after the first support; another kind does not.
    EXPECT_EQ(Deliver(facility, 2002, 5)._result, WWWState::STATE_ERROR);
    // Built by hand because Deliver offers an item; this request names a hero to work instead and
    // leaves the item unset.
    AgitFacilityBuildSupportParamInput work;
    work._idx = facility._idx;
    work._guildId = facility._guildId;
    work._slot = facility._slot;
    work._facilityId = facility._facilityId;
    work._charIdx = 12345;  // no hero of the account
    EXPECT_EQ(Send<AgitFacilityBuildSupportParamOutput>("content/guild/AgitFacilityBuildSupport/", work)._result,
              WWWState::STATE_ERROR);
}

}  // namespace
