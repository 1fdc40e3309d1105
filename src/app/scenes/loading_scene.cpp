#include "app/scenes/loading_scene.h"

#include "app/scene_director.h"
#include "net/chains/www_loader.h"
#include "net/content/res_manager.h"
#include "ui/messages/loading.h"

REGISTER_SCENE("Loading", LoadingScene);

void LoadingScene::InitScene() {
    _Loader = WWWLoader::StartFor(SceneDirector::GetPrevSceneName(), SceneDirector::GetLastScene());
    StartRoutine(Load(SceneDirector::GetLastScene()));
}

void LoadingScene::Abandon() {
    _isAbandoned = true;
    if (_Loader) _Loader->DestroyNow();
}

Routine LoadingScene::Load(std::string destination) {
    while (_Loader) co_await EndOfFrame();
    Loading::AddLoadingStep();
    co_await Seconds(kStartUpStep);
    // The destination starts with what the scene before it drew let go: the next whole picture, of this scene, drops
    // every texture that it does not show.
    ResManager::ClearResource();
    Loading::AddLoadingStep();
    // A pass given up finishes as if its chain had ended, and its end is no longer the director's. The director knows
    // an end by its destination alone, so a forced change that goes where this one went would take it for its own
    // when this scene outlives the step (a long frame while the scene is left), and the destination would be entered
    // twice, over a change still under way.
    if (!_isAbandoned) SceneDirector::EndLoading(destination);
}
