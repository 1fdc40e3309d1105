#include "app/scenes/title_scene.h"

#include "app/account/player_files.h"
#include "app/analytics/analytics_integration.h"
#include "app/analytics/crash_report_integration.h"
#include "app/global.h"
#include "app/push_handler.h"
#include "app/scene_director.h"
#include "app/scenes/special_picture.h"
#include "app/sound/sound_manager.h"
#include "design/core/config/design_game_config.h"
#include "design/table_manager.h"
#include "features/chat/chat_manager.h"
#include "features/guild/popup_guild_facility_support_ranking.h"
#include "features/guild/popup_guild_ranking.h"
#include "features/raid/raid_manager.h"
#include "features/ranking/ranking_marks.h"
#include "features/town/popup_income_ranking.h"
#include "features/tutorial/scenario.h"
#include "features/tutorial/tutorial.h"
#include "foundation/log.h"
#include "foundation/option.h"
#include "net/content/web_config_manager.h"
#include "platform/services/host.h"
#include "ui/messages/msg_box.h"

REGISTER_SCENE("Title", TitleScene);

namespace {

std::string LanguageOfDevice(const DeviceFacts& device) {
    if (device.isDevelopment || device.locale.starts_with("ko")) return "Korean";
    return device.locale.starts_with("zh") ? "Chinese" : "English";
}

/// The rankings are asked for again when they are next opened.
void ForgetRankings() {
    RankingMarks::ResetUpdate();
    PopupIncomeRanking::ResetUpdate();
    PopupGuildRanking::ResetUpdate();
    PopupGuildFacilitySupportRanking::ResetUpdate();
}

void ForgetLastLogin() {
    Tutorial::RemoveTutorial();
    Scenario::RemoveScenario();
    RaidManager::Instance().Init();
    ChatManager::Instance().Clear();
}

}  // namespace

void TitleScene::PrepareScene() {
    TableManager::ClearData();
    InitLanguage();
}

void TitleScene::InitLanguage() {
    if (Option::GetLanguage() == "Unknown") Option::SetLanguage(LanguageOfDevice(Host::Instance().Facts()));
    Tables().LoadCommonData();
}

bool TitleScene::WantsLetterBox() const {
    return TableManager::Get<DesignCommonGameConfig>().GetCommonGameConfig("SpecialTitle_LetterBoxFlag") == "1";
}

void TitleScene::InitScene() {
    Log::Normal("TitleScene.InitSceneDirector");
    // The fireflies are there for the eye only.
    Time().isAmbient = true;
    SceneDirector::Instance().InitSceneDirector();
    PlayerFiles::Watch();
    if (Host::Instance().Facts().IsMobile()) FirebaseManager::Init();
    WebConfigManager::Instance().GetDownLoadEnvironment(
        WhileAlive([this](bool isResult) { EndEnvironment(isResult); }));
}

void TitleScene::EndEnvironment(bool isResult) {
    if (!isResult) {
        Node& box = MsgBox::Tell("Please check your network status. \nTap OK button to try reconnect.",
                                 &SceneDirector::ReturnToTitle);
        MsgBox::ChangeLabelYes(box, "OK");
    } else if (CheckLanguage()) {
        Delay(kStartUpStep, &TitleScene::InvokeInitScene);
    } else {
        // The environment can answer while the change that brought the title in still runs.
        SceneDirector::ReturnToTitle();
    }
}

bool TitleScene::CheckLanguage() {
    const std::string language = Option::GetLanguage();
    // English has no replacement, so it stays even where the list lacks it.
    if (language == "English" || Global::CheckLanguage(language)) return true;
    Option::SetLanguage(language == "Chinese_Simple" ? "Chinese" : "English");
    return false;
}

void TitleScene::InvokeInitScene() {
    Log::Normal("TitleScene.CrashReportIntegration");
    CrashReportIntegration::Instance().Initialize();
    AnalyticsIntegration::Instance().Initialize();
    SoundManager::Instance().LoadSound();

    ForgetRankings();

    Log::Normal("TitleScene.Global");
    Global::Instance().Init();
    AnalyticsIntegration::Instance().LogFirstTimeExperience("splash_complete");
    _titleRoot = Instantiate("Common/Prefab_Title", &Root());
    ShowSpecialPicture(_titleRoot->Find<Texture>("Background"), "SpecialTitle");
    SceneDirector::BuildButtonMessage(_titleRoot->Find("Skip"), this, &TitleScene::EndLogo);

    Log::Normal("TitleScene.RegisterPush");
    if (Host::Instance().Facts().IsMobile()) {
        PushHandler::RegisterPush(WhileAlive([this] { PushHandlerDelegate(); }));
    } else {
        Delay(kStartUpStep, &TitleScene::PushHandlerDelegate);
    }
    ForgetLastLogin();
}

void TitleScene::PushHandlerDelegate() { Delay(kStartUpStep, &TitleScene::MoveLoginScene); }

void TitleScene::onTrackingCallback() { Delay(kStartUpStep, &TitleScene::MoveLoginScene); }

void TitleScene::MoveLoginScene() {
    Log::Normal("TitleScene.MoveLoginScene - 1");
    Delay(kStartUpStep, &TitleScene::EndLogo);
}

// Its steps after the environment's answer take a frame each at least: at a few frames a second they can end while the
// fade that brought the title in is still running, which would drop this change and leave the title standing for good.
void TitleScene::EndLogo() { SceneDirector::ChangeSceneWhenIdle("Login", SceneDirector::LoadingType::Fade); }
