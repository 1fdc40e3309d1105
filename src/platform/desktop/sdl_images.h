#pragma once

#include "platform/desktop/sdl.h"
#include "platform/graphics/atlas.h"
#include "platform/graphics/image.h"

class SdlImageCodec : public ImageCodec {
public:
    Shared<Image> Decode(std::string_view bytes) const override;
    std::string EncodePng(const Image& image) const override;
};

Shared<Image> ImageOf(SDL_Surface& surface);
SdlPointer<SDL_Surface> SurfaceOf(const Image& image);
/// The image stretched to that size, filtered.
SdlPointer<SDL_Surface> SurfaceOf(const Image& image, int width, int height);
/// The art, stretched to that many pixels.
SdlPointer<SDL_Surface> SurfaceOf(const SpriteArt& art, int width, int height);
/// For a surface that `SurfaceOf` made.
void DrainColor(SDL_Surface& surface);
/// Multiplies the colours by a tint that runs from `top` on the first row to `bottom` on the last.
void TintVertically(SDL_Surface& surface, Color top, Color bottom);
