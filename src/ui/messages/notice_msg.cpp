/*
 * Queues announcements and scrolls them across a banner one at a time. A new notice goes to the
 * back of the queue, and if the banner is idle, `EndNotice` takes entries off the front until one
 * is within its dates. `StartNotice` then lays out the tween for it, and the end of each pass
 * comes back through `Finish`. Whether the node is active is also the sign that a notice is
 * running.
 */
#include "ui/messages/notice_msg.h"

#include "design/core/language/design_service_language.h"
#include "design/table_manager.h"
#include "foundation/option.h"
#include "foundation/util.h"
#include "platform/animation/tween.h"
#include "ui/scene_component.h"

namespace {

constexpr float kBannerStartX = 720;
constexpr float kBannerRunOut = 200;
constexpr float kBannerPause = 0.01f;

// Both ends count as due, and a date that can't be parsed makes the notice not due.
bool IsDue(const NoticeInfo& info) {
    const auto start = DateTime::TryParse(info._strStartTime), end = DateTime::TryParse(info._strEndTime);
    const DateTime now = Util::GetCurrentTime();
    return start && end && *start <= now && now <= *end;
}

const std::string& TextInPlayersLanguage(const NoticeInfo& info) {
    const auto row = TableManager::Get<DesignServiceLanguage>().Get(Option::GetLanguage());
    const std::string language = row ? row->strTypeOfficial() : "";
    if (language == "Japanese") return info._msgJpn;
    if (language == "English") return info._msgEng;
    if (language == "Chinese") return info._msgChn;
    if (language == "Chinese_Simple") return info._msgChnSimple;
    return info._msg;
}

}  // namespace

NoticeMsg& NoticeMsg::Instance() { return OverlayComponent<NoticeMsg>("Common/Notice/NoticeMsg", "NoticeMessage"); }

void NoticeMsg::AddNotice(const NoticeInfo& info) {
    if (_endList.Contains(info._idx)) return;
    // Noted on queuing, not on showing: an id that `EndNotice` drops for its dates is not taken
    // again.
    _endList.Add(info._idx);
    _reservationList.Add(info);
    if (!IsShowing()) EndNotice();
}

void NoticeMsg::StartNotice(const NoticeInfo& info) {
    SetActive(true);
    _showCount = NOTICE_SHOW_COUNT;
    const Label& label = SetText("Msg", TextInPlayersLanguage(info));

    const float y = label.GetNode().Position().y;
    auto& tween = Find<TweenPosition>("Msg");
    tween._from = {kBannerStartX, y};
    tween._to = {-(kScreenWidth / 2 + kBannerRunOut + label.PrintedSize().x), y};
    tween.OnFinished([this] { Finish(); });
    NextNotice();
}

void NoticeMsg::NextNotice() {
    auto& tween = Find<TweenPosition>("Msg");
    tween.PlayForward();
    tween.ResetToBeginning();
}

// With a count of 2, the first pass leaves 1 and plays again; the second leaves 0 and moves on.
void NoticeMsg::Finish() { --_showCount > 0 ? NextNotice() : Delay(kBannerPause, &NoticeMsg::EndNotice); }

void NoticeMsg::EndNotice() {
    while (!_reservationList.empty()) {
        // A copy, because `RemoveAt` takes the entry out of the list before it is used.
        const NoticeInfo next = _reservationList.front();
        _reservationList.RemoveAt(0);
        if (IsDue(next)) return StartNotice(next);
    }
    SetActive(false);
}
