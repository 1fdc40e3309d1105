/*
 * Gives SDL's raw handles owners that free each kind with its own SDL call, turns a null result
 * into an exception, and opens bytes in memory as a stream.
 */
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "platform/runtime/runtime.h"

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};

template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

/// Owns what an SDL call made, or throws with SDL's reason.
template <class T>
SdlPointer<T> Own(T* made, std::string_view what) {
    if (!made) throw Error(Format("Cannot {0}: {1}", what, SDL_GetError()));
    return SdlPointer<T>(made);
}

// The stream reads the caller's bytes without copying them, so they must outlive it.
inline SDL_RWops* SdlStream(std::string_view bytes) { return SDL_RWFromConstMem(bytes.data(), ToInt32(bytes.size())); }
