#include "protocol/items/item_records.h"
#include "protocol/mail/mailbox_records.h"
#include "support/game/stand_in_client.h"

namespace {

/// A veteran's mailbox on a stand-in of its own, spoken to as the client would.
class StandInMail : public StandInTest {
protected:
    StandInMail() : StandInTest("veteran", "mail-test") {}

    /// The newest entry, after posting mail as the `mail` command does.
    Shared<Storage> Mail(const List<std::string>& words) const {
        List<std::string> command{"mail"};
        command.Append(words);
        _standIn.Tell(command);
        return Page().front();
    }
    List<Shared<Storage>> Page() const {
        return Post<GetStorageParamOutput>("content/Storage/getStorage/",
                                           R"({"_type":2,"_minCurrentStorageIdx":9223372036854775807})")
            ._listData;
    }
    RecvStorageParamOutput Receive(const List<Shared<Storage>>& entries, int chooseId = 0,
                                   std::int64_t chooseIdx = 0) const {
        RecvStorageParamInput input;
        input._listData = entries;
        input._chooseID = chooseId;
        input._chooseIdx = chooseIdx;
        return Post<RecvStorageParamOutput>("content/Storage/recvStorage/", ToJson(input));
    }
};

TEST_F(StandInMail, GrantsTotalsAndCountsAndRefusesWhatIsGone) {
    const auto gold = Mail({"1", "500"});
    EXPECT_EQ(Receive({})._result, WWWState::STATE_ERROR);
    const auto answer = Receive({gold});
    EXPECT_EQ(answer._result, WWWState::STATE_SUCCESS);
    EXPECT_EQ(answer._reqlistData.Count(), 1);
    EXPECT_GT(answer._gold, 500);
    EXPECT_TRUE(answer._cancelListData.empty());
    EXPECT_FALSE(Page().Any([&](const auto& entry) { return entry->_idx == gold->_idx; }));
    EXPECT_EQ(Receive({gold})._result, WWWState::STATE_NOT_SYNC);

    // Of several, one that is gone is dropped and the rest are granted.
    const auto potion = Mail({"3001", "2"});
    const auto many = Receive({gold, potion});
    EXPECT_EQ(many._result, WWWState::STATE_SUCCESS);
    EXPECT_EQ(many._deleteListData.Count(), 1);
    EXPECT_EQ(many._listData.Count(), 1);
    EXPECT_EQ(many._listData[0]->_designId, 3001);
}

TEST_F(StandInMail, ExpiredMailIsDeletedAndFullHoldingsRefuse) {
    const auto late = Mail({"1", "100", "11", "normal", "1"});
    _standIn.Tell({"advance", "7200"});
    const auto expired = Receive({late});
    EXPECT_EQ(expired._deleteListData.Count(), 1);
    EXPECT_TRUE(expired._listData.empty());

    const auto heroes = Mail({"6018", "40"});
    const auto full = Receive({heroes});
    EXPECT_EQ(full._cancelListData.Count(), 1);
    EXPECT_TRUE(full._characterList.empty());
    EXPECT_TRUE(Page().Any([&](const auto& entry) { return entry->_idx == heroes->_idx; }));
}

TEST_F(StandInMail, GrantsOnlyWhatATicketOffersAndRaisesOnlyAFittingTarget) {
    const auto monsters = Mail({"6015", "1"});  // monsters of grade 4 alone
    EXPECT_EQ(Receive({monsters}, 101)._result, WWWState::STATE_ERROR);
    const auto granted = Receive({monsters}, 113);
    ASSERT_EQ(granted._monsterList.Count(), 1);
    EXPECT_EQ(granted._monsterList[0]->_monsterId, 113);

    const auto group = Mail({"6027", "1"});  // the members of monster group 2, whatever their grade
    EXPECT_EQ(Receive({group}, 104)._result, WWWState::STATE_ERROR);
    EXPECT_EQ(Receive({group}, 109)._monsterList.Count(), 1);

    const auto tonic = Mail({"6024", "1"});
    EXPECT_EQ(Receive({tonic}, 0, 12345)._result, WWWState::STATE_ERROR);
    EXPECT_EQ(Receive({tonic, monsters}, 0, granted._monsterList[0]->_idx)._result, WWWState::STATE_ERROR);
    const auto raised = Receive({tonic}, 0, granted._monsterList[0]->_idx);
    EXPECT_EQ(raised._result, WWWState::STATE_SUCCESS);
    EXPECT_EQ(raised._chooseIdx, granted._monsterList[0]->_idx);
}

// A box of one draw opens by mail to the new total of what it drew; a box or ticket used from the bag that asks for
// a choice, a target or a reveal goes to the mailbox instead, one entry for each.
TEST_F(StandInMail, BoxesOpenByMailAndWhatAsksForAChoiceGoesThere) {
    const auto box = Mail({"6011", "1"});  // one draw, to be opened
    const auto opened = Receive({box});
    ASSERT_EQ(opened._result, WWWState::STATE_SUCCESS);
    ASSERT_EQ(opened._itemList.Count(), 1);
    EXPECT_GT(opened._itemList[0]->_itemCount, 0);
    EXPECT_EQ(opened._reqlistData.Count(), 1);

    const auto bag = Post<GetItemParamOutput>("content/item/getItem/", "{}")._listData;
    const auto ticket = bag.Find([](const auto& item) { return item->_designId == 6014; });  // a hero of choice
    ASSERT_TRUE(ticket);
    useItemParamInput use;
    use._useItem = ticket;
    use._count = 2;
    const auto used = Send<useItemParamOutput>("content/item/useItem/", use);
    ASSERT_EQ(used._result, WWWState::STATE_SUCCESS);
    ASSERT_EQ(used._toMailList.Count(), 1);
    EXPECT_EQ(used._toMailList[0]._itemCount, 2);
    EXPECT_EQ(Page().CountIf([](const auto& entry) { return entry->_itemId == 6014; }), 2);
}

}  // namespace
