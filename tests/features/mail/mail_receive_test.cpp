#include "features/items/item_endpoints.h"
#include "features/mail/mail_endpoints.h"
#include "features/mail/mailbox_endpoints.h"
#include "net/chains/feature_requests.h"
#include "net/web/popup_check_net.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "support/game/account.h"
#include "support/support.h"
#include "ui/popup/popup_manager.h"

namespace {

/// The receive answer as the client applies it, with answers shaped by the stand-in's faults where needed.
class MailReceipt : public VeteranTest {
protected:
    /// Posts mail, and holds the first page of it.
    List<Shared<Storage>> Post(const List<List<std::string>>& mails) {
        // Each word list becomes one command: {"1", "700"} is told as "mail", "1", "700". An empty
        // list posts nothing, so Post({}) only fetches what is already waiting.
        for (const auto& words : mails) {
            List<std::string> command{"mail"};
            command.Append(words);
            _standIn.Tell(command);
        }
        WWWGetStorage::Clear(MailTab::size);
        Exchange<WWWGetStorage>([](auto& input) {
            input._type = MailTab::size;
            input._minCurrentStorageIdx = GetStorageParamInput::kFirstPage;
        });
        return Inventory::Instance().GetListStorage(MailTab::eNormal);
    }
    void Receive(const List<Shared<Storage>>& entries) {
        Exchange<WWWRecvStorage>([&](auto& input) { input._listData = entries; });
    }
    // Entries are matched by _idx and not by pointer, so an entry that a later fetch built anew
    // still counts as held.
    static bool Holds(const Shared<Storage>& entry) {
        return Inventory::Instance().GetListStorage(MailTab::eNormal).Any([&](const auto& held) {
            return held->_idx == entry->_idx;
        });
    }
};

TEST_F(MailReceipt, AppliesTotalsAndDropsWhatWasGranted) {
    Receive(Post({}));  // the welcome, which brings the veteran's totals
    Exchange<WWWGetItem>([](auto&) {});
    // Read after the welcome is taken in, so that the differences of 700 and 4 below come from the
    // two posted entries alone.
    const std::int64_t gold = GameData::Instance().gold;
    const std::int64_t potions = Inventory::Instance().GetItemCount(3001);
    const auto mail = Post({{"1", "700"}, {"3001", "4"}});
    // Exactly two also shows that the welcome did not come back with the new page; it would upset
    // the sums.
    ASSERT_EQ(mail.Count(), 2);
    Receive(mail);
    EXPECT_EQ(GameData::Instance().gold, gold + 700);
    EXPECT_EQ(Inventory::Instance().GetItemCount(3001), potions + 4);
    for (const auto& entry : mail) EXPECT_FALSE(Holds(entry));
}

TEST_F(MailReceipt, KeepsRefusedEntriesAndForgetsOnesTheServerNoLongerHas) {
    Receive(Post({}));
    const auto mail = Post({{"1", "10"}, {"3001", "1"}});
    // Doubled braces are literal ones to Format. Index {0} stands in both the request list and the
    // cancel list, {1} in the request list alone, so the first entry must stay and the second must
    // go.
    const std::string refused = Format(
        R"({{"_result":1,"_reqlistData":[{{"_idx":{0}}},{{"_idx":{1}}}],"_cancelListData":[{{"_idx":{0}}}],"_gold":0}})",
        mail[0]->_idx, mail[1]->_idx);
    _standIn.Tell({"fail-once", "recvStorage", "json", refused});
    const std::int64_t gold = GameData::Instance().gold;
    Receive(mail);
    EXPECT_TRUE(Holds(mail[0]));
    EXPECT_FALSE(Holds(mail[1]));
    EXPECT_EQ(GameData::Instance().gold, gold);  // a total of 0 is no total

    // mail[0] outlived the first answer, so its absence after this one can only be the work of
    // result 72.
    _standIn.Tell({"fail-once", "recvStorage", "json",
                   Format(R"({{"_result":72,"_reqlistData":[{{"_idx":{0}}}]}})", mail[0]->_idx)});
    Receive({mail[0]});
    EXPECT_FALSE(Holds(mail[0]));
}

TEST_F(MailReceipt, NewTotalsOfABoxAreShownInPlaceOfItsReveal) {
    Receive(Post({}));
    const auto mail = Post({{"6013", "1"}});
    ASSERT_EQ(mail.Count(), 1);
    constexpr std::int64_t kNewStack = 987654;
    // The three raw strings join into one format text: {0} is the box's entry, {1} the index of
    // the new stack of four.
    _standIn.Tell({"fail-once", "recvStorage", "json",
                   Format(R"({{"_result":1,"_reqlistData":[{{"_idx":{0},"_itemId":6013,"_count":1}}],)"
                          R"("_itemList":[{{"_idx":{1},"_itemId":3001,"_itemCount":4}}]}})",
                          mail[0]->_idx, kNewStack)});
    Receive(mail);
    // Looked up by the index that only the answer named, so finding it shows that the answer's
    // item list was applied.
    const auto stack = Inventory::Instance().GetItemData(kNewStack);
    ASSERT_TRUE(stack);
    EXPECT_EQ(stack->_count, 4);
    EXPECT_TRUE(Popups().IsOpenPopup(PopupType::MailGet));
    EXPECT_FALSE(Popups().IsOpenPopup(PopupType::ItemGachaReward));
}

TEST_F(MailReceipt, AClockTheServerFindsWrongIsNotedButNotLoggedAsAnError) {
    const Shared<Storage> entry = Post({{"1", "10"}})[0];
    // Results 35, 36 and 37 are the clock mismatches, one for each action. Result 2 is the
    // control: it must still be logged as an error, which shows that the listener would have
    // caught one.
    const struct {
        const char* action;
        int result;
        std::function<void()> send;
    } cases[] = {
        {"getStorage", 35, [] { SendRequest<WWWGetStorage>([](auto& input) { input._type = MailTab::eNormal; }); }},
        {"getStorageCount", 36, [] { SendRequest<WWWGetStorageCount>(); }},
        {"recvStorage", 37, [&] { SendRequest<WWWRecvStorage>([&](auto& input) { input._listData = {entry}; }); }},
        {"getStorage", 2, [] { SendRequest<WWWGetStorage>([](auto& input) { input._type = MailTab::eNormal; }); }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.result);
        List<std::pair<LogLevel, std::string>> lines;
        // The listener writes into lines by reference, so it is declared after the list and
        // destroyed before it.
        const LogListener listener{[&](LogLevel level, std::string_view line) { lines.emplace_back(level, line); }};
        _standIn.Tell({"fail-once", test.action, "result", std::to_string(test.result)});
        test.send();
        Settle();
        const bool isMismatch = test.result != 2;
        EXPECT_EQ(lines.Any([](const auto& line) {
            return line.first == LogLevel::Normal &&
                   Contains(line.second, "response content error - STATE_TIME_INTERVAL_ABNORMAL");
        }),
                  isMismatch);
        EXPECT_EQ(lines.Any([](const auto& line) {
            return line.first == LogLevel::Error && Contains(line.second, "response content error");
        }),
                  !isMismatch);
        // The failed answer may leave a popup and an unusable session behind; closing the one and
        // logging in again lets the next case start afresh.
        if (auto* popup = Popups().GetPopupScript<PopupCheckNet>()) popup->CloseNow();
        LogIn();
    }
}

// A piece that fails its upgrade by ticket gets a failure record of its own, which the next failure counts on and a
// success removes.
TEST_F(MailReceipt, AnUpgradeByTicketRecordsItsFailures) {
    constexpr int kTicket = 6025;
    Receive(Post({}));
    Exchange<WWWGetItem>([](auto&) {});
    Exchange<WWWEnchantItemFailList>([](auto&) {});
    const auto ring =
        Inventory::Instance()._itemList.Values().Find([](const auto& item) { return item->_designId == 1014; });
    ASSERT_TRUE(ring);
    GameData& account = GameData::Instance();
    ASSERT_FALSE(account.isEnchantItemFail(ring->_idx));
    // Runs one whole attempt: posts a ticket, fixes the outcome in the answer, and sends the
    // ring's index as the choice. User 77 is named only in that answer, so finding it in the
    // record shows where the record's user came from.
    const auto upgrade = [&](bool isSuccess) {
        // A faulted answer leaves the stand-in's entries in place: the newest comes first.
        const List<Shared<Storage>> mail{Post({{std::to_string(kTicket), "1"}})[0]};
        _standIn.Tell({"fail-once", "recvStorage", "json",
                       Format(R"({{"_result":1,"_reqlistData":[{{"_idx":{0},"_itemId":{1},"_count":1}}],)"
                              R"("_chooseIdx":{2},"_isEnchantSuccess":{3},"_userId":77}})",
                              mail[0]->_idx, kTicket, ring->_idx, isSuccess ? "true" : "false")});
        Exchange<WWWRecvStorage>([&](auto& input) {
            input._listData = mail;
            input._chooseIdx = ring->_idx;
        });
        Popups().CloseAllPopup();
    };

    upgrade(false);
    ASSERT_TRUE(account.isEnchantItemFail(ring->_idx));
    const auto record = account.getEnchantItemFail(ring->_idx);
    EXPECT_EQ(record->_fail, 1);
    EXPECT_EQ(record->_itemId, 1014);
    EXPECT_EQ(record->_userId, 77);
    EXPECT_EQ(record->_charIdx, 0);
    upgrade(false);
    EXPECT_EQ(account.getEnchantItemFail(ring->_idx)->_fail, 2);
    // The second failure must raise the count in the existing record, not add another for the same
    // ring.
    EXPECT_EQ(account._enchantItemFailList.CountIf([&](const auto& fail) { return fail->_itemIdx == ring->_idx; }), 1);
    // Copied as a number before the success, since ring may point to the very object whose level
    // is raised.
    const int level = ring->_enchantLevel;
    upgrade(true);
    EXPECT_FALSE(account.isEnchantItemFail(ring->_idx));
    EXPECT_EQ(Inventory::Instance().GetItemData(ring->_idx)->_enchantLevel, level + 1);
}

TEST_F(MailReceipt, TheNewestIndexesComeInThirtyTwoBits) {
    // 4294967303 is 2^32 + 7, so its low 32 bits give 7. The other two, -1 and the largest signed
    // 32-bit value, fit and must come through unchanged.
    _standIn.Tell({"fail-once", "getStorageCount", "json",
                   R"({"_result":1,"_normalStorageLastIdx":4294967303,"_auctionStorageLastIdx":-1,)"
                   R"("_masterStorageLastIdx":2147483647})"});
    SendRequest<WWWGetStorageCount>();
    Settle();
    std::int64_t normal = 0, auction = 0, master = 0;
    Inventory::Instance().getCurrentStorageLastIdx(normal, auction, master);
    EXPECT_EQ(normal, 7);
    EXPECT_EQ(auction, -1);
    EXPECT_EQ(master, 2147483647);
}

TEST_F(MailReceipt, ACountAnswerThatCannotBeReadStillCountsAsAsked) {
    // The first text is no JSON at all; the second is valid JSON with a word where a number
    // belongs.
    for (const std::string json : {"<html>", R"({"_result":1,"_normalStorageCount":"many"})"}) {
        SCOPED_TRACE(json);
        // Emptied for each case, so that a time left by an earlier request cannot satisfy the
        // check below.
        FeatureRequests::LastGetTimes::Instance().storageCount = {};
        _standIn.Tell({"fail-once", "getStorageCount", "json", json});
        SendRequest<WWWGetStorageCount>();
        Settle();
        EXPECT_EQ(FeatureRequests::LastGetTimes::Instance().storageCount, Util::GetCurrentTime());
        if (auto* popup = Popups().GetPopupScript<PopupCheckNet>()) popup->CloseNow();
        LogIn();
    }
}

}  // namespace
