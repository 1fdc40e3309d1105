#include "platform/desktop/client.h"

#include <CLI/CLI.hpp>

#include "platform/desktop/sdl_images.h"
#include "platform/desktop/system_fonts.h"
#include "platform/engine/engine.h"
#include "platform/runtime/files.h"
#include "platform/services/settings.h"

namespace {

constexpr std::string_view kTitleScene = "Title";

std::string EnvironmentVariable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string XdgFolder(const char* variable, const std::string& belowHome) {
    const std::string base = EnvironmentVariable(variable);
    return (base.starts_with('/') ? base : EnvironmentVariable("HOME") + belowHome) + "/thornmarch";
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
    if (script == ScriptArgument::Required) {
        app.add_option("SCRIPT", options.script, "The scenario to play, or - for standard input")->required();
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        std::exit(app.exit(error) == 0 ? EXIT_SUCCESS : 2);
    }
    return options;
}

void ProvideClientServices(const ClientOptions& options) {
    const bool usesXdg = options.dataFolder.empty();
    const std::string settingsFolder = usesXdg ? XdgFolder("XDG_CONFIG_HOME", "/.config") : options.dataFolder;
    DeviceFacts& facts = Host::Instance().Facts();
    facts.dataFolder = usesXdg ? XdgFolder("XDG_DATA_HOME", "/.local/share") : options.dataFolder;
    facts.cacheFolder = usesXdg ? XdgFolder("XDG_CACHE_HOME", "/.cache") : options.dataFolder + "/cache";
    facts.serverConfig = options.serverConfig;
    facts.isDevelopment = options.isDevelopment;
    for (const std::string& folder : {settingsFolder, facts.dataFolder, facts.cacheFolder}) CreateFolders(folder);

    ProvideService<Settings>(settingsFolder + "/settings.db");
    ProvideService<FontMetrics, SystemFonts>();
    ProvideService<ImageCodec, SdlImageCodec>();
}

void LoadFirstScene() { Engine::Instance().LoadScene(kTitleScene); }

void ShutDownClient() {
    if (Engine* engine = FindService<Engine>()) engine->NotifyQuit();
    ShutDownServices();
}
