/*
 * Feeds the collection list reply to its request without a network call and checks that each pair
 * of type and value may occur once.
 */
#include "features/collections/collection_endpoints.h"

#include "net/web/www_request.h"
#include "state/game_data.h"
#include "support/game/screens.h"

namespace {

using CollectionLists = ScreenTest;

/// Hands the list request an answer, and says whether it was taken.
bool AnswerList(const std::string& answer) {
    auto& www = WebConnector::Instance().Add<WWWCollectionList>();
    const bool isTaken = www.Ack(WebReply{true, JsonDocument(answer)});
    www.Dispose();
    return isTaken;
}

TEST_F(CollectionLists, APairListedTwiceIsRefusedAsBrokenData) {
    const auto& collections = GameData::Instance()._collections;
    // Value 4 under types 1 and 2 makes two different pairs.
    EXPECT_TRUE(AnswerList(R"({"_result":1,"_list":[{"_type":1,"_value":4},{"_type":2,"_value":4}]})"));
    EXPECT_EQ(collections.Keys(), (List<std::uint8_t>{1, 2}));

    const ExpectedFaults logged;
    // The grade is not part of the pair, so a differing grade does not excuse the repeat.
    EXPECT_FALSE(AnswerList(R"({"_result":1,"_list":[{"_type":1,"_value":4},{"_type":1,"_value":4,"_grade":3}]})"));
    ASSERT_EQ(logged.faults.Count(), 1);
    EXPECT_THAT(logged.faults[0], testing::HasSubstr("repeats type 1 value 4"));
}

}  // namespace
