#include "features/monsters/popup_monster_get.h"

#include "app/scene_director.h"
#include "state/game_data.h"
#include "ui/cards/cards.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupMonsterGet);

void PopupMonsterGet::InitPopup() {
    const List<int> monsterIds = std::exchange(GameData::Instance()._getMonsterIDList, {});
    Find<Grid>("Monsters").Show(monsterIds.Count(), Find("Slot"), [&](Node& slot, int index) {
        ShowMonsterCard(slot, monsterIds[index]);
    });
}

void PopupMonsterGet::Message(Button& button) {
    if (button.Name() != "Ok" && button.Name() != "Close") return;
    Close();
    SceneDirector::GetCurScene()->NextShowEffect();
}
