#include "features/world/world_scene.h"

#include "app/sound/sound_manager.h"
#include "state/game_data.h"

REGISTER_SCENE("World", WorldScene);

void WorldScene::InitScene() {
    _screen = Instantiate("World/WorldScene", &Root());
    UpdateTopInfo();
}

void WorldScene::EnterScene() { SoundManager::Instance().PlayBGM(Sound::BGM___BG_Lobby); }

void WorldScene::UpdateTopInfo() { View(*_screen).SetText("Name", GameData::Instance()._userName); }
