#pragma once

#include "platform/engine/routine.h"
#include "platform/runtime/runtime.h"

enum class HttpMethod { Get, Head, Post };

struct HttpOptions {
    /// Only http and https are spoken, and certificates are checked.
    std::string url;
    HttpMethod method = HttpMethod::Get;
    /// Whole lines, such as "Cache-Control: no-store".
    List<std::string> headers;
    std::string body;
    /// For the whole exchange, on the wall clock. With 0, only connecting and stalling are limited.
    float timeoutSeconds = 15;
    /// A longer body ends the exchange with `HttpRequest::kTooLarge`.
    std::size_t maxBodyBytes = std::size_t{256} << 20;
};

/// One exchange, which starts at once and never blocks. Destroying it cancels it. In a routine:
/// `HttpRequest request({.url = url}); co_await request.Done();`
class HttpRequest {
public:
    static constexpr std::string_view kTimeout = "Request timeout";
    static constexpr std::string_view kTooLarge = "The reply is too large";

    explicit HttpRequest(HttpOptions options);
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;
    ~HttpRequest();

    bool IsDone() const { return _isDone; }
    Wait Done() const {
        return Until([this] { return _isDone; });
    }
    /// An error status and a body that was cut short are failures.
    bool Succeeded() const { return _isDone && _error.empty(); }
    const std::string& ErrorText() const { return _error; }
    /// The server's certificate was refused: no authority that is trusted signed it, it is for another host, or it has
    /// expired. Trying again will not change that.
    bool IsUntrusted() const { return _isUntrusted; }
    /// The certificate was refused for its dates: it has expired or is not valid yet, as a wrong clock on this device
    /// would also make it.
    bool IsOutOfDate() const { return _isOutOfDate; }
    const std::string& Url() const { return _options.url; }
    /// 0 without an answer.
    int Status() const { return _status; }
    const std::string& Body() const { return _body; }
    std::string TakeBody() { return std::move(_body); }
    /// As the reply declares it; -1 when it does not.
    std::int64_t ContentLength() const { return _contentLength; }
    /// From 0 to 1.
    float Progress() const;

private:
    friend class HttpClient;

    void Configure(float timeoutScale);
    void Finish(int code);
    static std::size_t Receive(char* bytes, std::size_t size, std::size_t count, void* request);

    HttpOptions _options;
    std::shared_ptr<void> _headers;
    std::shared_ptr<void> _transfer;
    bool _isDone = false;
    bool _isUntrusted = false;
    bool _isOutOfDate = false;
    int _status = 0;
    std::int64_t _contentLength = -1;
    std::string _error;
    std::string _body;
};

/// Moves all exchanges on once a frame, and keeps their connections for the next ones.
class HttpClient {
public:
    static HttpClient& Instance() { return Service<HttpClient>(); }
    HttpClient();
    ~HttpClient();

    static bool IsBusy();
    /// Blocks until nothing is in flight, so that frames on a virtual clock do not outrun the network.
    static void WaitUntilIdle();

    /// Multiplies every time-out, so that a test need not sit through one.
    void SetTimeoutScale(float scale) { _timeoutScale = scale; }
    /// Called as each exchange starts, before any of it is sent: a test driver sets its server's clock here, so that
    /// the server never answers by the clock of an earlier frame.
    void SetOnStart(std::function<void()> onStart) { _onStart = std::move(onStart); }
    bool HasOnStart() const { return static_cast<bool>(_onStart); }
    int ConnectionsOpened() const { return _connectionsOpened; }
    void Pump();

private:
    friend class HttpRequest;

    void Start(HttpRequest& request);
    void Forget(HttpRequest& request);

    void* _multi;
    List<HttpRequest*> _inFlight;
    float _timeoutScale = 1;
    std::function<void()> _onStart;
    int _connectionsOpened = 0;
};
