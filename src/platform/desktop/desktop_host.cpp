#include "platform/desktop/desktop_host.h"

#include "platform/desktop/sdl.h"

namespace {

template <class T>
using SdlMemory = std::unique_ptr<T, decltype(&SDL_free)>;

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

bool DesktopHost::Launch(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }
