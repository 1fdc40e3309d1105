#pragma once

#include "platform/runtime/runtime.h"

class Button;

/// Sends `WWWGetUser`, which looks for a player by name or by user code.
inline void RequestUserSearch(const std::string& /*userName*/, Button*) { NotBuilt(); }
