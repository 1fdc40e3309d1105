#pragma once

/// Connects the rules' reports and queries to the server, the analytics and the turn clock.
void InstallAccountHooks();
