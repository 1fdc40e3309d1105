#pragma once

#include <map>
#include <tuple>

#include "platform/desktop/sdl.h"
#include "platform/graphics/draw_list.h"

/// Sprites, images and lettering as textures of the size at which they are shown.
class TextureCache {
public:
    struct Texture {
        /// Null when there is nothing to draw.
        SdlPointer<SDL_Texture> handle;
        int width = 0;
        int height = 0;
        int baseline = 0;
        std::int64_t lastFrame = 0;
        /// One white pixel, as for a sprite of no art: a fill of the tint's colour draws the same.
        bool isPlain = false;
        /// Held so that their addresses, which are part of the key, are not used again.
        Shared<SpriteArt> art;
        Shared<Image> image;
    };

    /// What the cache may hold before it drops what a frame did not use. The pixels are at least twice what was left
    /// after the last drop, so that a screen which needs more on its own is not drawn whole at every frame.
    struct Budget {
        std::int64_t pixels = 12'000'000;
        std::size_t textures = 8000;
    };

    explicit TextureCache(SDL_Renderer& renderer) : _renderer(renderer) {}

    void SetBudget(Budget budget) { _budget = budget; }
    bool IsOverBudget() const;
    std::size_t Count() const { return _textures.size(); }
    std::int64_t Pixels() const { return _pixelCount; }

    /// Art and images are rasterised at `pixels`, so that they are copied to the screen unscaled.
    const Texture& Of(const DrawSprite& sprite, Vec2 pixels);
    const Texture& Of(const TextRun& run, float pixelSize);
    /// The next whole picture drops whatever it does not use, over the budget or not.
    void DropUnused() { _isDropAsked = true; }
    /// Ends each frame drawn. Once over its budget, or when asked, a whole picture drops whatever it did not use; what
    /// is freed then goes back to the system.
    void EndFrame(bool wasWhole);

private:
    using Key = std::tuple<const void*, int, int, bool, std::string>;

    const Texture& Fetch(const Key& key, const std::function<SdlPointer<SDL_Surface>(Texture&)>& rasterise);

    SDL_Renderer& _renderer;
    std::map<Key, Texture> _textures;
    Budget _budget;
    std::int64_t _pixelCount = 0;
    std::int64_t _pixelsKept = 0;
    std::int64_t _frame = 0;
    bool _isDropAsked = false;
};
