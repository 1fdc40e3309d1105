#include "platform/desktop/client.h"
#include "platform/desktop/desktop_host.h"
#include "platform/desktop/screen_report.h"
#include "platform/desktop/sdl_audio.h"
#include "platform/desktop/window.h"

int main(int argc, char** argv) {
    const bool endedWell = Contain("Thornmarch", [&] {
        const ClientOptions options =
            ParseClientOptions(argc, argv, "Thornmarch, a fantasy strategy role-playing game.", ScriptArgument::None);
        Window& window = ProvideService<Window>("Thornmarch");
        ProvideService<Host, DesktopHost>();
        ProvideClientServices(options);
        ProvideSdlAudio();
        LoadFirstScene();
        ScreenReport report(options.screenReport);
        // Until the player closes the window or the game quits.
        while (!Host::Instance().IsQuitting()) {
            window.RunFrame();
            report.Update();
        }
    });
    ShutDownClient();
    return endedWell ? EXIT_SUCCESS : EXIT_FAILURE;
}
