#include <set>

#include "protocol/mail/mailbox_records.h"
#include "support/game/stand_in_client.h"

namespace {

/// The veteran's mailbox, as the stand-in answers it when told to mangle what it sends.
class MangledAnswers : public StandInTest {
protected:
    MangledAnswers() : StandInTest("veteran", "mangle-test") {
        _standIn.Tell({"time", DateTime(2026, 6, 10, 12).ToIso8601()});
        // Gives the mailbox at least three rows for the mangling to drop, double or alter.
        for (int mail = 0; mail < 3; ++mail) _standIn.Tell({"mail", "1", "100"});
    }

    // Asks the server afresh at each call and throws when the request fails, so a mangled answer
    // must still arrive as a successful, readable one.
    JsonDocument Mailbox() const {
        const std::string input = R"({"_type":0,"_minCurrentStorageIdx":9223372036854775807})";
        const HttpRequest request(FramedRequest(_standIn, "content/Storage/getStorage/", input, _key));
        HttpClient::WaitUntilIdle();
        if (!request.Succeeded()) throw Error(request.ErrorText());
        return MessageHelper::GetMessage(request.Body(), true).data;
    }
};

TEST_F(MangledAnswers, BreakIdsRowsAndDatesButKeepTheEnvelopeAndTheRest) {
    const JsonDocument plain = Mailbox();
    const int mails = plain.Root()["_listData"].Count();
    ASSERT_GE(mails, 3);
    std::set<std::string> counts;
    // Kept as a set because rows may be missing or doubled in a mangled answer, so row numbers do
    // not match between the two.
    for (int row = 0; row < mails; ++row) counts.insert(plain.Root()["_listData"][row]["_count"].ToJson());
    // One seed need not show each kind of damage; the flags gather what turns up over all the
    // seeds.
    bool unknownId = false, twice = false, missing = false, badDate = false;
    for (int seed = 0; seed < 30; ++seed) {
        // The order holds for one answer, so it is given again before each fetch.
        _standIn.Tell({"fail-once", "getStorage/", "mangle", std::to_string(seed)});
        const JsonDocument mangled = Mailbox();
        const JsonValue root = mangled.Root();
        EXPECT_EQ(root["_result"].AsLong(), 1);
        EXPECT_EQ(root["_userId"].ToJson(), plain.Root()["_userId"].ToJson());
        EXPECT_EQ(root["_ServerInfo"].ToJson(), plain.Root()["_ServerInfo"].ToJson());
        const JsonValue list = root["_listData"];
        for (int row = 0; row < list.Count(); ++row) {
            // What names no id or date is as it was.
            EXPECT_TRUE(counts.contains(list[row]["_count"].ToJson()));
            unknownId |= list[row]["_itemId"].AsLong() == 987'654'321 || list[row]["_idx"].AsLong() == 987'654'321;
            badDate |= list[row]["_strCreateTime"].AsString() == "the day after tomorrow";
        }
        twice |= list.Count() > mails;
        missing |= list.Count() < mails;
    }
    EXPECT_TRUE(unknownId && twice && missing && badDate);
    // A fault met once is gone.
    EXPECT_EQ(Mailbox().Root().ToJson(), plain.Root().ToJson());
}

}  // namespace
