#pragma once

#include "ui/cards/card_type.h"

class Character;
class Monster;

// What a card of that type says about where its hero or monster is busy; nothing when it is free.
std::optional<std::string> Whereabouts(const Character& hero, CardType type);
std::optional<std::string> Whereabouts(const Monster& monster, CardType type);
