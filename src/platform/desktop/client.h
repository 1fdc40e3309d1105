#pragma once

#include "platform/services/host.h"

/// The command line that the client and the driver share.
struct ClientOptions {
    /// Empty for the user's XDG folders.
    std::string dataFolder;
    /// The path of a file, or empty.
    std::string serverConfig;
    bool isDevelopment = false;
    /// For tests in a real window: where to keep the screen's report (`ScreenReport`), or empty.
    std::string screenReport;
    /// The driver's script.
    std::string script;
};

/// Why the client cannot start, in words for the player.
class StartUpProblem : public Error {
public:
    using Error::Error;
};

enum class ScriptArgument { None, Required };

/// Ends the process after `--help`, `--version` or a mistake.
ClientOptions ParseClientOptions(int argc, char** argv, const std::string& description, ScriptArgument script);

/// Tells the host about this run, holds its folders for it alone, and provides the settings, fonts and image codec.
/// Throws `StartUpProblem`.
void ProvideClientServices(const ClientOptions& options);

void LoadFirstScene();

/// Lets components say goodbye, and ends every service.
void ShutDownClient();
