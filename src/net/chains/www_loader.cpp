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
        PopupCheckNet::OfferRetry({.callBack = WhileAlive([this](bool) { StartRoutine(Load()); })});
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
    // Stopped queues drop what they are handed, and a dropped endpoint removes itself as an answered one does: sent
    // into them, the chain would take its requests for answered and finish with nothing fetched, and the scene it
    // loads for would open on an account that was never filled. While it has a request left to send it waits behind
    // them instead, until the way back to the title removes it.
    if (WebConnector::IsStopped() && HasUnsent()) return true;
    // An endpoint removes itself once it is answered.
    if (_reqCount > 0 && _LoadDataList[_reqCount - 1]) return true;
    if (_reqCount < _LoadDataList.Count()) {
        _LoadDataList[_reqCount++]->Req();
        return true;
    }
    AsyncReq();
    return _asyncLoadDataList.Any([](const Handle<WWWData>& www) { return static_cast<bool>(www); });
}

bool WWWLoader::HasUnsent() const {
    return _reqCount < _LoadDataList.Count() || _asyncReqCount < _asyncLoadDataList.Count();
}

void WWWLoader::AsyncReq() {
    while (_asyncReqCount < _asyncLoadDataList.Count()) {
        WWWData& www = *_asyncLoadDataList[_asyncReqCount++];
        www._async = true;
        www.Req();
    }
}

void WWWLoader::Ack(const WWWData& www, WebOutcome outcome) {
    if (outcome == WebOutcome::Success || _isProcessRetry) return;
    const auto isIt = [&](const Handle<WWWData>& listed) { return listed.Get() == &www; };
    if (_LoadDataList.Any(isIt) || _asyncLoadDataList.Any(isIt)) Retry(www.ClassName(), outcome);
}

void WWWLoader::Retry(const std::string& className, WebOutcome failure) {
    _isProcessRetry = true;
    if (_retryCount >= _retryMaxCount) return PopupCheckNet::ReturnToTitle(className, ErrorCodeOf(failure));
    PopupCheckNet::OfferRetry({.callBack = WhileAlive([this](bool) { Restart(); }),
                               .checkCount = _retryCount++,
                               .maxCount = _retryMaxCount,
                               .wwwName = className,
                               .code = ErrorCodeOf(failure)});
}

void WWWLoader::Restart() {
    ReleaseReq();
    AddData();
    AddAsyncData();
}

void WWWLoader::ReleaseReq() {
    // What is on its way stays, so that its answer is still applied.
    for (int i = _reqCount; i < _LoadDataList.Count(); ++i) _LoadDataList[i]->Dispose();
    for (int i = _asyncReqCount; i < _asyncLoadDataList.Count(); ++i) _asyncLoadDataList[i]->Dispose();
    _LoadDataList.clear();
    _asyncLoadDataList.clear();
    _reqCount = 0;
    _asyncReqCount = 0;
    _isProcessRetry = false;
}
