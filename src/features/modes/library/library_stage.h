#pragma once

#include "platform/widgets/widgets.h"

class ItemCardToolTip;
struct DesignLibraryStageData;

/// One page of a book in the page list: locked (or cleared), open with its enemies, buffs and start, or the book's
/// closing page. A page draws itself the first time it comes into view.
class LibraryStage : public ViewComponent, public ButtonHandler {
public:
    enum StageType { kClosing = -1, kLocked = 1, kOpen = 2 };

    void AddStageEnterLock(const Shared<DesignLibraryStageData>& stage, ItemCardToolTip* itemToolTip);
    void AddStageEnterOpen(const Shared<DesignLibraryStageData>& stage, ItemCardToolTip* itemToolTip);
    void AddStageEmpty();

    /// Whether the page lies in the visible area; it hides its grids when it does not.
    bool InitIntersects(const Rect& visible);
    void StageTrigger(bool isEntering);
    void Draw();
    void UpdatePurchaseBuff();

    /// Raises the depth of every sprite, label and texture below `node`, the deepest first.
    static void AddChilldDepthAll(Node& node, int addDepth);

    const Shared<DesignLibraryStageData>& Row() const { return _designLibraryStageData; }
    int GetStageType() const { return _stageType; }
    bool IsInit() const { return _isInit; }

private:
    void Message(Button&) override {}
    void SetChapter();
    void ShowReward(Node& grid);
    void SelectPurchaseBuff(Button& button);
    void GameStart(Button& button);

    Shared<DesignLibraryStageData> _designLibraryStageData;
    int _stageType = 0;
    Handle<Node> _pageGroup;
    Handle<ItemCardToolTip> _itemToolTip;
    Handle<Node> _purchaseBuffForm;
    Handle<Node> _monsterGrid;
    Handle<Node> _limitGrid;
    bool _isInit = false;
};
