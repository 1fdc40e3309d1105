#pragma once

#include "features/arena/popup_pvp_ready.h"
#include "protocol/arena/arena_records.h"
#include "ui/popup/popup_base.h"

class WWWMatching;

/// Looks for an opponent: it asks the server, and asks again five seconds after each answer that is still waiting,
/// until a match is found, the search is cancelled or paid for in vain, or nobody is found.
class PopupPvpSearching : public Popup<PopupType::PvpSearching> {
public:
    /// Between an answer that is still waiting and the next request.
    static constexpr float kPollSeconds = 5;
    /// From this request on, each one asks the server to end the search.
    static constexpr int kLastOrdinaryRequest = 7;

    void InitPopup(PopupPvpReady::eMatchType matchType, PvpMatchingInput::eConsumeType consumeType,
                   std::int64_t goldAmount, int otherUserId);
    /// An ordinary match, paid for with gold in place of a ticket.
    void InitPopupForGold(std::int64_t goldAmount);
    void Message(Button& button) override;
    /// An answer of the search: still waiting, found, ended or refused.
    void recvMatch(const MatchInfo& matchInfo);
    /// The search failed; the popup closes.
    void recvCancle();
    void Close();

    int RequestCount() const { return _requestCount; }

private:
    void request(bool isCancel);
    void OnUpdate() override;

    Handle<WWWMatching> _wwwMatching;
    PvpMatchingInput::eConsumeType _consumeType = PvpMatchingInput::eConsumeType::none;
    PopupPvpReady::eMatchType _matchType = PopupPvpReady::eMatchType::size;
    bool _isRequest = true;
    int _requestCount = 0;
    float _time = 0;
    bool _isCancel = false;
    bool _isCancelReq = false;
    std::int64_t _goldAmount = 0;
    int _otherUserId = 0;
};
