#pragma once

#include "platform/engine/component.h"
#include "platform/network/http.h"

class WWWData;

/// What came back for a request.
struct WebReply {
    /// The server answered, whatever it said.
    bool isDelivered = false;
    /// Nothing when the answer could not be decoded.
    std::optional<JsonDocument> json;
};

/// One exchange with the game server: frames the request, retries an asynchronous one, and decodes the reply.
class WWWRequest : public Component {
public:
    using CallBack = std::function<void(const WebReply&)>;

    /// `callBack` is called once, in a later step.
    static void Request(WWWData& www, CallBack callBack);
    static bool IsAnyInFlight();

private:
    /// Each send frames the request again, with the session and the log of the moment, while its endpoint lives.
    Routine Exchange(Handle<WWWData> www, HttpOptions options, int sends, CallBack callBack);
    WebReply Receive(const HttpRequest& request, std::int64_t reqTime) const;

    std::string _wwwName;
};

/// Reports a duration under `category`, once for the endpoint and once for all.
void LogRequestTiming(std::string_view category, std::int64_t milliseconds, const std::string& wwwName,
                      const std::string& label = "");
