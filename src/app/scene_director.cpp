#include "app/scene_director.h"

#include "app/account/account_hooks.h"
#include "app/analytics/analytics_integration.h"
#include "app/game_view_hooks.h"
#include "app/global.h"
#include "app/providers/web_view.h"
#include "app/push_handler.h"
#include "app/scenes/title_scene.h"
#include "design/table_manager.h"
#include "features/friends/friends_manager.h"
#include "features/tutorial/scenario.h"
#include "features/tutorial/tutorial.h"
#include "features/world/map/world_manager.h"
#include "features/world/world_scene.h"
#include "foundation/option.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "net/content/res_manager.h"
#include "net/web/popup_check_net.h"
#include "net/web/web_connector.h"
#include "platform/runtime/clock.h"
#include "platform/services/host.h"
#include "platform/widgets/draw_order.h"
#include "ui/cards/hero_tool_tip.h"
#include "ui/cards/tool_tips/skill_card_tool_tip.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr double kHeartbeatSeconds = 30;
constexpr double kEssenceRefreshSeconds = 30;
constexpr int kPausedFrameRate = 30;
constexpr Color kFadeColor{32 / 255.0f, 44 / 255.0f, 50 / 255.0f};

void AskToQuit() {
    constexpr int kTextQuit = 100008, kTextYes = 100010;
    constexpr int kQuitDepth = 200010;
    Node& box = MsgBox::Ask(Tables().CommonString(kTextQuit), &Util::GameQuit);
    MsgBox::ChangeLabelButton(box, kTextYes, Texts::kCancel);
    MsgBox::ChangeDepth(box, kQuitDepth);
}

}  // namespace

void SceneDirector::OnCreate() {
    ResManager::Instance();
    ProvideService<ViewHooks, GameViewHooks>();
    InstallAccountHooks();

    _pauseTime = Clock::Instance().UtcNow();
    _prevSendLogTime = _pauseTime.AddSeconds(kHeartbeatSeconds);

    Node& overlay = GetNode().AddChild("Fade");
    overlay.Add<Panel>().SetDepth(kOverlayDepth);
    _overlay = overlay.Add<Texture>();
    _overlay->SetPlain(true);
    _overlay->SetSize({kScreenWidth, kScreenHeight});
    _overlay->SetColor(kFadeColor);
    SetFade(false);
}

void SceneDirector::InitSceneDirector() {
    if (Option::GetOption(Option::OptionType::Original_Screen_Width, 0) == 0) {
        const auto [width, height] = Host::Instance().ScreenSize();
        Option::SetOption(Option::OptionType::Original_Screen_Width, width);
        Option::SetOption(Option::OptionType::Original_Screen_Height, height);
    }
    ChangeScreen();
    if (_curScene) _curScene->UpdateLetterBox();
}

void SceneDirector::ChangeScreen() {
    // Either mode fills the screen: the picture stretched over it, or the screen's first size with the letterbox.
    Host& host = Host::Instance();
    if (Option::GetOption(Option::OptionType::FullScreen, 0) == 1) {
        host.SetResolution(ToInt32(kScreenWidth), ToInt32(kScreenHeight), true);
        return;
    }
    const auto [width, height] = host.ScreenSize();
    host.SetResolution(Option::GetOption(Option::OptionType::Original_Screen_Width, width),
                       Option::GetOption(Option::OptionType::Original_Screen_Height, height), true);
    if (_curScene) _curScene->UpdateLetterBox();
}

// A scene that wires every button under its root as it is entered would take over those of a popup standing there,
// and a popup's buttons answer only to it. The network popup is shown again as each scene is set up, before it is
// entered: after a request failed during the change into the town or the guild hall, its way back to the title would
// run the scene's handler instead, and the player would be left with stopped queues and no way on.
bool SceneDirector::IsPopupButtonBelow(const Node& button, const Node& object) {
    for (const Node* node = &button; node && node != &object; node = node->Parent()) {
        if (node->TryGet<PopupBase>()) return true;
    }
    return false;
}

void SceneDirector::ButtonMsg(Button&) {
    if (_isButtonMsgTracking && Tutorial::IsTutorial()) Tutorial::NextTutorial();
}

void SceneDirector::UpdateMoneyInfo() {
    // The screens that show what the player holds, in the order in which they are told.
    using enum PopupType;
    static constexpr PopupType kShowMoney[] = {CharacterUpgrade,
                                               Pub,
                                               Facility,
                                               Facility2,
                                               FacilityShop,
                                               FacilityUpgrade,
                                               GeneralStore,
                                               Shop,
                                               ShopSpecial,
                                               TownLevelUp,
                                               Auction,
                                               LordLVUP,
                                               OtherWorldTradeCenter,
                                               Alchemy,
                                               AlchemyUpgrade,
                                               GuildAgitEmblemChange,
                                               GuildAgitFacilityShop,
                                               GuildAgitLevelUp,
                                               GuildAgitOffice,
                                               SkinShop,
                                               SkinShopConfirm,
                                               MultiWorldShop};
    if (_curScene) _curScene->UpdateMoneyInfo();
    for (const PopupType type : kShowMoney) {
        PopupBase* popup = Popups().GetPopupScript<PopupBase>(type);
        if (popup && popup->IsOpen()) popup->UpdateMoneyInfo();
    }
}

void SceneDirector::UpdateCharacterInfo(std::int64_t characterIdx) {
    for (auto* toolTip : Engine::Instance().SceneRoot().GetAllInChildren<HeroToolTip>(Inactive::Skip))
        toolTip->updateInfo();

    // The screens that show heroes, in the order in which they are told: those that redraw in place, the battle, those
    // that open again, the pickers, the multi-world battle. The hero's own screens are told by the replies themselves.
    using enum PopupType;
    static constexpr PopupType kShowHeroes[] = {CampInfo,
                                                CampInfoEx,
                                                CampCharacter,
                                                DungeonCharacter,
                                                Dungeon,
                                                DungeonFortress,
                                                DungeonManage,
                                                Battle,
                                                CharacterCombine,
                                                DimensionCubeBattle,
                                                FastSearch,
                                                PvpPartyChange,
                                                PvpReady,
                                                SupplierDefenseParty,
                                                TownCharacter,
                                                WatchHouse,
                                                WatchHouseCharacter,
                                                OtherWorldRegistration,
                                                OtherWorldBattle,
                                                OtherWorldBattle_Boss,
                                                GuildAgitFacilityCharacter,
                                                SacntumCharacter,
                                                Enchant,
                                                Transcend,
                                                MultiWorldBattle};
    const List<PopupBase*> popups = Popups().OpenPopups();
    for (const PopupType type : kShowHeroes) {
        PopupBase* popup = Popups().GetPopupScript<PopupBase>(type);
        if (popup && popup->IsOpen()) popup->OnCharacterChanged(characterIdx);
    }
    // A popup that reopened itself now lies over the one in which the player is working on the hero. Both of those come
    // to the one next free depth (only one of them is ever open: neither opens the other, and each covers the screens
    // that open them), and their tool tips come along, not their own panels alone: the item tool tip of a cost, which a
    // long press builds at its owner's depth as it was when the popup opened, would otherwise stay under the reopened
    // popup and under its own, and show nothing.
    if (popups != Popups().OpenPopups()) {
        const int depth = Popups().GetNextPopupDepth();
        for (const PopupType type : {PopupType::CharacterUpgrade, PopupType::EnchantSkill}) {
            Node* popup = Popups().GetPopup(type);
            if (!popup) continue;
            const int rise = depth - popup->Get<Panel>().Depth();
            Popups().MoveTo(type, depth);
            for (auto* toolTip : popup->GetAllInChildren<BaseCardToolTip>()) toolTip->_panelDepth += rise;
        }
        // The skill enchant's tool tip comes along, ten above the popup's new depth.
        Node* skills = Popups().GetPopup(PopupType::EnchantSkill);
        if (auto* toolTip = skills ? skills->TryGet<SkillCardToolTip>() : nullptr) {
            toolTip->_panelDepth = skills->Get<Panel>().Depth() + 10;
            toolTip->UpdateDepth();
        }
    }
}

void SceneDirector::onTrackingCallback(std::string_view) {
    if (auto* title = GetCurScene<TitleScene>()) title->onTrackingCallback();
}

void SceneDirector::OnUpdate() {
    SendHeartbeat();
    float& recommendTime = FriendsManager::Instance()._refreshRecommendTime;
    recommendTime = std::max(recommendTime - Time().delta, 0.0f);
    if (InputState::Instance().WasPressed(Key::Back)) HandleBackKey();
}

void SceneDirector::SendHeartbeat() {
    const DateTime now = Clock::Instance().UtcNow();
    if (now < _prevSendLogTime || IsScene("")) return;
    if (!IsScene("Loading")) AnalyticsIntegration::Instance().LogRetention("heartbeat");
    _prevSendLogTime = now.AddSeconds(kHeartbeatSeconds);
}

void SceneDirector::HandleBackKey() {
    if (!_curScene || Tutorial::IsTutorial() || Scenario::IsScenario()) return;
    if (MsgBox::Instance().CloseTopMsg()) return;
    if (Popups().CloseTopPopup()) return;
    // Over queues that a failed request stopped, the network popup's way back is the only way on. A scene's own way
    // back beneath it into a `Fade` change whose loading runs a request chain, as the town's to the world, would wait
    // for ever in the loading scene: the stopped queues drop the chain's requests, and a chain with none to send first
    // asks whether the server can be reached, and a failed check is not offered over this popup. The popup, shown
    // again there, lies under the opaque fade, which covers everything until the change ends: the player would see
    // nothing but the fade's colour, with no way on. Every other way back goes ahead: one that stays in the scene, as
    // the question whether to quit or the battle's pause; one without a chain, as a `FadeEffect` change or a visit's
    // from the income ranking to the town; and a `Normal` change, whose loading overlay lies below this popup, whose
    // button still leads to the title.
    if (WebConnector::IsStopped() && Popups().GetPopupScript<PopupCheckNet>() && _curScene->BackKeyFadesIntoChain())
        return;
    if (!_curScene->AndroidBackButton()) AskToQuit();
}

void SceneDirector::OnPause(bool isPaused) {
    if (!_curScene) return;
    if (isPaused) {
        WebView::CloseAll();
        _curScene->PauseScene();
        _pauseTime = Clock::Instance().UtcNow();
        Time().targetFrameRate = kPausedFrameRate;
    } else {
        Delay(0.1f, &SceneDirector::ApplicationResume);
        _curScene->ResumeScene();
        Delay(5, &Global::UpdateFrameRate);
    }
}

void SceneDirector::ApplicationResume() {
    PushHandler::CancelAllLocalPush();
    PushHandler::ClearPush();
    auto* world = GetCurScene<WorldScene>();
    if (!world || !Tables()._isLoaded) return;
    const double pausedSeconds = (Clock::Instance().UtcNow() - _pauseTime).TotalSeconds();
    if (pausedSeconds > Tables().GameConfigInt("SCHEDULE_TURNTIME")) WebConnector::SendSchedule();
    if (pausedSeconds > kEssenceRefreshSeconds)
        WorldScene::IfMap(&WorldManager::UpdateWorldEssence, WorldScene::kEveryArea);
}

void SceneDirector::OnQuit() {
    if (_curScene) _curScene->ApplicationQuit();
}
