#pragma once

#include "platform/runtime/files.h"
#include "platform/runtime/runtime.h"
#include "standin/launcher/test_certificates.h"

/// How a stand-in's connections are kept: plain HTTP, or HTTPS with a certificate made for it. An untrusted one tells
/// the client to trust a stranger authority, as a server with a wrong certificate would look to it; an expired one and
/// one for elsewhere serve such certificates of the authority that they name.
enum class StandInTransport { plain, trusted, untrusted, expired, elsewhere };

/// A stand-in that runs beside a test or a scenario, and ends with this object.
class StandInProcess {
public:
    /// Returns once it is ready. Without a folder, its accounts go when it does.
    /// With `isDevelopment` it answers the developers' "test/" paths too. `options` are more of its command line.
    explicit StandInProcess(std::string dataFolder = "", bool isDevelopment = false,
                            StandInTransport transport = StandInTransport::plain, List<std::string> options = {});
    StandInProcess(const StandInProcess&) = delete;
    StandInProcess& operator=(const StandInProcess&) = delete;
    ~StandInProcess();

    std::string ConfigPath() const { return _dataFolder + "/Config.xml"; }
    int Port() const { return _port; }
    int ProcessId() const { return _processId; }
    /// Empty over plain HTTP.
    const std::optional<TestCertificates>& Certificates() const { return _certificates; }
    /// Runs one of the commands of docs/stand-in.md and returns what it reports. Throws when it fails.
    std::string Tell(const List<std::string>& words) const;

private:
    void Spawn();
    void AwaitConfig();
    void Kill();

    TemporaryFolder _scratch;
    std::string _dataFolder;
    bool _isDevelopment = false;
    StandInTransport _transport = StandInTransport::plain;
    List<std::string> _options;
    std::optional<TestCertificates> _certificates;
    int _processId = 0;
    int _port = 0;
    std::string _controlKey;
};
