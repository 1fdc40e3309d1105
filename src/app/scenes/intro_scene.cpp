/*
 * Plays the opening story in a fixed order: a first sequence, the intro tutorial, a second
 * sequence, then a change to the world. PlaySequence starts either sequence and takes the step
 * that follows it; the sequence's own end and a skip both reach that step through EndSequence.
 * OnUpdate speeds up a running sequence while it is held down.
 */
#include "app/scenes/intro_scene.h"

#include "app/analytics/analytics_integration.h"
#include "app/scene_director.h"
#include "app/sound/sound_manager.h"
#include "features/tutorial/tutorial.h"
#include "platform/services/host.h"
#include "ui/motion/animation_sequence.h"

REGISTER_SCENE("Intro", IntroScene);

void IntroScene::InitScene() { Instantiate("Intro/BG", &Root()); }

void IntroScene::EnterScene() {
    SoundManager::Instance().PlayBGM(Sound::BGM___BG_Intro);
    PlaySequence("Intro/Prefab_Intro", "Intro1", "Ani_Intro", &IntroScene::EndIntro);
}

void IntroScene::PlaySequence(std::string_view layoutPath, std::string name, std::string_view clip, EndStep end) {
    _introScene = Instantiate(layoutPath, &Root());
    _introScene->SetName(std::move(name));
    _isIntroScenePlay = true;
    _isSkip = false;
    // Only a skip is guarded: the sequence's own end comes to its end step whatever was pressed before.
    _introScene->Find<Button>("Skip").onClick.Set(this, [this, end](Button&) {
        if (!std::exchange(_isSkip, true)) EndSequence(end);
    });
    _introScene->Add<AnimationSequence>().PlaySequence(clip, [this, end](Node&) { EndSequence(end); });
}

// Once the flag is down, OnUpdate leaves the time scale alone, so the 1 set here holds. Without
// it, a sequence that ends while held would leave time running 7 or 8 times too fast.
void IntroScene::EndSequence(EndStep end) {
    _isIntroScenePlay = false;
    if (_introScene) View(*_introScene).Hide("Touching");
    Time().scale = 1;
    (this->*end)();
}

void IntroScene::OnUpdate() {
    if (!_isIntroScenePlay) return;
    const bool isHolding = Pointer::Instance().Pressed() == _introScene.Get();
    const float fastForward = Host::Instance().Facts().isDevelopment ? 8 : 7;
    Time().scale = isHolding ? fastForward : 1;
    View(*_introScene).Show("Touching", isHolding);
}

void IntroScene::EndIntro() {
    AnalyticsIntegration::Instance().LogFirstTimeExperience("intro_complete");
    Delay(kStartUpStep, &IntroScene::StartIntroTutorial);
}

void IntroScene::StartIntroTutorial() {
    SoundManager::Instance().PlayBGM(Sound::BGM___BG_Lobby);
    if (_introScene) _introScene->Destroy();
    Tutorial::CheckTutorial(TutorialGroup::Intro, WhileAlive([this](TutorialGroup group) { EndTutorial(group); }),
                            false);
}

void IntroScene::EndTutorial(TutorialGroup group) {
    if (group != TutorialGroup::Intro) return;
    View(Root()).Hide("BG");
    SoundManager::Instance().StopSound();
    PlaySequence("Intro2/Prefab_Intro2", "Intro2", "Ani_Intro2", &IntroScene::EndIntro2);
}

// The scene left is now the intro and no longer the login, so SceneDirector::ChangeSceneEnd does
// not turn this change to the world into the intro again.
void IntroScene::EndIntro2() { SceneDirector::ChangeScene("World", SceneDirector::LoadingType::Normal); }
