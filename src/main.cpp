/*
 * Runs the client from command line to exit code: services come first, then the first scene, then
 * one window frame per loop until the host is quitting. That work happens inside `Contain`, and
 * shutdown follows it on every outcome that returns here.
 */
#include <chrono>

#include "platform/desktop/client.h"
#include "platform/desktop/desktop_host.h"
#include "platform/desktop/screen_report.h"
#include "platform/desktop/sdl_audio.h"
#include "platform/desktop/window.h"
#include "platform/services/ending.h"

int main(int argc, char** argv) {
    // Lives outside the lambda so that a start-up failure can still be logged and shown after
    // shutdown.
    std::string problem;
    const bool endedWell = Contain("Thornmarch", [&] {
        const ClientOptions options =
            ParseClientOptions(argc, argv, "Thornmarch, a fantasy strategy role-playing game.", ScriptArgument::None);
        ProvideService<Host, DesktopHost>();
        try {
            ProvideClientServices(options);
        } catch (const StartUpProblem& error) {
            problem = error.what();
            // This is an ordinary return from the lambda, so the exit code has to test `problem`
            // as well as `endedWell`.
            return;
        }
        Window& window = ProvideService<Window>("Thornmarch");
        ProvideSdlAudio();
        LoadFirstScene();
        ScreenReport report(options.screenReport);
        // Until the player closes the window or the game quits.
        while (!Host::Instance().IsQuitting()) {
            window.RunFrame();
            report.Update();
        }
        // The window goes at once; what the game still has to send goes out behind it.
        window.Hide();
        // The steady clock keeps a change of system time from stretching or cutting the wait.
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(Ending::kMostSeconds);
        while (Service<Ending>().IsUnfinished() && std::chrono::steady_clock::now() < until) window.RunFrame();
    });
    ShutDownClient();
    if (!problem.empty()) {
        WriteLog(LogLevel::Error, problem);
        ShowProblemWindow("Thornmarch cannot start", problem);
    }
    return endedWell && problem.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
