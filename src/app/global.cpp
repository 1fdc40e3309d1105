/*
 * Fills and reads the state that outlives the scenes. The configuration texts are parsed into maps
 * that the getters search; the device's identities and settings pass through `Option` and are not
 * cached here. `startMoney` and `endMoney` work as a pair around one server answer: the first
 * takes a snapshot of the currencies, the second subtracts it from the account and reports the
 * differences. There is one snapshot, so a second `startMoney` before the matching `endMoney`
 * replaces the first one's values.
 */
#include "app/global.h"

#include "app/analytics/analytics_integration.h"
#include "app/settings/popup_language_setting.h"
#include "design/core/language/design_service_language.h"
#include "design/table_manager.h"
#include "foundation/option.h"
#include "foundation/util.h"
#include "platform/engine/engine.h"
#include "platform/runtime/random.h"
#include "platform/runtime/xml.h"
#include "platform/services/host.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/union_manager.h"

namespace {

// In hours; used when the chosen language has no row in the design table, so that `GetUtcText`
// then gives "+9".
constexpr int kServerUtcOffset = 9;
/// The extra currencies that analytics follow, from type 1.
constexpr std::array kFollowedCurrencies{"essence1", "essence2", "essence3", "essence4", "essence5", "medal"};

XmlDocument ParseConfig(const std::string& text) {
    XmlDocument document(text, "configuration");
    if (document.Root().Name() != "Root") document.Root().Fail("the root element must be Root");
    return document;
}

void ReadConfig(const std::string& text, std::string_view keyAttribute, Global::Config& config) {
    // Parsed and checked before the map is cleared, so a text that does not parse or has another
    // root element leaves the previous configuration in place.
    const XmlDocument document = ParseConfig(text);
    config.Clear();
    for (const XmlElement& row : document.Root().Children()) config.Add(row.String(keyAttribute), row.String("Value"));
}

/// `action` has a place for "increase" or "decrease".
void LogCurrencyChange(std::string_view action, const std::string& endpoint, std::int64_t change) {
    if (change == 0) return;
    // The sign goes into the action and the size into the value: a change of -250 with
    // "gold_{0}_quantity" is logged as "gold_decrease_quantity" with 250.
    AnalyticsIntegration::Instance().LogEvent("Currency", Format(action, change > 0 ? "increase" : "decrease"),
                                              endpoint, change > 0 ? change : -change);
}

}  // namespace

GameData& Global::GetGameData() { return GameData::Instance(); }

Inventory& Global::GetInven() { return Inventory::Instance(); }

void Global::Init() {
    Random::Instance() = Random(Util::GetTickCount());
    UpdateFrameRate();
    // A stored 1 lets the screen go to sleep; without a stored choice the default 0 keeps it on.
    Host::Instance().KeepScreenOn(Option::GetOption(Option::OptionType::ScreenSleep, 0) != 1);
    GameData::Instance().Init();
    InitSystemLocale();
}

void Global::InitSystemLocale() { _systemLocale = SystemLanguageHelper::GetLocale(); }

void Global::UpdateFrameRate() {
    Time().targetFrameRate = Option::GetOption(Option::OptionType::LowQuality, 0) == 1 ? 30 : 60;
}

void Global::ResetSession() {
    // `_invalidBattleCount` is not reset, because it counts for the whole run and not for one
    // session.
    _is53591 = false;
    _battleSimulationData = nullptr;
    _battleData = _battleDataFromServer = nullptr;
    _battleWWWData = _battleWWWDataByValidation = nullptr;
}

void Global::InitEnvironmentConfig(const std::string& text) { ReadConfig(text, "Environment", _dicEnvironmentConfig); }

void Global::InitParticialConnectConfig(const std::string& text) {
    ReadConfig(text, "Name", _dicParticialConnectConfig);
}

void Global::InitConnectConfig(const std::string& text) { ReadConfig(text, "Name", _dicConnectConfig); }

void Global::InitAssetCRCConfig(const std::string& text) {
    const XmlDocument document = ParseConfig(text);
    _dicAssetCRCConfig.Clear();
    for (const XmlElement& row : document.Root().Children()) {
        // Platform numbers have to lie between 0 and 255, as the cast keeps the low eight bits:
        // 257 would be filed under 1.
        const auto platform = static_cast<std::uint8_t>(row.Int("platform"));
        _dicAssetCRCConfig.GetOrAdd(platform).TryAdd(row.String("Key"), row.String("Value"));
    }
}

std::string Global::GetConnectConfig(std::string_view key) const {
    return _dicParticialConnectConfig.Get(key, _dicConnectConfig.Get(key));
}

std::string Global::GetGameConfig(std::string_view key) const {
    const DateTime now = Util::GetCurrentTime();
    std::string value;
    // Later entries override earlier ones, so a short exception can follow a general rule: with
    // "a" valid all year and "b" valid this week, the result is "b" this week and "a" otherwise.
    // Both ends of a period are included, and "" is returned when no period covers the present.
    for (const GameConfig& entry : _dicGameConfig.GetOrEmpty(key)) {
        const auto start = DateTime::TryParse(entry._strStartTime), end = DateTime::TryParse(entry._strEndTime);
        // One malformed time gives up the whole key, even if an earlier entry has already supplied
        // a value.
        if (!start || !end) {
            ReportFault(Format("The game configuration {0} has a malformed time", key));
            return {};
        }
        if (*start <= now && now <= *end) value = entry._value;
    }
    return value;
}

std::string Global::GuestID() { return Option::GetOption(Option::OptionType::GuestID, ""); }

void Global::SetGuestID(std::string_view id) { Option::SetOption(Option::OptionType::GuestID, id); }

std::string Global::LastLoginID() { return Option::GetOption(Option::OptionType::LastLoginID, ""); }

void Global::SetLastLoginID(std::string_view id) { Option::SetOption(Option::OptionType::LastLoginID, id); }

LoginType Global::LastLoginType() {
    return Util::FindEnumValue<LoginType>(Option::GetOption(Option::OptionType::LastLoginType, ""));
}

// Stored by name, so the enum's values may be reordered without changing what devices remember;
// renaming one breaks the match with what is already stored.
void Global::SetLastLoginType(LoginType type) { Option::SetOption(Option::OptionType::LastLoginType, EnumName(type)); }

// Has to run before the answer touches the account, or the differences in `endMoney` come out as
// zero.
void Global::startMoney() {
    const GameData& account = GameData::Instance();
    _distGold = account._gold();
    _distCashv2 = account._cash();
    _distEventCashv2 = account._eventCash();
    for (int type = 1; type <= std::ssize(kFollowedCurrencies); ++type) {
        _distCurrency.Set(type, account._currency->GetCurrency(type));
    }
}

void Global::endMoney(const std::string& name) {
    const GameData& account = GameData::Instance();
    AnalyticsIntegration& analytics = AnalyticsIntegration::Instance();
    analytics.ChangeGold(account._gold(), _distGold, name);
    analytics.ChangeCash(account._cash(), _distCashv2, name);
    analytics.ChangeEventCash(account._eventCash(), _distEventCashv2, name);

    LogCurrencyChange("gold_{0}_quantity", name, account._gold() - _distGold);
    // Paid and event cash count as one purse. If cash falls from 100 to 60 while event cash rises
    // from 50 to 80, the change is -40 + 30 = -10: the union's progress gets 10 and analytics a
    // decrease of 10. A net gain adds no progress.
    const std::int64_t cashChange = (account._cash() - _distCashv2) + (account._eventCash() - _distEventCashv2);
    if (cashChange < 0) UnionManager::Instance().SendProgress(UnionManager::Condition::Use_Cash, 0, -cashChange, false);
    LogCurrencyChange("cash_{0}_quantity", name, cashChange);
    ReportExtraCurrencies(name);
}

void Global::ReportExtraCurrencies(const std::string& name) const {
    for (int type = 1; type <= std::ssize(kFollowedCurrencies); ++type) {
        const std::int64_t change = GameData::Instance()._currency->GetCurrency(type) - _distCurrency.Get(type);
        // Types start at 1 and both the item ids and the names at offset 0, hence the `- 1`: type
        // 6 is item `kFirstExtra + 5` and "medal". A currency without an item in the design tables
        // is left out. The placeholder comes first here, giving actions such as
        // "increase_essence1".
        if (change != 0 && Tables().GetDesignItem(CurrencyId::kFirstExtra + type - 1)) {
            LogCurrencyChange(std::string("{0}_") + kFollowedCurrencies.at(type - 1), name, change);
        }
    }
}

std::string Global::GetUserCode() {
    return TableManager::GetUserCode(GameData::Instance()._userId, GameData::Instance()._createTime);
}

bool Global::CheckLanguage(std::string_view language) {
    // Dropping empty pieces keeps an empty language from matching a doubled comma or an empty
    // setting.
    return Split(Instance().GetEnvironmentConfig("USING_BETA_LANG"), ',', EmptyPieces::Drop)
        .Contains(std::string(language));
}

int Global::GetUtc() {
    const auto language = TableManager::Get<DesignServiceLanguage>().Get(Option::GetLanguage());
    return language ? language->_utc : kServerUtcOffset;
}

std::string Global::GetUtcText() {
    const int offset = GetUtc();
    if (offset == 0) return "";
    // A negative number brings its own sign; a positive one needs the plus added.
    return offset > 0 ? Format("+{0}", offset) : Format("{0}", offset);
}
