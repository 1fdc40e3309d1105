#pragma once

#include "ui/effects/effect_popup.h"

struct DesignTownData;

/// Celebrates a dungeon, the town, the guild hall or a hero that has risen: `PopupLevelUp::Open().TownLevelUp()`.
class PopupLevelUp : public Effect<PopupType::LevelUp> {
public:
    static PopupLevelUp& Open();

    void DungeonLevelUp(std::int64_t dungeonIdx);
    void DungeonRemodel(std::int64_t dungeonIdx);
    /// One of the world scene's queued effects.
    void DungeonOccupy(std::int64_t dungeonIdx);
    void TownLevelUp();
    void AgitLevelUp();
    void CharacterPromotion(std::int64_t characterIdx);

    void Message(Button&) override {}

private:
    /// Shows its icon, and words a text with its name and its extensions.
    std::string PresentDungeon(std::int64_t dungeonIdx, int textId);
    void CelebrateTown(const DesignTownData& town, int headingId, int textId);
    void ChangeLabel(const std::string& above, const std::string& middle, const std::string& below);
    void AnimationEnd() override;

    bool _isCharacterPromotion = false;
    std::int64_t _occupiedDungeonIdx = 0;
};

/// Opens the management popup of a dungeon or fortress that has just been occupied.
void OpenOccupiedDungeon(std::int64_t dungeonIdx);
