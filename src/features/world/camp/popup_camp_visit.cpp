/*
 * Shows the camp base held in the inventory's _findCampBase with its defenders, yield, buffs and
 * items at stake, and offers to fight it. That record must be set before InitPopup, and Message
 * reads it again at every button press, so it has to stay set for as long as the popup takes
 * input.
 */
#include "features/world/camp/popup_camp_visit.h"

#include "battle/flow/popup_battle.h"
#include "design/core/battle/battle_type.h"
#include "design/table_manager.h"
#include "features/world/camp/camp_endpoints.h"
#include "features/world/camp/camp_views.h"
#include "features/world/map/world_manager.h"
#include "features/world/world_scene.h"
#include "model/monster.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupCampVisit);

void PopupCampVisit::InitPopup() {
    constexpr int kTextItemsAtStake = 4595;
    const WorldCamp& camp = *Inventory::Instance()._findCampBase;
    ShowCampIcon(Find("CampIconPosition"), *camp.getDesignData(), camp._level);
    SetText("Info/Output", Format(Tables().String(kTextItemsAtStake), camp._itemCount));
    ShowDefenders(camp);
    ShowCampYield(*this, camp._worldId, eCampGrade::CampBase);
    ShowCampBuffs(*this, camp);
}

void PopupCampVisit::ShowDefenders(const WorldCamp& camp) {
    // Defenders fill the last slots. With 5 slots and 3 monsters, emptySlots is 2: slots 0 and 1
    // get an empty monster and slot 2 shows place 0. The lower bound of zero matters when there
    // are more monsters than slots; those past the last slot are not shown.
    const int emptySlots = std::max(0, WorldCamp::_monCount - camp._monsterIdxs.Count());
    for (int slot = 0; slot < WorldCamp::_monCount; ++slot) {
        Shared<Monster> monster;
        if (const int place = slot - emptySlots; place >= 0) {
            // The lists of ids, enchant levels and skills run in parallel: one place means the
            // same monster in each.
            monster = DisplayMonster(camp._monsterIds.Get(place), camp._monsterEnchantLevel.Get(place));
            monster->setSkillEnchantLevel(camp._monsterSkills.Get(place));
        }
        ShowMonsterCard(Find(Format("Monster_Setting/Monster/{0}", slot)), monster,
                        CardType::Monster_CampVisit_Selected);
    }
}

void PopupCampVisit::Message(Button& button) {
    const WorldCamp& camp = *Inventory::Instance()._findCampBase;
    if (button.Name() == "Cancel") WWWDemolishWorldCamp::Send(camp);
    if (button.Name() == "Battle")
        Popups().Show<PopupBattle>().InitPopupCampBase(BattleType::Battle_CampBase, {}, camp.getSkills());
    if (button.Name() == "Close") {
        WorldScene::IfMap(&WorldManager::OpenEffectAfter, 0.4f);
        Close();
    }
}
