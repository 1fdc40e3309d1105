#pragma once

#include "ui/popup/popup_base.h"

class Button;
class PinchZoom;
class ScrollItem;
struct DesignFacilityData;
struct Town;

/// A facility card's behaviour on the town's or the guild hall's land: a tap opens the facility or, in the editor,
/// the radial menu of information, move, flip and looks; the card's reward button collects what waits there.
class FacilityMenu : public ViewComponent, public ButtonHandler {
public:
    NESTED_ENUM(Type, int, None, Town, Agit);
    NESTED_ENUM(MenuAnimation, int, Ani_Town_Indicator_In, Ani_Town_Indicator_Info, Ani_Town_Indicator_Move,
                Ani_Town_Indicator_Filp, Ani_Town_Indicator_Out, Ani_Town_Indicator_In_1, Ani_Town_Indicator_Info_1,
                Ani_Town_Indicator_Move_1, Ani_Town_Indicator_Filp_1, Ani_Town_Indicator_Thema_1,
                Ani_Town_Indicator_Out_1);

    void Init(Type type);
    void ShowMenu(bool show);
    bool IsMenuShown() const;
    void ChangeMenuAnimation(MenuAnimation clip);
    void OnInfo();
    void OnMove();
    void OnRotate();
    void OnThema();
    void Message(Button& button) override;
    void CheckMenu();
    std::int16_t Slot() const { return _slot; }

private:
    void OnUpdate() override;
    void CollectReward(Button& button);
    void OnHallInfo();
    void EndEffect();
    bool UsesThemaClips() const;
    /// The first clip of a pair, or its twin of the set with the looks.
    MenuAnimation Clip(MenuAnimation plain, MenuAnimation themed) const { return UsesThemaClips() ? themed : plain; }

    Type _type = Type::None;
    std::int16_t _slot = 0;
    Handle<Node> _menu;
    bool _isReward = false;
    Handle<Node> _reward;
};

/// The marker of a slot to choose while a scene picks one for a build or a move.
class FacilitySelect : public Component {
public:
    NESTED_ENUM(Type, int, None, Town, Agit);

    void Init(Type type);
    void CheckMenu();
    void SelectPosition(Button& button);

private:
    void OnUpdate() override;
    void CancelSelection();

    Type _type = Type::None;
    bool _ignoreCheck = false;
    Handle<ScrollItem> _scrollItem;
    Handle<PinchZoom> _pinchZoom;
};

/// The player's facilities of one design, highest level first, each leading to its information.
class PopupFacilitySelect : public Popup<PopupType::FacilitySelect> {
public:
    void InitPopup(int facilityId);
    void UpdateList();
    void SelectFacility(Button& button);
    void Message(Button& button) override;

    /// Highest level first, and of a level the later look first.
    static void SortFacilities(List<Shared<Town>>& facilities);

private:
    int _facilityId = 0;
    Shared<DesignFacilityData> _designFacility;
    List<Shared<Town>> _selectList;
};

/// Opens the popup of a facility of the town by its kind, as a tap on its card does.
void OpenFacilityPopup(int facilityId, std::int16_t slot);
