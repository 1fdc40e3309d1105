/*
 * Fetches the events of all four kinds in one answer and rebuilds the held list from it.
 */
#include "features/events/event_list_endpoint.h"

#include "features/events/event_manager.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "net/chains/feature_requests.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

// Any answer, even one that cannot be read, spaces out the next fetch.
void WWWGetEventList::OnAnswer() { FeatureRequests::LastGetTimes::Instance().eventList = Util::GetCurrentTime(); }

void WWWGetEventList::OnSuccess() {
    EventManager& events = EventManager::Instance();
    // Clearing first makes events that the answer leaves out disappear.
    events.ClearEventList();
    // Banners come without player records, unlike the other three kinds.
    events.AddEvents(_outputParam._listEventBanner);
    events.AddEvents(_outputParam._listEventLogin, _outputParam._listEventLoginUserData);
    events.AddEvents(_outputParam._listEventHonor, _outputParam._listEventHonorUserData);
    events.AddEvents(_outputParam._listEventAccess, _outputParam._listEventAccessUserData);
}

// The held events stay as they were, since the list is cleared only on success.
bool WWWGetEventList::OnFailure(STATE result) {
    if (result != STATE::STATE_EVENT_NOT_SYNC) return false;
    ToastTop(Texts::kEventChanged);
    Popups().Close(PopupType::EventList);
    return true;
}
