#pragma once

#include "platform/engine/engine.h"

/// Fetches the four configuration files that say where everything else is, and hands them to `Global`.
class WebConfigManager : public Component {
public:
    NESTED_ENUM(eType, int, Envrionment, Connect, ParticialConnect, AssetBundleCRC);
    /// Called once: with true when the file is in, with false when the retries are used up.
    using ResultDownLoadConfig = std::function<void(bool isResult)>;

    static WebConfigManager& Instance() { return PersistentComponent<WebConfigManager>(); }

    void GetDownLoadEnvironment(ResultDownLoadConfig del);
    void GetDownLoadConnectConfig(ResultDownLoadConfig del);
    // These two lie beside the packages, so the environment must be in.
    void GetDownLoadParticialConnectConfig(ResultDownLoadConfig del);
    void GetAssetBundleCRCConfig(ResultDownLoadConfig del);

    /// Whether the last try failed because the server's certificate was refused.
    bool IsUntrusted() const { return _isUntrusted; }

    /// Empty when the server configuration has no entry for this build.
    static std::string GetDownLoadEnvironmentURL();
    /// The name of this build's entry.
    static std::string GetConfig() { return "GLOBAL_AOS_LIVE"; }
    /// The entry that this run starts with: in a developer run the one chosen on the login screen, if any.
    static std::string GetConfigString();
    /// The server configuration: the one given at launch, or else the built-in one.
    static std::string GetServerConfigText();

    static std::string GetPatchBaseDownLoadURL();
    /// This platform's folder below the base address.
    static std::string GetTargetPlatformDownLoadURL();

private:
    Routine DownLoad(eType type, std::string url, ResultDownLoadConfig del);
    /// Counts a failure. False when the retries are used up.
    bool MayRetry(eType type);

    eType _lastType = eType::Envrionment;
    int _failedCount = 0;
    bool _isUntrusted = false;
};
