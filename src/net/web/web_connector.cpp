/*
 * Sends the game's requests through several queues that share one session. OnUpdate takes the
 * front request as _current, has the connection checked, and SendCurrent then sends it; nothing
 * else leaves that queue until _current is empty again. An asynchronous request skips the queue
 * and the check. Either way the answer runs through EndExchange, which lets the endpoint apply it,
 * tells the loaders and, on some failures, stops all queues and offers the way back to the title.
 */
#include "net/web/web_connector.h"

#include "app/account/account_hooks.h"
#include "app/account/schedule_endpoints.h"
#include "app/account/session_endpoints.h"
#include "app/global.h"
#include "foundation/log.h"
#include "net/chains/feature_requests.h"
#include "net/chains/www_loader.h"
#include "net/scheduler.h"
#include "net/web/check_net.h"
#include "net/web/check_request_span_time.h"
#include "net/web/popup_check_net.h"
#include "net/web/www_request.h"
#include "platform/services/ending.h"
#include "platform/widgets/button.h"
#include "state/game_data.h"

namespace {

struct WebQueues {
    std::array<Handle<WebConnector>, ToInt(WebQueue::size)> instances;
};

}  // namespace

WebConnector& WebConnector::GetInstance(eType type) {
    Handle<WebConnector>& instance = Service<WebQueues>().instances.at(ToInt(type));
    if (!instance) {
        Node& node = Node::Create(Format("WebConnector{0}", type));
        // A queue outlives the scene that first asked for it, so an answer can still arrive after
        // a scene change.
        node.KeepAcrossScenes();
        instance = node.Add<WebConnector>();
    }
    return *instance;
}

void WebConnector::setConnectInfo(bool https, std::string_view IP, int port) {
    Session()._HTTPS = https;
    // IP is a pattern that takes the port, not a bare address: "host:{0}" with 80 gives host:80.
    // The scheme is added later, in getConnectURL.
    Session()._defaultURL = Format(IP, port);
}

// CheckNet probes this address as it stands, without the scheme that getConnectURL puts before the
// others.
void WebConnector::setConnectPingInfo(std::string_view IP, int port) { Session()._pingURL = Format(IP, port); }

std::string WebConnector::getConnectURL(const std::string& inputClass, std::string_view contensURL) {
    std::string server = Session()._defaultURL;
    if (!inputClass.empty()) {
        const std::string address = Global::Instance().GetConnectConfig(inputClass + "_IP");
        const std::string port = Global::Instance().GetConnectConfig(inputClass + "_PORT");
        // An override needs both its address and its port; with one of them missing, the class
        // stays on the default server.
        if (!address.empty() && !port.empty()) server = Format(address, port);
    }
    return Format("{0}{1}{2}", Session()._HTTPS ? "https://" : "http://", server, contensURL);
}

void WebConnector::AttachPingChecker() {
    Handle<pingChecker>& monitor = Session()._pingChecker;
    if (monitor) return;
    monitor = Instance().GetNode().AddChild("pingChecker").Add<pingChecker>();
    monitor->init(Global::Instance().GetConnectConfig("PING_CHECKER"));
}

void WebConnector::init() {
    for (int type = 0; type < ToInt(eType::size); ++type) GetInstance(static_cast<eType>(type)).Reset(true);
    Session()._isLoginProcess = false;
    InstallAccountHooks();
    // A window closed at once after an action still sends what the action asked for, and what its answer asks for.
    Service<Ending>().isUnfinished = [] { return !GetClearState(); };
    GameData::Instance().Init();
    CheckRequestSpanTime::Init();
}

void WebConnector::Stop() {
    // From here on Request disposes whatever it is given, until a Reset(true) such as the one in
    // init.
    for (int type = 0; type < ToInt(eType::size); ++type) GetInstance(static_cast<eType>(type)).Reset(false);
}

void WebConnector::Reset(bool isActive) {
    _isActive = isActive;
    RemoveQueued([](const WWWData&) { return true; });
    // A request that has already gone out is left to its answer; only one still waiting for its
    // check is disposed.
    if (_current && !_isCurrentSent) _current->Dispose();
    NextReq();
}

bool WebConnector::GetClearState() {
    const auto isIdle = [](const Handle<WebConnector>& queue) {
        return !queue || (queue->_requestQueue.empty() && !queue->_current);
    };
    // Asynchronous requests stand in no queue, so only the in-flight test sees them. A queue that
    // was never created counts as idle.
    return std::ranges::all_of(Service<WebQueues>().instances, isIdle) && !WWWRequest::IsAnyInFlight();
}

void WebConnector::Login() {
    if (Session()._isLoginProcess) return;
    // init clears _isLoginProcess and empties the queues, so both the flag and the session request
    // have to come after it.
    init();
    Session()._isSession = false;
    Session()._isLoginProcess = true;
    SendRequest<WWWGetSession>();
}

void WebConnector::Connect() { SendRequest<WWWConnect>(); }

void WebConnector::SendSchedule() {
    // PopupCheckNet sets this flag when it shows a state that leads only to the title. The turn
    // clock may go on asking, but nothing is sent.
    if (Global::Instance()._is53591) return Log::Normal("SendSchedule Not working");
    Log::Normal("SendSchedule working");
    // While a schedule request is still on the node, the scheduler only counts the wish, and its
    // OnUpdate asks again once the clock is active.
    if (Instance().GetNode().TryGet<WWWSchedule>()) {
        Scheduler::Instance().DelayCustomSchedule();
    } else {
        SendRequest<WWWSchedule>();
    }
}

void WebConnector::SendCalcSchedule() {
    if (Global::Instance()._is53591) return Log::Normal("SendCalcSchedule Not working");
    Log::Normal("SendCalcSchedule working");
    const GameData& account = GameData::Instance();
    if (account._otherWorldID > 0 && account._otherWorldCityID > 0) {
        FeatureRequests::SendCalcSchedule(account._otherWorldID, account._otherWorldCityID, account._otherWorldCityIdx);
    }
}

void WebConnector::Check(std::function<void(bool)> callBack, int retryCount) {
    Instance().GetNode().GetOrAdd<CheckNet>().StartPing(std::move(callBack), retryCount);
}

void WebConnector::SetButton(WWWData& www, Button* button) { www._reqButton = button; }

void WebConnector::Request(WWWData& www) {
    if (!_isActive) {
        www.Dispose();
    } else if (www._async) {
        // Sent at once, without Correction and without becoming _current, so it can run beside the
        // queue's own request.
        Exchange(www);
    } else {
        _requestQueue.emplace_back(www);
    }
}

bool WebConnector::RemoveQueue(const WWWData& www) {
    return RemoveQueued([&](const WWWData& queued) { return &queued == &www; });
}

bool WebConnector::RemoveQueueByClassName(std::string_view name) {
    return RemoveQueued([&](const WWWData& queued) { return queued.ClassName() == name; });
}

bool WebConnector::RemoveQueued(const std::function<bool(const WWWData&)>& test) {
    bool isRemoved = false;
    for (const Handle<WWWData>& www : _requestQueue) {
        if (!www || !test(*www)) continue;
        www->Dispose();
        isRemoved = true;
    }
    // This relies on Dispose emptying the handle. It also clears out endpoints that had gone by
    // themselves, which do not count as removed.
    std::erase(_requestQueue, nullptr);
    return isRemoved;
}

void WebConnector::AddLoader(WWWLoader& loader) {
    // A loader registered twice would be told each outcome twice.
    if (!_WWWLoader.Contains(loader)) _WWWLoader.Add(loader);
}

void WebConnector::OnUpdate() {
    if (!_isActive || _current || _requestQueue.empty()) return;
    _current = _requestQueue.front();
    _requestQueue.pop_front();
    _isCurrentSent = false;
    // An endpoint that went while it waited leaves an empty handle here, and the next update
    // simply takes the following one.
    if (_current) Check(CheckCallBack());
}

std::function<void(bool)> WebConnector::CheckCallBack() {
    // A check may outlast its request, which must not send the next one unchecked or twice. One that failed with no
    // request left still says that the server cannot be reached.
    return [this, www = _current](bool isResult) {
        if (!_current && !isResult) return PopupCheckNet::ReturnToTitle();
        if (www && www == _current && !_isCurrentSent) EndCheckNet(isResult);
    };
}

void WebConnector::EndCheckNet(bool isResult) {
    WebFormat& format = _current->_webFormat;
    // With the tries used up, the request goes out despite the failed check: a _tryMaxCount of 0
    // never offers the popup, and the exchange itself shows how it ends. Otherwise the popup makes
    // the further checks and calls back only with true, which leads here again and sends.
    if (isResult || format._tryCount >= format._tryMaxCount) return SendCurrent();
    PopupCheckNet::OfferRetry({.callBack = CheckCallBack(),
                               .checkCount = format._tryCount++,
                               .maxCount = format._tryMaxCount,
                               .wwwName = _current->ClassName(),
                               .code = WWWErrorCode::CODE::NET_ERROR_CODE});
}

void WebConnector::SendCurrent() {
    WWWData& www = *_current;
    bool isWanted = false;
    // If Correction fails with an error, isWanted stays false and the request is disposed instead
    // of sent.
    Contain(www.ClassName(), [&] { isWanted = www.Correction(); });
    if (!isWanted) return www.Dispose();
    // Set before the exchange, so that a late check result cannot send the request again and Reset
    // no longer disposes it.
    _isCurrentSent = true;
    Exchange(www);
    // The exchange may already have ended inside the call and disposed the endpoint, so www is
    // touched only while _current still stands.
    if (_current) www.createIndicator();
}

void WebConnector::Exchange(WWWData& www) {
    // The endpoint may be gone when the answer comes, so the callback holds a handle to it and its
    // own copy of the name. The handle is tested again after EndExchange, which can also end the
    // endpoint.
    auto end = [this, sent = Handle<WWWData>(&www), name = www.ClassName()](const WebReply& reply) {
        // An endpoint that went with its chain while its answer was on the way leaves that answer unapplied, and the
        // account short of it: the way back to the title fetches it all again.
        if (!sent) return PopupCheckNet::ReturnToTitle();
        Contain(name, [&] { EndExchange(*sent, reply); });
        if (sent) sent->Dispose();
    };
    // A request that could not be started ends the same way with an empty reply, so the loaders
    // hear of it and the endpoint is disposed.
    if (!Contain(www.ClassName(), [&] { WWWRequest::Request(www, end); })) end(WebReply{});
}

void WebConnector::EndExchange(WWWData& www, const WebReply& reply) {
    // A reply that cannot be read says so at once; the endpoint then fails as with any answer it cannot use.
    if (reply.isDelivered && !reply.json) PopupCheckNet::ReturnToTitle();
    // The endpoint applies the answer before the loaders hear of it, so a chain's next step finds
    // the new state.
    const bool isSuccess = www.Ack(reply);
    const WebOutcome failure = reply.isDelivered ? WebOutcome::ContentError : WebOutcome::NetworkError;
    const bool isLeftToChain = TellLoaders(www, isSuccess ? WebOutcome::Success : failure);
    if (isSuccess) return;
    // A kick stops everything even while a chain is running. A failure under _isCheckRecv does so
    // only when no loader is registered to deal with it.
    if (www._webFormat._isKick || (www._webFormat._isCheckRecv && !isLeftToChain)) {
        Stop();
        PopupCheckNet::ReturnToTitle(www.ClassName(), ErrorCodeOf(failure));
    }
}

bool WebConnector::TellLoaders(WWWData& www, WebOutcome outcome) {
    _WWWLoader.RemoveIf([](const Handle<WWWLoader>& loader) { return !loader; });
    // Walks a copy, because a loader's Ack may register further loaders, and tests each handle
    // again, because it may also end others.
    for (const Handle<WWWLoader>& loader : List(_WWWLoader)) {
        if (loader) loader->Ack(www, outcome);
    }
    // Loaders that ended during this round still count until the next purge, so a failure that the
    // last one was told of is still left to the chain.
    return !_WWWLoader.empty();
}
