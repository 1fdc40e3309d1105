#include "platform/desktop/texture_cache.h"

#include <malloc.h>

#include "platform/desktop/sdl_images.h"
#include "platform/desktop/system_fonts.h"

namespace {

constexpr int kMaxTextureSide = 4096;

int TextureSide(float pixels) { return std::clamp(RoundToInt(pixels), 1, kMaxTextureSide); }

}  // namespace

const TextureCache::Texture& TextureCache::Of(const DrawSprite& sprite, Vec2 pixels) {
    const int width = TextureSide(pixels.x), height = TextureSide(pixels.y);
    // A gradient makes a picture of its own, named by its two colours.
    const std::string tint = sprite.gradient ? (*sprite.gradient)[0].ToHex() + (*sprite.gradient)[1].ToHex() : "";
    const Key key = sprite.art     ? Key{sprite.art.Get(), width, height, sprite.isGrey, tint}
                    : sprite.image ? Key{sprite.image.Get(), width, height, sprite.isGrey, tint}
                                   : Key{nullptr, 0, 0, sprite.isGrey, tint};
    return Fetch(key, [&](Texture& texture) {
        texture.art = sprite.art;
        texture.image = sprite.image;
        texture.isPlain = !sprite.art && !sprite.image && !sprite.gradient;
        SdlPointer<SDL_Surface> surface = sprite.art     ? SurfaceOf(*sprite.art, width, height)
                                          : sprite.image ? SurfaceOf(*sprite.image, width, height)
                                                         : SurfaceOf(Image(1, 1, std::string(4, '\xFF')));
        if (sprite.isGrey) DrainColor(*surface);
        if (sprite.gradient) TintVertically(*surface, (*sprite.gradient)[0], (*sprite.gradient)[1]);
        return surface;
    });
}

const TextureCache::Texture& TextureCache::Of(const TextRun& run, float pixelSize) {
    // A face is named by its font and its place among the font's faces; the same text reads otherwise the other way.
    constexpr int kFontCount = 16;
    const Key key{this, run.face * kFontCount + static_cast<int>(run.font), RoundToInt(pixelSize * 16),
                  run.isRightToLeft, run.text};
    return Fetch(key, [&](Texture& texture) {
        auto [surface, baseline] = dynamic_cast<SystemFonts&>(FontMetrics::Instance())
                                       .Render(run.font, run.face, pixelSize, run.text, run.isRightToLeft);
        texture.baseline = baseline;
        return std::move(surface);
    });
}

const TextureCache::Texture& TextureCache::Fetch(const Key& key,
                                                 const std::function<SdlPointer<SDL_Surface>(Texture&)>& rasterise) {
    const auto [place, isNew] = _textures.try_emplace(key);
    Texture& texture = place->second;
    texture.lastFrame = _frame;
    if (!isNew) return texture;

    // What fails stays as an empty entry, so it is reported once and not each frame.
    Contain("rasterising", [&] {
        const SdlPointer<SDL_Surface> rasterised = rasterise(texture);
        if (!rasterised) return;
        // The picture kept and the window's surface order their channels so, and a blend between the same order
        // takes SDL's fast path.
        const SdlPointer<SDL_Surface> surface =
            Own(SDL_ConvertSurfaceFormat(rasterised.get(), SDL_PIXELFORMAT_ARGB8888, 0), "convert a texture");
        texture.handle = Own(SDL_CreateTextureFromSurface(&_renderer, surface.get()), "make a texture");
        texture.width = surface->w;
        texture.height = surface->h;
        SDL_SetTextureBlendMode(texture.handle.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture.handle.get(), SDL_ScaleModeLinear);
        _pixelCount += texture.width * texture.height;
    });
    return texture;
}

bool TextureCache::IsOverBudget() const {
    return _pixelCount > std::max(_budget.pixels, 2 * _pixelsKept) || _textures.size() > _budget.textures;
}

void TextureCache::EndFrame(bool wasWhole) {
    // Only a whole picture tells which textures are still on show: a frame of damage leaves out what it passed over.
    if (wasWhole && (IsOverBudget() || _isDropAsked)) {
        std::erase_if(_textures, [&](const auto& entry) { return entry.second.lastFrame != _frame; });
        _pixelCount = 0;
        for (const auto& [key, texture] : _textures) _pixelCount += texture.width * texture.height;
        _pixelsKept = _pixelCount;
        _isDropAsked = false;
        // Textures are large blocks of the heap, which the allocator would otherwise keep for itself.
        malloc_trim(0);
    }
    ++_frame;
}
