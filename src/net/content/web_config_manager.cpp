/*
 * Finds the addresses of the configuration files, downloads them and passes their text to Global.
 * The environment must come first, because the two files beside the packages take their address
 * from it, while the connect configuration has its address in the server configuration itself.
 * Each request runs through the routine DownLoad, which applies the file, retries through MayRetry
 * and then calls back. The failure count and the certificate flag belong to the component, not to
 * one download.
 */
#include "net/content/web_config_manager.h"

#include <filesystem>

#include "app/global.h"
#include "foundation/log.h"
#include "foundation/option.h"
#include "net/content/res_manager.h"
#include "platform/network/http.h"
#include "platform/network/trust.h"
#include "platform/runtime/files.h"
#include "platform/runtime/xml.h"
#include "platform/services/host.h"

namespace {

constexpr int kMaxConfigRetries = 20;
constexpr float kConfigTimeoutSeconds = 5;

/// An address of this build's entry, filled with the client's version. Empty when there is none.
std::string EntryAddress(std::string_view attribute) try {
    // The text is read and parsed anew on each call, so a changed choice of entry takes effect at
    // once.
    const XmlDocument document(WebConfigManager::GetServerConfigText(), "Config");
    const VersionInfo& version = Global::Instance()._VersionInfo;
    for (const XmlElement& entry : document.Root().Children()) {
        if (entry.Name() != "Config" || entry.String("ConfigName") != WebConfigManager::GetConfigString()) continue;
        // The attribute is a pattern with the version parts as {0}, {1} and {2}: for version
        // 1.4.2, "v{0}_{1}_{2}" becomes "v1_4_2". The first entry with the right name decides.
        return Format(entry.String(attribute), version.CLIENT_MAJOR_VERSION, version.CLIENT_MIDDLE_VERSION,
                      version.CLIENT_MINOR_VERSION);
    }
    return {};
} catch (const Error& error) {
    Log::Error(error.what());
    return {};
}

/// A server configuration may name the authority that its servers' certificates come from, beside the file.
void TrustNamedAuthority() try {
    const std::string& path = Host::Instance().Facts().serverConfig;
    // The built-in configuration lies in no folder of its own, so an authority is looked up just
    // for one given at launch.
    const std::string authority =
        path.empty() ? "" : XmlDocument(WebConfigManager::GetServerConfigText(), "Config").Root().String("Authority");
    // The name is relative to the configuration's folder: "ca.pem" named in "conf/servers.xml"
    // means "conf/ca.pem".
    NetworkTrust::TrustOnly(authority.empty() ? "" : std::filesystem::path(path).parent_path() / authority);
} catch (const Error& error) {
    Log::Error(error.what());
}

std::string BesidePackages(std::string_view fileName) {
    // The three parts are joined as they are, so the base address and the platform folder must
    // bring their own slashes.
    return (WebConfigManager::GetPatchBaseDownLoadURL() + WebConfigManager::GetTargetPlatformDownLoadURL())
        .append(fileName);
}

bool ApplyConfig(WebConfigManager::eType type, const HttpRequest& request) try {
    // Thrown so that a failed request and a file that Global cannot read end alike: logged,
    // answered with false and tried again.
    if (!request.Succeeded()) throw Error(request.ErrorText());
    Global& global = Global::Instance();
    switch (type) {
        using enum WebConfigManager::eType;
    case Envrionment: global.InitEnvironmentConfig(request.Body()); break;
    case Connect: global.InitConnectConfig(request.Body()); break;
    case ParticialConnect: global.InitParticialConnectConfig(request.Body()); break;
    case AssetBundleCRC: global.InitAssetCRCConfig(request.Body()); break;
    }
    return true;
} catch (const Error& error) {
    Log::Normal(error.what());
    return false;
}

}  // namespace

void WebConfigManager::GetDownLoadEnvironment(ResultDownLoadConfig del) {
    // Comes before the first download, so that its connection is already judged by the named
    // authority.
    TrustNamedAuthority();
    std::string url = GetDownLoadEnvironmentURL();
    if (url.empty()) {
        // A developer's choice that the configuration no longer offers gives way to this build's own entry.
        Option::SetOption(Option::OptionType::SelectedConfig, "");
        // If this is empty too, DownLoad still runs and calls back with false.
        url = GetDownLoadEnvironmentURL();
    }
    Log::Format("Start Download Environment - {0}", url);
    StartRoutine(DownLoad(eType::Envrionment, url, std::move(del)));
}

void WebConfigManager::GetDownLoadConnectConfig(ResultDownLoadConfig del) {
    const std::string url = EntryAddress("ConnectConfigURL");
    if (url.empty()) return;
    Log::Format("Start Download connectConfig - {0}", url);
    StartRoutine(DownLoad(eType::Connect, url, std::move(del)));
}

void WebConfigManager::GetDownLoadParticialConnectConfig(ResultDownLoadConfig del) {
    StartRoutine(DownLoad(eType::ParticialConnect, BesidePackages("ConnectConfig.xml"), std::move(del)));
}

void WebConfigManager::GetAssetBundleCRCConfig(ResultDownLoadConfig del) {
    StartRoutine(DownLoad(eType::AssetBundleCRC, BesidePackages("AssetBundleCRC.xml"), std::move(del)));
}

std::string WebConfigManager::GetDownLoadEnvironmentURL() { return EntryAddress("ConfigURL"); }

std::string WebConfigManager::GetConfigString() {
    // Outside development a stored choice is ignored, so players get this build's own entry.
    if (!Host::Instance().Facts().isDevelopment) return GetConfig();
    const std::string chosen = Option::GetOption(Option::OptionType::SelectedConfig, "");
    return chosen.empty() ? GetConfig() : chosen;
}

std::string WebConfigManager::GetServerConfigText() {
    const std::string& path = Host::Instance().Facts().serverConfig;
    return path.empty() ? ResManager::GetText("", "Config")->Text() : ReadFile(path);
}

std::string WebConfigManager::GetPatchBaseDownLoadURL() {
    return Global::Instance().GetEnvironmentConfig("PATCH_BASE_URL");
}

std::string WebConfigManager::GetTargetPlatformDownLoadURL() {
    const DeviceFacts& device = Host::Instance().Facts();
    // Android's folder is also the answer for a desktop that is neither Windows nor MacOS.
    const char* key = "PATH_ANDROID";
    if (device.platform == HostPlatform::IPhone) key = "PATH_IOS";
    if (device.platform == HostPlatform::Desktop && device.desktopSystem == DesktopSystem::Windows) key = "PATH_WIN";
    if (device.platform == HostPlatform::Desktop && device.desktopSystem == DesktopSystem::MacOS) key = "PATH_MAC";
    return Global::Instance().GetEnvironmentConfig(key);
}

// The address and the callback are taken by value, because the routine outlives the call that
// started it and a reference to the caller's string would dangle.
Routine WebConfigManager::DownLoad(eType type, std::string url, ResultDownLoadConfig del) {
    bool isResult = false;
    _isUntrusted = false;
    do {
        // Waiting first means that the callback does not run inside the call that asked for the
        // file, even with an empty address. It also puts a frame between two tries.
        co_await EndOfFrame();
        // Leaves the loop without MayRetry: trying again cannot help an empty address, and it does
        // not count as a failure.
        if (url.empty()) break;
        HttpRequest request(
            {.url = url, .headers = {"Cache-Control: no-store"}, .timeoutSeconds = kConfigTimeoutSeconds});
        co_await request.Done();
        isResult = ApplyConfig(type, request);
        // Set after each try and before the callback, which can thus ask IsUntrusted why the last
        // try failed.
        _isUntrusted = request.IsUntrusted();
        Log::Format("End() {0} : {1}", type, isResult);
    } while (!isResult && MayRetry(type));
    del(isResult);
}

bool WebConfigManager::MayRetry(eType type) {
    // A failure of another type starts the count at 1, while a success leaves it as it is. From a
    // fresh count the 20th failure is still retried and the 21st ends the download, which makes 21
    // tries.
    _failedCount = type == _lastType ? _failedCount + 1 : 1;
    _lastType = type;
    Log::Format("End() {0} : {1} / {2}", type, _failedCount, kMaxConfigRetries);
    return _failedCount <= kMaxConfigRetries;
}
