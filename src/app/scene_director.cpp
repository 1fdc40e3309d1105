#include "app/scene_director.h"

void SceneDirector::ChangeScene(std::string_view sceneName, LoadingType loadingType) { NotBuilt(); }
void SceneDirector::ForceChangeScene(std::string_view sceneName, LoadingType loadingType) { NotBuilt(); }
void SceneDirector::UpdateMoneyInfo() { NotBuilt::Quietly(); }
void SceneDirector::OnCreate() { NotBuilt::Quietly(); }
void SceneDirector::OnUpdate() { NotBuilt::Quietly(); }
void SceneDirector::OnPause(bool isPaused) { NotBuilt::Quietly(); }
void SceneDirector::OnQuit() { NotBuilt::Quietly(); }
void SceneDirector::ButtonMsg(Button&) { NotBuilt::Quietly(); }
void SceneDirector::ChangeScreen() { NotBuilt::Quietly(); }
