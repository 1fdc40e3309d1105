#pragma once

#include "foundation/util.h"
#include "platform/engine/handle.h"
#include "protocol/account/account_records.h"
#include "state/records/www_param.h"

class Battle;
class GameData;
class Inventory;
class WWWAccountMove;
class WWWData;
struct BattleSimulationParamOutput;

/// What outlives every scene: the client's version, the downloaded configurations, and the values that one screen
/// hands to another. The account and the features' managers are services of their own (`RaidManager::Instance()`).
class Global {
public:
    using Config = OrderedMap<std::string, std::string>;

    static Global& Instance() { return Service<Global>(); }
    static GameData& GetGameData();
    static Inventory& GetInven();

    /// Prepares the device and the account for a new start.
    void Init();
    void InitSystemLocale();
    /// Applies the quality setting.
    static void UpdateFrameRate();
    /// Forgets the battle in flight and that the connection was lost.
    void ResetSession();

    // Each replaces one configuration, and throws on a broken file.
    void InitEnvironmentConfig(const std::string& text);
    void InitParticialConnectConfig(const std::string& text);
    void InitConnectConfig(const std::string& text);
    void InitAssetCRCConfig(const std::string& text);

    // A key that is absent reads "".
    std::string GetEnvironmentConfig(std::string_view key) const { return _dicEnvironmentConfig.Get(key); }
    /// The partial configuration goes first, even with an empty value.
    std::string GetConnectConfig(std::string_view key) const;
    /// The value of the last entry that is valid now.
    std::string GetGameConfig(std::string_view key) const;

    // The identities that the device keeps. They are credentials: never log them.
    static std::string GuestID();
    static void SetGuestID(std::string_view id);
    static std::string LastLoginID();
    static void SetLastLoginID(std::string_view id);
    static LoginType LastLoginType();
    static void SetLastLoginType(LoginType type);

    /// Notes the currencies before an answer is applied.
    void startMoney();
    /// Reports what the answer of the endpoint `name` changed: to analytics, and spent cash as union progress.
    void endMoney(const std::string& name);

    static std::string GetUserCode();
    /// All text is UTF-8 here, so there is nothing to convert.
    static std::string GetUserCodeAnsi() { return GetUserCode(); }
    /// Whether a language is in service.
    static bool CheckLanguage(std::string_view language);
    /// The hours by which the chosen language's zone is ahead of UTC.
    static int GetUtc();
    /// That offset as screens write it after a time: "" for 0, "+9", "-5".
    static std::string GetUtcText();
    bool IsStaff() const { return _accountPermission > AccountPermission::ACCOUNT_USER; }

    VersionInfo _VersionInfo;
    ServerInfo _serverInfo;
    LoginType _loginType = LoginType::Guest;
    AccountPermission _accountPermission = AccountPermission::ACCOUNT_USER;
    std::string _systemLocale;
    /// When the application started; requests for mail carry it.
    DateTime _inquiryTime = Util::GetCurrentTime();
    /// The connection is lost, and only the way back to the title is left. Periodic work rests meanwhile.
    bool _is53591 = false;

    // An account being linked to a provider, or moved to this device.
    std::string _intergrationChangeGuestID;
    LoginType _intergrationType = LoginType::Guest;
    std::string _intergrationID;
    Handle<WWWAccountMove> _AccountMove;

    // The next pages of the arena's ranking and records.
    int _loadedPageNumberPvp = 0;
    int _loadedPageNumberPvpRecord = 0;

    // The battle in flight.
    Handle<WWWData> _battleWWWData;
    Handle<WWWData> _battleWWWDataByValidation;
    Shared<Battle> _battleSimulationData;
    Shared<BattleSimulationParamOutput> _battleData;
    Shared<BattleSimulationParamOutput> _battleDataFromServer;
    bool _isBossBattle = false;
    /// How many battles of this run were sent for a second check.
    int _invalidBattleCount = 0;

    /// By type, in the order of the server's answer.
    OrderedMap<std::string, List<GameConfig>> _dicGameConfig;
    /// Package checksums by platform number.
    OrderedMap<std::uint8_t, Config> _dicAssetCRCConfig;

private:
    void ReportExtraCurrencies(const std::string& name) const;

    Config _dicEnvironmentConfig;
    Config _dicParticialConnectConfig;
    Config _dicConnectConfig;

    std::int64_t _distGold = 0;
    std::int64_t _distCashv2 = 0;
    std::int64_t _distEventCashv2 = 0;
    /// By currency type.
    OrderedMap<int, std::int64_t> _distCurrency;
};
