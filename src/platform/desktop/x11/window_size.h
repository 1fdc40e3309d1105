#pragma once

#include "platform/desktop/sdl.h"
#include "platform/engine/geometry.h"

/// What the window measures on the display, asked of the display's own server where SDL runs on X, or nothing
/// elsewhere. SDL takes a request to fill the display for done at once, so its own idea of the size is wrong for as
/// long as the window manager has not carried the request out, and for ever where there is none.
std::optional<Vec2> MeasuredWindowSize(SDL_Window& window);
