/*
 * Shows a banner picture with up to two buttons and takes the player where a pressed button leads.
 * init picks the layout part for one or two buttons and renames each usable button to its number;
 * Message turns that name back into an entry of _buttonList, and FollowLink acts on the entry's
 * link type. Types and numbers arrive as text and are parsed at the press; one that cannot be
 * parsed is logged and opens nothing.
 */
#include "app/providers/web_view.h"
#include "app/scene_director.h"
#include "design/core/missions/design_mission.h"
#include "design/table_manager.h"
#include "features/events/event_pages.h"
#include "features/events/popup_event_list.h"
#include "features/gacha/gacha_manager.h"
#include "features/missions/comp_mission.h"
#include "features/tutorial/tutorial.h"
#include "features/world/world_links.h"
#include "foundation/log.h"
#include "net/content/down_load_texture.h"
#include "net/content/qx_notice.h"
#include "state/game_data.h"
#include "ui/popup/popup_manager.h"

REGISTER_COMPONENT(CompEventBanner);

namespace {

using Link = EventBanner::linkType;

std::string CaptionIn(std::string_view language, const EventBanner::buttonData& button) {
    return WithLineBreaks(InLanguage(language, button._buttonName, button._buttonNameJpn, button._buttonNameEng,
                                     button._buttonNameChn, button._buttonNameChnSimple));
}

// Logs a value that is no number and returns empty, so the callers only have to skip their action.
std::optional<int> NumberOf(const EventBanner::buttonData& button) {
    const auto value = TryParseInt(button._linkValue);
    if (!value) Log::Warning(Format("A banner's link {0} has no number: {1}", button._linkType, button._linkValue));
    return value;
}

void MoveScene(const std::string& scene) {
    // Both names lead to the Shop scene, and _isItemGacha tells them apart. The account's fields
    // are set before the scene change so that the new scene finds them in place.
    if (scene == "Gacha" || scene == "ItemGacha") {
        GameData& account = GameData::Instance();
        account._isItemGacha = scene == "ItemGacha";
        account._isGotoGatcha = true;
        account._gachaId = 0;
        account._gachaToMailIdx = 0;
        return SceneDirector::ChangeScene("Shop", SceneDirector::LoadingType::Fade);
    }
    SceneDirector::ChangeScene(scene, SceneDirector::LoadingType::Normal);
}

}  // namespace

void CompEventBanner::FollowLink(const EventBanner::buttonData& button) {
    const auto type = TryParseInt(button._linkType);
    if (!type) return Log::Warning("A banner's link is of no kind: " + button._linkType);
    switch (static_cast<Link>(*type)) {
    case Link::open_popup:
        // The banner's own popup closes only when there was a number to act on; with a bad value
        // it stays open.
        if (const auto popup = NumberOf(button)) {
            CompMission::PopupLinkType(*popup);
            ClosePopup();
        }
        return;
    case Link::move_scene: return MoveScene(button._linkValue);
    case Link::move_tutorial:
        // A link pressed during a tutorial is ignored, so it cannot start another over the running
        // one.
        if (const auto group = NumberOf(button); group && !Tutorial::IsTutorial()) {
            Tutorial::Instance().StartTutorial(*group, {}, true);
        }
        return;
    case Link::move_eventList:
        if (const auto eventIdx = NumberOf(button)) Popups().IfOpen(&PopupEventList::ChangeTabFromIdx, *eventIdx);
        return;
    // The web view itself refuses an address that is not http or https, with its own message.
    case Link::open_webView: return WebView::Show(button._linkValue);
    case Link::open_mission:
        if (const auto group = NumberOf(button)) WorldLinks::OpenMission(*group);
        return;
    case Link::open_qxnotice: return QXNotice::Show(button._linkValue);
    // These kinds are known but open nothing here, so they end without the warning that an
    // unlisted number gets.
    case Link::none:
    case Link::open_naverSDK:
    case Link::open_helpshift:
    case Link::open_buffEvent: return;
    default: return Log::Warning(Format("No screen has the banner link {0}", *type));
    }
}

void CompEventBanner::AttachPrefab(int eventIdx, ItemCardToolTip* toolTip) {
    CompEvent::AttachPrefab(eventIdx, toolTip);
    if (!EventAs<EventBanner>()) return ClosePopup();
    SetEventObj(Instantiate("Event/Prefab_EventBanner", &GetNode()), eventIdx);
}

void CompEventBanner::init() {
    const auto event = EventAs<EventBanner>();
    if (!event) return ClosePopup();
    const View page = Page();
    // The layout has room for two buttons at most: a third is left out.
    if (event->_buttonList.Count() > 2) Log::Warning(Format("Banner event {0} has too many buttons", _eventIdx));
    const int count = std::min(event->_buttonList.Count(), 2);
    page.Show("1Button", count == 1);
    page.Show("2Button", count == 2);
    const std::string language = EventLanguage();
    for (int i = 1; i <= count; ++i) {
        const auto& button = event->_buttonList[i - 1];
        // The count chooses the group: a single button is 1Button/Button1, while two are
        // 2Button/Button1 and 2Button/Button2.
        Node& shown = _eventObj->Find(Format("{0}Button/Button{1}", count, i));
        shown.SetActive(button._linkType != "0");
        if (button._linkType == "0") continue;
        // Message expects the plain number as the name. A button of type "0" is hidden and keeps
        // its layout name. After the renaming the path above no longer finds the node, so init
        // fits a fresh layout only.
        shown.SetName(ToString(i));
        View(shown).SetText("Label", CaptionIn(language, button));
    }
    SetImage();
}

void CompEventBanner::SetImage() {
    const auto event = EventAs<EventBanner>();
    if (!event) return ClosePopup();
    const std::string& url = InLanguage(EventLanguage(), event->_imageUrl, event->_imageUrlJpn, event->_imageUrlEng,
                                        event->_imageUrlChn, event->_imageUrlChnSimple);
    // Without an address the layout keeps the picture it came with.
    if (url.empty()) return;
    DownLoadTexture::Instance().Show(url, _eventObj->Find<Texture>("Img"));
}

void CompEventBanner::Message(Button& button) {
    const auto event = EventAs<EventBanner>();
    if (!event) return ClosePopup();
    const auto number = TryParseInt(button.Name());
    // Names count from 1 and the list from 0, so button 2 follows entry 1. Other names and numbers
    // past the current list do nothing.
    if (!number || *number < 1 || *number > event->_buttonList.Count()) return;
    FollowLink(event->_buttonList[*number - 1]);
}
