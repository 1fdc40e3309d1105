#pragma once

#include "platform/runtime/runtime.h"

class Node;

/// What the login screen offers a developer.
namespace LoginTools {

/// Starts the console that shows the client's log over the game, in a developer run.
void StartDebugConsole();
/// Sets up the server picker on the screen's list, in a developer run.
void InitServerSelect(Node& serverList);
/// Opens the developer's test input in mode 12 or, for the local server, 13.
void AskForGuestID(bool isLocal);

}  // namespace LoginTools
