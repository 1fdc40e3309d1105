#include "protocol/collections/collection_records.h"
#include "support/game/stand_in_client.h"

namespace {

/// A new account's collection claims (it has the three heroes of the first collection from the start) on a stand-in of
/// its own, spoken to as the client would.
class StandInCollections : public StandInTest {
protected:
    StandInCollections() : StandInTest("new", "collection-test") {}

    // Doubled braces are literal to Format, so Claim(4) posts {"_collectionId":4}.
    WWWState Claim(int collectionId) const {
        return Post<CollectionRewardParamOutput>("content/Collection/CollectionReward/",
                                                 Format(R"({{"_collectionId":{0}}})", collectionId))
            ._result;
    }
    CollectionRewardParamOutput ClaimStage(int groupId, int type, int index) const {
        return Post<CollectionRewardParamOutput>(
            "content/Collection/CollectionCompleteReward/",
            Format(R"({{"_index":{{"_groupId":{0},"_type":{1},"_index":{2}}}}})", groupId, type, index));
    }
};

TEST_F(StandInCollections, AClaimNeedsTheCollectionCompleteUntakenAndItsWindowOpen) {
    EXPECT_EQ(Claim(99), WWWState::STATE_ERROR);
    EXPECT_EQ(Claim(4), WWWState::STATE_ERROR);
    _standIn.Tell({"complete-collection", "4"});
    const auto collected = Post<CollectionListParamOutput>("content/Collection/CollectionList/", "{}")._list;
    EXPECT_TRUE(collected.Any([](const auto& entry) { return entry->_type == 2 && entry->_value == 106; }));
    // The same call failed above, so completing the collection is what made the difference; the
    // repeat below fails because the reward is taken.
    EXPECT_EQ(Claim(4), WWWState::STATE_SUCCESS);
    EXPECT_EQ(Claim(4), WWWState::STATE_ERROR);

    _standIn.Tell({"complete-collection", "5"});
    _standIn.Tell({"collection-window", "3", "close"});
    EXPECT_EQ(Claim(5), WWWState::STATE_ERROR);
    // Opening the window again is enough: the refused claim did not use up collection 5.
    _standIn.Tell({"collection-window", "3", "open"});
    EXPECT_EQ(Claim(5), WWWState::STATE_SUCCESS);
    // Only the two successful claims are listed, and the repeated claim of 4 adds no second entry.
    EXPECT_EQ(Post<CollectionRewardListParamOutput>("content/Collection/CollectionRewardList/", "{}")._list,
              (List<int>{4, 5}));
}

TEST_F(StandInCollections, AStageIsCountedInItsGroupNumberedFromOneAndPaidOnce) {
    ASSERT_EQ(Claim(1), WWWState::STATE_SUCCESS);
    struct Case {
        int group, type, index;
        WWWState expected;
    };
    // Group 1 has stages at 1 and 2 collections; one is taken.
    const Case cases[]{
        {1, 1, 0, WWWState::STATE_ERROR}, {1, 1, 3, WWWState::STATE_ERROR}, {1, 2, 1, WWWState::STATE_ERROR},
        {9, 1, 1, WWWState::STATE_ERROR}, {1, 1, 2, WWWState::STATE_ERROR}, {1, 1, 1, WWWState::STATE_SUCCESS},
        {1, 1, 1, WWWState::STATE_ERROR},
    };
    // The rows run in order on one account: {1, 1, 1} succeeds once and then fails as the last
    // row. Stage 2 is refused because one claim is below its two.
    for (const Case& test : cases) {
        const auto answer = ClaimStage(test.group, test.type, test.index);
        EXPECT_EQ(answer._result, test.expected) << test.group << "," << test.type << "," << test.index;
        // The first stage's package pays gold among other things.
        if (answer._result == WWWState::STATE_SUCCESS) EXPECT_FALSE(answer._itemList.empty());
    }
}

}  // namespace
