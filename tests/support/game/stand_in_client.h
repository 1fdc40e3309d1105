#pragma once

#include "foundation/message_helper.h"
#include "platform/network/http.h"
#include "protocol/account/account_records.h"
#include "standin/launcher/stand_in_process.h"
#include "support/support.h"

/// A request framed as the client frames one: enveloped, enciphered and sent as the type that frames travel as.
inline HttpOptions FramedRequest(const StandInProcess& standIn, std::string_view path, std::string_view input,
                                 std::string_view requestKey = "") {
    return {.url = Format("http://127.0.0.1:{0}/{1}", standIn.Port(), path),
            .method = HttpMethod::Post,
            .headers = {"Content-Type: application/octet-stream"},
            .body = MessageHelper::MakeMessage(MessageHelper::MakeEnvelope(input, requestKey), true, true)};
}

/// A stand-in of its own, with one of its starting accounts connected, spoken to as the client would: each request is
/// enveloped, enciphered and answered over loopback.
class StandInTest : public testing::Test {
protected:
    /// `account` is a starting account ("veteran", "new"); `userKey` tells the test's device apart.
    StandInTest(std::string_view account, std::string_view userKey) {
        _standIn.Tell({"account", std::string(account)});
        _key = Post<ConnectParamOutPut>("connect/", Format(R"({{"_userKey":"{0}"}})", userKey))._requestKey;
    }

    template <class Output>
    Output Post(std::string_view path, std::string_view input) const {
        const HttpRequest request(FramedRequest(_standIn, path, input, _key));
        HttpClient::WaitUntilIdle();
        if (!request.Succeeded()) throw Error(request.ErrorText());
        Output output;
        ReadJson(MessageHelper::GetMessage(request.Body(), true).data.Root(), output);
        return output;
    }
    template <class Output, class Input>
    Output Send(std::string_view path, const Input& input) const {
        return Post<Output>(path, ToJson(input));
    }

    StandInProcess _standIn;
    std::string _key;
};
