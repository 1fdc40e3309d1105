#include "net/chains/www_loader.h"

#include "app/analytics/analytics_integration.h"
#include "foundation/util.h"
#include "net/web/popup_check_net.h"

namespace {

constexpr std::int64_t kSlowChainMilliseconds = 10'000;

}  // namespace

void WWWLoader::Init() {
    // A chain without requests of its own would only swallow the failures of others.
    if (typeid(*this) != typeid(WWWLoader)) WebConnector::Instance().AddLoader(*this);
    AddData();
    AddAsyncData();
    _loadingStartTime = Util::gettimeof64bit();
    WebConnector::Check(WhileAlive([this](bool isResult) { EndNetCheck(isResult); }));
}

void WWWLoader::Append(List<Handle<WWWData>>& list, const List<MakeRequest>& requests) {
    for (const MakeRequest make : requests) {
        WWWData* www = make(GetNode());
        if (!www) continue;
        // A quick restart is no double tap: a chain's request that the throttle dropped would never be answered, and
        // the chain would wait for it for ever.
        www->_webFormat._isCheckRequestSpanTime = false;
        list.Add(www);
    }
}

void WWWLoader::EndNetCheck(bool isResult) {
    if (isResult) {
        StartRoutine(Load());
    } else {
        PopupCheckNet::OfferRetry({.callBack = WhileAlive([this](bool isReachable) {
                                       if (isReachable) StartRoutine(Load());
                                   })});
    }
}

Routine WWWLoader::Load() {
    do co_await EndOfFrame();
    while (Req());
    while (!WebConnector::GetClearState()) co_await EndOfFrame();
    CompletedLoad();
    while (Req()) co_await EndOfFrame();
    CompletedLoad2();
    GetNode().Destroy();

    const std::int64_t duration = Util::gettimeof64bit() - _loadingStartTime;
    if (duration >= kSlowChainMilliseconds) {
        AnalyticsIntegration::Instance().LogTiming(Format("DurationLoader_{0}", ClassName()), duration, ClassName());
    }
}

bool WWWLoader::Req() {
    if (_isProcessRetry) return true;
    // A request leaves only once the one before it was answered well.
    if (_ackCount != _LoadDataList.Count()) {
        if (_reqCount == _ackCount) _LoadDataList[_reqCount++]->Req();
        return true;
    }
    if (_asyncReqCount > 0) {
        return _asyncLoadDataList.Any([](const Handle<WWWData>& www) { return static_cast<bool>(www); });
    }
    // Stopped queues drop what they are handed, and a dropped endpoint removes itself as an answered one does: sent
    // into them, the requests that go together would read as answered, and the chain would finish with nothing
    // fetched, so that the scene it loads for would open on an account that was never filled. It waits behind them
    // instead, as it does for a request in turn that is never answered, until the way back to the title removes it.
    if (WebConnector::IsStopped() && !_asyncLoadDataList.empty()) return true;
    ReleaseReq();
    if (_asyncLoadDataList.empty()) return false;
    _asyncReqCount = 1;
    AsyncReq();
    return true;
}

void WWWLoader::AsyncReq() {
    for (const Handle<WWWData>& www : _asyncLoadDataList) {
        www->_async = true;
        www->Req();
    }
}

void WWWLoader::Ack(const WWWData& www, WebOutcome outcome) {
    const auto isIt = [&](const Handle<WWWData>& listed) { return listed.Get() == &www; };
    if (!_LoadDataList.Any(isIt) && !_asyncLoadDataList.Any(isIt)) return;
    if (outcome != WebOutcome::Success) {
        if (!_isProcessRetry) Retry(www.ClassName(), outcome);
    } else if (!www._async) {
        ++_ackCount;
    }
}

void WWWLoader::Retry(const std::string& className, WebOutcome failure) {
    // A block or a clock mismatch already leads only to the title: the chain stays as it was behind it.
    if (PopupCheckNet::IsShowingBlock()) return;
    _isProcessRetry = true;
    if (_retryCount >= _retryMaxCount) return PopupCheckNet::ReturnToTitle(className, ErrorCodeOf(failure));
    PopupCheckNet::OfferRetry({.callBack = WhileAlive([this](bool isReachable) {
                                   if (isReachable) Restart();
                               }),
                               .checkCount = _retryCount++,
                               .maxCount = _retryMaxCount,
                               .wwwName = className,
                               .code = ErrorCodeOf(failure)});
}

void WWWLoader::Restart() {
    // What was sent stays on its way, so that its answer is still applied.
    if (_asyncReqCount == 0) {
        for (const Handle<WWWData>& www : _asyncLoadDataList) {
            if (www) www->Dispose();
        }
    }
    _asyncLoadDataList.clear();
    ReleaseReq();
    AddData();
    AddAsyncData();
}

void WWWLoader::ReleaseReq() {
    for (int i = _reqCount; i < _LoadDataList.Count(); ++i) {
        if (_LoadDataList[i]) _LoadDataList[i]->Dispose();
    }
    _LoadDataList.clear();
    _reqCount = 0;
    _ackCount = 0;
    _asyncReqCount = 0;
    _isProcessRetry = false;
}
