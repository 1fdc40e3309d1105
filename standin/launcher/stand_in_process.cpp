#include "standin/launcher/stand_in_process.h"

#include <httplib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

StandInProcess::StandInProcess(std::string dataFolder, bool isDevelopment, StandInTransport transport,
                               List<std::string> options)
    : _dataFolder(dataFolder.empty() ? std::string(_scratch.Path()) : std::move(dataFolder)),
      _isDevelopment(isDevelopment),
      _transport(transport),
      _options(std::move(options)) {
    RemovePath(ConfigPath());
    if (transport != StandInTransport::plain) _certificates.emplace(std::string(_scratch.Path()));
    Spawn();
    AwaitConfig();
}

StandInProcess::~StandInProcess() { Kill(); }

void StandInProcess::Spawn() {
    const std::string program = ProgramFolder() + "/thornmarch-standin";
    List<std::string> words{program, "--port", "0", "--data-dir", _dataFolder};
    if (_isDevelopment) words.push_back("--dev");
    words.insert(words.end(), _options.begin(), _options.end());
    if (_certificates) {
        const bool isStranger = _transport == StandInTransport::untrusted;
        const std::string& certificate = _transport == StandInTransport::expired ? _certificates->expiredCertificate
                                         : _transport == StandInTransport::elsewhere
                                             ? _certificates->elsewhereCertificate
                                             : _certificates->certificate;
        words.insert(words.end(), {"--certificate", certificate, "--key", _certificates->privateKey, "--authority",
                                   isStranger ? _certificates->strangerAuthority : _certificates->authority});
    }
    // Made before the fork: a child of a process with threads must not allocate.
    List<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    _processId = fork();
    if (_processId < 0) throw Error("Cannot start " + program);
    if (_processId > 0) return;
    // It must not outlive a test that crashes.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    execv(program.c_str(), arguments.data());
    _exit(EXIT_FAILURE);
}

void StandInProcess::AwaitConfig() {
    using namespace std::chrono_literals;
    constexpr std::string_view kBeforePort = "127.0.0.1:";
    for (auto waited = 0ms; waited < 60s; waited += 5ms) {
        if (const auto config = TryReadFile(ConfigPath())) {
            _port = ParseInt(Split(Split(*config, kBeforePort)[1], '/')[0]);
            // Written before the configuration, and asked for with every command.
            _controlKey = ReadFile(_dataFolder + "/control-key");
            return;
        }
        if (waitpid(_processId, nullptr, WNOHANG) != 0) throw Error("The stand-in ended before it was ready");
        std::this_thread::sleep_for(5ms);
    }
    Kill();
    throw Error("The stand-in did not get ready");
}

void StandInProcess::Kill() {
    kill(_processId, SIGKILL);
    waitpid(_processId, nullptr, 0);
}

std::string StandInProcess::Tell(const List<std::string>& words) const {
    constexpr int kHttpOk = 200;
    httplib::Client client(Format("{0}://127.0.0.1:{1}", _certificates ? "https" : "http", _port));
    if (_certificates) client.set_ca_cert_path(_certificates->authority);
    // Such a stand-in serves a certificate that is meant to be refused, and its orders come from the test itself.
    const bool isBadOnPurpose = _transport == StandInTransport::expired || _transport == StandInTransport::elsewhere;
    if (isBadOnPurpose) client.enable_server_certificate_verification(false);
    client.set_tcp_nodelay(true);
    client.set_bearer_token_auth(_controlKey);
    // The stand-in answers one request at a time, and under the sanitizers a large answer ahead of this one can take
    // longer than the library's few seconds.
    constexpr int kPatientSeconds = 60;
    client.set_read_timeout(kPatientSeconds);
    const httplib::Result reply = client.Post("/control", ToJson(words), "application/json");
    if (!reply)
        throw Error(Format("The stand-in does not answer \"{0}\": {1}", Join(words, " "), to_string(reply.error())));
    if (reply->status != kHttpOk)
        throw Error(Format("The stand-in refuses \"{0}\": {1}", Join(words, " "), reply->body));
    return reply->body;
}
