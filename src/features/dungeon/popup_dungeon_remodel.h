#pragma once

#include "features/dungeon/popup_dungeon_manage.h"
#include "state/records/dungeon.h"
#include "ui/popup/popup_base.h"

class DungeonRemodel;
class ItemCardDropToolTip;
struct DesignDungeonData;

/// Turns an owned dungeon into another of its family along the remodel tree, or, opened with a design id from the
/// book, shows the tree to read.
class PopupDungeonRemodel : public Popup<PopupType::DungeonRemodel> {
public:
    using Production = PopupDungeonManage::Production;

    void InitPopup(std::int64_t dungeonIdx);
    /// Reading mode.
    void InitPopup(int dungeonId);
    void DungeonSelect(int dungeonId);
    void ChangeProduction(Production production);
    /// Chooses the row of two or three buttons, and draws the price of the item that stands in for the cost.
    void UpdateRemodelItem();
    /// Selects a node 0.25 s from now, after the tree's own first focus, showing the production slot once.
    void HighLightDungeon(int dungeonId, int resourceSlot, int relicSlot);
    void SetHighLightDungeon();
    void ResetDungeon(std::int64_t dungeonIdx);
    /// Called by the remodel answers.
    void RemodelSuccess();
    void Message(Button& button) override;

    bool isBook = false;

private:
    void InitPopup();
    void Change(Button& button, bool isUseItem);
    void GotoChange(Button* button);
    void GotoChangeUseItem(Button* button);
    void SendChange(Button* button, bool isUseItem);
    void ShowConditions(const DesignDungeonData& design);

    Shared<Dungeon> _dungeon;
    Shared<DesignDungeonData> _designDungeon;
    int _selectDungeonID = 0;
    Handle<Node> _unSelect;
    Handle<Node> _disable;
    Handle<Node> _selectForm;
    int _checkCondition = 0;
    Handle<DungeonRemodel> _dungeonRemodel;
    Handle<Node> _findInfo;
    Handle<ItemCardDropToolTip> _itemDropToolTip;
    bool _isHightLight = false;
    int _selectHighLightDungeonId = 0;
    int _resourceHighLightSlot = -1;
    int _relicHighLightSlot = -1;
    std::string _formatLevel;
    std::string _formatConditionCount;
    std::string _formatCondition;
    Production _curProduction = Production::Size;
};
