#pragma once

#include "platform/runtime/runtime.h"

class Button;
struct World;

// What the player can do with many found monsters at once; each refuses with a toast when it cannot be done.

/// Catches, without a battle, every monster of `areas` that the catch options let through.
void QuickCatchMonsters(const List<Shared<World>>& areas, Button& button);
/// Greets every monster of `areas` that the greeting options let through.
void GreetAllMonsters(const List<Shared<World>>& areas, Button& button);
