#include "app/scene_director.h"
#include "app/scenes/loading_scene.h"
#include "app/sound/sound_manager.h"
#include "design/table_manager.h"
#include "features/tutorial/tutorial.h"
#include "foundation/texts.h"
#include "net/chains/feature_requests.h"
#include "net/chains/www_loader.h"
#include "net/web/web_connector.h"
#include "state/expedition_info.h"
#include "state/game_data.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/loading.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_lock.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextArenaReady = 58034;
/// In alpha a second.
constexpr float kFadeSpeed = 9;
// How long a new scene ignores touches.
constexpr float kLockAfterLoading = 0.2f;
constexpr float kLockAfterFade = 0.4f;

bool StandsInOtherWorld() {
    const GameData& account = GameData::Instance();
    return account._otherWorldID >= 1 && (!account.IsExpedition() || account._expeditionInfo->_isExpeditionChange);
}

/// A change to the world goes to the other world while the player stands there.
std::string_view DestinationOf(std::string_view sceneName) {
    return sceneName == "World" && StandsInOtherWorld() ? "OtherWorld" : sceneName;
}

/// The other world's scene shows the map of the world that the chooser set; without one it has nothing to show.
bool HasChosenOtherWorld() { return Tables().getOtherWorld(GameData::Instance()._otherWorldID) != nullptr; }

Routine ChangeOnceIdle(std::string sceneName, SceneDirector::LoadingType loadingType) {
    while (SceneDirector::Instance().IsChangeScene()) co_await NextFrame();
    SceneDirector::ChangeScene(sceneName, loadingType);
}

}  // namespace

void SceneDirector::ChangeScene(std::string_view sceneName, LoadingType loadingType) {
    if (Popups().IsOpenPopup(PopupType::PvpReady)) return ToastTop(kTextArenaReady);
    if (!Instance().IsChangeScene()) Instance().LoadScene(sceneName, loadingType);
}

void SceneDirector::ChangeSceneWhenIdle(std::string_view sceneName, LoadingType loadingType) {
    // On the scene, so that the wish dies with it when another change comes first.
    Component* owner = GetCurScene();
    (owner ? *owner : Instance()).StartRoutine(ChangeOnceIdle(std::string(sceneName), loadingType));
}

void SceneDirector::EndBetweenScenes() {
    _isBetweenScenes = false;
    Contain("SceneEntered", [] { SceneEntered::Notify(); });
}

void SceneDirector::ForceChangeScene(std::string_view sceneName, LoadingType) {
    StopAllRoutines();
    _isChangeScene = false;
    _isLeavingUnbuiltScene = false;
    SetFade(false);
    if (auto* loading = GetCurScene<LoadingScene>()) loading->Abandon();
    LoadScene(sceneName, LoadingType::Normal);
}

bool SceneDirector::FadesIntoChain(std::string_view sceneName, LoadingType loadingType) {
    return loadingType == LoadingType::Fade &&
           WWWLoader::IsCalledFor(Engine::Instance().SceneName(), DestinationOf(sceneName));
}

void SceneDirector::LoadScene(std::string_view sceneName, LoadingType loadingType) {
    const std::string destination(DestinationOf(sceneName));
    if (!Engine::HasScene(destination)) {
        Log::Error(Format("SceneDirector.LoadScene - there is no scene {0}", destination));
        return;
    }
    if (destination == "OtherWorld" && !HasChosenOtherWorld()) {
        Log::Error(
            Format("SceneDirector.LoadScene - no other world is chosen ({0})", GameData::Instance()._otherWorldID));
        return;
    }
    _prevSceneName = Engine::Instance().SceneName();
    _sceneName = destination;
    _isBetweenScenes = true;
    if (destination == "Title") {
        WebConnector::Stop();
        SoundManager::Instance().StopSound();
    } else if (destination == "Shop") {
        FeatureRequests::LastGetTimes::Instance().storageCount = {};
    }
    StartRoutine(loadingType == LoadingType::Normal ? ChangeSceneStart() : Fade(loadingType == LoadingType::Fade));
}

void SceneDirector::EndLoading(std::string_view sceneName) {
    SceneDirector& director = Instance();
    if (sceneName != director._sceneName) return;
    director.StartRoutine(director._isFade ? director.ContinueFade() : director.ChangeSceneEnd());
}

Routine SceneDirector::ChangeSceneStart() {
    _isChangeScene = true;
    co_await Until(&WebConnector::GetClearState);
    Contain("The loading overlay", [] { Loading::Instance().StartLoading(); });
    co_await LeaveScene();
    co_await Engine::Instance().LoadScene("Loading");
}

Routine SceneDirector::ChangeSceneEnd() {
    const bool needsIntro =
        _prevSceneName == "Login" && _sceneName == "World" && !Tutorial::IsTutorialComplete(TutorialGroup::Intro);
    co_await EnterLevel(needsIntro ? "Intro" : _sceneName, kLockAfterLoading);
    co_await EndOfFrame();
    _isChangeScene = false;
    Loading::Instance().EndLoading();
}

Routine SceneDirector::Fade(bool viaLoadingScene) {
    SetFade(true);
    co_await Until(&WebConnector::GetClearState);
    co_await FadeTo(1);
    co_await LeaveScene();
    if (viaLoadingScene) {
        co_await Engine::Instance().LoadScene("Loading");
    } else {
        co_await ContinueFade();
    }
}

Routine SceneDirector::ContinueFade() {
    co_await EnterLevel(_sceneName, kLockAfterFade);
    // Under a fade the entered scene has one more step, and a frame after it, before the picture comes back.
    co_await NextFrame();
    co_await EndOfFrame();
    co_await FadeTo(0);
    SetFade(false);
}

// A scene that fails to leave or to enter must not leave the change unfinished, which would refuse every later one.
Routine SceneDirector::LeaveScene() {
    co_await EndOfFrame();
    if (_curScene) Contain("ExitScene", [this] { _curScene->ExitScene(); });
    co_await EndOfFrame();
}

Routine SceneDirector::EnterLevel(std::string sceneName, float lockSeconds) {
    co_await Engine::Instance().LoadScene(sceneName);
    co_await EndOfFrame();
    const bool isEntered = Contain("EnterScene", [&] {
        Popups().Show<PopupLock>().InitPopup(lockSeconds);
        _curScene->EnterScene();
    });
    if (!isEntered) {
        LeaveUnbuiltScene(sceneName);
    } else {
        // A scene still setting itself up is not built yet: the way back from an unbuilt scene ends with its own entry.
        const bool isBuilt = !_curScene || _curScene->IsSetUp();
        if (isBuilt && std::exchange(_isLeavingUnbuiltScene, false))
            MsgBox::Tell(Wording(Texts::kContentFailed).CommonText());
        EndBetweenScenes();
    }
    co_await EndOfFrame();
}

void SceneDirector::EnterSetUpScene(const std::function<void()>& entry) {
    if (!Contain("EnterScene", entry)) return LeaveUnbuiltScene(Engine::Instance().SceneName());
    if (std::exchange(_isLeavingUnbuiltScene, false)) MsgBox::Tell(Wording(Texts::kContentFailed).CommonText());
}

// A scene that cannot be built, as when a package that its screens need did not come, is an empty screen with no way
// on: the player is taken back to where he was, and told there that the content is missing. Where there is no place
// to go back to, as from the start-up or from a battle or a pull that has been shown, or where the way back cannot be
// built either, the start-up begins anew; the title, built in, stays.
void SceneDirector::LeaveUnbuiltScene(std::string_view sceneName) {
    static const List<std::string_view> kNoWayBack = {"", "Title", "Login", "Loading", "Intro", "Battle", "Gatcha"};
    if (sceneName == "Title") {
        _isLeavingUnbuiltScene = false;
        MsgBox::Tell(Wording(Texts::kContentFailed).CommonText());
        EndBetweenScenes();
        return;
    }
    const bool isWayBack = std::exchange(_isLeavingUnbuiltScene, true);
    if (isWayBack || kNoWayBack.Contains(_prevSceneName)) return ReturnToTitle();
    ChangeSceneWhenIdle(_prevSceneName, LoadingType::Normal);
}

Routine SceneDirector::FadeTo(float alpha) {
    while (_overlay->Alpha() != alpha) {
        // On the unscaled clock, so that a scene that has stopped time can still be left.
        const float step = Time().unscaledDelta * kFadeSpeed;
        _overlay->SetAlpha(_overlay->Alpha() + (alpha > _overlay->Alpha() ? step : -step));
        co_await NextFrame();
    }
    // The fade shows its last step for a frame of its own.
    co_await NextFrame();
}

void SceneDirector::SetFade(bool isFade) {
    _isFade = isFade;
    _overlay->SetAlpha(0);
    _overlay->SetActive(isFade);
}
