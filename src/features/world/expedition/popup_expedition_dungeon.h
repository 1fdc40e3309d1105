#pragma once

#include "state/records/dungeon.h"
#include "ui/popup/popup_base.h"

/// A dungeon of the visited player, from which the battle starts.
class PopupExpeditionDungeon : public Popup<PopupType::ExpeditionDungeon> {
public:
    void InitPopup(std::int64_t dungeonIdx, bool isOpenDungeonList);
    void Message(Button& button) override;

private:
    void UpdateDungeonInfo(const DesignDungeonData& design);
    void UpdateBuffs(const DesignDungeonData& design);
    List<std::int64_t> Defenders() const;

    Shared<Dungeon> _dungeon;
    bool _isOpenDungeonList = false;
};
