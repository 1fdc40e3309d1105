/*
 * Plays one shared sanctum from invitation to payout through the request endpoints, with a single
 * client that logs in as two players in turn. As switches the player, and Ask sends one request
 * and returns its output. Client state belongs to whoever connected last, so ids and records
 * needed across a switch are kept in locals of the test. Two further tests send nothing of their
 * own and pass lists of endpoint types to a shared name check.
 */
#include "features/essence/sanctum_endpoints.h"

#include "features/essence/new_essence_endpoints.h"
#include "model/character.h"
#include "net/chains/feature_requests.h"
#include "net/web/web_connector.h"
#include "protocol/account/account_records.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "support/game/addresses.h"
#include "support/game/online.h"

namespace {

/// Connects under a login of its own, so that one client can speak for two players in turn.
class WWWConnectAsLord : public Endpoint<ConnectParamInput, ConnectParamOutPut> {
public:
    WWWConnectAsLord() : Endpoint("connect/") {}

private:
    // Copies the answer's key and identity into the shared session and account state, which is
    // where As reads the id that it returns.
    void OnSuccess() override {
        WebConnector::Session()._requestKey = _outputParam._requestKey;
        GameData::Instance()._userId = _outputParam._userId;
        GameData::Instance()._userName = _outputParam._userName;
    }
};

class SanctumOnline : public OnlineTest {
protected:
    /// Speaks as that login from now on, with its heroes.
    int As(const std::string& login) {
        _standIn.Tell({"account", "veteran"});
        WebConnector::init();
        // The previous player's heroes must go, or Searcher could pick one that the new login does
        // not own.
        Inventory::Instance()._characterList.Clear();
        SendRequest<WWWConnectAsLord>([&](auto& input) { input._userKey = login; });
        // The connect answer has to arrive before the heroes are requested, because it brings the
        // new key and user id.
        Settle();
        FeatureRequests::Send(FeatureRequests::GetCharacter);
        Settle();
        return GameData::Instance()._userId;
    }
    // Input and output types are taken from the endpoint's own members, so a caller names only T;
    // without a fill the input goes out as constructed.
    template <class T>
    auto Ask(std::function<void(decltype(T::_inputParam)&)> fill = [](auto&) {}) {
        decltype(T::_outputParam) answer;
        auto& www = WebConnector::Instance().Add<T>();
        fill(www._inputParam);
        // The callback refers to locals of this call, so it must run during the Settle below. If
        // it does not run, the caller gets a default-constructed output.
        www._callBack = [&](WWWData&) { answer = www._outputParam; };
        www.Req();
        Settle();
        return answer;
    }
    /// A hero of the account's who searches well enough for the sample sanctum.
    Shared<Character> Searcher() {
        // The first hero in list order with a search of 40 or more wins; with none the result is
        // null, which the caller has to check.
        for (const auto& [idx, hero] : Inventory::Instance()._characterList) {
            if (hero->getSearch() >= 40) return hero;
        }
        return nullptr;
    }
};

TEST_F(SanctumOnline, AFinderInvitesAnotherLordWhoJoinsAndCollectsHisShare) {
    const int finder = As("sanctum-online-finder");
    const std::int64_t sanctumIdx = ParseLong(_standIn.Tell({"find-invite-sanctum", "3", "1", "120", "taken"}));
    ASSERT_GT(sanctumIdx, 0);
    // This first login serves only to learn the invitee's id, which the finder's request needs as
    // its receiver.
    const int invitee = As("sanctum-online-invitee");
    ASSERT_NE(invitee, finder);

    // Logging in again under the same name must give the same id, or the later comparisons would
    // concern another player.
    ASSERT_EQ(As("sanctum-online-finder"), finder);
    const auto sent = Ask<WWWRequestEventEssence>([&](auto& input) {
        input._eventEssenceIdx = sanctumIdx;
        input._receiveUserId = invitee;
        input._strUserName = "Finder";
    });
    EXPECT_EQ(sent._result, WWWState::STATE_SUCCESS);
    // A second invitation to the same lord is refused and told, not failed.
    Run(0.5f);
    const auto again = Ask<WWWRequestEventEssence>([&](auto& input) {
        input._eventEssenceIdx = sanctumIdx;
        input._receiveUserId = invitee;
    });
    EXPECT_EQ(again._result, WWWState::STATE_SUCCESS);
    EXPECT_TRUE(WebConnector::GetClearState());

    ASSERT_EQ(As("sanctum-online-invitee"), invitee);
    Ask<WWWGetEventEssenceRequest>();
    GameData& account = GameData::Instance();
    // Exactly one entry shows that the repeated invitation added nothing, and it makes front()
    // valid on the next line.
    ASSERT_EQ(account._eventEssenceInviteRequestList.Count(), 1);
    const auto request = account._eventEssenceInviteRequestList.Values().front();
    EXPECT_EQ(request->_otherUserId, finder);
    EXPECT_EQ(request->_eseenceIdx, sanctumIdx);
    Ask<WWWAcceptEventEssence>([&](auto& input) {
        input._requestIdx = request->_idx;
        input._eventEssenceIdx = sanctumIdx;
    });
    const auto held = Inventory::Instance().GetEventEssence(sanctumIdx);
    ASSERT_TRUE(held);
    // The later read of _remainCount goes through this entry, so its absence has to end the test
    // here.
    ASSERT_TRUE(held->GetEventEssenceUser(invitee));

    const auto hero = Searcher();
    ASSERT_TRUE(hero);
    Ask<WWWDeployEventEssence>([&](auto& input) {
        input._eventEssenceIdx = sanctumIdx;
        input._eventEssenceId = held->_essenceId;
        input._charIdx = hero->_idx;
        input._charId = hero->_designId;
    });
    // The material is handed over before attending, and the amount of 20 is in the item type that
    // the sanctum itself names.
    _standIn.Tell({"give", std::to_string(held->_materialItemType), "20"});
    Ask<WWWAttendEventEssence>([&](auto& input) {
        input._eventEssenceIdx = sanctumIdx;
        input._eventEssenceId = held->_essenceId;
        input._attendCount = 3;
    });
    // Looks the record up again instead of reading held, so the check covers what the inventory
    // has after the answer: attending with 3 leaves 3 remaining.
    EXPECT_EQ(Inventory::Instance().GetEventEssence(sanctumIdx)->GetEventEssenceUser(invitee)->_remainCount, 3);

    _standIn.Tell({"sanctum-produce", std::to_string(sanctumIdx), "1"});
    const auto collected = Ask<WWWGetEventEssenceProduction>([&](auto& input) {
        input._eventEssenceIdx = sanctumIdx;
        input._eventEssenceId = held->_essenceId;
    });
    EXPECT_GT(collected._getEssence, 0);

    // The finder sees the invited lord in his place, with the hero placed there.
    ASSERT_EQ(As("sanctum-online-finder"), finder);
    const auto detail = Ask<WWWGetEventEssenceDetail>([&](auto& input) { input._eventEssenceIdx = sanctumIdx; });
    // Places are searched by user id, so the test does not depend on their order.
    const auto place = detail._userList.Find([&](const auto& each) { return each->_userId == invitee; });
    ASSERT_TRUE(place);
    // The hero came from the invitee's list, which As has since cleared; the shared pointer keeps
    // it alive for this comparison.
    EXPECT_EQ(place->_charIdx, hero->_idx);
    ASSERT_TRUE(place->_character);
    EXPECT_EQ(place->_character->_designId, hero->_designId);
}

// The connect configuration sends a request elsewhere by the name of its record, which is its action's.
TEST(SanctumAddresses, EachRequestGoesByItsOwnAction) {
    // The list is written by hand, so an endpoint type left out of it is not checked here.
    ExpectEachGoesByItsActionsRecord<WWWGetEventEssence, WWWCalcEventEssence, WWWRequestEventEssence,
                                     WWWRequestEventEssenceAll, WWWAcceptEventEssence, WWWRejectEventEssence,
                                     WWWCloseInviteEventEssence, WWWGiveUpEventEssence, WWWCloseEventEssence,
                                     WWWLockEventEssence, WWWAttendEventEssence, WWWDeployEventEssence,
                                     WWWGetEventEssenceDetail, WWWGetEventEssenceProduction>();
}

// The other world's sanctums alike.
TEST(SanctumAddresses, EachOtherWorldRequestGoesByItsOwnAction) {
    ExpectEachGoesByItsActionsRecord<WWWGetNewEssenceDetail, WWWCalcNewEssence, WWWGetNewEssenceProduction,
                                     WWWAttendNewEssence, WWWDeployNewEssence, WWWLockNewEssence, WWWCloseNewEssence,
                                     WWWCloseNewEssenceMulti>();
}

}  // namespace
