#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "platform/network/trust.h"
#include "support/game/stand_in_client.h"

namespace {

std::string AddressOf(const StandInProcess& standIn, std::string_view path) {
    return Format("http://127.0.0.1:{0}/{1}", standIn.Port(), path);
}

template <class Output>
Output Post(const StandInProcess& standIn, std::string_view path, std::string_view input, std::string_view key = "") {
    const HttpRequest request(FramedRequest(standIn, path, input, key));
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
/// A connection to the stand-in of its own, as a client that has just come opens one.
int Connect(const StandInProcess& standIn) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(standIn.Port()))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        throw Error(Format("Cannot connect: {0}", std::strerror(errno)));
    return socket;
}

/// What the stand-in answers to a request written out in full, on a connection of its own, within a second, and whether
/// it closed the connection after its answer.
struct RawAnswer {
    std::string text;
    bool isClosed = false;
};
RawAnswer Ask(const StandInProcess& standIn, std::string_view request) {
    const int socket = Connect(standIn);
    timeval second{.tv_sec = 1, .tv_usec = 0};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &second, sizeof second);
    EXPECT_EQ(::send(socket, request.data(), request.size(), MSG_NOSIGNAL), std::ssize(request));
    RawAnswer answer;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = ::recv(socket, buffer, sizeof buffer, 0)) > 0) answer.text.append(buffer, got);
    answer.isClosed = got == 0 || errno == ECONNRESET;
    ::close(socket);
    return answer;
}

/// How long a request on a fresh connection waits for the first bytes of its answer.
std::chrono::steady_clock::duration TimeToAnswer(const StandInProcess& standIn) {
    const auto start = std::chrono::steady_clock::now();
    const int socket = Connect(standIn);
    constexpr std::string_view kRequest = "GET /config/Connect.xml HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    char answer[16] = {};
    const bool isAnswered = ::send(socket, kRequest.data(), kRequest.size(), 0) == std::ssize(kRequest) &&
                            ::recv(socket, answer, sizeof answer - 1, MSG_WAITALL) > 0;
    ::close(socket);
    EXPECT_TRUE(isAnswered && std::string_view(answer).starts_with("HTTP/1.1 200")) << answer;
    return std::chrono::steady_clock::now() - start;
}

int ThreadsOf(const StandInProcess& standIn) {
    const std::filesystem::directory_iterator tasks(Format("/proc/{0}/task", standIn.ProcessId()));
    return static_cast<int>(std::ranges::distance(tasks, std::filesystem::directory_iterator()));
}

TEST(StandIn, AnswersAtOnceWithManyIdleConnectionsOpenAndEndsTheirThreadsAfter) {
    constexpr int kIdle = 2000;
    rlimit files{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &files), 0);
    files.rlim_cur = std::max<rlim_t>(files.rlim_cur, std::min<rlim_t>(files.rlim_max, kIdle + 1000));
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &files), 0);

    const StandInProcess standIn;
    const int threadsBefore = ThreadsOf(standIn);
    List<int> idle;
    for (int i = 0; i < kIdle; ++i) idle.Add(Connect(standIn));
    // The first waits until the stand-in has taken the idle ones in turn, which the sanitizers and a busy machine make
    // slow; the next are fresh requests among them, the best of three timed, as a loaded machine may stall any one.
    TimeToAnswer(standIn);
    auto best = TimeToAnswer(standIn);
    for (int i = 0; i < 2; ++i) best = std::min(best, TimeToAnswer(standIn));
    EXPECT_LT(best, std::chrono::milliseconds(100));
    // The answers did not wait for the idle ones to time out: the last of them is still open.
    char nothing = 0;
    EXPECT_EQ(::recv(idle.back(), &nothing, 1, MSG_DONTWAIT), -1);
    EXPECT_TRUE(errno == EAGAIN || errno == EWOULDBLOCK) << errno;
    for (const int socket : idle) ::close(socket);
    // Their threads end with them, however long the sanitizers take to see them go.
    for (int waited = 0; waited < 600 && ThreadsOf(standIn) > threadsBefore; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_LE(ThreadsOf(standIn), threadsBefore);
}

TEST(StandIn, RefusesABodyTooLongFromItsHeadAndCloses) {
    const StandInProcess standIn;
    constexpr std::string_view kHead =
        "POST /connect/ HTTP/1.1\r\nHost: 127.0.0.1\r\n"
        "Content-Type: application/octet-stream\r\n";
    struct Case {
        std::string length;
        std::string_view status;
    };
    for (const auto& [length, status] : {
             Case{"Content-Length: 9223372036854775807\r\n", "413"},
             Case{Format("Content-Length: {0}\r\n", MessageHelper::kMaxBytes + 1), "413"},
             Case{"Content-Length: 99999999999999999999999\r\n", "413"},
             Case{"Content-Length: -1\r\n", "400"},
             // A length that the head does not give.
             Case{"Transfer-Encoding: chunked\r\n", "411"},
             Case{"", "411"},
         }) {
        // Answered before any of the body comes, and not kept for another request.
        const auto start = std::chrono::steady_clock::now();
        const RawAnswer answer = Ask(standIn, Format("{0}{1}\r\n", kHead, length));
        EXPECT_TRUE(answer.text.starts_with(Format("HTTP/1.1 {0}", status))) << length << answer.text;
        EXPECT_TRUE(answer.isClosed) << length;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500)) << length;
    }
    // A sender that goes on sending finds the connection closed instead of its body read and thrown away.
    const int socket = Connect(standIn);
    const std::string head = Format("{0}Content-Length: 9223372036854775807\r\n\r\n", kHead);
    ::send(socket, head.data(), head.size(), MSG_NOSIGNAL);
    const std::string body(1 << 16, 'x');
    const auto start = std::chrono::steady_clock::now();
    bool isRefused = false;
    while (!isRefused && std::chrono::steady_clock::now() - start < std::chrono::seconds(3))
        isRefused = ::send(socket, body.data(), body.size(), MSG_NOSIGNAL) < 0;
    ::close(socket);
    EXPECT_TRUE(isRefused);
}

/// Connections that send a byte of a request now and then: a head that never ends, or a body that never comes whole.
class Trickles {
public:
    Trickles(const StandInProcess& standIn, int count) {
        for (int i = 0; i < count; ++i) {
            const std::string_view start = i % 2
                                               ? "GET /config/Connect.xml HTTP/1.1\r\nX-Slow: "
                                               : "POST /connect/ HTTP/1.1\r\nContent-Type: application/octet-stream\r\n"
                                                 "Content-Length: 1000\r\n\r\n";
            _open.Add(Connect(standIn));
            ::send(_open.back(), start.data(), start.size(), MSG_NOSIGNAL);
        }
    }
    Trickles(const Trickles&) = delete;
    Trickles& operator=(const Trickles&) = delete;
    ~Trickles() {
        for (const int socket : _open) ::close(socket);
    }

    /// One more byte on each connection that the stand-in has not closed; returns how many those are.
    int Send() {
        _open.RemoveIf([](int socket) {
            char answer = 0;
            const bool isClosed = ::recv(socket, &answer, 1, MSG_DONTWAIT) >= 0 || errno == ECONNRESET ||
                                  ::send(socket, "x", 1, MSG_NOSIGNAL | MSG_DONTWAIT) < 0;
            if (isClosed) ::close(socket);
            return isClosed;
        });
        return static_cast<int>(_open.size());
    }

private:
    List<int> _open;
};

TEST(StandIn, CutsOffRequestsThatTrickleInAndServesOthersMeanwhile) {
    constexpr int kSlow = 200;
    const StandInProcess standIn("", false, StandInTransport::plain, {"--request-time", "1"});
    Trickles slow(standIn, kSlow);
    const auto start = std::chrono::steady_clock::now();
    auto best = std::chrono::steady_clock::duration::max();
    int open = kSlow;
    for (; open > 0 && std::chrono::steady_clock::now() - start < std::chrono::seconds(20);
         std::this_thread::sleep_for(std::chrono::milliseconds(250))) {
        open = slow.Send();
        if (open == kSlow) best = std::min(best, TimeToAnswer(standIn));
    }
    EXPECT_EQ(open, 0);
    EXPECT_LT(best, std::chrono::milliseconds(100));
}

TEST(StandIn, ServesNoMoreConnectionsAtOnceThanItMay) {
    constexpr int kMost = 20;
    const StandInProcess standIn("", false, StandInTransport::plain,
                                 {"--request-time", "1", "--connections", std::to_string(kMost)});
    const int threadsBefore = ThreadsOf(standIn);
    Trickles slow(standIn, 3 * kMost);
    // Those beyond wait their turn, and each is cut off in turn.
    int most = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int open = 3 * kMost; open > 0 && std::chrono::steady_clock::now() - start < std::chrono::seconds(20);
         std::this_thread::sleep_for(std::chrono::milliseconds(250))) {
        open = slow.Send();
        most = std::max(most, ThreadsOf(standIn) - threadsBefore);
    }
    EXPECT_EQ(slow.Send(), 0);
    EXPECT_LE(most, kMost);
    TimeToAnswer(standIn);
}

/// The status of an order to the stand-in, given with that key.
int StatusOfOrder(const StandInProcess& standIn, const List<std::string>& words, const std::string& key) {
    List<std::string> headers{"Content-Type: application/json"};
    if (!key.empty()) headers.Add("Authorization: Bearer " + key);
    const HttpRequest order(
        {.url = AddressOf(standIn, "control"), .method = HttpMethod::Post, .headers = headers, .body = ToJson(words)});
    HttpClient::WaitUntilIdle();
    return order.Status();
}

TEST(StandIn, TakesOrdersOnlyFromACallerThatHoldsTheKeyInItsFolder) {
    const TemporaryFolder folder;
    const StandInProcess standIn(folder.Path());
    const List<std::string> breakConfig{"fail", "GET config/Connect.xml", "status", "500"};
    const auto configStatus = [&] {
        const HttpRequest config({.url = AddressOf(standIn, "config/Connect.xml")});
        HttpClient::WaitUntilIdle();
        return config.Status();
    };
    for (const std::string& key : {std::string(), std::string(64, '0')}) {
        EXPECT_EQ(StatusOfOrder(standIn, breakConfig, key), 403) << key;
        EXPECT_EQ(configStatus(), 200) << key;
    }
    const std::string keyFile = folder.Path() + "/control-key";
    EXPECT_EQ(StatusOfOrder(standIn, breakConfig, ReadFile(keyFile)), 200);
    EXPECT_EQ(configStatus(), 500);
    // Another user's process may not read it.
    EXPECT_EQ(std::filesystem::status(keyFile).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST(StandIn, AnswersAWrongTypeOrMethodAsAServerDoes) {
    const StandInProcess standIn;
    struct Case {
        HttpMethod method;
        std::string_view path;
        std::string_view type;
        int status;
    };
    for (const auto& [method, path, type, status] : {
             Case{HttpMethod::Post, "connect/", "application/octet-stream", 200},
             Case{HttpMethod::Post, "connect/", "application/json", 415},
             Case{HttpMethod::Post, "connect/", "", 415},  // sent as a form
             Case{HttpMethod::Get, "connect/", "", 405},
             Case{HttpMethod::Get, "content/item/buyItem/", "", 405},
             Case{HttpMethod::Get, "getSession/blah", "", 200},  // the one request that has no body
             Case{HttpMethod::Post, "getSession/blah", "application/octet-stream", 405},
         }) {
        HttpOptions options = FramedRequest(standIn, path, R"({"_userKey":"guest"})");
        options.method = method;
        options.headers.clear();
        if (!type.empty()) options.headers.Add(Format("Content-Type: {0}", type));
        if (method == HttpMethod::Get) options.body.clear();
        const HttpRequest request(options);
        HttpClient::WaitUntilIdle();
        EXPECT_EQ(request.Status(), status) << path << " " << type;
    }
    for (const std::string_view method : {"PUT", "DELETE", "PATCH", "OPTIONS"}) {
        const std::string answer =
            Ask(standIn,
                Format("{0} /connect/ HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\nConnection: close\r\n\r\n",
                       method))
                .text;
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 405") && answer.find("Allow: POST\r\n") != std::string::npos)
            << method << answer;
    }
}

TEST(StandIn, ARefusedCertificateIsToldApartFromAnUnreachableServer) {
    struct Case {
        StandInTransport transport;
        bool trustsItsAuthority;
        bool isUntrusted;
        bool isOutOfDate;
    };
    for (const auto& [transport, trustsItsAuthority, isUntrusted, isOutOfDate] : {
             Case{StandInTransport::trusted, true, false, false},
             Case{StandInTransport::trusted, false, true, false},  // no authority named: only the system's are trusted
             Case{StandInTransport::untrusted, false, true, false},
             Case{StandInTransport::expired, true, true, true},
             Case{StandInTransport::elsewhere, true, true, false},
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
        EXPECT_EQ(request.IsOutOfDate(), isOutOfDate) << static_cast<int>(transport) << request.ErrorText();
    }
    NetworkTrust::TrustOnly("");
    const HttpRequest nobody({.url = "https://127.0.0.1:1/"});
    HttpClient::WaitUntilIdle();
    EXPECT_FALSE(nobody.Succeeded());
    EXPECT_FALSE(nobody.IsUntrusted());
}

}  // namespace
