#pragma once

#include "ui/popup/popup_base.h"

class PopupDungeon : public Popup<PopupType::Dungeon> {
public:
    enum class Tab { State };
    void InitPopup(std::int64_t dungeonIdx, bool isOpenDungeonList, Tab tab) { NotBuilt(); }
};

class PopupDungeonFortress : public Popup<PopupType::DungeonFortress> {
public:
    void InitPopup(std::int64_t dungeonIdx, bool isOpenDungeonList, PopupDungeon::Tab tab) { NotBuilt(); }
};
