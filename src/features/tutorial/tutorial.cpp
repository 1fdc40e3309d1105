/*
 * Runs first-time tutorials on the shared dialogue player and records which groups are done.
 * CheckTutorial starts a group that is not yet complete, while ShowWebLink replays one from its
 * web page or its steps. End reports the group, calls back and removes the player, whose existence
 * is what marks a tutorial as running; a replay skips the report.
 */
#include "features/tutorial/tutorial.h"

#include "app/account/guidance_endpoints.h"
#include "app/analytics/analytics_integration.h"
#include "app/providers/web_view.h"
#include "app/scene_director.h"
#include "design/feature/story/design_tutorial.h"
#include "design/table_manager.h"
#include "features/arena/popup_pvp_auto.h"
#include "features/modes/dimension/popup_dimension_tower_auto.h"
#include "foundation/option.h"
#include "state/game_data.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextSkipTutorial = 53753;

bool NeedsClearScreen(TutorialGroup group) {
    using enum TutorialGroup;
    return List<TutorialGroup>{Industry, CharacterUpgrade, CharacterPromotion2, TownExtendAble, PVP_Open, Union, Camp}
        .Contains(group);
}

void StopAutomaticPlay() {
    if (GameData::Instance()._isAutoPVP) PopupPvpAuto::CancelAuto(true);
    if (GameData::Instance()._isAutoDimensionPlay)
        PopupDimensionTowerAuto::CancelAuto(true, PopupDimensionTowerAutoReward::PAUSE_STATE::None);
}

/// The two promotion tutorials teach the same thing, so either completes both.
void SendWithTwin(TutorialGroup group) {
    using enum TutorialGroup;
    Tutorial::SendTutorial(group);
    if (group == CharacterPromotion) Tutorial::SendTutorial(CharacterPromotion2);
    if (group == CharacterPromotion2) Tutorial::SendTutorial(CharacterPromotion);
}

std::string WebLinkOf(int group) {
    const auto first = Tables().getTutorial(group).Get(1);
    return first ? first->_webviewLink : "";
}

void ShowWebviewTutorial(const std::string& webviewLink, PopupEmbeddedWebView::EndCall onClosed) {
    Popups().Show<PopupEmbeddedWebView>(PopupAnimation::None).InitPopup(webviewLink, std::move(onClosed));
}

}  // namespace

Tutorial::Tutorial()
    : DialoguePlayer({.folder = "Tutorial/",
                      .overlayName = "TutorialObject",
                      .speakerAbove = "Background",
                      .skipQuestion = kTextSkipTutorial,
                      .skipDelay = 0.2f}) {}

bool Tutorial::CheckTutorial(TutorialGroup group, TutorialEndDelegate del, bool isExpedition) {
    if (!isExpedition && GameData::Instance().IsExpedition()) return false;
    if (IsTutorial() || IsTutorialComplete(group)) return false;
    if (group == TutorialGroup::DungeonManage && Inventory::Instance().GetMonsterCount() < 1) return false;

    // All refusals come before this point, so a refused call leaves automatic play and open popups
    // as they were.
    StopAutomaticPlay();
    if (NeedsClearScreen(group)) Popups().SetCloseAllPopup();
    if (SceneBase* scene = SceneDirector::GetCurScene()) scene->HideHonorSubMenu();
    Instance().StartTutorial(ToInt(group), std::move(del), false);
    return true;
}

void Tutorial::StartTutorial(int group, TutorialEndDelegate del, bool isMissionTutorial) {
    AnalyticsIntegration::Instance().LogFirstTimeExperience(Format("tutorial_try_{0}", group));
    _isMissionTutorial = isMissionTutorial;
    _tutorialCallback = std::move(del);
    Play(group, Tables().getTutorial(group));
}

void Tutorial::ShowWebLink(int groupId) {
    if (!Tables().getTutorialLastStep(groupId)) return;
    const std::string link = WebLinkOf(groupId);
    if (link.empty()) return StartTutorial(groupId, {}, true);
    ShowWebviewTutorial(link, {});
    // No steps are played here, so End will not run. The player has to go at once, or IsTutorial
    // would stay true and CheckTutorial would refuse other groups.
    RemoveTutorial();
}

void Tutorial::NextTutorial() {
    if (IsTutorial()) Instance().Next();
}

void Tutorial::End() {
    const auto group = static_cast<TutorialGroup>(_curGroup);
    if (!_isMissionTutorial) {
        const auto lastStep = Tables().getTutorialLastStep(_curGroup);
        // A link is followed only when the last step's number is above 1: a group whose last step
        // is 3 opens its page, while one with only step 1 is reported at once.
        const std::string link = lastStep && lastStep->_step > 1 ? WebLinkOf(_curGroup) : "";
        if (link.empty()) {
            SendWithTwin(group);
        } else {
            // The report waits until the page is closed, by which time RemoveTutorial below has
            // destroyed this player; the lambda therefore holds the group by value and not this.
            // The callback below does not wait for the page.
            ShowWebviewTutorial(link, [group] { SendWithTwin(group); });
        }
    }
    if (_tutorialCallback) Contain(ClassName(), [&] { _tutorialCallback(group); });
    RemoveTutorial();
}

void Tutorial::RemoveTutorial() {
    if (IsTutorial()) Instance().GetNode().DestroyNow();
}

void Tutorial::SendTutorial(TutorialGroup group) {
    if (IsTestScene() || IsTutorialComplete(group)) return;
    // Marked locally before the request, so a second call for the group returns above without
    // sending again.
    Inventory::Instance().AddTutorial(ToInt(group));
    SendRequest<WWWTutorial>([&](auto& input) { input._tutorialGroup = ToInt(group); });
}

void Tutorial::ResetTutorial(TutorialGroup group) {
    Option::ClearTutorialData();
    SendRequest<WWWTutorialReset>([&](auto& input) { input._tutorialGroup = ToInt(group); });
}
