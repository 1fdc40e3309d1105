#pragma once

#include "ui/popup/popup_base.h"

/// Sets the attacking party against the matched opponent, and starts the battle.
class PopupPvpReady : public Popup<PopupType::PvpReady> {
public:
    /// A ranking match, a friendly match with a guild member or with a friend.
    enum class eMatchType { pvp, guild_friendShip, friend_, size };
};
