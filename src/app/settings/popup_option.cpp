/*
 * Runs the settings popup on a set of switch copies: ReadSwitches fills `_switches`, PressSwitch
 * changes them, and CloseOption writes them to GameData, the server and the device's options.
 * Volumes take another path, from the slider straight to SoundManager, and are stored on closing.
 * Message passes a press through closing, tabs, switches and providers in turn before it looks at
 * the remaining buttons. Account linking is left to an AccountLinker on the popup's node, which
 * calls UpdatePlatformState back so that the labels follow the login state.
 */
#include "app/settings/popup_option.h"

#include "app/account/account_endpoints.h"
#include "app/global.h"
#include "app/providers/account_linker.h"
#include "app/providers/facebook_manager.h"
#include "app/providers/game_services_manager.h"
#include "app/providers/web_view.h"
#include "app/scene_director.h"
#include "app/sound/sound_manager.h"
#include "design/core/language/design_service_language.h"
#include "design/table_manager.h"
#include "foundation/log.h"
#include "foundation/option.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "net/content/qx_notice.h"
#include "platform/services/host.h"
#include "state/game_data.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupOption);

namespace {

constexpr int kTextFacebookIn = 55010, kTextFacebookOut = 55019;
constexpr int kTextGoogleIn = 55011, kTextGoogleOut = 55020;
constexpr int kTextGameCenterIn = 55012;
constexpr int kTextResetTooEarly = 55164;

const std::string kCommonPage = "TabCommon/On/";

/// A switch that the device keeps.
struct DeviceSwitch {
    // One name with three uses: the key in `_switches`, the button that is pressed, and the node
    // whose check mark is shown.
    const char* button;
    Option::OptionType option;
    // Passed to `Option::GetOption` along with the option; a result of 1 counts as on.
    int byDefault;
};

constexpr DeviceSwitch kDeviceSwitches[] = {
    {"PubNotice", Option::OptionType::PushPubUpdate, 1},
    {"SearchNotice", Option::OptionType::PushSearchWorldComplete, 1},
    {"ReportNotice", Option::OptionType::PushFullReport, 1},
    {"DimensionTowerTiket", Option::OptionType::PushDimensionAPUpdate, 0},
    {"EventDimensionTowerTiket", Option::OptionType::PushDimensionEventAPUpdate, 0},
    {"SeasonTowerTiket", Option::OptionType::PushDimensionSeasonAPUpdate, 0},
    {"DimensionFragmentTiket", Option::OptionType::PushFragmentAPUpdate, 0},
    {"LowQuality", Option::OptionType::LowQuality, 0},
    {"ScreenSleep", Option::OptionType::ScreenSleep, 0},
    {"Boys", Option::OptionType::Boys, 0},
    {"WorldScale", Option::OptionType::WorldScale, 0},
    {"Full", Option::OptionType::FullScreen, 0},
};

/// Those that the server keeps.
constexpr std::pair<const char*, bool GameData::*> kServerSwitches[] = {
    {"EventNotice", &GameData::pushEnable},
    {"WorldBossNotice", &GameData::_pushWorldBossEnable},
    {"RaidBossTiket", &GameData::_pushRaidBossEnable},
};

// The address among the language's texts goes first and the game configuration is the fallback. If
// both are empty, nothing opens.
void OpenCommunity() {
    std::string address = Tables().String(Texts::kCommunityAddress);
    if (address.empty()) address = Tables().GameConfig("LINK_GAMEHOME");
    if (!address.empty()) WebView::Show(address);
}

void OfferAccountReset() {
    const std::string hours = Tables().GameConfig("accountResetTime");
    // The reset opens a set number of hours after the account was made, 24 if the setting is
    // empty. For an account made at 10:00, a press at 15:45 the same day leaves 18 hours and 15
    // minutes, which the toast shows as 18 and 15.
    const TimeSpan left =
        GameData::Instance()._createTime.AddHours(hours.empty() ? 24 : ParseInt(hours)) - Util::GetCurrentTime();
    // Once the moment has passed the span is negative, so this test covers that case as well as
    // the last second.
    if (left.TotalSeconds() < 1) return Popups().Show(PopupType::ResetAccount);
    ToastCenter(Format(Tables().String(kTextResetTooEarly), ToInt32(left.TotalHours()), left.Minutes()));
}

}  // namespace

void PopupOption::InitPopup() {
    _linker = GetNode().Add<AccountLinker>(AccountLinker::Origin::Settings, [this] { UpdatePlatformState(); });
    // Must come before UpdateCheckOption, which draws the check marks from `_switches`.
    ReadSwitches();
    UpdateCheckOption();
    InitVolumes();
    InitAccountFacts();
    UpdatePlatformState();
    UpdateTab(eTab::normal);
}

void PopupOption::ReadSwitches() {
    // `field` is a pointer to a member of GameData, so one table serves both this reading and the
    // writing in SendServerSwitches.
    for (const auto& [button, field] : kServerSwitches) _switches.Set(button, GameData::Instance().*field);
    for (const auto& [button, option, byDefault] : kDeviceSwitches)
        _switches.Set(button, Option::GetOption(option, byDefault) == 1);
}

void PopupOption::InitVolumes() {
    Slider& music = Find<Slider>(kCommonPage + "Music/Slider");
    // Set silently, so that placing the handle at the present volume does not count as a move by
    // the player.
    music.SetValueSilently(SoundManager::Instance()._BGMVolume);
    music.onChange.Set(this, [](Slider& slider) { SoundManager::Instance().SetBGMVolume(slider.Value()); });
    Slider& effects = Find<Slider>(kCommonPage + "EffectSound/Slider");
    effects.SetValueSilently(SoundManager::Instance()._SEVolume);
    effects.onChange.Set(this, [](Slider& slider) { SoundManager::Instance().SetSEVolume(slider.Value()); });
    // The sample is played on release, so a whole drag gives one sound and not one for each step.
    effects.onRelease.Set(this, [](Slider&) { SoundManager::Instance().PlayCheckSE(); });
}

void PopupOption::InitAccountFacts() {
    FillText("Version/StaticLabel", Host::Instance().Facts().applicationVersion);
    SetText(kCommonPage + "Cash/Count", Format("{0:N0}", GameData::Instance()._cash()));
    SetText(kCommonPage + "EventCash/Count", Format("{0:N0}", GameData::Instance()._eventCash()));
    Hide(kCommonPage + "LanguageSetting");
    Show(kCommonPage + "LanguageSetting_GLB", true);
    UpdateLanguage();
    Show(kCommonPage + "UserCode", Tables().GameConfig("LABEL_USERCODE") == "1");
    FillText(kCommonPage + "UserCode", Global::GetUserCode());
}

void PopupOption::UpdateLanguage() {
    // The name is the text of the row's `_name`, never one reckoned from its `_id`.
    const auto language = TableManager::Get<DesignServiceLanguage>()._rows.Find(
        [](const auto& row) { return row->strType() == Option::GetLanguage(); });
    // If the table has no row for the current language, the label keeps its text.
    if (language) SetText(kCommonPage + "LanguageSetting/List/DropDown/Label", Tables().String(language->_name));
}

void PopupOption::UpdateCheckOption() {
    // Goes through both pages, shown or not. Each key must name a node under the popup, because
    // the search result is dereferenced directly.
    for (const auto& [name, isOn] : _switches) View(*GetNode().TryFindDeep(name)).Show("Check", isOn);
    // "LetterBox" has no entry of its own: it is the opposite of "Full", so one of the two is
    // always checked.
    View(*GetNode().TryFindDeep("LetterBox")).Show("Check", !_switches.At("Full"));
}

void PopupOption::UpdatePlatformState() {
    const HostPlatform platform = Host::Instance().Facts().platform;
    Node& android = Show(kCommonPage + "Login_AOS", platform == HostPlatform::Android);
    Node& apple = Show(kCommonPage + "Login_IOS", platform == HostPlatform::IPhone);
    // Both login groups are hidden on a desktop. The return has to come before the choice below,
    // which takes the Apple group for whatever is not Android.
    if (platform == HostPlatform::Desktop) return;

    const View grid((platform == HostPlatform::Android ? android : apple).Find("Grid"));
    grid.SetText("FacebookLogin", Tables().String(FacebookManager::IsLogin() ? kTextFacebookOut : kTextFacebookIn));
    if (platform == HostPlatform::Android) {
        grid.SetText("GoogleLogin", Tables().String(GameServicesManager::Instance().IsAuthenticated() ? kTextGoogleOut
                                                                                                      : kTextGoogleIn));
    } else {
        grid.SetText("AppleLogin", Tables().String(kTextGameCenterIn));
        // Offered only while there is no login ID, so this button has no text for signing out.
        grid.Show("AppleLogin", GameServicesManager::LoginID().empty());
        // Needs both an account not yet signed in with Apple and a device that offers the service.
        grid.Show("AppleSign", !GameData::Instance()._isAppleSign && Service<AppleSignIn>().IsAvailable());
    }
    // Done last, so that the cells close up over buttons that were just hidden.
    grid.GetNode().Get<Grid>().Reposition();
}

void PopupOption::UpdateTab(eTab tab) {
    ShowOnly("TabCommon", tab == eTab::normal ? "On" : "Off");
    ShowOnly("TabPush", tab == eTab::push ? "On" : "Off");
}

void PopupOption::Message(Button& button) {
    const std::string& name = button.Name();
    const std::string& parent = button.GetNode().Parent()->Name();
    if (name == "Close" || name == "OK") return CloseOption();
    // A tab is recognised by the parent of the pressed button. Buttons on the common page lie
    // deeper, under "TabCommon/On", so their parent is not the tab itself and they go on to the
    // tests below.
    if (parent.starts_with("Tab")) return UpdateTab(parent == "TabCommon" ? eTab::normal : eTab::push);
    // Each of the two returns true when the name was its own, and PressProvider is asked only if
    // PressSwitch declined.
    if (PressSwitch(name) || PressProvider(name)) return;
    if (name == "Help") return QXNotice::ShowMailForm();
    if (name == "Cafe") return OpenCommunity();
    if (name == "ResetAccount") return OfferAccountReset();
    if (name == "Copy") {
        Host::Instance().SetClipboard(Global::GetUserCode());
        ToastTop(Texts::kUserCodeCopied);
    } else if (name == "DropDown" || name == "LanguageSetting_GLB") {
        Log::Normal(name == "DropDown" ? "PopupOption.Message() - DropDown(LanguageSetting)"
                                       : "PopupOption.Message() - LanguageSetting_GLB");
        Popups().Show(PopupType::LanguageSetting);
    }
}

bool PopupOption::PressSwitch(const std::string& name) {
    if (name == "LetterBox" || name == "Full") {
        // This pair is set, not toggled: pressing "Full" twice leaves it on, and only "LetterBox"
        // turns it off. The branch has to precede the general one, which would find "Full" in
        // `_switches` and flip it.
        _switches.Set("Full", name == "Full");
    } else if (bool* isOn = _switches.Find(name)) {
        *isOn = !*isOn;
    } else {
        return false;
    }
    UpdateCheckOption();
    return true;
}

// The signed-in cases are tested first, so the later branch for the same button means that the
// player is signed out and wants to link.
bool PopupOption::PressProvider(const std::string& name) {
    if (name == "FacebookLogin" && FacebookManager::IsLogin()) {
        FacebookManager::Instance().Logout(false);
        // The logout here does not pass through the linker, so the label is refreshed by hand.
        UpdatePlatformState();
    } else if (name == "FacebookLogin") {
        _linker->LinkFacebook();
    } else if (name == "GoogleLogin" && GameServicesManager::Instance().IsAuthenticated()) {
        // Scheduled on the linker a tenth of a second ahead, so the message box below is requested
        // before the logout runs.
        _linker->Delay(0.1f, &AccountLinker::GameServicesLogout);
        MsgBox::Tell(Texts::kSignedOut);
    } else if (name == "GoogleLogin" || name == "AppleLogin") {
        _linker->LinkGameServices();
    } else if (name == "AppleSign") {
        _linker->LinkApple();
    } else {
        return false;
    }
    return true;
}

void PopupOption::SendServerSwitches() const {
    GameData& account = GameData::Instance();
    bool hasChanged = false;
    // `std::exchange` stores the switch in GameData and returns the old value for comparison: old
    // false against new true marks a change. `|=` always evaluates its right side, so the
    // remaining switches are still stored after a first difference; a short-circuiting `||` would
    // skip them.
    for (const auto& [button, field] : kServerSwitches)
        hasChanged |= std::exchange(account.*field, _switches.At(button)) != _switches.At(button);
    if (!hasChanged) return;
    // The request carries all the server switches, even if only one of them has changed.
    SendRequest<WWWOptionChange>([&](auto& input) {
        input._pushEnable = account.pushEnable;
        input._pushWorldBossEnable = account._pushWorldBossEnable;
        input._pushRaidBossEnable = account._pushRaidBossEnable;
    });
}

void PopupOption::CloseOption() {
    SendServerSwitches();
    // Stored as 1 or 0, the form that ReadSwitches compares with 1. This comes before the calls
    // below, so whatever they read from Option is already the new choice.
    for (const DeviceSwitch& each : kDeviceSwitches) Option::SetOption(each.option, int{_switches.At(each.button)});
    SceneDirector::Instance().ChangeScreen();
    Global::UpdateFrameRate();
    // The switch allows the screen to sleep, hence the negation: on means that the screen is not
    // kept lit.
    Host::Instance().KeepScreenOn(!_switches.At("ScreenSleep"));
    // The sliders have changed only the running volumes; this writes them to Option for later
    // starts.
    SoundManager::Instance().SaveVolum();
    Close();
}
