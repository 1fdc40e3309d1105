#pragma once

#include "ui/popup/popup_base.h"

class PopupDungeon : public Popup<PopupType::Dungeon> {
public:
    enum class Tab { State, Production };
    void InitPopup(std::int64_t dungeonIdx, bool isOpenDungeonList, Tab tab) { NotBuilt(); }

    int _resourceHighLightSlot = -1;
    int _relicHighLightSlot = -1;
};

class PopupDungeonFortress : public Popup<PopupType::DungeonFortress> {
public:
    void InitPopup(std::int64_t dungeonIdx, bool isOpenDungeonList, PopupDungeon::Tab tab) { NotBuilt(); }

    int _resourceHighLightSlot = -1;
    int _relicHighLightSlot = -1;
};
