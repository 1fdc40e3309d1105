/*
 * Carries one request over HTTP in a coroutine on a short-lived component. `Request` frames the
 * input and starts `Exchange`, which sends, passes the outcome to `Receive`, and repeats until
 * something is delivered or its sends are used up. An answer that can't be decoded still counts as
 * delivered, so only transport failures are sent again. Either way the callback gets the reply,
 * and then the component removes itself. A decoded reply also sets whether later requests are
 * compressed.
 */
#include "net/web/www_request.h"

#include "app/analytics/analytics_integration.h"
#include "foundation/log.h"
#include "foundation/message_helper.h"
#include "foundation/util.h"
#include "net/web/web_connector.h"

namespace {

constexpr float kRequestTimeoutSeconds = 7;
constexpr float kResendPauseSeconds = 2;
constexpr int kAsyncSends = 3;
constexpr std::int64_t kSlowExchangeMilliseconds = 10'000;

HttpOptions FrameRequest(WWWData& www) {
    HttpOptions options{
        .url = www._webFormat._URL, .timeoutSeconds = kRequestTimeoutSeconds, .maxBodyBytes = MessageHelper::kMaxBytes};
    const WWWParamInput* input = www.GetInput();
    // Without an input the request leaves with the default method and no body.
    if (!input) return options;

    const std::string inputText = ToJson(*input);
    if (Log::GetEnable()) {
        const std::string masked = MessageHelper::MaskSecrets(JsonDocument(inputText).Root());
        Log::Format("{0} {1} Input: {2}", Util::gettimestamp(), options.url, masked);
    }
    const WebSession& session = WebConnector::Session();
    options.method = HttpMethod::Post;
    options.headers = {"Content-Type: application/octet-stream"};
    options.body = MessageHelper::MakeMessage(MessageHelper::MakeEnvelope(inputText, session._requestKey),
                                              session._doCompress, session._doEncrypt);
    return options;
}

std::optional<JsonDocument> DecodeReply(const HttpRequest& request) {
    try {
        // An oversized answer arrives here as not succeeded; throwing sends it down the same path
        // as one that can't be decoded.
        if (!request.Succeeded()) throw Error(request.ErrorText());
        WebSession& session = WebConnector::Session();
        MessageHelper::Message message = MessageHelper::GetMessage(request.Body(), session._doEncrypt);
        session._doCompress = message.enableCompression;
        return std::move(message.data);
    } catch (const Error& error) {
        Log::Error(Format("{0}: {1}", request.Url(), error.what()));
        return std::nullopt;
    }
}

}  // namespace

void LogRequestTiming(std::string_view category, std::int64_t milliseconds, const std::string& wwwName,
                      const std::string& label) {
    AnalyticsIntegration::Instance().LogTiming(Format("{0}_{1}", category, wwwName), milliseconds, wwwName, label);
    AnalyticsIntegration::Instance().LogTiming(std::string(category), milliseconds, wwwName, label);
}

void WWWRequest::Request(WWWData& www, CallBack callBack) {
    // Framed while the endpoint is certainly alive; the routine holds only a handle to it.
    HttpOptions options = FrameRequest(www);
    WWWRequest& request = WebConnector::Instance().GetNode().Add<WWWRequest>();
    request._wwwName = www.ClassName();
    request.StartRoutine(
        request.Exchange(Handle<WWWData>(&www), std::move(options), www._async ? kAsyncSends : 1, std::move(callBack)));
}

// Each request sits on this node until its callback has run, so finding one means an exchange is
// still open.
bool WWWRequest::IsAnyInFlight() { return WebConnector::Instance().GetNode().TryGet<WWWRequest>() != nullptr; }

Routine WWWRequest::Exchange(Handle<WWWData> www, HttpOptions options, int sends, CallBack callBack) {
    WebReply reply;
    for (int sent = 1;; ++sent) {
        // If the endpoint has gone by now, the previous frame is sent again unchanged.
        if (sent > 1 && www) options = FrameRequest(*www);
        const std::int64_t startTime = Util::gettimeof64bit();
        const HttpRequest request(options);
        co_await request.Done();
        const std::int64_t reqTime = Util::gettimeof64bit() - startTime;
        Contain(_wwwName, [&] { reply = Receive(request, reqTime); });
        co_await EndOfFrame();
        if (reply.isDelivered) break;
        if (sent == sends) {
            LogRequestTiming("DurationWWWDataReq_Fail", reqTime, _wwwName, request.ErrorText());
            break;
        }
        // A timeout has already used up its seven seconds; other errors can come back at once, and
        // the pause keeps them from burning all three sends in a moment.
        if (request.ErrorText() != HttpRequest::kTimeout) co_await RealSeconds(kResendPauseSeconds);
    }
    Contain(_wwwName, [&] { callBack(reply); });
    Remove();
}

WebReply WWWRequest::Receive(const HttpRequest& request, std::int64_t reqTime) const {
    // Too large counts as an answer: asking again would likely bring the same body.
    if (!request.Succeeded() && request.ErrorText() != HttpRequest::kTooLarge) {
        Log::Format("www Request Error - {0}, {1}", request.ErrorText(), request.Url());
        LogRequestTiming("DurationWWWDataReq_Error", reqTime, _wwwName, request.ErrorText());
        return {};
    }
    WebReply reply{.isDelivered = true, .json = DecodeReply(request)};
    if (reply.json && Log::GetEnable()) {
        // Answers hold secrets too: the connect answer the session key and the transfer password, a transfer or a link
        // the new login key.
        const std::string masked = MessageHelper::MaskSecrets(reply.json->Root());
        Log::Format("{0} {1} Output: {2}", Util::gettimestamp(), request.Url(), masked);
        Log::Format("ReqTime : {0}", reqTime);
    }
    if (reqTime > kSlowExchangeMilliseconds) LogRequestTiming("DurationWWWDataReq", reqTime, _wwwName);
    return reply;
}
