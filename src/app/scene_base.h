#pragma once

#include "platform/widgets/widgets.h"

class LetterBox;

/// The pause in seconds between two steps of the start-up.
constexpr float kStartUpStep = 0.1f;

/// The base of every scene. It does the start-up that all share and then calls `InitScene`.
/// A scene is registered under its name: `REGISTER_SCENE("Town", TownScene);`.
class SceneBase : public ViewComponent {
public:
    /// Popups, message boxes and the scene's screens live under it.
    Node& Root() const { return *_root; }

    /// Once, as the scene is made.
    virtual void InitScene() {}
    /// A frame after the scene has loaded.
    virtual void EnterScene() {}
    /// Whether the scene's set-up has ended. One whose set-up outlasts its load, as the shop's that waits for its
    /// banners, puts off its entry until then and ends it through `SceneDirector::EnterSetUpScene`.
    virtual bool IsSetUp() const { return true; }
    /// Before the next scene loads. An override calls this one too.
    virtual void ExitScene();
    virtual void PauseScene() {}
    virtual void ResumeScene() {}
    virtual void ApplicationQuit() {}
    /// The back key, when no box or popup took it. False asks the player whether to quit.
    virtual bool AndroidBackButton() { return true; }
    /// Whether `AndroidBackButton` can start a change of scene that runs a request chain under a fade
    /// (`SceneDirector::FadesIntoChain`). Over request queues that a failure stopped, the director withholds such a way
    /// back.
    virtual bool BackKeyFadesIntoChain() const { return false; }

    // What the rest of the game asks of whichever scene is showing.
    /// The terms have been accepted.
    virtual void StartLogin() {}
    /// Redraws the currency amounts.
    virtual void UpdateMoneyInfo() {}
    /// Redraws the marks on the mail and union buttons.
    virtual void CheckNewStorage() {}
    virtual void CheckNewUnion() {}
    /// Redraws the marks on the mission and title buttons.
    virtual void UpdateMissionIconNew() {}
    virtual void UpdateTitleNew() {}
    /// Redraws the collection mark of the scene's menu.
    virtual void UpdateCollection() {}
    /// Folds the honour menu of the top bar away.
    virtual void HideHonorSubMenu() {}
    /// An effect popup is over, so the next one that the scene has queued may play.
    virtual void NextShowEffect() {}

    void UpdateLetterBox();
    /// Null when the scene has none.
    LetterBox* GetLetterBox() const;

protected:
    /// A screen of the scene: a copy of a layout under `root`, named so, with its component.
    template <class T>
    static T& AddScreen(std::string_view layout, Node& root, std::string name, bool isActive = true) {
        Node& node = Instantiate(layout, &root);
        node.SetName(std::move(name));
        T& screen = node.Add<T>();
        node.SetActive(isActive);
        return screen;
    }

    /// Starts the clock of the scene's load and life; a scene's set-up calls it first, where the scene times itself.
    void InitSceneStart();
    /// Reports a slow load; the last step of the entry of a scene that times itself.
    void EnterSceneEnd();

    /// The first thing of all, before the scene becomes current.
    virtual void PrepareScene() {}
    virtual bool WantsLetterBox() const;

private:
    friend class SceneDirector;

    void OnCreate() final { InitBase(); }
    void InitBase();
    void InitLetterBox();
    void LogIfLong(std::string_view category) const;

    Handle<Node> _root;
    Handle<LetterBox> _letterBox;
    /// Nought until the scene starts its clock: a scene that never does reports every exit.
    std::int64_t _loadingStartTime = 0;
};
