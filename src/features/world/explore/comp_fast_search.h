#pragma once

#include "features/world/map/select_world_type.h"
#include "platform/widgets/widgets.h"

class Character;
class CompWorld;
struct DesignWorldData;

/// Carries a hero over the world map, describes the area below, and sends the hero there on release.
class CompFastSearch : public ViewComponent {
public:
    void BeginDrag(Shared<Character> hero, std::uint8_t exploreType);
    void EndDrag();
    bool IsDragging() const { return static_cast<bool>(_character); }
    /// Where the tool tip goes for the dragged hero at `point`: 220 across and 70 up or down, towards the middle.
    static Vec2 ToolTipPosition(Vec2 point);

private:
    void OnDestroy() override;
    void OnUpdate() override;
    void UpdatePosition(Vec2 point);
    void SelectWorld(CompWorld* area);
    void DescribeArea(const DesignWorldData& design);
    bool IsFastEnough(const DesignWorldData& design) const;
    void GoSearch();
    bool CanStart(const DesignWorldData& design) const;
    void AskAboutPartyHero(int worldId);

    Shared<Character> _character;
    Handle<Node> _characterCardObj;
    Handle<CompWorld> _selectWorld;
    SelectWorldType _curSelectWorldType = SelectWorldType::None;
    std::uint8_t _exploreType = 0;
    /// How many opening conditions of the area are unmet.
    int _checkCondition = 0;
    /// The drag rests while the player is asked about a hero of a party.
    bool _isBattleCharacterCheck = false;
};
