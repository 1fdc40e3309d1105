#pragma once

#include "app/scene_base.h"
#include "design/feature/story/tutorial_group.h"

/// The opening story of a new account: a sequence, the intro tutorial, and a second sequence.
class IntroScene : public SceneBase {
public:
    void InitScene() override;
    void EnterScene() override;

private:
    using EndStep = void (IntroScene::*)();

    /// Holding a finger on the sequence speeds it up.
    void OnUpdate() override;
    void PlaySequence(std::string_view layoutPath, std::string name, std::string_view clip, EndStep end);
    void EndSequence(EndStep end);
    void EndIntro();
    void StartIntroTutorial();
    void EndTutorial(TutorialGroup group);
    void EndIntro2();

    Handle<Node> _introScene;
    bool _isIntroScenePlay = false;
    bool _isSkip = false;
};
