/*
 * Turns the command line into options, and sets up and ends the services of a run.
 * `ParseClientOptions` fills the `ClientOptions` from which `ProvideClientServices` picks the
 * folders. These are locked before the log and the settings are opened in them. Trouble with
 * folders or settings is rethrown as `StartUpProblem`, worded for the player.
 */
#include "platform/desktop/client.h"

#include <CLI/CLI.hpp>

#include "platform/desktop/log_file.h"
#include "platform/desktop/sdl_images.h"
#include "platform/desktop/system_fonts.h"
#include "platform/engine/engine.h"
#include "platform/runtime/files.h"
#include "platform/services/settings.h"

namespace {

constexpr std::string_view kTitleScene = "Title";

std::string EnvironmentVariable(const char* name) {
    // `getenv` gives null for an unset variable, from which no string may be made; here unset and
    // empty are the same.
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string XdgFolder(const char* variable, const std::string& belowHome) {
    const std::string base = EnvironmentVariable(variable);
    // Only an absolute path counts; an unset or relative one gives way to the default. With
    // HOME=/home/player and no XDG_CONFIG_HOME, the settings go to
    // /home/player/.config/thornmarch.
    return (base.starts_with('/') ? base : EnvironmentVariable("HOME") + belowHome) + "/thornmarch";
}

/// The folders of this run, which no other client may use at the same time: a second one would log in as the same
/// guest and end the first's session, and each would delete the other's downloads.
struct HeldFolders {
    List<std::unique_ptr<FolderLock>> locks;
};

/// The cache holds only what can be downloaded again, so whatever stands in its place is set aside.
void MakeRoomForCache(const std::string& folder) {
    try {
        CreateFoldersSettingAside(folder, FolderOf(folder));
    } catch (const Error& error) {
        throw StartUpProblem(Format("Thornmarch cannot keep its downloads in\n{0}\n\n{1}", folder, error.what()));
    }
}

void HoldFolders(const List<std::string>& folders) {
    // The locks belong to a service, so they outlast this call and are held while the client runs.
    auto& held = ProvideService<HeldFolders>();
    for (const std::string& folder : folders) {
        try {
            // The folder has to exist before it can be locked.
            CreateFolders(folder);
            held.locks.Add(std::make_unique<FolderLock>(folder));
        } catch (const FolderInUse&) {
            throw StartUpProblem(
                Format("Thornmarch is already open with the folder\n{0}\n\nSwitch to that window, or "
                       "close it before starting the game again.",
                       folder));
        } catch (const Error& error) {
            throw StartUpProblem(Format("Thornmarch cannot use the folder\n{0}\n\n{1}", folder, error.what()));
        }
    }
}

void ProvideSettings(const std::string& path) {
    try {
        ProvideService<Settings>(path);
    } catch (const SettingsUnavailable& error) {
        // A full disk gets its own advice, since moving the file away would not free any space.
        if (error.isDiskFull) {
            throw StartUpProblem(
                Format("The disk is full, so Thornmarch cannot open its settings file\n{0}\n\nFree "
                       "some space there, and start the game again.",
                       path));
        }
        // The prefix is cut from the reason because the sentence around it already speaks of the
        // settings file.
        throw StartUpProblem(
            Format("Thornmarch cannot open its settings file\n{0}\n\nThe reason: {1}.\n\nMove "
                   "away whatever is in its place, or let the game write there, and start it again.",
                   path, Replace(error.what(), "Settings: ", "")));
    }
}

}  // namespace

ClientOptions ParseClientOptions(int argc, char** argv, const std::string& description, ScriptArgument script) {
    ClientOptions options;
    CLI::App app(description);
    app.set_version_flag("--version", "Thornmarch " THORNMARCH_VERSION);
    app.add_option("--data-dir", options.dataFolder, "Keep settings, data and cache in this folder")->type_name("DIR");
    app.add_option("--server-config", options.serverConfig, "Replaces the built-in server configuration")
        ->check(CLI::Validator(CLI::ExistingFile).description(""))
        ->type_name("FILE");
    app.add_flag("--dev", options.isDevelopment, "Run in the development environment");
    // Not in the help: only tests read it.
    app.add_option("--screen-report", options.screenReport)->group("")->type_name("FILE");
    // Without this option, CLI11 refuses a stray positional argument as a mistake.
    if (script == ScriptArgument::Required) {
        app.add_option("SCRIPT", options.script, "The scenario to play, or - for standard input")->required();
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for `--help` and `--version`. `exit` prints the fitting text and
        // returns 0 for those two; every other code becomes 2.
        std::exit(app.exit(error) == 0 ? EXIT_SUCCESS : 2);
    }
    return options;
}

void ProvideClientServices(const ClientOptions& options) {
    // With `--data-dir /tmp/a`, settings and data share /tmp/a and the cache is /tmp/a/cache.
    // Otherwise each has its own XDG folder.
    const bool usesXdg = options.dataFolder.empty();
    const std::string settingsFolder = usesXdg ? XdgFolder("XDG_CONFIG_HOME", "/.config") : options.dataFolder;
    DeviceFacts& facts = Host::Instance().Facts();
    facts.dataFolder = usesXdg ? XdgFolder("XDG_DATA_HOME", "/.local/share") : options.dataFolder;
    facts.cacheFolder = usesXdg ? XdgFolder("XDG_CACHE_HOME", "/.cache") : options.dataFolder + "/cache";
    facts.serverConfig = options.serverConfig;
    facts.isDevelopment = options.isDevelopment;
    List<std::string> folders{settingsFolder};
    for (const std::string& folder : {facts.dataFolder, facts.cacheFolder}) {
        // Settings and data are one folder under `--data-dir`, and each folder must be locked just
        // once.
        if (!folders.Contains(folder)) folders.Add(folder);
    }
    // Comes before `HoldFolders`, which creates and locks the cache folder too but sets nothing
    // aside.
    MakeRoomForCache(facts.cacheFolder);
    HoldFolders(folders);
    // Only after the locks: opening the log moves the older files along, which a second client
    // must not do to the logs of a running one.
    ProvideService<LogFile>(facts.dataFolder + "/logs");

    ProvideSettings(settingsFolder + "/settings.db");
    ProvideService<FontMetrics, SystemFonts>();
    ProvideService<ImageCodec, SdlImageCodec>();
}

void LoadFirstScene() { Engine::Instance().LoadScene(kTitleScene); }

void ShutDownClient() {
    // There may be no engine if the start failed early. Components are told first, while the
    // services still exist.
    if (Engine* engine = FindService<Engine>()) engine->NotifyQuit();
    ShutDownServices();
}
