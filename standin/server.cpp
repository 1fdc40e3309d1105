#include "standin/server.h"

#include <httplib.h>
#include <sys/resource.h>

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
constexpr int kHttpUnsupportedType = 415;
constexpr std::size_t kCompressAboveBytes = 512;
/// What the client sends its frames as, and what the answers go as.
constexpr const char* kBinaryType = "application/octet-stream";

/// Gives each connection a thread of its own, which ends with it: a connection holds its thread until it ends, and one
/// that sits idle until its time-out (kept alive between requests, or opened and never used) must not keep a fresh
/// request waiting. When the system gives no more threads, a connection waits for one that is done.
class ThreadPerConnection final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> job) override {
        const std::lock_guard lock(_mutex);
        JoinFinished();
        _jobs.push_back(std::move(job));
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

    std::mutex _mutex;
    std::condition_variable _allDone;
    std::deque<std::function<void()>> _jobs;
    Threads _running;
    Threads _finished;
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
    const std::lock_guard lock(RulesLock());
    response.set_content(StandInCommand::Execute(FromJson<StandInCommand::Words>(request.body)), "text/plain");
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
    std::unique_ptr<httplib::Server> secureOrPlain =
        isSecure ? std::make_unique<httplib::SSLServer>(options.certificate.c_str(), options.privateKey.c_str())
                 : std::make_unique<httplib::Server>();
    httplib::Server& server = *secureOrPlain;
    if (!server.is_valid()) throw Error("Cannot read the certificate or its key");
    server.new_task_queue = [] { return new ThreadPerConnection; };
    server.set_tcp_nodelay(true);
    server.set_keep_alive_max_count(INT_MAX);
    server.set_payload_max_length(MessageHelper::kMaxBytes);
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
