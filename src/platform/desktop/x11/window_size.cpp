// Xlib's names and macros (Window, Time, None, Bool...) clash with the game's, so it is included here alone, in a
// folder of its own, which a unity build compiles apart.
#include "platform/desktop/x11/window_size.h"

#include <SDL2/SDL_syswm.h>

std::optional<Vec2> MeasuredWindowSize(SDL_Window& window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(&window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    // A round trip: the answer takes in every request that SDL has made so far.
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes)) return std::nullopt;
    return Vec2(static_cast<float>(attributes.width), static_cast<float>(attributes.height));
#else
    return std::nullopt;
#endif
}
