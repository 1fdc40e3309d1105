#include "net/web/popup_check_net.h"

#include "app/global.h"
#include "app/scene_director.h"
#include "design/table_manager.h"
#include "foundation/log.h"
#include "foundation/util.h"
#include "net/web/web_connector.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr float kAutoRetrySeconds = 2;
constexpr int kTextUnreachable = 53590;
constexpr int kTextConnectionLost = 53591;
constexpr int kTextClockMismatch = 53606;
constexpr int kCommonTextMaintenance = 100024;

bool IsMaintenanceNotice(const std::string& message) {
    constexpr int kTellingCharacters = 10;
    const std::string opening = Substring(Tables().CommonString(kCommonTextMaintenance), 0, kTellingCharacters);
    return !opening.empty() && message.starts_with(opening);
}

/// What the popup shows, until the player or a check answers it.
struct Unanswered {
    std::optional<PopupCheckNet::eState> state;
    std::string message;
    PopupCheckNet::Failure failure;
};

}  // namespace

PopupCheckNet& PopupCheckNet::Open() { return Popups().Show<PopupCheckNet>(); }

bool PopupCheckNet::IsShowingBlock() {
    const auto* open = Popups().GetPopupScript<PopupCheckNet>();
    return open && (open->_state == eState::ChangeScene_Block || open->_state == eState::ChangeScene_Time);
}

void PopupCheckNet::OfferRetry(Failure failure) {
    const auto* open = Popups().GetPopupScript<PopupCheckNet>();
    if (IsShowingBlock()) return;
    // Nor over the way back that stopped queues left: the check would close it and restart its chain into queues that
    // drop everything, and the chain, and the player with it, would wait for ever. Any other way back gives way to the
    // check: a chain whose reply could not be read is offered its restart.
    if (open && open->IsFinal() && WebConnector::IsStopped()) return;
    // The popup holds one callback, and a check opened over another's would drop the first: the progress queues check
    // beside the main one, so a lost connection fails a mission's progress and a request of the main queue together,
    // and the dropped queue would keep its request current for good, send nothing after it and never fall idle, so
    // the next loading screen would wait for ever. Each one waiting hears that the connection is back.
    if (open && open->_failure.callBack) {
        failure.callBack = [earlier = open->_failure.callBack, later = failure.callBack](bool isResult) {
            earlier(isResult);
            if (later) later(isResult);
        };
    }
    Open().InitPopup(eState::CheckNet, std::move(failure));
}

void PopupCheckNet::ReturnToTitle(std::string wwwName, WWWErrorCode::CODE code) {
    if (!IsShowingBlock()) Open().InitPopup(eState::ChangeScene, {.wwwName = std::move(wwwName), .code = code});
}

void PopupCheckNet::ShowUnanswered() {
    Unanswered& kept = Service<Unanswered>();
    // The title starts everything again.
    if (Engine::Instance().SceneName() == "Title") kept = {};
    if (!kept.state || Popups().GetPopupScript<PopupCheckNet>()) return;
    PopupCheckNet& popup = Open();
    popup._strMessage = kept.message;
    popup._failure = kept.failure;
    popup.UpdateButtonState(*kept.state);
}

void PopupCheckNet::InitPopup(eState state, Failure failure) {
    _failure = std::move(failure);
    UpdateButtonState(state);
}

void PopupCheckNet::InitPopupBlock(std::string strMsg) {
    _strMessage = std::move(strMsg);
    UpdateButtonState(eState::ChangeScene_Block);
}

void PopupCheckNet::Message(Button& button) {
    if (!IsOpen()) return;
    if (button.Name() == "CheckNet") {
        ++_failure.checkCount;
        StartCheck();
    } else if (button.Name() == "Retry") {
        Continue();
    } else if (button.Name() == "ChangeScene") {
        Leave();
    }
}

void PopupCheckNet::OnUpdate() {
    _curTime += Time().unscaledDelta;
    if (_curTime <= kAutoRetrySeconds) return;
    _curTime = 0;
    if (_state == eState::CheckNet && !_isChecking && IsOpen()) StartCheck();
}

void PopupCheckNet::StartCheck() {
    _curTime = 0;
    _isChecking = true;
    SetButtonEnabled("CheckNet/CheckNet", false);
    WWWData::createStaticIndicator();
    WebConnector::Check(WhileAlive([this](bool isResult) { EndCheckNet(isResult); }));
}

void PopupCheckNet::EndCheckNet(bool isResult) {
    _isChecking = false;
    SetButtonEnabled("CheckNet/CheckNet", true);
    const bool isGivenUp = !isResult && _failure.checkCount >= _failure.maxCount;
    UpdateButtonState(isGivenUp ? eState::ChangeScene : _state);
    if (isResult && IsOpen()) Continue();
}

void PopupCheckNet::CloseWithAll() {
    // Except the way back that queues stopped by a failed request left. A tutorial that clears the screen as it starts
    // closes every popup, as the town's tutorial of a slot to extend does on entering the town; a request that failed
    // during the change into such a scene stops the queues, and this scene shows the popup again only for the clearing
    // to close it: the player would be left with queues that drop every request and no way back to the title.
    if (IsFinal() && WebConnector::IsStopped()) return;
    Service<Unanswered>() = {};
    CloseNow();
}

void PopupCheckNet::Continue() {
    Close();
    Service<Unanswered>() = {};
    if (_failure.callBack) {
        _failure.callBack(true);
    } else {
        SceneDirector::ChangeScene("Title", SceneDirector::LoadingType::Normal);
    }
}

void PopupCheckNet::Leave() {
    Close();
    Service<Unanswered>() = {};
    Log::Normal("PopupCheckNet.Message - 1");
    if (IsMaintenanceNotice(_strMessage)) {
        Util::GameQuit();
    } else {
        SceneDirector::Instance().ForceChangeScene("Title");
    }
    Log::Normal("PopupCheckNet.Message - 2");
}

void PopupCheckNet::UpdateButtonState(eState state) {
    _state = state;
    WWWData::removeStaticIndicator();
    for (const eState part : EnumValues<eState>()) {
        if (part != eState::Size) Show(EnumName(part), part == state || (part == eState::ChangeScene && IsFinal()));
    }
    Service<Unanswered>() = {_state, _strMessage, _failure};
    if (IsFinal()) {
        Global::Instance()._is53591 = true;
        Log::Format("PopupCheckNet UpdateButtonState() {0} : Global.Instance._is53591 = true;", ToInt(state) - 1);
    }
    std::string text = Describe();
    const int errorNumber = WWWErrorCode::GetErrorCode(_failure.wwwName, _failure.code);
    if (errorNumber > 0) text += Format("\n ErrorCode : {0}", errorNumber);
    SetText(EnumName(IsFinal() ? eState::ChangeScene : state) + "/Desc", text);
}

std::string PopupCheckNet::Describe() const {
    if (_state == eState::ChangeScene_Time) return Tables().String(kTextClockMismatch);
    if (IsFinal()) return _strMessage.empty() ? Tables().String(kTextConnectionLost) : _strMessage;
    std::string text = Tables().String(kTextUnreachable);
    if (_failure.maxCount > 1) text += Format(" {0}/{1}", _failure.maxCount - _failure.checkCount, _failure.maxCount);
    return text;
}

REGISTER_POPUP(PopupCheckNet);
