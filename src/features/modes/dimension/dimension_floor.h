#pragma once

#include "platform/widgets/widgets.h"

class ItemCardToolTip;
struct DesignDimensionData;
struct DesignDimensionEventData;

/// Fills a grid with a floor's monsters, idling and now and then cheering, drawn in the order of the target.
void ShowTowerMonsters(const DesignDimensionData& floor, Node& grid, Widget& target);

/// A floor of the tower: its number, whether it is cleared or locked, its reward, and its monsters once it has come
/// into view.
class DimensionFloor : public ViewComponent, public ButtonHandler {
public:
    void InitFloor(const Shared<DesignDimensionData>& row, ItemCardToolTip* toolTip);
    void UpdateState();
    void Select(bool isSelect);
    void MonsterRigInit();
    /// The floor has come into view, or left it.
    void FloorTrigger(bool entering);
    void OpenEffect();
    void Message(Button& button) override;

    const Shared<DesignDimensionData>& Row() const { return _designDimension; }
    int Stage() const;

private:
    void EndOpenEffect();

    Shared<DesignDimensionData> _designDimension;
    Shared<DesignDimensionEventData> _designDimensionEvent;
    Handle<Node> _selectObj;
    Handle<Node> _noSelectObj;
    bool _isMonsterRigInit = false;
    Handle<Node> _monsterGrid;
};

/// On the tower's trigger volume: the floors that scroll into it show their monsters, those that leave hide them.
class FloorTrigger : public Component {
private:
    void OnTriggerEnter(Node& other) override { Tell(other, true); }
    void OnTriggerLeave(Node& other) override { Tell(other, false); }
    static void Tell(Node& other, bool entering);
};

/// A button of the top bar that moves to another running tower, with that tower's time left.
class DimensionEventButton : public ViewComponent, public ButtonHandler {
public:
    void Init(const Shared<DesignDimensionEventData>& row);
    void UpdateTime();
    void Message(Button& button) override;

private:
    void OnUpdate() override { UpdateTime(); }
    bool IsCurrent() const;

    Shared<DesignDimensionEventData> _designDimensionEvent;
    Handle<Label> _timeLabel;
};
