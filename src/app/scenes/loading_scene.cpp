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
    if (_Loader) _Loader->DestroyNow();
}

Routine LoadingScene::Load(std::string destination) {
    while (_Loader) co_await EndOfFrame();
    Loading::AddLoadingStep();
    co_await Seconds(kStartUpStep);
    // The destination starts with what the scene before it drew let go: the next whole picture, of this scene, drops
    // every texture that it does not show. The callback outlives the scene, and so takes nothing of it.
    ResManager::ClearResource([destination] {
        Loading::AddLoadingStep();
        // A pass given up ends here too: the director takes no end for a destination that is no longer its own.
        SceneDirector::EndLoading(destination);
    });
}
