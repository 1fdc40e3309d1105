#pragma once

#include "platform/widgets/widgets.h"
#include "ui/seconds_gate.h"

struct DesignWorldData;
struct World;

/// The button of one area on the exploration map, with marks for what goes on there.
class CompSearchWorld : public ViewComponent {
public:
    void InitArea();
    void Select(bool select) { Show("AreaState/Select", select); }
    Shared<DesignWorldData> GetDesignWorld() const;

    int _worldID = 0;
    STORED(ViewComponent, _worldID)

private:
    void OnUpdate() override;
    void UpdateWorldInfo();
    void UpdateState();
    void ShowOccupant(const World& area);
    void ShowMastery(const World& area);
    void UpdateStateTurn();
    void UpdateEssence();
    bool IsRumored() const;

    bool _isPossibleSearchWorld = false;
    bool _showsExplorer = false;
    SecondsGate _turnGate{1};
};
