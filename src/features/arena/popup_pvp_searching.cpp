/*
 * Runs the search for an arena opponent as a loop of requests. Opening the popup sends the first
 * one; a waiting answer in recvMatch clears _isRequest, which lets OnUpdate count the pause and
 * send the next. Any other handled state ends the loop by closing the popup, and a completed match
 * opens the ready popup first. The player's cancel goes through the same loop, as a request that
 * carries the cancel flag.
 */
#include "features/arena/popup_pvp_searching.h"

#include "features/arena/arena_endpoints.h"
#include "features/arena/popup_pvp_auto.h"
#include "features/friends/friends_manager.h"
#include "state/game_data.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupPvpSearching);

namespace {

using MatchType = PopupPvpReady::eMatchType;
using State = MatchInfo::eState;

constexpr int kTextFriendNotFound = 53611;
constexpr int kTextGuildMemberNotFound = 60488;

}  // namespace

void PopupPvpSearching::InitPopup(MatchType matchType, PvpMatchingInput::eConsumeType consumeType,
                                  std::int64_t goldAmount, int otherUserId) {
    FriendsManager::Instance().ClearFriendsBattleList();
    GameData::Instance().ClearDesignPeriodEvent();
    _matchType = matchType;
    _consumeType = consumeType;
    _goldAmount = goldAmount;
    _otherUserId = otherUserId;
    request(false);
}

void PopupPvpSearching::InitPopupForGold(std::int64_t goldAmount) {
    InitPopup(MatchType::pvp, PvpMatchingInput::eConsumeType::money, goldAmount, 0);
}

void PopupPvpSearching::request(bool isCancel) {
    ++_requestCount;
    // An ordinary match has its own endpoint; every other match type goes through the friendship
    // one. The cast gives both branches the common base type.
    WWWMatching& www = _matchType == MatchType::pvp ? static_cast<WWWMatching&>(GetNode().Add<WWWPvpMatching>())
                                                    : GetNode().Add<WWWFriendShipMatching>();
    _wwwMatching = www;
    const GameData& account = GameData::Instance();
    PvpMatchingInput& input = www._inputParam;
    input._reqCount = _requestCount;
    // Without arena info the player is sent with 0 points.
    input._rankPoint = account._curPvpInfo ? account._curPvpInfo->_rankPoint : 0;
    input._consumeType = _consumeType;
    input._goldAmount = static_cast<int>(_goldAmount);
    input._pvpMatchingQueue = List<std::int64_t>(account._pvpMatchingQueue.begin(), account._pvpMatchingQueue.end());
    input._pvpAiMatching.Append(account._pvpAiMatching);
    input._otherUserId = _otherUserId;
    // Requests 1 to 7 are ordinary. The eighth has a count above 7, so it asks for the end of the
    // search even if the player never cancelled.
    input._isCancel = _requestCount > kLastOrdinaryRequest || isCancel;
    www.Req();
    _time = 0;
    _isRequest = true;
}

void PopupPvpSearching::OnUpdate() {
    // The clock stands still while an answer is outstanding.
    if (_isRequest) return;
    _time += Time().delta;
    // The pause must be over and the handle of the previous request empty before another is sent.
    if (_time <= kPollSeconds || _wwwMatching) return;
    if (!_isCancel) return request(false);
    // exchange returns the old value, so the player's cancel is requested once and later frames
    // stop here.
    if (std::exchange(_isCancelReq, true)) return;
    request(true);
}

void PopupPvpSearching::Message(Button& button) {
    // Leaves the popup open: the cancel is sent by OnUpdate after the current pause, and the
    // answer closes the popup.
    if (button.Name() == "Close") _isCancel = true;
}

void PopupPvpSearching::recvMatch(const MatchInfo& matchInfo) {
    switch (matchInfo._state) {
    case State::completed: {
        // The screen that a renewal left open gives way to the new match, and so does the step that waited on it.
        PopupPvpAuto::CancelPendingReady();
        Popups().Close(PopupType::PvpReady);
        Popups().Show<PopupPvpReady>().InitPopup(_matchType, matchInfo);
        return CloseNow();
    }
    case State::not_found:
        if (_matchType == MatchType::friend_) ToastCenter(kTextFriendNotFound);
        if (_matchType == MatchType::guild_friendShip) ToastCenter(kTextGuildMemberNotFound);
        return Close();
    case State::cancel_completed:
    case State::consume_failed: return Close();
    // The time was set to zero when the request went out, so the five seconds count from this
    // answer.
    case State::waiting: _isRequest = false; return;
    }
}

void PopupPvpSearching::recvCancle() { Close(); }

void PopupPvpSearching::Close() {
    GameData::Instance()._isWorldGuildDetailPopup = 0;
    PopupBase::Close();
}
