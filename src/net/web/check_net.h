#pragma once

#include <deque>

#include "platform/engine/component.h"

/// Finds out whether the server can be reached. While the monitor rates the connection as good, it need not ask.
class CheckNet : public Component {
public:
    using AvailableCallBack = std::function<void(bool isResult)>;

    /// Probes up to `count` times, a second apart.
    void StartPing(AvailableCallBack callBack, int count);

private:
    Routine Probe(AvailableCallBack callBack, int count);
};

/// The connection-quality monitor: samples an address at intervals and keeps the recent results.
class pingChecker : public Component {
public:
    enum class eLevel { bad, good };

    /// From the connect configuration's "PING_CHECKER". A broken value leaves the monitor off.
    void init(std::string_view setting);
    eLevel GetLevel() const;
    int GetElapseSeconds() const { return GetLevel() == eLevel::good ? _gElapseSeconds : _bElapseSeconds; }
    void ResultPing(bool isResult);

private:
    void OnUpdate() override;
    Routine Sample();

    bool _isActive = false;
    std::string _addr;
    /// A sample that takes this long has failed.
    int _activeSeconds = 0;
    int _gElapseSeconds = 0;
    int _bElapseSeconds = 0;
    int _queueCount = 0;
    int _badCount = 0;
    std::deque<bool> _resultQueue;
    DateTime _lastTime;
};
