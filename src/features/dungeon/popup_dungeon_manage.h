#pragma once

#include "state/records/dungeon.h"
#include "ui/popup/popup_base.h"

class Label;

/// Every dungeon and fortress the player holds, one row each, with the selected one's monsters, producer and
/// production below; the hub from which the dungeon popups and pickers open.
class PopupDungeonManage : public Popup<PopupType::DungeonManage> {
public:
    enum class Production { Resource, Relic, Size };

    void InitPopup();
    void UpdateDungeonCount();
    void InitDungeonList();
    void UpdateDungeonInfo(std::int64_t dungeonIdx);
    void ChangeProduction(Production production);
    void ChangeReserves(bool isReserves);
    /// Redraws one row after its reserves were restored.
    void UpdateReservesResetDungeon(std::int64_t dungeonIdx);
    void PlayResetEffect(std::int64_t dungeonIdx);
    void Message(Button& button) override;
    void OnCharacterChanged(std::int64_t) override { InitDungeonList(); }

    std::int64_t _selectDungeonIdx = 0;
    bool _isReserves = false;
    Production _curProduction = Production::Size;

private:
    void FillRow(Node& row, Dungeon& dungeon);
    void FillMonsterSlot(int slot, const Shared<Dungeon>& dungeon, std::int64_t monsterIdx);
    void ShowEvent(const DungeonEvent& event);
    void SelectDungeon(Node& row);
    void ReservesResetDungeon(Button& button);
    void MoveDungeon();
    void onMonster();
    void onCharacter();
    Node* RowOf(std::int64_t dungeonIdx) const;

    OrderedMap<std::int64_t, Handle<Label>> _visitorsLabelList;
    OrderedMap<std::int64_t, Handle<Node>> _dungeonList;
    Handle<Node> _prevDungeon;
    std::string _formatDemand;
};
