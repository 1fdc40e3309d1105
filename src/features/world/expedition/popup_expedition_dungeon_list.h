#pragma once

#include "state/records/dungeon.h"
#include "ui/popup/popup_base.h"

/// The dungeons of the visited player, with their demand and their troubles.
class PopupExpeditionDungeonList : public Popup<PopupType::ExpeditionDungeonList> {
public:
    void InitPopup();
    void Message(Button& button) override;

private:
    void FillRow(View row, Dungeon& dungeon);
    void SelectDungeon(Node& row);
    void UpdateDungeonInfo(Dungeon& dungeon);
    void MoveDungeon();

    std::int64_t _selectDungeonIdx = 0;
    Handle<Node> _prevDungeon;
};
