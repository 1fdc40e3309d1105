#include "features/gacha/gatcha_scene.h"

#include "features/heroes/popup_character_10_gacha_result.h"
#include "state/game_data.h"
#include "ui/motion/animation_widgets.h"
#include "ui/popup/popup_manager.h"

REGISTER_SCENE("Gatcha", GatchaScene);
REGISTER_COMPONENT(CompCharacterGachaShaking);

Handle<Shaking> GatchaScene::_shaking;

namespace {

constexpr float kShakeTime = 0.2f;
constexpr float kShakeAmount = 20;
constexpr float kShakerLife = 1;

}  // namespace

void GatchaScene::InitScene() { Instantiate("Gatcha/BG", &Root()); }

void GatchaScene::EnterScene() {
    _shaking = Root().GetOrAdd<Shaking>();
    if (GameData::Instance()._gachaResultList.Count() == 1) {
        Popups().Show<PopupCharacterGachaResult>(PopupAnimation::None, false).InitPopup();
    } else {
        Popups().Show<PopupCharacter10GachaResult>(PopupAnimation::None, false).InitPopup();
    }
}

void CompCharacterGachaShaking::OnStart() {
    if (!GatchaScene::_shaking) return;
    GatchaScene::_shaking->StartShaking(kShakeTime, kShakeAmount);
    Delay(kShakerLife, &CompCharacterGachaShaking::DestorySelf);
}
