/*
 * Collapses one of the veteran's dungeons, then has it repaired through an advert request. The
 * dungeon's index comes from the event list, goes back in the advert request, and the list is read
 * again to see the event gone.
 */
#include "protocol/dungeon/dungeon_records.h"
#include "protocol/shop/advert_records.h"
#include "support/game/stand_in_client.h"

namespace {

/// The veteran's adverts on a stand-in of its own.
class StandInAdverts : public StandInTest {
protected:
    StandInAdverts() : StandInTest("veteran", "adverts-test") {}

    PlayAdsParamOutput Watch(int kind, std::int64_t dungeonIdx) const {
        PlayAdsParamInput input;
        input._type = kind;
        input._dungeonIdx = dungeonIdx;
        return Send<PlayAdsParamOutput>("content/ads/playAds/", input);
    }
    List<Shared<DungeonEventCollapse>> Collapses() const {
        return Post<GetDungeonEventParamOutput>("content/world/getDungeonEvent/", "{}")._collapseList;
    }
};

TEST_F(StandInAdverts, AnAdvertRepairsACollapsedDungeonOfThePlayersOnce) {
    constexpr int kDungeonEvent = 3;
    _standIn.Tell({"collapse", "5"});
    const auto events = Collapses();
    ASSERT_EQ(events.Count(), 1);
    const std::int64_t dungeon = events[0]->_dungeonIdx;

    // Sent before the valid request, so the refusal also shows that a wrong index leaves the
    // collapse there to be repaired.
    EXPECT_EQ(Watch(kDungeonEvent, dungeon + 1)._result, WWWState::STATE_ERROR);
    const auto answer = Watch(kDungeonEvent, dungeon);
    EXPECT_EQ(answer._result, WWWState::STATE_SUCCESS);
    EXPECT_EQ(answer._type, kDungeonEvent);
    EXPECT_EQ(answer._dungeonIdx, dungeon);
    EXPECT_TRUE(Collapses().empty());
    // The event went with the first advert, so the same request has nothing left to repair.
    EXPECT_EQ(Watch(kDungeonEvent, dungeon)._result, WWWState::STATE_ERROR);
}

}  // namespace
