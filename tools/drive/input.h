#pragma once

#include "tools/drive/driver.h"

/// A press and a release at one point, held for that long.
void PressAt(Driver& driver, Vec2 point, double seconds = 0);
void SendKey(Driver& driver, Key key);
