#include "app/account/account_records.h"
#include "features/collections/collection_records.h"
#include "foundation/message_helper.h"
#include "platform/network/http.h"
#include "standin/launcher/stand_in_process.h"
#include "support/support.h"

namespace {

/// A new account's collection claims (it has the three heroes of the first collection from the start) on a stand-in of
/// its own, spoken to as the client would.
class StandInCollections : public testing::Test {
protected:
    StandInCollections() {
        _standIn.Tell({"account", "new"});
        _key = Post<ConnectParamOutPut>("connect/", R"({"_userKey":"collection-test"})")._requestKey;
    }

    template <class Output>
    Output Post(std::string_view path, std::string_view input) const {
        const HttpRequest request(
            {.url = Format("http://127.0.0.1:{0}/{1}", _standIn.Port(), path),
             .method = HttpMethod::Post,
             .body = MessageHelper::MakeMessage(MessageHelper::MakeEnvelope(input, _key), true, true)});
        HttpClient::WaitUntilIdle();
        if (!request.Succeeded()) throw Error(request.ErrorText());
        Output output;
        ReadJson(MessageHelper::GetMessage(request.Body(), true).data.Root(), output);
        return output;
    }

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

    StandInProcess _standIn;
    std::string _key;
};

TEST_F(StandInCollections, AClaimNeedsTheCollectionCompleteUntakenAndItsWindowOpen) {
    EXPECT_EQ(Claim(99), WWWState::STATE_ERROR);
    EXPECT_EQ(Claim(4), WWWState::STATE_ERROR);
    _standIn.Tell({"complete-collection", "4"});
    const auto collected = Post<CollectionListParamOutput>("content/Collection/CollectionList/", "{}")._list;
    EXPECT_TRUE(collected.Any([](const auto& entry) { return entry->_type == 2 && entry->_value == 106; }));
    EXPECT_EQ(Claim(4), WWWState::STATE_SUCCESS);
    EXPECT_EQ(Claim(4), WWWState::STATE_ERROR);

    _standIn.Tell({"complete-collection", "5"});
    _standIn.Tell({"collection-window", "3", "close"});
    EXPECT_EQ(Claim(5), WWWState::STATE_ERROR);
    _standIn.Tell({"collection-window", "3", "open"});
    EXPECT_EQ(Claim(5), WWWState::STATE_SUCCESS);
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
    for (const Case& test : cases) {
        const auto answer = ClaimStage(test.group, test.type, test.index);
        EXPECT_EQ(answer._result, test.expected) << test.group << "," << test.type << "," << test.index;
        // The first stage's package pays gold among other things.
        if (answer._result == WWWState::STATE_SUCCESS) EXPECT_FALSE(answer._itemList.empty());
    }
}

}  // namespace
