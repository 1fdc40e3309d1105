#pragma once

#include "ui/popup/popup_base.h"

/// Extends an owned dungeon by one level: its stats now and after, paid with the level's items or with the one item
/// that stands in for them. It stays open across extensions, each answer drawing the next level.
class PopupDungeonLevelUp : public Popup<PopupType::DungeonLevelUp> {
public:
    void InitPopup(std::int64_t dungeonIdx);
    void UpdateInformation();
    /// The price of the standing-in item, after any change of holdings.
    void UpdateLevelupItem();
    void Message(Button& button) override;

private:
    void Extend(Button& button, bool isUseItem);

    std::int64_t _dungeonIdx = 0;
    std::string _formatLevel;
};
