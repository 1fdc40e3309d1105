#pragma once

#include "platform/engine/component.h"
#include "state/records/www_param.h"

class Button;
struct WebReply;

/// The five request queues. Each sends one request at a time, independently of the others.
NAMED_ENUM(WebQueue, int, normal, mission, union_, title, battlePass, size);

/// How one request is to be sent.
struct WebFormat {
    std::string _URL;
    /// A failed answer stops every queue and leads back to the title.
    bool _isCheckRecv = true;
    /// Failed reachability checks, and how many may fail before the request is sent anyway.
    int _tryCount = 0;
    int _tryMaxCount = 3;
    /// Clear it before `Req` to spare this one request the throttle.
    bool _isCheckRequestSpanTime = true;
    /// The answer carried an account block.
    bool _isKick = false;
};

/// What every endpoint does, whatever its records. Derive from `Endpoint`. It lives until its exchange has ended or
/// its request is dropped.
class WWWData : public Component {
public:
    using STATE = WWWState;
    using AckCallBack = std::function<void(WWWData&)>;

    /// Stamps the common fields and hands the request to its queue. Override it to fill the input first.
    virtual void Req();
    /// Applies an answer and its common fields. False unless it is a success or a result that the endpoint expects.
    bool Ack(const WebReply& reply);
    /// Ends the request, answered or not.
    void Dispose() { Remove(); }

    /// Asked at the last moment; false drops the request.
    virtual bool Correction() { return true; }
    virtual bool isIndicator() const;
    /// Whether what the answer does to the currencies is reported.
    virtual bool isCheckCurrency() const { return true; }
    virtual WebQueue GetQueue() const { return WebQueue::normal; }

    /// Null for a request without a body.
    virtual WWWParamInput* GetInput() = 0;
    virtual WWWParamOutput& GetOutput() = 0;

    void ReleaseBtn();
    /// Shows why the server refuses the account.
    static void CheckBlockInfo(const BlockInfo& blockInfo);
    // One busy indicator serves all endpoints and the network popup; the first answer removes it.
    void createIndicator();
    void removeIndicator();
    static void createStaticIndicator();
    static void removeStaticIndicator();

    std::string _baseURL;
    WebFormat _webFormat;
    /// Disabled until the answer arrives. A request with a button is not throttled.
    Handle<Button> _reqButton;
    /// Sent at once, past the queue, and retried on network errors.
    bool _async = false;
    /// Runs after the endpoint's own handling of any answer.
    AckCallBack _callBack;

protected:
    explicit WWWData(std::string path) : _baseURL(std::move(path)) {}

    /// Runs first on every answer that the server sent, before it is read, whatever it holds.
    virtual void OnAnswer() {}
    virtual void OnSuccess() {}
    /// Any other result. Answer true when it has been dealt with, so that it counts as a success.
    virtual bool OnFailure(STATE result) { return false; }
    /// False for a result that goes its common way without the error line, having been logged, or not, by the endpoint.
    virtual bool LogsUnhandledFailure(STATE /*result*/) const { return true; }

private:
    void OnDestroy() final;
    void Stamp(WWWParamInput& input) const;
    bool Read(JsonValue response);
    void Apply(WWWParamOutput& output);
    void ApplyCommonFields(const WWWParamOutput& output);

    std::int64_t _loadingStartTime = 0;
    bool _holdsButton = false;
    bool _holdsIndicator = false;
};
