/*
 * Turns PNG and JPEG bytes into images, images into PNG, and images or SVG sprite art into
 * surfaces of a wanted size, and recolours surfaces in place. Surfaces made here are RGBA32, four
 * bytes a pixel in the order of SDL_Color, and the copying and recolouring rely on that. Failures
 * are thrown as errors.
 */
#include "platform/desktop/sdl_images.h"

#include <SDL2/SDL_image.h>

namespace {

constexpr std::string_view kPngSignature = "\x89PNG";
constexpr std::string_view kJpegSignature = "\xFF\xD8";

// Reading past the end throws, which also bounds the walk in DeclaredSide. The bytes 01 02 give
// 258.
std::uint32_t BigEndianAt(std::string_view bytes, std::size_t offset, int count) {
    if (offset + count > bytes.size()) throw Error("The image is cut short");
    std::uint32_t value = 0;
    for (const std::uint8_t byte : bytes.substr(offset, count)) value = value << 8 | byte;
    return value;
}

/// The longer side that the file's header claims.
std::uint32_t DeclaredSide(std::string_view bytes) {
    // The header's data begins at byte 16, after 8 bytes of signature, 4 of length and 4 of type.
    if (bytes.starts_with(kPngSignature)) return std::max(BigEndianAt(bytes, 16, 4), BigEndianAt(bytes, 20, 4));
    if (!bytes.starts_with(kJpegSignature)) throw Error("The image is neither PNG nor JPEG");
    // A segment's length counts its own two bytes but not the marker's: a segment at 2 with length
    // 16 leads to one at 20. Each step moves on by at least 2, so the walk cannot go round in
    // circles.
    for (std::size_t segment = 2;; segment += 2 + BigEndianAt(bytes, segment + 2, 2)) {
        const std::uint32_t marker = BigEndianAt(bytes, segment, 2);
        if (marker < 0xFFC0) throw Error("The image is damaged");
        const bool startsFrame = marker <= 0xFFC2;
        // Marker, length and one byte of precision take 2 + 2 + 1 bytes, so the height is at 5 and
        // the width at 7.
        if (startsFrame) return std::max(BigEndianAt(bytes, segment + 5, 2), BigEndianAt(bytes, segment + 7, 2));
    }
}

SdlPointer<SDL_Surface> InImageFormat(SDL_Surface& surface) {
    return Own(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0), "convert an image");
}

}  // namespace

Shared<Image> SdlImageCodec::Decode(std::string_view bytes) const {
    // A few bytes can claim gigabytes of pixels, so the size is checked before anything is unpacked.
    if (DeclaredSide(bytes) > Image::kMaxSide) throw Error("The image is too large");
    // SDL_TRUE has the loader close the stream. The temporary surface lives until ImageOf has
    // copied its pixels.
    return ImageOf(*Own(IMG_Load_RW(SdlStream(bytes), SDL_TRUE), "read the image"));
}

std::string SdlImageCodec::EncodePng(const Image& image) const {
    std::string png;
    // Only the write callback is set, so the stream is released with SDL_FreeRW, and SDL_FALSE
    // keeps the saver from calling a close that is not there.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_FreeRW)> stream(SDL_AllocRW(), &SDL_FreeRW);
    stream->hidden.unknown.data1 = &png;
    stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    if (IMG_SavePNG_RW(SurfaceOf(image).get(), stream.get(), SDL_FALSE) != 0) throw Error(SDL_GetError());
    return png;
}

Shared<Image> ImageOf(SDL_Surface& surface) {
    const SdlPointer<SDL_Surface> converted = InImageFormat(surface);
    // At four bytes a pixel the rows have no padding, so they are copied as one block.
    std::string pixels(static_cast<const char*>(converted->pixels), converted->pitch * converted->h);
    return MakeShared<Image>(converted->w, converted->h, std::move(pixels));
}

SdlPointer<SDL_Surface> SurfaceOf(const Image& image) {
    auto surface = Own(SDL_CreateRGBSurfaceWithFormat(0, image.Width(), image.Height(), 32, SDL_PIXELFORMAT_RGBA32),
                       "make room for an image");
    image.Pixels().copy(static_cast<char*>(surface->pixels), image.Pixels().size());
    return surface;
}

SdlPointer<SDL_Surface> SurfaceOf(const Image& image, int width, int height) {
    SdlPointer<SDL_Surface> surface = SurfaceOf(image);
    if (surface->w == width && surface->h == height) return surface;
    auto stretched =
        Own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), "make room for an image");
    if (SDL_SoftStretchLinear(surface.get(), nullptr, stretched.get(), nullptr) != 0) throw Error(SDL_GetError());
    return stretched;
}

SdlPointer<SDL_Surface> SurfaceOf(const SpriteArt& art, int width, int height) {
    // The scale is set for each axis on its own: art of 40 x 20 drawn at 80 x 60 gets scale(2 3).
    const std::string svg = Format("<svg width='{0}' height='{1}'><g transform='scale({2} {3})'>{4}</g></svg>", width,
                                   height, width / art.size.x, height / art.size.y, art.shapes);
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(SdlStream(svg), &SDL_RWclose);
    return InImageFormat(*Own(IMG_LoadSVG_RW(stream.get()), "draw the sprite " + art.name));
}

void TintVertically(SDL_Surface& surface, Color top, Color bottom) {
    auto* pixels = static_cast<SDL_Color*>(surface.pixels);
    for (int y = 0; y < surface.h; ++y) {
        // Runs from 0 in the top row to 1 in the bottom one; a single row takes the top colour.
        // With factors from 1 to 0.5, a value of 200 halfway down becomes 150.
        const float share = surface.h > 1 ? static_cast<float>(y) / static_cast<float>(surface.h - 1) : 0;
        const auto channel = [share](float from, float to, std::uint8_t value) {
            return static_cast<std::uint8_t>(RoundToInt(value * (from + (to - from) * share)));
        };
        for (SDL_Color& pixel : std::span(pixels + y * surface.w, surface.w)) {
            pixel.r = channel(top.r, bottom.r, pixel.r);
            pixel.g = channel(top.g, bottom.g, pixel.g);
            pixel.b = channel(top.b, bottom.b, pixel.b);
        }
    }
}

void DrainColor(SDL_Surface& surface) {
    for (SDL_Color& pixel : std::span(static_cast<SDL_Color*>(surface.pixels), surface.w * surface.h)) {
        // The weights add up to 256, so the shift brings white back to exactly 255, while pure red
        // becomes 76. Alpha stays as it is.
        pixel.r = pixel.g = pixel.b = (pixel.r * 77 + pixel.g * 150 + pixel.b * 29) >> 8;
    }
}
