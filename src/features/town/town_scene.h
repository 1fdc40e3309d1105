#pragma once

#include "features/town/facility_map_scene.h"

class Button;
class Label;
class Sprite;

/// The player's town, or the visited player's during an expedition: the facilities on their slots, a build base on
/// each free slot, the adviser's warnings, the slot picking of a build or a move, and the editor switch. Answers
/// refresh it through `IfCurrent`, which does nothing in any other scene.
class TownScene : public FacilityMapScene {
public:
    /// Shared with the facility cards.
    static inline EditorMode _editorMode = EditorMode::Off;

    static TownScene* Current();
    template <class Method, class... Arguments>
    static void IfCurrent(Method method, Arguments&&... arguments) {
        if (TownScene* scene = Current()) (scene->*method)(std::forward<Arguments>(arguments)...);
    }
    /// Whether the own town may rise to its next level now.
    static bool ExtendAble();

    void InitScene() override;
    void EnterScene() override;
    bool AndroidBackButton() override;
    /// Not while a slot is picked: the key ends the picking, which stays in the scene, before it closes the map.
    bool BackKeyFadesIntoChain() const override;
    void UpdateMoneyInfo() override;

    void UpdateFacilityList();
    void UpdateTownInfo();
    void UpdatePubNew();
    void UpdateExtendAble();
    void UpdateNPC();
    void UpdateThema();
    void UpdateEditorMode(EditorMode mode);

    void SetSelectMode(SelectMode mode, int facility);
    void SelectPosition(std::int16_t slot);

    void Message(Button& button);
    void SelectEmpty(Button& button);
    void OnSubmitTownName();

    int WarningIndex() const { return _warningIndex; }

private:
    void OnUpdate() override { UpdateWarning(); }
    void UpdateWarning();
    bool IsFlipped(std::int16_t slot) const override;
    void AddFacilityCard(Node& position, std::int16_t slot);
    void SendBuild(std::int16_t slot);

    Handle<Node> _townRoot;
    Handle<Sprite> _townIcon;
    Handle<Label> _townName;
    Handle<Label> _moneyLabel;
    Handle<Label> _cashLabel;
    int _warningIndex = 0;
    float _warningTime = 0;
    Handle<Node> _warningRoot;
    Handle<Label> _warning;
    Handle<Button> _warningBack;
    Handle<Node> _extendAble;
    Handle<Node> _buildMsg;
    Handle<Label> _buildMsgLabel;
    Handle<Button> _changeTownNameBtn;
    Handle<Node> _formPubNew;
};
