#include "features/gacha/gatcha_scene.h"

#include "features/heroes/popup_character_10_gacha_result.h"
#include "state/game_data.h"
#include "ui/popup/popup_manager.h"

REGISTER_SCENE("Gatcha", GatchaScene);

void GatchaScene::InitScene() { Instantiate("Gatcha/BG", &Root()); }

void GatchaScene::EnterScene() {
    if (GameData::Instance()._gachaResultList.Count() == 1) {
        Popups().Show<PopupCharacterGachaResult>(PopupAnimation::None, false).InitPopup();
    } else {
        Popups().Show<PopupCharacter10GachaResult>(PopupAnimation::None, false).InitPopup();
    }
}
