#pragma once

#include "app/scene_director.h"
#include "features/town/facility_menu.h"

class Button;

/// What the town and the guild hall share: numbered slots on a map, the cards and free plots on them, the markers
/// of a slot to pick, the overlays of land not yet opened, the editor switch and the effects of a move or a flip.
class FacilityMapScene : public SceneBase {
public:
    NESTED_ENUM(SelectMode, int, None, BuildSelect, MoveSelect);
    NESTED_ENUM(EditorMode, int, Off, On, Size);

    SelectMode GetSelectMode() const { return _selectMode; }
    /// The effects that the placement answers play on the cards.
    void FacilityRotate(std::int16_t slot);
    void FacilityMove(const List<std::int16_t>& slots);

    /// The slot of the position that holds a build base's button, its great-grandparent.
    static std::int16_t SlotOfBase(const Button& button);
    const List<Handle<Node>>& FacilityObjects() const { return _facilityList; }
    /// The slot positions are the children of `positions`, each named by its number.
    void ReadPositions(const Node& positions);

protected:
    /// Every overlay of land is shown, and then those of the first `openedLevels` levels above the first hidden.
    void ShowOverlays(int openedLevels);
    void DestroyObjects(bool atOnce);
    /// A free plot on a slot, bound to `SelectEmpty` of the scene.
    template <class Scene>
    Node& AddBuildBase(Node& position, Scene* scene) {
        Node& base = Instantiate("Town/Prefab_Town_BuildBase", &position);
        base.SetName("Empty");
        SceneDirector::BuildButtonMessage(base, scene, &Scene::SelectEmpty);
        _facilityList.Add(base);
        return base;
    }
    /// Leaves the select mode's markers behind, or puts one on every usable slot that `isPickable` lets through.
    void ShowMarkers(bool isSelecting, std::int16_t maxFacility, const std::function<bool(std::int16_t)>& isPickable,
                     FacilitySelect::Type type);
    void ShowEditorForm(EditorMode mode);
    /// Whether the facility on a slot is drawn mirrored.
    virtual bool IsFlipped(std::int16_t slot) const = 0;

    OrderedMap<std::int16_t, Handle<Node>> _facilityPosList;
    List<Handle<Node>> _facilityList;
    SelectMode _selectMode = SelectMode::None;
    int _selectFacility = 0;
    Handle<Node> _formExtend;
    Handle<Node> _cancelSelect;
    Handle<Node> _editorModeForm;
};
