#pragma once

#include "tools/drive/script.h"

/// Whether the scenario has started a stand-in.
bool HasStandIn(Driver& driver);
/// Passes a command to the scenario's stand-in, starting it if the client has not started yet, and returns its answer.
std::string TellStandIn(Driver& driver, const DriveArguments& words);
