/*
 * Checks that an answer to the event list request moves the stored fetch time even when the answer
 * is broken, and that the event requests are addressed by their own records. Each case arms one
 * faulty answer, sends the request, compares the time, then clears up and logs in again.
 */
#include "features/events/event_list_endpoint.h"

#include "features/events/event_endpoints.h"
#include "features/events/random_box_endpoints.h"
#include "foundation/util.h"
#include "net/chains/feature_requests.h"
#include "net/web/popup_check_net.h"
#include "support/game/account.h"
#include "support/game/addresses.h"
#include "ui/popup/popup_manager.h"

namespace {

using EventListAnswers = VeteranTest;

TEST_F(EventListAnswers, EveryAnswerCountsAsAFetchWhetherOrNotItCanBeRead) {
    // The second json row is well-formed JSON with a string for _listEventBanner, so it breaks
    // later than the first, which is not JSON at all.
    const struct {
        const char* fault;
        const char* value;
    } cases[] = {
        {"json", "<html>"},
        {"json", R"({"_result":1,"_listEventBanner":"none"})"},
        {"result", "71"},
        {"result", "2"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.value);
        // Without this reset, a time left by the previous case could satisfy the check below.
        FeatureRequests::LastGetTimes::Instance().eventList = {};
        _standIn.Tell({"fail-once", "Event/getEventList/", test.fault, test.value});
        SendRequest<WWWGetEventList>();
        Settle();
        EXPECT_EQ(FeatureRequests::LastGetTimes::Instance().eventList, Util::GetCurrentTime());
        // The popup is optional here: its absence fails nothing, and an open one must not linger
        // into the next case.
        if (auto* popup = Popups().GetPopupScript<PopupCheckNet>()) popup->CloseNow();
        LogIn();
    }
}

// The connect configuration sends a request elsewhere by the name of its record, which is its action's.
TEST(EventAddresses, EachRequestGoesByItsOwnAction) {
    ExpectEachGoesByItsActionsRecord<WWWGetEventList, WWWEventLoginReward, WWWEventLoginRefresh, WWWEventAccessReward,
                                     WWWEventAccessKeepReward, WWWEventHonorReward, WWWEventRandomboxOpen,
                                     WWWEventRandomboxOpenList>();
}

}  // namespace
