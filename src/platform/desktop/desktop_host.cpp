#include "platform/desktop/desktop_host.h"

#include "platform/desktop/sdl.h"
#include "platform/desktop/window.h"

#if defined(__linux__) || defined(__FreeBSD__)
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

extern char** environ;
#endif

namespace {

template <class T>
using SdlMemory = std::unique_ptr<T, decltype(&SDL_free)>;

#if defined(__linux__) || defined(__FreeBSD__)
/// How long a link's opener has to say that it failed. One still running then is taken to have started a browser.
constexpr auto kOpenerVerdict = std::chrono::milliseconds(1500);
constexpr auto kOpenerPoll = std::chrono::milliseconds(20);

/// Openers that were still running when their verdict was taken, reaped once they end.
std::vector<pid_t>& RunningOpeners() {
    static std::vector<pid_t> openers;
    return openers;
}

void ReapOpeners() {
    auto& openers = RunningOpeners();
    std::erase_if(openers, [](pid_t opener) { return waitpid(opener, nullptr, WNOHANG) != 0; });
}

// SDL hands a link to the desktop's opener without waiting for it, and so reports success where there is no opener
// or no browser. This waits a moment for the opener's own answer.
bool OpenWithDesktop(const std::string& url) {
    ReapOpeners();
    std::string program = "xdg-open";
    std::string link = url;
    char* arguments[] = {program.data(), link.data(), nullptr};
    pid_t opener = 0;
    if (posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
    for (auto waited = std::chrono::milliseconds(0); waited < kOpenerVerdict; waited += kOpenerPoll) {
        int status = 0;
        const pid_t ended = waitpid(opener, &status, WNOHANG);
        if (ended == opener) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (ended < 0) return false;
        std::this_thread::sleep_for(kOpenerPoll);
    }
    RunningOpeners().push_back(opener);
    return true;
}
#endif

}  // namespace

DesktopHost::DesktopHost() {
    Facts().operatingSystem = SDL_GetPlatform();
    Facts().memoryMegabytes = SDL_GetSystemRAM();
    const SdlMemory<SDL_Locale> locale(SDL_GetPreferredLocales(), &SDL_free);
    if (locale && locale->language && std::string_view(locale->language) != "C") {
        Facts().locale = locale->language + (locale->country ? std::string("_") + locale->country : "");
    }
}

void DesktopHost::SetClipboard(std::string_view text) { SDL_SetClipboardText(std::string(text).c_str()); }

std::string DesktopHost::Clipboard() const {
    const SdlMemory<char> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

std::pair<int, int> DesktopHost::ScreenSize() const {
    const Window* window = FindService<Window>();
    return window ? window->DisplaySize() : Host::ScreenSize();
}

void DesktopHost::SetResolution(int width, int height, bool isFullScreen) {
    Host::SetResolution(width, height, isFullScreen);
    if (Window* window = FindService<Window>()) window->SetResolution(width, height, isFullScreen);
}

bool DesktopHost::Launch(const std::string& url) {
#if defined(__linux__) || defined(__FreeBSD__)
    return OpenWithDesktop(url);
#else
    return SDL_OpenURL(url.c_str()) == 0;
#endif
}
