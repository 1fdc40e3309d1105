#pragma once

#include "app/scene_base.h"

/// The first scene, and the one that every failure returns to: it begins the whole start-up anew.
class TitleScene : public SceneBase {
public:
    /// Chooses the language on a first start, and reads the built-in tables.
    static void InitLanguage();

    void InitScene() override;
    void onTrackingCallback();
    void ShowSkip() { View(*_titleRoot).Show("Skip"); }

private:
    void PrepareScene() override;
    bool WantsLetterBox() const override;

    void EndEnvironment(bool isResult);
    /// False when it had to replace a language that is not in service.
    static bool CheckLanguage();
    void InvokeInitScene();
    void PushHandlerDelegate();
    void MoveLoginScene();
    void EndLogo();

    Handle<Node> _titleRoot;
};
