/*
 * Runs the start-up as a chain of steps, from the settings check through configuration, version,
 * patch, packages, tables, maintenance and terms to the login buttons. A step hands on through
 * Next, after a short delay, or through a callback made by Then or by the step itself. Later steps
 * read what earlier ones stored in Global, PatchManager and WebConnector, so their order matters.
 * A failure shows a box that leads back to the title, while a forced update or maintenance ends
 * the chain for good. Button presses take their own path, through Message.
 */
#include "app/scenes/login_scene.h"

#include "app/account/player_files.h"
#include "app/analytics/analytics_integration.h"
#include "app/global.h"
#include "app/login/login_manager.h"
#include "app/providers/ads_integration.h"
#include "app/scene_director.h"
#include "app/scenes/special_picture.h"
#include "app/sound/sound_manager.h"
#include "design/table_loader.h"
#include "design/table_manager.h"
#include "devtools/login_tools.h"
#include "foundation/log.h"
#include "foundation/option.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "net/content/web_config_manager.h"
#include "net/scheduler.h"
#include "net/web/web_connector.h"
#include "platform/packages/package_cache.h"
#include "platform/runtime/clock.h"
#include "platform/services/host.h"
#include "platform/services/settings.h"
#include "ui/account/popup_licence_agreement.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

REGISTER_SCENE("Login", LoginScene);

namespace {

// Built-in texts.
constexpr int kTextConnecting = 100002;
constexpr int kTextConnected = 100003;
constexpr int kTextCheckingVersion = 100004;
constexpr int kTextCheckingTerms = 100006;
constexpr int kTextPatchQuestion = 100013;
constexpr int kTextKilobytes = 100014;
constexpr int kTextMegabytes = 100015;
constexpr int kTextPatchNotice = 100016;
constexpr int kTextWithinAMinute = 100017;
constexpr int kTextMinutes = 100018;
constexpr int kTextForcedUpdate = 100020;
constexpr int kTextConfigFailed = 100022;
constexpr int kTextMaintenance = 100024;
constexpr int kTextReady = 100027;

constexpr std::string_view kDistributionPage = "https://thornmarch.example/download";
constexpr int kOwnMachinePort = 47598;
constexpr int kTestServerPort = 20000;

std::string Environment(std::string_view key) { return Global::Instance().GetEnvironmentConfig(key); }

// The type of the fallback decides the type of the result, unless the caller names one. An empty
// setting is never parsed.
template <class Integer>
Integer EnvironmentNumber(std::string_view key, Integer whenEmpty) {
    const std::string value = Environment(key);
    return value.empty() ? whenEmpty : ParseInteger<Integer>(value);
}

// ReturnToTitle waits for a running scene change to end, so a step that fails while this scene is
// still fading in gets back to the title all the same.
void FailToTitle(const std::string& text) {
    MsgBox::ChangeLabelYes(MsgBox::Tell(text, &SceneDirector::ReturnToTitle), Texts::kOk);
}

void FailToTitle(int textId) { FailToTitle(Tables().CommonString(textId)); }

/// A box that stays whatever is pressed, because the player cannot go on.
Node& ShowDeadEnd(const std::string& text, void (*onPress)()) {
    // The box is returned so that a caller can add to it, as CheckMainternance does.
    Node& box = MsgBox::Instance().Show(MsgBox::MSGBOXTYPE::MsgBox_One, text, [onPress](Node&, Button&) { onPress(); });
    MsgBox::ChangeLabelYes(box, Texts::kOk);
    return box;
}

void MoveDownLoadPage() {
    const DeviceFacts& device = Host::Instance().Facts();
    const bool hasStore = device.IsMobile() && !device.isDevelopment;
    const char* storeKey = device.platform == HostPlatform::IPhone ? "DOWNLOAD_PAGE_IOS" : "DOWNLOAD_PAGE_ANDROID";
    // Both branches meet as a string_view, and the store's address then points into the temporary
    // string from Environment. That string lives until this statement ends, so the choice must not
    // be moved into a view of its own before the call.
    Host::Instance().OpenWebPage(hasStore ? Environment(storeKey) : kDistributionPage);
}

// Reads the connect configuration, so it runs only after that download has succeeded. HTTPS is on
// for exactly "1" and off for any other value.
void SetConnectInfo() {
    const auto value = [](std::string_view key) { return Global::Instance().GetConnectConfig(key); };
    WebConnector::setConnectInfo(value("HTTPS") == "1", value("DEFAULT_IP"), ParseInt(value("DEFAULT_PORT")));
    WebConnector::setConnectPingInfo(value("PING_IP"), ParseInt(value("PING_PORT")));
    Log::Normal("Set Connect Info");
}

// The patch cannot be put off: a refusal goes back to the title. After a yes, the chain moves on
// only when callBackPatch hears END.
void AskToPatch() {
    const PatchManager& patch = PatchManager::Instance();
    Node& box = MsgBox::Ask(
        LoginScene::PatchQuestion(patch._downloadSize, patch.GetDownLoadTime()),
        [] { PatchManager::Instance().UpdatePatch(); }, &SceneDirector::ReturnToTitle);
    MsgBox::ChangeLabelButton(box, Texts::kOk, Texts::kCancel);
    MsgBox::ChangeNotice(box, kTextPatchNotice);
}

/// A server time as the player's clock shows it. A Korean device is taken to keep server time.
DateTime OnDeviceClock(DateTime serverTime) {
    if (Host::Instance().Facts().locale.starts_with("ko")) return serverTime;
    // The offset is measured between the two clocks, so it follows the device's clock even where
    // that is set wrong. Rounding takes out the seconds by which they differ: 119.7 minutes become
    // 120, and a server time of 06:00 is shown as 08:00.
    const double minutesAhead = (Clock::Instance().LocalNow() - Util::GetCurrentTime()).TotalMinutes();
    return serverTime.AddMinutes(std::round(minutesAhead));
}

/// A desktop has neither platform's game services: there the player logs in as a guest, since a button that did
/// nothing would leave the game closed to him.
LoginType LoginTypeOfDevice() {
    switch (Host::Instance().Facts().platform) {
    case HostPlatform::Android: return LoginType::GooglePlay;
    case HostPlatform::IPhone: return LoginType::GameCenter;
    default: return LoginType::Guest;
    }
}

void AskToResetAccount() {
    MsgBox::Ask("Reset Account?", [] {
        Global::SetGuestID("");
        WebConnector::init();
        SceneDirector::ReturnToTitle();
    });
}

// The address must be set before the login starts, since it replaces the one that SetConnectInfo
// took from the configuration. Outside a development build nothing is changed and no login begins.
void LoginToDeveloperServer(std::string_view address, int port) {
    if (!Host::Instance().Facts().isDevelopment) return;
    WebConnector::setConnectInfo(false, address, port);
    LoginManager::Instance().Login(LoginType::Guest);
}

}  // namespace

// The director enters a scene only after loading it, so the layout made here is there when
// EnterScene wires its buttons.
void LoginScene::InitScene() {
    _loginRoot = Instantiate("Common/Prefab_Login", &Root());
    _loginRoot->SetName("LoginScene");
    if (Host::Instance().Facts().isDevelopment) LoginTools::StartDebugConsole();
    ShowSpecialPicture(_loginRoot->Find<Texture>("Background"), "SpecialLogin");
}

void LoginScene::EnterScene() {
    WebConnector::init();
    SoundManager::Instance().PlayBGM(Sound::BGM___BG_Title);
    SceneDirector::BuildButtonMessage(*_loginRoot, this, &LoginScene::Message);
    ChangeStateLabel(kTextConnecting);
    // Nothing is made for an account before the player knows what became of a damaged settings file.
    PlayerFiles::CheckSettings(WhileAlive([this] { BeginLogin(); }));
}

void LoginScene::BeginLogin() {
    LoginManager::Instance().InitLoginManager();
    LoginTools::InitServerSelect(_loginRoot->Find("ServerList"));
    WebConfigManager::Instance().GetDownLoadEnvironment(Then(&LoginScene::EndEnvironment, "Environment"));
}

// The scene is looked up through the director, so a call that comes when another scene is current
// changes nothing.
void LoginScene::ChangeStateLabel(int textId) {
    if (auto* scene = SceneDirector::GetCurScene<LoginScene>())
        scene->Screen().SetText("State/Label", Tables().CommonString(textId));
}

// The delayed step goes through Run, so that an error thrown after the delay is still caught.
void LoginScene::Next(Step step) {
    Delay(kStartUpStep, [this, step] { Run(step); });
}

// Covers only what the step does before it returns. Work that the step merely starts must come
// back through Run, as the callbacks of Then and the table loader do, or its errors are not turned
// into a way back to the title.
void LoginScene::Run(Step step) {
    if (!Contain("The start-up", [&] { (this->*step)(); })) FailToTitle(kTextConfigFailed);
}

// Makes the callback for a configuration download: success runs the step at once, without the
// delay of Next, and failure goes to the title. An empty `logged` leaves out the log line. Step
// and name are captured by value, because the callback runs after this call has returned.
std::function<void(bool)> LoginScene::Then(Step step, std::string logged) {
    return WhileAlive([this, step, logged](bool isResult) {
        if (!logged.empty()) Log::Format("Finish Download {0} Result - {1}", logged, isResult);
        if (isResult) return Run(step);
        FailToTitle(kTextConfigFailed);
    });
}

void LoginScene::EndEnvironment() {
    WebConfigManager::Instance().GetDownLoadParticialConnectConfig(
        Then(&LoginScene::EndParticialConnectConfig, "ParticialConnectConfig"));
}

void LoginScene::EndParticialConnectConfig() {
    WebConfigManager::Instance().GetAssetBundleCRCConfig(Then(&LoginScene::EndAssetBundleCRCConfig));
}

void LoginScene::EndAssetBundleCRCConfig() {
    // The checksums must be handed over before DataLoad, which asks the patch manager for those of
    // the two table packages.
    PatchManager::Instance().SetCRC(Global::Instance()._dicAssetCRCConfig);
    WebConfigManager::Instance().GetDownLoadConnectConfig(Then(&LoginScene::EndConnectConfig));
}

void LoginScene::EndConnectConfig() {
    // The connection and ping addresses are set before the ping checker is attached below.
    SetConnectInfo();
    for (const char* button : {"ServerSelect", "InputGuest", "InputGuestLocal", "LocalSaveReset"}) {
        Screen().Show(button, Host::Instance().Facts().isDevelopment);
    }
    WebConnector::AttachPingChecker();
    Next(&LoginScene::SuccessFacebookInit);
}

// Only changes the label and passes on; nothing is waited for here but the delays around it.
void LoginScene::SuccessFacebookInit() {
    ChangeStateLabel(kTextConnected);
    Next(&LoginScene::CheckClientVersion);
}

void LoginScene::CheckClientVersion() {
    Log::Normal("Check Client Version");
    ChangeStateLabel(kTextCheckingVersion);
    // From here on the downloaded flag decides about logging, and any value but "1" turns it off.
    Log::LogEnable(Environment("CLIENT_LOG_FLAG") == "1");
    const int build = Global::Instance()._VersionInfo.CLIENT_FORCED_VERSION;
    // The left side is this build's own number, the right side the lowest one still admitted.
    // Build 12 passes a setting of 12 and is stopped by 13. An empty setting falls back to the
    // build itself and so stops nobody.
    if (build >= EnvironmentNumber("CLIENT_FORCED_VERSION", build)) return Next(&LoginScene::CheckPatch);
    ShowDeadEnd(Tables().CommonString(kTextForcedUpdate), &MoveDownLoadPage);
}

void LoginScene::CheckPatch() {
    Log::Normal("Check Patch");
    DataContainer::Instance().InitAssetBundleURL(
        WebConfigManager::GetPatchBaseDownLoadURL(), WebConfigManager::GetTargetPlatformDownLoadURL(),
        Environment("PATH_MANIFEST_ANDROID"), Environment("LOCAL_RESOURCE_USE") == "1");
    PatchManager::Instance().CheckPatchInfo([this](PatchManager::PATCH_STATE state) { callBackPatch(state); });
}

// Takes the states of the patch check as they come. Errors are sorted out first, and a state that
// is not named here is passed over without moving the chain.
void LoginScene::callBackPatch(PatchManager::PATCH_STATE state) {
    using enum PatchManager::PATCH_STATE;
    if (PatchManager::IsError(state)) {
        Log::Format("Patch Error : {0}", state);
        FailToTitle(Texts::kContentFailed);
    } else if (state == GET_PATCH_CHECK) {
        // Without a patch no question is asked, and the chain still waits for END.
        if (PatchManager::Instance().CheckExistPatch()) AskToPatch();
    } else if (state == END) {
        Log::Normal("Finish Patch");
        Next(&LoginScene::PreLoadAssetBundle);
    }
}

// Whole units only, rounded down: 1,572,864 bytes read as 1 megabyte, 1,048,575 bytes as 1023
// kilobytes, and anything below 1024 bytes as 0 kilobytes.
std::string LoginScene::PatchQuestion(std::int64_t bytes, int seconds) {
    constexpr std::int64_t kKilobyte = 1024, kMegabyte = kKilobyte * kKilobyte;
    const std::string size = bytes >= kMegabyte ? Format(Tables().CommonString(kTextMegabytes), bytes / kMegabyte)
                                                : Format(Tables().CommonString(kTextKilobytes), bytes / kKilobyte);
    // Exactly 60 seconds still count as within a minute; 61 to 119 seconds give 1 minute, and 150
    // give 2.
    const std::string time = seconds > 60 ? Format(Tables().CommonString(kTextMinutes), seconds / 60)
                                          : Tables().CommonString(kTextWithinAMinute);
    return Format(Tables().CommonString(kTextPatchQuestion), size, time);
}

void LoginScene::PreLoadAssetBundle() {
    DataContainer::Instance().PreLoadAssetBundleStart(
        WhileAlive([this](const List<std::string>& failedNames) { EndPreLoad(failedNames); }));
}

void LoginScene::EndPreLoad(const List<std::string>& failedNames) {
    if (failedNames.empty()) return Run(&LoginScene::DataLoad);
    // The cached copies of the failed packages are dropped before the way back, so that the next
    // start-up does not take up the same copies again.
    for (const std::string& name : failedNames) PackageCache::ClearAllCachedVersions(name);
    Log::Normal("_failedLoadAssetBundle Error");
    FailToTitle(Texts::kContentFailed);
}

// The version and checksums of the tables are filled in before the load starts. A missing version
// counts as 1.
void LoginScene::DataLoad() {
    Log::Normal("DataLoad");
    VersionInfo& version = Global::Instance()._VersionInfo;
    version.XML_VERSION = EnvironmentNumber("XML_VERSION", 1);
    version.XML_CRC = PatchManager::Instance().GetAssetBundleCRC("xmlconvert");
    version.XML_COMMON_CRC = PatchManager::Instance().GetAssetBundleCRC("xmlcommonconvert");
    StartRoutine(LoadTables());
}

// The loader lives in the routine and takes one step a frame, so the status label can be redrawn
// between steps. The loop only drives it: the outcome arrives through onLoaded or onFailed, and
// onLoaded goes through Run to keep the next step's errors contained.
Routine LoginScene::LoadTables() {
    TableLoader loader({
        .onProgress = [this](const std::string& status) { Screen().SetText("State/Label", status); },
        .onLoaded = [this] { Run(&LoginScene::AfterTableLoad); },
        // A broken table stops the load, and the chain would stand on the loading screen for ever: the player is told,
        // and goes back to the title to try again.
        .onFailed = [](const std::string&) { FailToTitle(Texts::kContentFailed); },
    });
    while (loader.Step()) co_await NextFrame();
}

void LoginScene::AfterTableLoad() {
    Log::Normal("AfterTableLoad Start");
    AdsIntegration::Instance().Initialize();
    Scheduler::Instance().LoadConfig();
    AnalyticsIntegration::Instance().AdjustInitialize();
    // Shown only now, because Message ignores presses until the tables are loaded.
    Screen().Show("LanguageSetting");
    Log::Normal("AfterTableLoad End");
    Next(&LoginScene::CheckMainternance);
}

void LoginScene::CheckMainternance() {
    const std::string start = Environment("MAINTERNANCE_START_TIME"), end = Environment("MAINTERNANCE_END_TIME");
    const DateTime now = Util::GetCurrentTime();
    // Both times must be set for maintenance to apply, and the empty ones are sorted out before
    // anything is parsed. The bounds belong to the window: from 02:00 to 06:00, a player at
    // exactly 06:00 is still kept out. The comparison uses server time; only the end shown to the
    // player is converted to his clock.
    if (start.empty() || end.empty() || now < DateTime::Parse(start) || now > DateTime::Parse(end)) {
        return Next(&LoginScene::CheckPolicyAgree);
    }
    const std::string until = OnDeviceClock(DateTime::Parse(end)).ToString(Util::kDesignDateFormat);
    ShowDeadEnd(Format(Tables().CommonString(kTextMaintenance), until), &Util::GameQuit).Add<MsgBoxIgnoreBackButton>();
}

void LoginScene::CheckPolicyAgree() {
    Log::Normal("Start Policy Check");
    ChangeStateLabel(kTextCheckingTerms);
    const auto version = EnvironmentNumber<std::int16_t>("SERVICE_POLICY_VERSION", 1);
    const std::optional<int> accepted = TryParseInt(Option::GetOption(Option::OptionType::ServicesPolicy, ""));
    // A missing or unreadable answer counts as not accepted. With version 3 required, an accepted
    // 3 passes and an accepted 2 brings up the popup, where the chain stops until the terms are
    // dealt with.
    if (accepted && *accepted >= version) return Next(&LoginScene::StartLogin);
    Popups().Show<PopupLicenceAgreement>().InitPopup(version);
}

void LoginScene::StartLogin() {
    Log::Normal("Start Login");
    Next(&LoginScene::CheckLogin);
}

void LoginScene::CheckLogin() {
    Log::Normal("CheckLogin");
    ChangeStateLabel(kTextReady);
    // Only now does the scene wait for the player, and its fireflies are there for the eye only. Before, the window
    // must not take it for an idle one and slow down the start-up, whose steps and tables take a frame each.
    Time().isAmbient = true;
    const DeviceFacts& device = Host::Instance().Facts();
    if (device.isDevelopment) Screen().SetText("GuestID", Global::GuestID());
    Screen().Show("Login");
    // The account reset is offered where LoginTypeOfDevice gives a guest login, and in development
    // builds on any device. A released mobile build does not show it.
    Screen().Show("Create", device.isDevelopment || !device.IsMobile());
}

// Handles all the buttons of the login layout and tells them apart by node name, so renaming a
// node there silently disconnects its button. A name not listed here does nothing.
void LoginScene::Message(Button& button) {
    const std::string& name = button.Name();
    Log::Normal("LoginScene.Message() 1 - " + name);
    // Some buttons can be on screen while the start-up still runs; their presses are dropped until
    // the tables are loaded.
    if (!Tables()._isLoaded) return;

    if (name == "Login") {
        Log::Normal("LoginScene.Message() 2 - " + name);
        AnalyticsIntegration::Instance().LogFirstTimeExperience("join_try");
        LoginManager::Instance().Login(LoginTypeOfDevice());
    } else if (name == "Create") {
        AskToResetAccount();
    } else if (name == "MyPC") {
        LoginToDeveloperServer("127.0.0.1:{0}/", kOwnMachinePort);
    } else if (name == "Local") {
        LoginToDeveloperServer("127.0.0.1:{0}/scheduleServerLocal/", kTestServerPort);
    } else if (name == "InputGuest" || name == "InputGuestLocal") {
        LoginTools::AskForGuestID(name == "InputGuestLocal");
    } else if (name == "LocalSaveReset") {
        // The accepted version of the terms is kept among these options too, so the next start-up
        // asks for it again.
        Option::DeleteAll();
    } else if (name == "LanguageSetting") {
        Log::Normal("LoginScene.Message() - LanguageSetting");
        Popups().Show(PopupType::LanguageSetting);
    }
}
