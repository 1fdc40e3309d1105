#include "standin/server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <poll.h>
#include <sys/resource.h>
#include <unistd.h>

#include <charconv>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <list>
#include <mutex>
#include <thread>

#include "design/table_loader.h"
#include "foundation/log.h"
#include "foundation/message_helper.h"
#include "platform/packages/package.h"
#include "platform/runtime/crypto.h"
#include "platform/runtime/files.h"
#include "standin/chat_server.h"
#include "standin/faults.h"
#include "standin/handler.h"
#include "standin/mangle.h"
#include "standin/site.h"

namespace {

constexpr int kHttpBadRequest = 400;
constexpr int kHttpForbidden = 403;
constexpr int kHttpNotFound = 404;
constexpr int kHttpMethodNotAllowed = 405;
constexpr int kHttpLengthRequired = 411;
constexpr int kHttpTooLarge = 413;
constexpr int kHttpUnsupportedType = 415;
constexpr std::size_t kCompressAboveBytes = 512;
/// What the client sends its frames as, and what the answers go as.
constexpr const char* kBinaryType = "application/octet-stream";

/// Gives each connection a thread of its own, which ends with it: a connection holds its thread until it ends, and one
/// that sits idle until its time-out (kept alive between requests, or opened and never used) must not keep a fresh
/// request waiting. Beyond so many at once, or when the system gives no more threads, a connection waits for one that
/// is done.
class ThreadPerConnection final : public httplib::TaskQueue {
public:
    explicit ThreadPerConnection(std::size_t most) : _most(most) {}

    void enqueue(std::function<void()> job) override {
        const std::lock_guard lock(_mutex);
        JoinFinished();
        _jobs.push_back(std::move(job));
        if (_running.size() >= _most) return;
        try {
            _running.emplace_back();
            _running.back() = std::thread([this, self = std::prev(_running.end())] { Work(self); });
        } catch (const std::system_error&) {
            _running.pop_back();
        }
    }

    void shutdown() override {
        std::unique_lock lock(_mutex);
        _allDone.wait(lock, [&] { return _running.empty(); });
        JoinFinished();
    }

private:
    using Threads = std::list<std::thread>;

    void Work(Threads::iterator self) {
        std::unique_lock lock(_mutex);
        while (!_jobs.empty()) {
            const std::function<void()> job = std::move(_jobs.front());
            _jobs.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
        // A thread cannot join itself: the next connection joins it.
        _finished.splice(_finished.end(), _running, self);
        if (_running.empty()) _allDone.notify_all();
    }

    void JoinFinished() {
        for (std::thread& thread : _finished) thread.join();
        _finished.clear();
    }

    const std::size_t _most;
    std::mutex _mutex;
    std::condition_variable _allDone;
    std::deque<std::function<void()>> _jobs;
    Threads _running;
    Threads _finished;
};

using Steady = std::chrono::steady_clock;

/// A connection's bytes, plain or through TLS, under a deadline for each request besides the library's time-out for
/// each read: that time-out alone let one byte every few seconds hold a connection, and its thread, for ever.
class ConnectionStream final : public httplib::Stream {
public:
    ConnectionStream(int socket, SSL* tls, Steady::duration readTimeout, Steady::duration writeTimeout)
        : _socket(socket), _tls(tls), _readTimeout(readTimeout), _writeTimeout(writeTimeout) {
        fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
        if (tls) SSL_set_fd(tls, socket);
    }
    ConnectionStream(const ConnectionStream&) = delete;
    ConnectionStream& operator=(const ConnectionStream&) = delete;
    ~ConnectionStream() override {
        if (_tls) {
            if (SSL_is_init_finished(_tls)) SSL_shutdown(_tls);
            SSL_free(_tls);
        }
    }

    /// What follows, the TLS handshake included, must come by then.
    void SetDeadline(Steady::duration allowed) { _deadline = Steady::now() + allowed; }
    bool Handshake() {
        if (!_tls) return true;
        for (;;) {
            ERR_clear_error();
            const int done = SSL_accept(_tls);
            if (done == 1) return true;
            if (!AwaitTls(SSL_get_error(_tls, done), _deadline)) return false;
        }
    }
    /// Waits so long at most for the first bytes of the next request.
    bool AwaitRequest(Steady::duration patience) const {
        return IsBuffered() || Wait(POLLIN, Steady::now() + patience);
    }
    /// A read ran out of time or failed: what is left of the connection cannot be read as a request.
    bool IsBroken() const { return _isBroken; }

    bool is_readable() const override { return IsBuffered() || Wait(POLLIN, ReadUntil()); }
    bool is_writable() const override { return Wait(POLLOUT, Steady::now() + _writeTimeout); }

    ssize_t read(char* data, std::size_t size) override {
        if (_start == _end) {
            // A body goes straight to its place; the head's lines are read a byte at a time, from the buffer.
            if (size >= _buffer.size()) return Receive(data, size);
            const ssize_t received = Receive(_buffer.data(), _buffer.size());
            if (received <= 0) return received;
            _start = 0;
            _end = static_cast<std::size_t>(received);
        }
        const std::size_t count = std::min(size, _end - _start);
        std::memcpy(data, _buffer.data() + _start, count);
        _start += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* data, std::size_t size) override {
        const Steady::time_point until = Steady::now() + _writeTimeout;
        for (;;) {
            if (_tls) {
                ERR_clear_error();
                const int sent = SSL_write(_tls, data, static_cast<int>(std::min<std::size_t>(size, INT_MAX)));
                if (sent > 0) return sent;
                if (!AwaitTls(SSL_get_error(_tls, sent), until)) return -1;
            } else {
                const ssize_t sent = send(_socket, data, size, MSG_NOSIGNAL);
                if (sent >= 0) return sent;
                if ((errno != EAGAIN && errno != EINTR) || !Wait(POLLOUT, until)) return -1;
            }
        }
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { AddressOf(getpeername, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { AddressOf(getsockname, ip, port); }
    int socket() const override { return _socket; }

private:
    bool IsBuffered() const { return _start < _end || (_tls && SSL_pending(_tls) > 0); }
    Steady::time_point ReadUntil() const { return std::min(Steady::now() + _readTimeout, _deadline); }

    ssize_t Receive(char* data, std::size_t size) {
        const Steady::time_point until = ReadUntil();
        for (;;) {
            if (_tls) {
                ERR_clear_error();
                const int received = SSL_read(_tls, data, static_cast<int>(std::min<std::size_t>(size, INT_MAX)));
                if (received > 0) return received;
                const int error = SSL_get_error(_tls, received);
                if (error == SSL_ERROR_ZERO_RETURN) return 0;
                if (AwaitTls(error, until)) continue;
            } else {
                const ssize_t received = recv(_socket, data, size, 0);
                if (received >= 0) return received;
                if ((errno == EAGAIN || errno == EINTR) && Wait(POLLIN, until)) continue;
            }
            _isBroken = true;
            return -1;
        }
    }

    bool AwaitTls(int error, Steady::time_point until) const {
        if (error == SSL_ERROR_WANT_READ) return Wait(POLLIN, until);
        if (error == SSL_ERROR_WANT_WRITE) return Wait(POLLOUT, until);
        return false;
    }

    bool Wait(short events, Steady::time_point until) const {
        for (;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Steady::now()).count();
            if (left <= 0) return false;
            pollfd entry{.fd = _socket, .events = events, .revents = 0};
            const int ready = poll(&entry, 1, static_cast<int>(std::min<std::int64_t>(left, INT_MAX)));
            // A hang-up counts as ready: the read or write that follows tells of it.
            if (ready > 0) return true;
            if (ready == 0 || errno != EINTR) return false;
        }
    }

    void AddressOf(int (*name)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        std::array<char, INET6_ADDRSTRLEN> text{};
        if (name(_socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) return;
        if (address.ss_family == AF_INET) {
            const auto& inet = reinterpret_cast<const sockaddr_in&>(address);
            inet_ntop(AF_INET, &inet.sin_addr, text.data(), text.size());
            port = ntohs(inet.sin_port);
        } else if (address.ss_family == AF_INET6) {
            const auto& inet6 = reinterpret_cast<const sockaddr_in6&>(address);
            inet_ntop(AF_INET6, &inet6.sin6_addr, text.data(), text.size());
            port = ntohs(inet6.sin6_port);
        }
        ip = text.data();
    }

    static constexpr std::size_t kBufferBytes = 16 * 1024;

    const int _socket;
    SSL* const _tls;
    const Steady::duration _readTimeout;
    const Steady::duration _writeTimeout;
    Steady::time_point _deadline = Steady::time_point::max();
    std::array<char, kBufferBytes> _buffer{};
    std::size_t _start = 0;
    std::size_t _end = 0;
    bool _isBroken = false;
};

/// The status that refuses a request's body from its head alone, or 0: a body longer than any frame, or one whose
/// length the head does not give, which the library would read whatever its size (to the connection's end, without a
/// length), before any handler could refuse it.
int RefusalOfBody(const httplib::Request& request) {
    if (request.has_header("Transfer-Encoding")) return kHttpLengthRequired;
    if (!request.has_header("Content-Length")) {
        const bool mayHaveBody = request.method == "POST" || request.method == "PUT" || request.method == "PATCH";
        return mayHaveBody ? kHttpLengthRequired : 0;
    }
    // The library would read "-1" as the largest length of all.
    const std::string length = request.get_header_value("Content-Length");
    std::uint64_t bytes = 0;
    const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), bytes);
    if (error == std::errc::result_out_of_range || (error == std::errc() && bytes > MessageHelper::kMaxBytes))
        return kHttpTooLarge;
    if (error != std::errc() || end != length.data() + length.size()) return kHttpBadRequest;
    return 0;
}

/// The library's server, but for how it keeps a connection: each request must come whole by its deadline, and one
/// whose body is refused from its head ends the connection, whose next bytes would be that body.
template <class Base>
class StandInServer final : public Base {
public:
    template <class... Arguments>
    explicit StandInServer(Steady::duration requestTime, Arguments... arguments)
        : Base(arguments...), _requestTime(requestTime) {}

private:
    bool process_and_close_socket(int socket) override {
        const auto duration = [](time_t seconds, time_t microseconds) {
            return std::chrono::seconds(seconds) + std::chrono::microseconds(microseconds);
        };
        SSL* tls = nullptr;
        if constexpr (std::is_same_v<Base, httplib::SSLServer>) tls = SSL_new(this->ssl_context());
        if (std::is_same_v<Base, httplib::SSLServer> == (tls != nullptr)) {
            ConnectionStream stream(socket, tls, duration(this->read_timeout_sec_, this->read_timeout_usec_),
                                    duration(this->write_timeout_sec_, this->write_timeout_usec_));
            stream.SetDeadline(_requestTime);
            if (stream.Handshake()) Serve(stream, tls);
        }
        shutdown(socket, SHUT_RDWR);
        close(socket);
        return true;
    }

    void Serve(ConnectionStream& stream, SSL* tls) {
        const auto patience = std::chrono::seconds(this->keep_alive_timeout_sec_);
        bool isClosed = false;
        for (std::size_t left = this->keep_alive_max_count_; left > 0 && !isClosed && stream.AwaitRequest(patience);
             --left) {
            stream.SetDeadline(_requestTime);
            bool isRefused = false;
            const auto setUp = [&](httplib::Request& request) {
                request.ssl = tls;
                isRefused = RefusalOfBody(request) != 0;
                // So that the library's answer tells the client that the connection ends.
                if (isRefused) {
                    request.headers.erase("Connection");
                    request.headers.emplace("Connection", "close");
                }
            };
            if (!this->process_request(stream, left == 1, isClosed, setUp) || isRefused || stream.IsBroken()) return;
        }
    }

    const Steady::duration _requestTime;
};

void LoadTablesFromPackages(const std::string& folder) {
    for (const std::string_view assetFolder : {TableLoader::kFirstFolder, TableLoader::kSecondFolder}) {
        const std::string file = Format("{0}/{1}.zip", folder, ToLower(Replace(assetFolder, "/", "")));
        Package package(ReadFile(file), file);
        for (const std::string& path : package.Paths()) AssetSource::Instance().Add(path, package.Load(path));
    }
    TableLoader::LoadAll();
}

std::string FrameAnswer(std::string_view json) {
    return MessageHelper::MakeMessage(json, json.size() > kCompressAboveBytes, true);
}

/// The body that a fault puts in place of the real one.
std::optional<std::string> FaultyBody(const Fault& fault) {
    WWWParamOutput output;
    switch (fault.kind) {
    case Fault::Kind::result:
        output._result = static_cast<WWWState>(ParseInt(fault.value));
        return FrameAnswer(ToJson(output));
    case Fault::Kind::block:
        output._result = WWWState::STATE_CHECK_BLOCK;
        output._blockInfo._type = static_cast<BlockInfo::eType>(ParseInt(fault.value));
        output._blockInfo._reason = "Unfair play";
        output._blockInfo._dueDate = "2030-01-01 12:00";
        return FrameAnswer(ToJson(output));
    case Fault::Kind::json: return FrameAnswer(fault.value);
    case Fault::Kind::raw: return Base64Decode(fault.value);
    case Fault::Kind::status: return "";
    default: return std::nullopt;
    }
}

std::optional<std::string> RealBody(const httplib::Request& request, const std::string& path, const Fault& fault) {
    if (auto file = Site::Instance().Find(path)) return file;
    const bool isPost = request.method == "POST";
    const JsonDocument envelope = isPost ? MessageHelper::GetMessage(request.body, true).data : JsonDocument("{}");
    if (const auto answer = Handler::Answer(path, envelope.Root())) {
        if (fault.kind != Fault::Kind::mangle) return FrameAnswer(*answer);
        // One seed for the fault, and another answer for each request that meets it.
        const auto seed = TryParseInt(fault.value).value_or(0) + Traffic::Instance().requests.Count();
        return FrameAnswer(MangledAnswer(*answer, static_cast<unsigned>(seed)));
    }
    if (isPost) {
        WriteLog(LogLevel::Error, "Stand-in: no handler for " + path);
        Traffic::Instance().unhandledPaths.Add(path);
    }
    return std::nullopt;
}

bool IsFrame(const httplib::Request& request) {
    const std::string type = request.get_header_value("Content-Type");
    return ToLower(Trim(std::string_view(type).substr(0, type.find(';')))) == kBinaryType;
}

void SendHalfAndHangUp(httplib::Response& response, const std::string& body) {
    response.set_content_provider(body.size() + 1, kBinaryType,
                                  [body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                      sink.write(body.data(), body.size() / 2);
                                      return false;
                                  });
}

/// Refuses a developers' path outside developer mode, and an endpoint asked with another method or type than its own;
/// true when the request may go on.
bool IsAdmitted(const httplib::Request& request, const std::string& path, httplib::Response& response) {
    if (Handler::IsRefused(path)) {
        response.status = kHttpForbidden;
        return false;
    }
    if (const std::optional<std::string_view> method = Handler::MethodOf(path)) {
        if (request.method != *method) {
            response.status = kHttpMethodNotAllowed;
            response.set_header("Allow", std::string(*method));
            return false;
        }
        if (request.method == "POST" && !IsFrame(request)) {
            response.status = kHttpUnsupportedType;
            return false;
        }
    }
    return true;
}

/// A method that nothing is asked with.
void RefuseMethod(const httplib::Request& request, httplib::Response& response) {
    const std::lock_guard lock(RulesLock());
    if (IsAdmitted(request, request.path.substr(1), response)) response.status = kHttpNotFound;
}

void Serve(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(RulesLock());
    const std::string path = request.path.substr(1);
    if (!IsAdmitted(request, path, response)) return;
    const Fault fault = Traffic::Instance().Admit(request.method + " " + path);
    std::optional<std::string> body = FaultyBody(fault);
    // A request whose connection drops never reaches its handler.
    if (fault.kind == Fault::Kind::drop) body = Site::Instance().Find(path).value_or("");
    if (!body) body = RealBody(request, path, fault);
    lock.unlock();

    if (!body) {
        response.status = kHttpNotFound;
        return;
    }
    switch (fault.kind) {
    case Fault::Kind::drop: return SendHalfAndHangUp(response, *body);
    case Fault::Kind::status: response.status = ParseInt(fault.value); break;
    case Fault::Kind::delay: std::this_thread::sleep_for(std::chrono::duration<float>(ParseFloat(fault.value))); break;
    case Fault::Kind::corrupt: body->at(body->size() / 2) ^= 1; break;
    default: break;
    }
    response.set_content(*body, kBinaryType);
}

/// Written into the data folder at the start, readable by its owner alone: only whoever may read the folder may give
/// orders, and no other user's process or web page can.
const std::string& ControlKey() {
    constexpr int kKeyBytes = 32;
    static const std::string key = ToHex(SecureRandomBytes(kKeyBytes));
    return key;
}

void Control(const httplib::Request& request, httplib::Response& response) {
    if (!IsSameSecret(request.get_header_value("Authorization"), "Bearer " + ControlKey())) {
        response.status = kHttpForbidden;
        return;
    }
    const auto words = FromJson<StandInCommand::Words>(request.body);
    std::string answer;
    {
        const std::lock_guard lock(RulesLock());
        answer = StandInCommand::Execute(words);
    }
    // A chat command acts on the chat server's thread, in real time, while a test's own time may run far ahead: its
    // answer waits until it has acted, so that the test's next step meets what it did, as a client sent away.
    if (words.Get(0, "").starts_with("chat-")) ChatServer::CatchUp();
    response.set_content(answer, "text/plain");
}

httplib::Server::Handler ReportingErrors(void (*serve)(const httplib::Request&, httplib::Response&)) {
    return [serve](const httplib::Request& request, httplib::Response& response) {
        try {
            serve(request, response);
        } catch (const std::exception& error) {
            response.status = kHttpBadRequest;
            response.set_content(error.what(), "text/plain");
        }
    };
}

/// Each connection takes a file, and the system's first limit, often 1,024, would refuse the connections beyond it.
void OpenAsManyFilesAsAllowed() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == files.rlim_max) return;
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

int BindLoopback(httplib::Server& server, int port) {
    constexpr const char* kLoopback = "127.0.0.1";
    const auto listening = std::make_shared<int>(-1);
    // The library's default would let two stand-ins share one port.
    server.set_socket_options([listening](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        *listening = socket;
    });
    const int bound = port == 0 ? server.bind_to_any_port(kLoopback) : server.bind_to_port(kLoopback, port) ? port : -1;
    if (bound < 0) throw Error(Format("Cannot listen on port {0}", port));
    // The library queues five connections that wait to be accepted. The client opens its eight at once when a login
    // sends its requests together, and those refused would only be tried again a second later.
    if (*listening >= 0) listen(*listening, SOMAXCONN);
    return bound;
}

}  // namespace

std::mutex& RulesLock() {
    static std::mutex rules;
    return rules;
}

void RunStandIn(const StandInOptions& options) {
    const std::string configPath = options.dataFolder + "/Config.xml";
    RemovePath(configPath);
    WriteFile(options.dataFolder + "/control-key", ControlKey());
    Log::LogEnable(false);
    Handler::DeveloperMode() = options.isDevelopment;
    OpenAsManyFilesAsAllowed();
    LoadTablesFromPackages(options.packageFolder);
    ProvideService<Accounts>(options.dataFolder + "/accounts").SetStart(options.account);

    const bool isSecure = !options.certificate.empty();
    const auto requestTime =
        std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(options.requestSeconds));
    std::unique_ptr<httplib::Server> secureOrPlain =
        isSecure ? std::unique_ptr<httplib::Server>(std::make_unique<StandInServer<httplib::SSLServer>>(
                       requestTime, options.certificate.c_str(), options.privateKey.c_str()))
                 : std::make_unique<StandInServer<httplib::Server>>(requestTime);
    httplib::Server& server = *secureOrPlain;
    if (!server.is_valid()) throw Error("Cannot read the certificate or its key");
    const auto connections = static_cast<std::size_t>(options.connections);
    server.new_task_queue = [connections] { return new ThreadPerConnection(connections); };
    server.set_tcp_nodelay(true);
    server.set_keep_alive_max_count(INT_MAX);
    server.set_payload_max_length(MessageHelper::kMaxBytes);
    server.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        const int refusal = RefusalOfBody(request);
        if (refusal == 0) return httplib::Server::HandlerResponse::Unhandled;
        response.status = refusal;
        return httplib::Server::HandlerResponse::Handled;
    });
    server.Post("/control", ReportingErrors(Control));
    server.Post("/.*", ReportingErrors(Serve));
    server.Get("/.*", ReportingErrors(Serve));
    server.Put("/.*", ReportingErrors(RefuseMethod));
    server.Patch("/.*", ReportingErrors(RefuseMethod));
    server.Delete("/.*", ReportingErrors(RefuseMethod));
    server.Options("/.*", ReportingErrors(RefuseMethod));

    Site& site = ProvideService<Site>(BindLoopback(server, options.port), options.packageFolder, isSecure);
    site.AnnounceChat(ChatServer::Start());
    const std::string& authority = options.authority.empty() ? options.certificate : options.authority;
    WriteFile(configPath, site.ClientConfig(authority.empty() ? "" : std::filesystem::absolute(authority).string()));
    server.listen_after_bind();
}
