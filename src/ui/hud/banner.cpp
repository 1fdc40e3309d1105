/*
 * Runs the promotion banner that slides in and out, with its downloaded picture and its mark for a
 * new event. Whether it is out is kept in `GameData`, so a banner created later takes up the state
 * the last one left. `ToggleShow` flips that state and plays the slide, and `callBackAni` then
 * settles the position and arrows; `InitBanner` calls it directly for a banner that starts closed.
 */
#include "ui/hud/banner.h"

#include "app/global.h"
#include "design/core/events/design_period_event.h"
#include "design/core/language/design_service_language.h"
#include "design/table_manager.h"
#include "foundation/option.h"
#include "foundation/util.h"
#include "net/content/down_load_texture.h"
#include "platform/animation/clip.h"
#include "state/game_data.h"
#include "ui/motion/animation_sequence.h"
#include "ui/motion/animation_widgets.h"
#include "ui/popup/popup_manager.h"

REGISTER_COMPONENT(BannerTexture);
REGISTER_COMPONENT(Banner);
REGISTER_COMPONENT(BannerNew);

namespace {

constexpr float kBannerShownSeconds = 30;
constexpr float kBannerAwayX = -230;

/// Such as "BANNER_URL_ENGLISH", or else "BANNER_URL".
std::string BannerSetting(const std::string& key) {
    const auto language = TableManager::Get<DesignServiceLanguage>()._rows.Find(
        [](const auto& row) { return row->strType() == Option::GetLanguage(); });
    // An unknown language, or one without an official name, counts as Korean.
    const std::string official =
        language && !language->strTypeOfficial().empty() ? language->strTypeOfficial() : "Korean";
    const bool hasOwn = List<std::string>{"English", "Chinese", "Chinese_Simple", "Korean"}.Contains(official);
    const std::string own = hasOwn ? Global::Instance().GetGameConfig(key + "_" + ToUpper(official)) : "";
    // An official language outside the list goes straight to the plain key, and so does a listed
    // one whose own setting is empty.
    return own.empty() ? Global::Instance().GetGameConfig(key) : own;
}

}  // namespace

bool BannerTexture::HasPicture() const { return static_cast<bool>(GetNode().Get<Texture>().GetImage()); }

void BannerTexture::OnStart() { Delay(0.1f, &BannerTexture::StartPromotionDownload); }

void BannerTexture::StartPromotionDownload() {
    // The link only decides whether the picture can be pressed. `Banner::Message` answers the
    // press with a popup and does not use the link.
    GetNode().Get<Button>().SetEnabled(!BannerSetting("BANNER_LINK").empty());
    DownLoadTexture::Instance().Add(BannerSetting("BANNER_URL"), &GetNode().Get<Texture>(), false);
}

bool Banner::IsOut() { return GameData::Instance()._isBannerShow == GameData::BannerState::Show; }

void Banner::OnStart() {
    FirstPicture().GetOrAdd<BannerTexture>();
    InitBanner();
    UpdateNew();
}

void Banner::InitBanner() {
    using enum GameData::BannerState;
    GameData::BannerState& state = GameData::Instance()._isBannerShow;
    // Only the first banner of a login slides away by itself; one that is already out stays as the layout has it.
    if (state == First) {
        state = Show;
        Delay(kBannerShownSeconds, &Banner::SetFirst);
    } else if (state == Close) {
        callBackAni();
    }
}

// Unlike the base, this also starts the timer for a banner that was already out, so each new one
// slides away after its own 30 seconds.
void BannerNew::InitBanner() {
    using enum GameData::BannerState;
    GameData::BannerState& state = GameData::Instance()._isBannerShow;
    if (state == First) state = Show;
    if (state == Show) return Delay(kBannerShownSeconds, &BannerNew::SetFirst);
    callBackAni();
}

void Banner::UpdateNew() {
    const auto event = Tables().GetPeriodEvent(Util::GetCurrentTime());
    const int dismissed = Option::GetOption(Option::OptionType::CurrentPeriodId, 0);
    // A stored 0 means that nothing has been dismissed. With 12 stored, event 12 stays unmarked,
    // while event 13 brings the mark back.
    if (!event || (dismissed != 0 && dismissed == event->_id)) return;
    GameData::Instance()._periodEventId = event->_id;
    Show("BannerMenu/New");
}

void Banner::CloseNew() {
    Hide("BannerMenu/New");
    Option::SetOption(Option::OptionType::CurrentPeriodId, GameData::Instance()._periodEventId);
}

void Banner::SetFirst() {
    // The player may have closed the banner before the timer ran out, and toggling it then would
    // open it again.
    if (IsOut()) ToggleShow();
}

void Banner::ToggleShow() {
    // The state changes first, so every `IsOut` below already gives the new one.
    GameData::Instance()._isBannerShow = IsOut() ? GameData::BannerState::Close : GameData::BannerState::Show;
    // A slide still under way is removed and the menu put back to 0, so a quick second press does
    // not start from a half-way position.
    if (auto* running = GetNode().TryGet<AnimationSequence>()) running->DestroySelf();
    GetNode().Get<ClipPlayer>().ForgetOffsets();
    Find("BannerMenu").SetX(0);
    GetNode().Add<AnimationSequence>().PlaySequence(IsOut() ? "Ani_BannerOpen" : "Ani_BannerClose",
                                                    [this](Node&) { callBackAni(); });
}

void Banner::callBackAni() {
    Find("BannerMenu").SetX(IsOut() ? 0 : kBannerAwayX);
    View(Form()).Show("Arrow1", IsOut());
    View(Form()).Show("Arrow2", !IsOut());
}

void Banner::Message(Button& button) {
    if (button.Name() == "Arrow1" || button.Name() == "Arrow2") return ToggleShow();
    // Presses count only on the first picture, and only once its image has arrived.
    if (&button.GetNode() != &FirstPicture() || !FirstPicture().Get<BannerTexture>().HasPicture()) return;
    // Opening the guide also dismisses the mark for the current event.
    CloseNew();
    Popups().Show(PopupType::GuideDimensionInfo);
}

void BannerNew::callBackAni() {
    Banner::callBackAni();
    CycleAnimation& carousel = Form().Find<CycleAnimation>("Grid");
    // The pictures take turns only while the banner is out.
    IsOut() ? carousel.StartAnim() : carousel.StopAnim();
}
