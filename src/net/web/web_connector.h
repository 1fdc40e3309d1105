#pragma once

#include <deque>

#include "net/web/www_data.h"
#include "net/web/www_error_code.h"

class WWWLoader;
class pingChecker;

/// How an exchange ended.
enum class WebOutcome { Success, NetworkError, ContentError };

inline WWWErrorCode::CODE ErrorCodeOf(WebOutcome failure) {
    using enum WWWErrorCode::CODE;
    return failure == WebOutcome::ContentError ? CONTEN_ERROR_CODE : NET_ERROR_CODE;
}

/// What the five queues share.
struct WebSession {
    bool _HTTPS = false;
    std::string _defaultURL;
    std::string _pingURL;
    /// From the connect answer; it goes into every envelope.
    std::string _requestKey;
    bool _isSession = false;
    bool _isLoginProcess = false;
    /// Follows the server's latest reply.
    bool _doCompress = false;
    bool _doEncrypt = true;
    Handle<pingChecker> _pingChecker;
};

/// One request queue. It checks that the server can be reached, sends one request at a time, and stops all queues
/// when an answer fails.
class WebConnector : public Component {
public:
    using eType = WebQueue;

    static WebConnector& Instance() { return GetInstance(eType::normal); }
    static WebConnector& GetInstance(eType type);
    static WebSession& Session() { return Service<WebSession>(); }

    /// In both addresses "{0}" stands for the port.
    static void setConnectInfo(bool https, std::string_view IP, int port);
    static void setConnectPingInfo(std::string_view IP, int port);
    /// The connect configuration may send a request to another server by the class name of its input.
    static std::string getConnectURL(const std::string& inputClass, std::string_view contensURL);
    /// Starts the connection-quality monitor, once the connect configuration is in.
    static void AttachPingChecker();

    /// Empties and activates all queues, and forgets the account.
    static void init();
    /// Drops what is queued, and whatever follows until `init`. Answers on their way are still applied.
    static void Stop();
    /// Between `Stop` and the next `init`.
    static bool IsStopped() { return !Instance()._isActive; }
    /// Nothing is queued, being checked or in flight.
    static bool GetClearState();

    /// Asks for a session and then connects, unless a login is under way.
    static void Login();
    static void Connect();
    static void SendSchedule();
    static void SendCalcSchedule();
    /// Tells `callBack` whether the server can be reached.
    static void Check(std::function<void(bool)> callBack, int retryCount = 5);

    /// Makes an endpoint for the caller to fill and `Req`.
    template <class T>
    T& Add(Button* button = nullptr) {
        T& www = GetNode().Add<T>();
        SetButton(www, button);
        return www;
    }
    void Request(WWWData& www);
    /// Whether anything was still queued.
    bool RemoveQueue(const WWWData& www);
    bool RemoveQueueByClassName(std::string_view name);
    void NextReq() { _current = nullptr; }
    /// While a chain lives it hears every answer, and failures are left to it.
    void AddLoader(WWWLoader& loader);

private:
    void OnUpdate() override;
    static void SetButton(WWWData& www, Button* button);
    void Reset(bool isActive);
    bool RemoveQueued(const std::function<bool(const WWWData&)>& test);
    std::function<void(bool)> CheckCallBack();
    void EndCheckNet(bool isResult);
    void SendCurrent();
    void Exchange(WWWData& www);
    void EndExchange(WWWData& www, const WebReply& reply);
    bool TellLoaders(WWWData& www, WebOutcome outcome);

    bool _isActive = false;
    List<Handle<WWWLoader>> _WWWLoader;
    std::deque<Handle<WWWData>> _requestQueue;
    /// The request being checked or sent.
    Handle<WWWData> _current;
    bool _isCurrentSent = false;
};
