#pragma once

#include <string>

struct StandInOptions {
    /// 0 picks a free one.
    int port = 0;
    std::string dataFolder;
    std::string packageFolder;
    /// What an unknown login begins as.
    std::string account = "new";
};

/// Loads the tables, writes "Config.xml" into the data folder, and serves on loopback until the process ends.
void RunStandIn(const StandInOptions& options);
