#pragma once

#include "platform/widgets/widgets.h"

class ItemCardDropToolTip;
class PopupMultiWorldMap;
struct DesignMultiWorldGroupData;

/// The multi world's entry on the world chooser: locked below its honour rank, then ready to be opened once, then
/// open.
class CompMultiWorld : public ViewComponent, public ButtonHandler {
public:
    void Init();
    void UpdateState();
    /// The unlock effect, once the server has the opening step.
    void OpenGoMultiWorld();
    void Message(Button& button) override;

private:
    void EndOpenGoMultiWorld(Node& effect);
};

/// A group on the multi world's map: its name and picture, a lock outside its window, the event mark, and a panel
/// with the time left and the daily rewards, from which the player enters it.
class CompMultiWorldGroup : public ViewComponent, public ButtonHandler {
public:
    void Init(PopupMultiWorldMap& map, ItemCardDropToolTip* dropToolTip);
    void UpdateState();
    void ShowPopup();
    void HidePopup();
    void Message(Button& button) override;

    int _multiWorldGroupId = 0;
    /// The panel's path below the node; empty for a node without one.
    std::string _popup;
    STORED(ViewComponent, _multiWorldGroupId, _popup)

private:
    Node* Panel() const;
    bool IsLocked() const;

    Handle<PopupMultiWorldMap> _popupMultiWorldMap;
    Shared<DesignMultiWorldGroupData> _designMultiWorldGroup;
    bool _popupInit = false;
    Handle<ItemCardDropToolTip> _itemDropToolTip;
    float _sinceUpdate = 0;

    void OnUpdate() override;
};

/// Points the line sprite of a stage at the next stage up, and stretches it to reach.
namespace MultiWorldStageLine {

/// The rotation, in degrees, of a line from `from` drawn upwards so that it points at `to`.
float AngleTowards(Vec3 from, Vec3 to);
/// Nothing when either is missing.
void UpdateLine(Node* line, const Node* target);

}  // namespace MultiWorldStageLine
