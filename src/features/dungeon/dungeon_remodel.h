#pragma once

#include "platform/widgets/widgets.h"

/// The family of a dungeon as a tree of five rows of three, on the layout "Dungeon/RemodelTree".
class DungeonRemodel : public ViewComponent, public ButtonHandler {
public:
    using RemodelSelect = std::function<void(int dungeonId)>;

    /// With `isInformation` the current dungeon is not marked as such.
    void SetDungeonType(int curDungeonID, int dungeonType, RemodelSelect callback, bool isInformation);
    /// The callback hears even of an id that is not in the tree.
    void FocusDungeon(int dungeonID);
    /// Moves the mark to `_curDungeonId`, after a remodelling.
    void ResetDungeon();
    void Message(Button& button) override { FocusDungeon(ParseInt(button.Name())); }

    int _curDungeonId = 0;

private:
    const OrderedMap<int, int>& Positions() const;
    void SetUpPosition(int position, int dungeonId);
    void Highlight(Node& dungeon);
    void FirstFocus() { FocusDungeon(_curDungeonId); }

    int _dungeonType = 0;
    RemodelSelect _callback;
    bool _isInformation = false;
    Handle<Node> _prevSelectedDungeon;
};

/// Has the figure of a dungeon's monster cheer every few seconds.
class PopupDungeonMonsterRig : public Component {
    void OnStart() override { ScheduleCheer(); }
    void ScheduleCheer();
    void Cheer();
};
