#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

#include "foundation/message_helper.h"
#include "platform/network/http.h"
#include "platform/network/trust.h"
#include "protocol/account/account_records.h"
#include "standin/launcher/stand_in_process.h"
#include "support/support.h"

namespace {

std::string AddressOf(const StandInProcess& standIn, std::string_view path) {
    return Format("http://127.0.0.1:{0}/{1}", standIn.Port(), path);
}

template <class Output>
Output Post(const StandInProcess& standIn, std::string_view path, std::string_view input, std::string_view key = "") {
    const HttpRequest request(
        {.url = AddressOf(standIn, path),
         .method = HttpMethod::Post,
         .body = MessageHelper::MakeMessage(MessageHelper::MakeEnvelope(input, key), true, true)});
    HttpClient::WaitUntilIdle();
    if (!request.Succeeded()) throw Error(request.ErrorText());
    Output output;
    ReadJson(MessageHelper::GetMessage(request.Body(), true).data.Root(), output);
    return output;
}

TEST(StandIn, KeepsAccountsButNotSessionsAcrossRestarts) {
    constexpr std::string_view kLogin = R"({"_userKey":"guest"})";
    constexpr std::string_view kRename = "content/account/changeName/";
    const TemporaryFolder folder;
    std::string key;
    {
        const StandInProcess standIn(folder.Path());
        key = Post<ConnectParamOutPut>(standIn, "connect/", kLogin)._requestKey;
        Post<WWWParamOutput>(standIn, kRename, R"({"_userName":"Maud"})", key);
    }
    const StandInProcess standIn(folder.Path());
    EXPECT_EQ(Post<WWWParamOutput>(standIn, kRename, "{}", key)._result, WWWState::STATE_INVALID_REQUEST_KEY);
    EXPECT_EQ(Post<ConnectParamOutPut>(standIn, "connect/", kLogin)._userName, "Maud");
    EXPECT_THROW(Post<WWWParamOutput>(standIn, "content/none/", "{}"), Error);
    EXPECT_EQ(standIn.Tell({"unhandled"}), "content/none/");
}

TEST(StandIn, ServesPackagesAndNothingBesideThem) {
    const StandInProcess standIn;
    const std::string package = AddressOf(standIn, "patch/desktop/xmlconvert.zip");
    const HttpRequest size({.url = package, .method = HttpMethod::Head});
    const HttpRequest whole({.url = package});
    const HttpRequest limited({.url = package, .maxBodyBytes = 100});
    const HttpRequest outside({.url = AddressOf(standIn, "patch/desktop/..%2Fbuiltin.zip")});
    const HttpRequest local({.url = "file:///etc/hostname"});
    HttpClient::WaitUntilIdle();
    EXPECT_TRUE(whole.Succeeded());
    EXPECT_EQ(size.ContentLength(), whole.Body().size());
    EXPECT_EQ(limited.ErrorText(), HttpRequest::kTooLarge);
    EXPECT_EQ(outside.ErrorText(), "HTTP 404");
    EXPECT_FALSE(local.Succeeded());
}

// Each connection holds a thread until it ends, and one that says nothing ends only at its read time-out.
TEST(StandIn, AnswersAtOnceWithManyIdleConnectionsOpen) {
    const StandInProcess standIn;
    List<int> idle;
    for (int i = 0; i < 200; ++i) {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(standIn.Port()))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        idle.Add(socket);
    }
    const auto start = std::chrono::steady_clock::now();
    const HttpRequest fresh({.url = AddressOf(standIn, "config/Connect.xml")});
    HttpClient::WaitUntilIdle();
    EXPECT_TRUE(fresh.Succeeded());
    // The time-out is 5 s; a machine under load answers well within 2.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    for (const int socket : idle) ::close(socket);
}

TEST(StandIn, ARefusedCertificateIsToldApartFromAnUnreachableServer) {
    struct Case {
        StandInTransport transport;
        bool trustsItsAuthority;
        bool isUntrusted;
    };
    for (const auto& [transport, trustsItsAuthority, isUntrusted] : {
             Case{StandInTransport::trusted, true, false},
             Case{StandInTransport::trusted, false, true},  // no authority named: only the system's are trusted
             Case{StandInTransport::untrusted, false, true},
             Case{StandInTransport::expired, true, true},
             Case{StandInTransport::elsewhere, true, true},
         }) {
        const StandInProcess standIn("", false, transport);
        const TestCertificates& certificates = *standIn.Certificates();
        NetworkTrust::TrustOnly(trustsItsAuthority                         ? certificates.authority
                                : transport == StandInTransport::untrusted ? certificates.strangerAuthority
                                                                           : "");
        const HttpRequest request({.url = Format("https://127.0.0.1:{0}/config/Connect.xml", standIn.Port())});
        HttpClient::WaitUntilIdle();
        EXPECT_EQ(request.Succeeded(), !isUntrusted) << static_cast<int>(transport) << request.ErrorText();
        EXPECT_EQ(request.IsUntrusted(), isUntrusted) << static_cast<int>(transport) << request.ErrorText();
    }
    NetworkTrust::TrustOnly("");
    const HttpRequest nobody({.url = "https://127.0.0.1:1/"});
    HttpClient::WaitUntilIdle();
    EXPECT_FALSE(nobody.Succeeded());
    EXPECT_FALSE(nobody.IsUntrusted());
}

}  // namespace
