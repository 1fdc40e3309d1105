/*
 * Applies the server's answers to event requests. A successful claim is reported to analytics, its
 * new event and player records replace the held ones, the player is told, and the mailbox count is
 * requested because the reward goes by mail. If the server says that the event has changed, a
 * claim drops that event and closes the list window. The login refresh only stores records, or
 * closes the window.
 */
#include "features/events/event_endpoints.h"

#include "app/analytics/analytics_integration.h"
#include "features/events/event_manager.h"
#include "features/events/event_pages.h"
#include "features/events/popup_event_list.h"
#include "features/events/popup_event_rewards.h"
#include "features/mail/mailbox_endpoints.h"
#include "features/world/menu/global_top.h"
#include "features/world/world_scene.h"
#include "foundation/log.h"
#include "foundation/texts.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextRewardMailed = 100933;

// Looks up the names in the held list, and sends empty ones if the event is no longer there. The
// claims call this before they take the new records.
void ReportClaim(std::string_view kind, int eventIdx, int subIdx) {
    const auto event = EventManager::Instance().GetEvent(eventIdx);
    Analytics().EventListReward(kind, eventIdx, subIdx, event ? event->_tabName : "", event ? event->_tabNameEng : "");
}

/// The event has changed on the server: it goes until the next list, and so does the list window.
bool DropIfOutOfStep(WWWState result, int eventIdx) {
    // False leaves every other failure to the caller; true says that this one has been dealt with
    // here.
    if (result != WWWState::STATE_EVENT_NOT_SYNC) return false;
    EventManager::Instance().RemoveEventList(eventIdx);
    ToastTop(Texts::kEventChanged);
    Popups().Close(PopupType::EventList);
    return true;
}

// The list takes the records before UpdateNew runs. The answer must carry an event, since it is
// dereferenced without a check.
template <class Output>
void TakeNewRecords(const Output& output) {
    EventManager::Instance().ChangeEventList(output._eventData, output._eventUserData);
    EventManager::UpdateNew(*output._eventData);
}

void RefreshEventButton() { WorldScene::IfTop(&GlobalTop::UpdateNewEvent, false); }

template <class Input, class Output>
void ApplyAccessClaim(std::string_view kind, const Input& input, const Output& output) {
    ReportClaim(kind, input._eventIdx, input._id);
    EventManager::Instance().ChangeEventList(output._eventData, output._eventUserData);
    // The cast gives null both when no page is open and when the page is of another kind, so the
    // claim is still completed without one. The page updates after the list has changed, because
    // it finds its event there.
    if (auto* page = dynamic_cast<CompEventAccess*>(CompEvent::GetCompEvent(input._eventIdx))) page->updateList();
    EventManager::UpdateNew(*output._eventData);
    ToastTop(kTextRewardMailed);
    SendRequest<WWWGetStorageCount>();
}

}  // namespace

void WWWEventLoginReward::OnSuccess() {
    ReportClaim("login", _inputParam._eventIdx, _inputParam._day);
    TakeNewRecords(_outputParam);
    // Only the first reward of the answer is shown. The day is narrowed to 8 bits, so it has to
    // stay within 0 to 255.
    Popups().Show<PopupDailyLoginEventGetReward>().InitPopup(static_cast<std::uint8_t>(_inputParam._day),
                                                             _outputParam._rewardType.Get(0),
                                                             _outputParam._rewardValue.Get(0), _inputParam._eventIdx);
    SendRequest<WWWGetStorageCount>();
    RefreshEventButton();
}

bool WWWEventLoginReward::OnFailure(STATE result) { return DropIfOutOfStep(result, _inputParam._eventIdx); }

void WWWEventLoginRefresh::OnSuccess() {
    EventManager::Instance().ChangeEventList(_outputParam._list, _outputParam._listUserData);
}

// The request names no event, so there is no single one to remove as the claims do; the player is
// told and the window closes.
bool WWWEventLoginRefresh::OnFailure(STATE result) {
    if (result != STATE::STATE_EVENT_NOT_SYNC) return false;
    ToastTop(Texts::kEventChanged);
    Popups().Close(PopupType::EventList);
    return true;
}

// This and the accessKeep claim share all their steps and differ only in the kind reported.
void WWWEventAccessReward::OnSuccess() { ApplyAccessClaim("access", _inputParam, _outputParam); }

bool WWWEventAccessReward::OnFailure(STATE result) { return DropIfOutOfStep(result, _inputParam._eventIdx); }

void WWWEventAccessKeepReward::OnSuccess() { ApplyAccessClaim("accessKeep", _inputParam, _outputParam); }

bool WWWEventAccessKeepReward::OnFailure(STATE result) { return DropIfOutOfStep(result, _inputParam._eventIdx); }

void WWWEventHonorReward::OnSuccess() {
    ReportClaim("honor", _inputParam._eventIdx, _inputParam._rewardHonor);
    ToastCenter(kTextRewardMailed);
    TakeNewRecords(_outputParam);
    // The page is told which step was claimed only after the new records are in the list.
    if (auto* page = dynamic_cast<CompEventHonor*>(CompEvent::GetCompEvent(_inputParam._eventIdx))) {
        page->SetDataReawrd(_inputParam._rewardHonor);
    }
    SendRequest<WWWGetStorageCount>();
    RefreshEventButton();
}

bool WWWEventHonorReward::OnFailure(STATE result) { return DropIfOutOfStep(result, _inputParam._eventIdx); }
