#pragma once

#include <string>

struct StandInOptions {
    /// 0 picks a free one.
    int port = 0;
    std::string dataFolder;
    std::string packageFolder;
    /// What an unknown login begins as.
    std::string account = "new";
    /// Answers the developers' "test/" paths, which it otherwise refuses.
    bool isDevelopment = false;
    /// PEM files: with both, it speaks HTTPS only.
    std::string certificate;
    std::string privateKey;
    /// The authority that "Config.xml" tells the client to trust; the certificate itself when it is empty.
    std::string authority;
    /// How long a request may take to arrive, its head and its body, however steadily its bytes come.
    double requestSeconds = 10;
    /// How many connections are served at once; those beyond wait until one ends.
    int connections = 4096;
};

/// Loads the tables, writes "Config.xml" into the data folder, and serves on loopback until the process ends.
void RunStandIn(const StandInOptions& options);
