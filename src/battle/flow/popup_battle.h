#pragma once

#include "design/core/battle/battle_type.h"
#include "ui/popup/popup_base.h"

/// Forms the party for a battle.
class PopupBattle : public Popup<PopupType::Battle> {
public:
    void InitPopup(int worldId, const List<int>& monsters, BattleType type, std::int64_t dungeonIdx, int monsterId,
                   const List<int>& ownSkills, const List<int>& enemySkills) {
        NotBuilt();
    }
    void InitPopupCampBase(BattleType type, const List<int>& ownSkills, const List<int>& enemySkills) { NotBuilt(); }
    void OnBattleFieldBoss() { NotBuilt(); }
};
