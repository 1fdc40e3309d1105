#pragma once

#include "app/scene_base.h"

/// Hears that a change of scene has entered its destination, or stays where it failed to.
using SceneEntered = ScopedListener<struct SceneEnteredEvent>;

/// Outlives every scene: changes scenes, draws the fade, and routes pause, resume, quit and the back key.
class SceneDirector : public Component {
public:
    enum class LoadingType {
        /// Through the loading scene, under the loading overlay.
        Normal,
        /// Through the loading scene, under a fade.
        Fade,
        /// Straight to the destination under a fade, without any request.
        FadeEffect,
    };

    static SceneDirector& Instance() { return PersistentComponent<SceneDirector>(); }

    /// Null before the first scene, and when the current one is not a `T`.
    template <class T = SceneBase>
    static T* GetCurScene() {
        return dynamic_cast<T*>(Instance()._curScene.Get());
    }
    void SetCurrentScene(SceneBase& curScene) { _curScene = curScene; }
    /// By its name, for a caller that cannot see the scene's class.
    static bool IsScene(std::string_view sceneName) { return Engine::Instance().SceneName() == sceneName; }

    /// Begins once the request queues are idle. Dropped while another change runs.
    static void ChangeScene(std::string_view sceneName, LoadingType loadingType);
    /// For a step that can come while the change that brought its scene in still runs, as the title's own and the way
    /// back from a scene that could not be built: dropped, it would leave that scene standing for good. It waits for
    /// the change to end instead, and dies with the scene when another change comes first.
    static void ChangeSceneWhenIdle(std::string_view sceneName, LoadingType loadingType);
    /// Begins the start-up anew.
    static void ReturnToTitle() { ChangeSceneWhenIdle("Title", LoadingType::FadeEffect); }
    /// Whether a change from the current scene to this one, in this style, would run a request chain in the loading
    /// scene under the fade.
    static bool FadesIntoChain(std::string_view sceneName, LoadingType loadingType);
    /// Never refused: it abandons a running change with its request chain, and always takes the `Normal` style.
    /// Dropped during a fade, the network popup's way back, pressed while a fade waits for a request whose check was
    /// given up, would leave that fade waiting for good and every later change dropped; and the tower's loading that
    /// learns that its season is over would go on into the tower without the rest of its chain. Refused under the
    /// arena's ready popup, the way back after a failed request of that popup would leave the player there with
    /// request queues that send nothing any more. A new language meets neither.
    void ForceChangeScene(std::string_view sceneName, LoadingType loadingType = LoadingType::Normal);
    /// The loading scene has done its work. Ignored unless `sceneName` is still the destination.
    static void EndLoading(std::string_view sceneName);
    bool IsChangeScene() const { return _isFade || _isChangeScene; }
    /// From the start of a change until its destination has been entered: a box shown meanwhile goes with the scene
    /// that is left, or with the loading scene, unseen. `SceneEntered` hears when it is over.
    bool IsBetweenScenes() const { return _isBetweenScenes; }
    /// The entry that a scene put off until its set-up had ended, after the director had entered it: a scene that
    /// cannot be built then is left for where the player was, as one that cannot be built at once is.
    void EnterSetUpScene(const std::function<void()>& entry);
    /// The destination of the latest change, and the scene that it left.
    static const std::string& GetLastScene() { return Instance()._sceneName; }
    static const std::string& GetPrevSceneName() { return Instance()._prevSceneName; }

    void InitSceneDirector();
    /// Applies the screen mode of the settings.
    void ChangeScreen();

    /// Gives every button at and below `object` this one handler, but for those of a popup below it.
    template <class T, class Handler>
    static void BuildButtonMessage(const Node& object, T* target, const Handler& handler) {
        for (Button* button : object.GetAllInChildren<Button>()) {
            if (IsPopupButtonBelow(button->GetNode(), object)) continue;
            button->onClick.Set(target, handler);
            button->onClick.Add(&Instance(), &SceneDirector::ButtonMsg);
        }
    }
    static bool IsPopupButtonBelow(const Node& button, const Node& object);
    /// While tracking is on, a press moves the running tutorial on.
    void ButtonMsg(Button& button);
    void SetButtonMsgTracking(bool isTracking) { _isButtonMsgTracking = isTracking; }

    /// Redraws the currency amounts of the scene and of the open popups.
    void UpdateMoneyInfo();
    /// Redraws or reopens the screens that show a hero who has changed.
    void UpdateCharacterInfo(std::int64_t characterIdx);

    /// The player has answered the platform's question about tracking.
    void onTrackingCallback(std::string_view message);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPause(bool isPaused) override;
    void OnQuit() override;

    void LoadScene(std::string_view sceneName, LoadingType loadingType);
    Routine ChangeSceneStart();
    Routine ChangeSceneEnd();
    Routine Fade(bool viaLoadingScene);
    Routine ContinueFade();
    Routine LeaveScene();
    Routine EnterLevel(std::string sceneName, float lockSeconds);
    void LeaveUnbuiltScene(std::string_view sceneName);
    void EndBetweenScenes();
    Routine FadeTo(float alpha);
    void SetFade(bool isFade);

    void SendHeartbeat();
    void HandleBackKey();
    void ApplicationResume();

    Handle<SceneBase> _curScene;
    Handle<Texture> _overlay;
    bool _isChangeScene = false;
    bool _isFade = false;
    bool _isButtonMsgTracking = false;
    /// A scene could not be built, and the change that follows is the way back from it.
    bool _isLeavingUnbuiltScene = false;
    bool _isBetweenScenes = false;
    std::string _sceneName;
    std::string _prevSceneName;
    DateTime _pauseTime;
    DateTime _prevSendLogTime;
};
