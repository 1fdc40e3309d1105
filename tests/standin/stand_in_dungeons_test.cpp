#include "protocol/dungeon/dungeon_records.h"
#include "protocol/monsters/monster_records.h"
#include "support/game/stand_in_client.h"

namespace {

/// The veteran's dungeons on a stand-in of its own: what the stand-in refuses, and what the refusal leaves.
class StandInDungeons : public StandInTest {
protected:
    StandInDungeons() : StandInTest("veteran", "dungeons-test") {
        // Gives the dungeons that the recharge test needs: 9 with 30 per cent of its reserves
        // left, and 12 with all of them and one recharge already counted.
        _standIn.Tell({"own-dungeon", "7", "9", "30"});
        _standIn.Tell({"own-dungeon", "8", "12", "100", "1"});
    }

    List<GetDungeonPramOutPutData> Dungeons() const {
        return Post<GetDungeonParamOutput>("content/world/getDungeon/", "{}")._listData;
    }
    GetDungeonPramOutPutData Of(int dungeonId) const {
        const auto dungeons = Dungeons();
        const auto found = std::ranges::find(dungeons, dungeonId, &GetDungeonPramOutPutData::_dungeonId);
        // A dungeon that is not in the list comes back as a default record, so callers need not
        // test for the end.
        return found != dungeons.end() ? *found : GetDungeonPramOutPutData{};
    }
    WWWState Deploy(std::int64_t dungeonIdx, std::int64_t slot1, std::int64_t slot2, std::int64_t hero) const {
        DeployDungeonParamInput input;
        input._dungeonIdx = dungeonIdx;
        input._monSlot1 = slot1;
        input._monSlot2 = slot2;
        input._charSlot1 = hero;
        return Send<DeployDungeonParamOutput>("content/world/deployDungeon/", input)._result;
    }
    ReservesChargeDungeonParamOutput Recharge(int dungeonId) const {
        ReservesChargeDungeonParamInput input;
        input._dungeonIdx = Of(dungeonId)._idx;
        input._dungeonId = dungeonId;
        return Send<ReservesChargeDungeonParamOutput>("content/world/reservesChargeDungeon/", input);
    }
};

constexpr int kMine = 1, kHollow = 4, kFortress = 9, kSpecial = 12;

TEST_F(StandInDungeons, EveryMonsterAndHeroKeepsOnePlace) {
    const std::int64_t guard = Of(kMine)._monSlot1;
    const std::int64_t hollow = Of(kHollow)._idx;
    const auto monsters = Post<GetMonsterParamOutput>("content/monster/getMonster/", "{}")._listData;
    // Any monster but the mine's guard will do; the successful deployment at the end shows that it
    // was free to be placed.
    const auto found = std::ranges::find_if(monsters, [&](const auto& each) { return each._idx != guard; });
    ASSERT_NE(found, monsters.end());
    const std::int64_t spare = found->_idx;
    // Caves in the mine, which one of the rows below needs. Its guard still counts as placed
    // there.
    _standIn.Tell({"collapse", "5"});

    struct Case {
        std::int64_t dungeonIdx, slot1, slot2, hero;
        std::string_view why;
    };
    const Case refused[] = {
        {hollow, spare, spare, 0, "a monster in two slots"},
        {hollow, 987654, 0, 0, "a monster of nobody's"},
        {hollow, spare, 0, 987654, "a hero of nobody's"},
        {hollow, guard, 0, 0, "a monster that keeps another dungeon"},
        {Of(kMine)._idx, guard, spare, 0, "a dungeon that is caved in"},
        {987654, spare, 0, 0, "a dungeon of nobody's"},
    };
    for (const Case& each : refused) {
        EXPECT_EQ(Deploy(each.dungeonIdx, each.slot1, each.slot2, each.hero), WWWState::STATE_ERROR) << each.why;
        // Read after each row, since a refused request could still have filled a slot: the hollow
        // must stay empty and the mine must not gain a second monster.
        EXPECT_EQ(Of(kHollow)._monSlot1, 0) << each.why;
        EXPECT_EQ(Of(kMine)._monSlot2, 0) << each.why;
    }
    EXPECT_EQ(Deploy(hollow, spare, 0, 0), WWWState::STATE_SUCCESS);
    EXPECT_EQ(Of(kHollow)._monSlot1, spare);
}

TEST_F(StandInDungeons, ReservesAreRestoredAtThirtyPerCentAndNoSooner) {
    const auto first = Recharge(kFortress);  // exactly 30 % left
    ASSERT_EQ(first._result, WWWState::STATE_SUCCESS);
    EXPECT_EQ(first._data._reservesRemain, first._data._reservesLimit);
    EXPECT_EQ(first._data._reservesChargeCount, 1);
    EXPECT_FALSE(first._itemList.empty());

    EXPECT_EQ(Recharge(kFortress)._result, WWWState::STATE_ERROR);  // full again
    EXPECT_EQ(Recharge(kSpecial)._result, WWWState::STATE_ERROR);   // never drawn down
    EXPECT_EQ(Recharge(kMine)._result, WWWState::STATE_ERROR);      // keeps no reserves
    EXPECT_EQ(Of(kFortress)._reservesChargeCount, 1);
    // This one is the recharge counted in the constructor; the refused request did not add to it.
    EXPECT_EQ(Of(kSpecial)._reservesChargeCount, 1);
}

}  // namespace
