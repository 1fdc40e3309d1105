#include "net/web/check_net.h"

#include "foundation/log.h"
#include "foundation/util.h"
#include "net/web/web_connector.h"
#include "platform/network/http.h"

namespace {

constexpr float kProbePauseSeconds = 1;

/// Every try logs how it ended, before its check logs how long it has taken so far.
bool ReportProbe(const HttpRequest& request) {
    if (request.Succeeded()) {
        Log::Format("{0} {1}", Util::gettimestamp(), request.Url());
    } else {
        Log::Format("www Request Error - {0}, {1}", request.ErrorText(), request.Url());
    }
    return request.Succeeded();
}

}  // namespace

void CheckNet::StartPing(AvailableCallBack callBack, int count) {
    const Handle<pingChecker>& monitor = WebConnector::Session()._pingChecker;
    if (monitor && monitor->GetLevel() == pingChecker::eLevel::good) {
        callBack(true);
    } else {
        StartRoutine(Probe(std::move(callBack), count));
    }
}

Routine CheckNet::Probe(AvailableCallBack callBack, int count) {
    const std::int64_t startTime = Util::gettimeof64bit();
    bool isReachable = false;
    for (int attempt = 0; attempt < count && !isReachable; ++attempt) {
        if (attempt > 0) co_await RealSeconds(kProbePauseSeconds);
        // A probe waits as long as the connection itself allows.
        const HttpRequest request({.url = WebConnector::Session()._pingURL});
        co_await request.Done();
        isReachable = ReportProbe(request);
        Log::Format("ping : {0}", Util::gettimeof64bit() - startTime);
    }
    callBack(isReachable);
}

void pingChecker::init(std::string_view setting) {
    // The monitor's seven settings are pieces five to eleven, as the monitor itself is described: the first four
    // pieces are not meant for this client, so "the seven values" of the setting are not its first seven.
    enum Piece { kActive = 4, kAddress, kActiveSeconds, kGoodInterval, kBadInterval, kQueueCount, kBadCount, kPieces };
    const List<std::string> pieces = Split(setting, ',', EmptyPieces::Drop);
    _isActive = false;
    if (pieces.empty()) return;
    try {
        if (pieces.Count() < kPieces) throw ParseError("too few pieces");
        _addr = pieces[kAddress];
        _activeSeconds = ParseInt(pieces[kActiveSeconds]);
        _gElapseSeconds = ParseInt(pieces[kGoodInterval]);
        _bElapseSeconds = ParseInt(pieces[kBadInterval]);
        _queueCount = ParseInt(pieces[kQueueCount]);
        _badCount = ParseInt(pieces[kBadCount]);
        _isActive = ParseInt(pieces[kActive]) != 0 && _queueCount > 0;
    } catch (const Error& error) {
        Log::Error(Format("PING_CHECKER is broken: {0}", error.what()));
    }
}

pingChecker::eLevel pingChecker::GetLevel() const {
    if (!_isActive || std::ssize(_resultQueue) < _queueCount) return eLevel::bad;
    return std::ranges::count(_resultQueue, false) < _badCount ? eLevel::good : eLevel::bad;
}

void pingChecker::ResultPing(bool isResult) {
    _resultQueue.push_back(isResult);
    if (std::ssize(_resultQueue) > _queueCount) _resultQueue.pop_front();
}

void pingChecker::OnUpdate() {
    if (!_isActive || GetElapseSeconds() < 1) return;
    const DateTime now = Util::GetCurrentTime();
    if ((now - _lastTime).TotalSeconds() <= GetElapseSeconds()) return;
    _lastTime = now;
    StartRoutine(Sample());
}

Routine pingChecker::Sample() {
    const int startTick = Util::GetTickCount();
    // Only the transport's own limit: the answer is judged when it comes, a late one as failed.
    const HttpRequest request({.url = _addr});
    co_await request.Done();
    const float seconds = Util::GetElapsedTickTime(startTick, Util::GetTickCount());
    const bool isLate = seconds >= static_cast<float>(_activeSeconds);
    if (isLate) Log::Format("www Request TotalSeconds >= _activeSeconds - {0}, {1}", seconds, _addr);
    ResultPing(!isLate && ReportProbe(request));
}
