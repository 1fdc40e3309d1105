#pragma once

#include "ui/popup/popup_base.h"

class CompSearchWorld;
struct DesignWorldData;
struct World;
struct WorldCamp;

/// The exploration map: every area, and a panel that says what can be done in the chosen one.
class PopupSearch : public Popup<PopupType::Search> {
public:
    static constexpr int kNoArea = -1;

    /// May be called again, to redraw everything.
    void InitPopup(int selectWorldID);
    /// Redraws the panel of the chosen area.
    void SelectArea();
    void UpdateCampInfo(const Shared<WorldCamp>& camp);
    void Message(Button& button) override;

private:
    void SetupWorld();
    void PressArea(CompSearchWorld& area);
    void Select(CompSearchWorld& area);
    void CheckCampLevel();
    void ShowDefenceForm(const DesignWorldData& design);
    void ShowNormalForm(const DesignWorldData& design, const Shared<World>& area);
    void ShowStability(const DesignWorldData& design, const Shared<World>& area);
    void ShowOffer(int worldId, const Shared<World>& area);
    void UpdateSuppressor(std::int64_t suppressorIdx);
    View ShowOccupant();

    void FightDefenders();
    void OpenProgress();

    Handle<CompSearchWorld> _selectWorld;
    /// How many opening conditions of the chosen area are unmet.
    int _checkCondition = 0;
};
