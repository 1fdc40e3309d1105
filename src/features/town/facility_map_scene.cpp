/*
 * Puts cards, free plots and slot markers on a map whose positions are found by number.
 * ReadPositions fills the position map that ShowMarkers walks, so it has to run first. Cards are
 * looked up by node name, which must be the slot number; free plots share their list under the
 * name "Empty" and so match no slot.
 */
#include "features/town/facility_map_scene.h"

#include "app/scene_director.h"
#include "ui/motion/animation_sequence.h"

namespace {

void PlayEffect(Node& card, std::string_view effect) {
    Instantiate(effect, &card).Add<AnimationSequence>().PlaySequence("FxDestroy");
}

}  // namespace

std::int16_t FacilityMapScene::SlotOfBase(const Button& button) {
    const Node* node = button.GetNode().Parent();
    // Three steps up in all, counting the one above. A chain that ends early gives slot 0.
    for (int step = 0; step < 2 && node; ++step) node = node->Parent();
    return node ? static_cast<std::int16_t>(ParseInt(node->Name())) : std::int16_t{0};
}

void FacilityMapScene::ReadPositions(const Node& positions) {
    for (Node* position : positions.Children())
        _facilityPosList.Set(static_cast<std::int16_t>(ParseInt(position->Name())), *position);
}

void FacilityMapScene::ShowOverlays(int openedLevels) {
    if (!_formExtend) return;
    for (Node* child : _formExtend->Children()) child->SetActive(true);
    // Overlay names start at LV2, so openedLevels = 2 hides LV2 and LV3.
    for (int i = 0; i < _formExtend->ChildCount() && i < openedLevels; ++i) {
        if (Node* overlay = _formExtend->TryFind(Format("LV{0}", i + 2))) overlay->SetActive(false);
    }
}

void FacilityMapScene::DestroyObjects(bool atOnce) {
    for (const Handle<Node>& object : _facilityList) {
        if (!object) continue;
        if (atOnce)
            object->DestroyNow();
        else
            object->Destroy();
    }
    _facilityList.clear();
}

void FacilityMapScene::ShowMarkers(bool isSelecting, std::int16_t maxFacility,
                                   const std::function<bool(std::int16_t)>& isPickable, FacilitySelect::Type type) {
    if (_cancelSelect) _cancelSelect->SetActive(isSelecting);
    for (const auto& [slot, position] : _facilityPosList) {
        if (!position) continue;
        // Leaving comes before the range and isPickable tests, so a marker goes even if its slot
        // would no longer qualify.
        if (!isSelecting) {
            if (Node* empty = position->TryFind("Empty")) empty->SetActive(true);
            if (Node* marker = position->TryFind("PosSelect")) marker->Destroy();
            continue;
        }
        if (slot > maxFacility || !isPickable(slot)) continue;
        if (Node* empty = position->TryFind("Empty")) empty->SetActive(false);
        Node& marker = Instantiate("Town/Prefab_Town_BuildBase", position.Get());
        // The leaving branch finds the marker by this name.
        marker.SetName("PosSelect");
        marker.Add<FacilitySelect>().Init(type);
    }
}

void FacilityMapScene::ShowEditorForm(EditorMode mode) {
    if (!_editorModeForm) return;
    View(*_editorModeForm).Show("Off", mode == EditorMode::Off);
    View(*_editorModeForm).Show("On", mode == EditorMode::On);
}

void FacilityMapScene::FacilityRotate(std::int16_t slot) {
    const std::string name = Format("{0}", slot);
    for (const Handle<Node>& object : _facilityList) {
        if (!object || object->Name() != name) continue;
        // The direction is not passed in, so whatever IsFlipped reads must already hold the new
        // one.
        object->Find<Sprite>("Icon").SetFlip(IsFlipped(slot));
        PlayEffect(*object, "FxData/Prefab_Fx_Teleport_Flip");
        return;
    }
}

void FacilityMapScene::FacilityMove(const List<std::int16_t>& slots) {
    for (const std::int16_t slot : slots) {
        const std::string name = Format("{0}", slot);
        for (const Handle<Node>& object : _facilityList) {
            if (object && object->Name() == name) PlayEffect(*object, "FxData/Prefab_Fx_Teleport_Out");
        }
    }
}
