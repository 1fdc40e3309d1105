#pragma once

#include "platform/desktop/texture_cache.h"

/// From the picture's units to the pixels of a surface, in which the picture is centred and as large as fits. With a
/// `resolution`, as in full screen, the picture keeps its shape within so many pixels, and they are stretched over the
/// surface.
Affine FitPicture(Vec2 surfaceSize, std::optional<Vec2> resolution = std::nullopt);

/// Draws a `DrawList` with an SDL renderer.
class Rasteriser {
public:
    explicit Rasteriser(SDL_Renderer& renderer);

    void Draw(const DrawList& list);
    /// Shows a picture kept from one call to the next, drawn anew only within the rectangles of `damage` (in the
    /// screen's units), or whole without them. A software renderer's output keeps it; any other's may not, so it is
    /// kept in a texture of the output's size, the target meanwhile.
    void Redraw(const DrawList& list, const std::optional<List<Rect>>& damage);
    /// Whether the picture is drawn straight into the output, and so only what `RedrawnAreas` covers changed there.
    bool DrawsInPlace() const { return _drawsInPlace; }
    /// What the last call drew anew, in the output's pixels.
    const List<SDL_Rect>& RedrawnAreas() const { return _redrawnAreas; }
    /// The share of the output's pixels that the last call rasterised.
    float RedrawnShare() const { return _redrawnShare; }
    /// Without pixels, drawing only makes the textures that the picture needs, at the sizes that it needs them.
    void SetDrawsPixels(bool drawsPixels) { _drawsPixels = drawsPixels; }
    TextureCache& Textures() { return _textures; }
    /// As `FitPicture` takes it.
    void SetResolution(std::optional<Vec2> resolution) { _resolution = resolution; }
    std::optional<Vec2> Resolution() const { return _resolution; }

private:
    /// How a texture goes to the screen: the transform leads to pixels.
    struct Brush {
        const TextureCache::Texture& texture;
        Affine transform;
        Color tint;
    };

    void Draw(const DrawSprite& sprite);
    void Draw(const DrawText& text);
    void Draw(const DrawClip& clip);
    void DrawRuns(const DrawText& text, Vec2 offset, std::optional<Color> only);
    void DrawSliced(const Brush& brush, const SpriteArt& art, Rect box);
    void DrawTiled(const Brush& brush, Vec2 tile, Rect box);
    void DrawFilled(const Brush& brush, const DrawSprite& sprite, Rect box);
    void DrawSector(const Brush& brush, Rect box, float turns);
    /// `part` is a share of the texture, from its lower left corner.
    void Blit(const Brush& brush, Rect part, Rect box);
    /// The pixels to a unit at which something under this transform is rasterised.
    Vec2 RasterScale(const Affine& transform, float step) const;

    /// Runs the commands within `redrawn`, a rectangle of the target's pixels; `visible` is the same in the screen's
    /// units, so that commands wholly outside it are passed over.
    void DrawWithin(const DrawList& list, SDL_Rect redrawn, Rect visible);

    SDL_Renderer& _renderer;
    TextureCache _textures;
    Affine _toPixels;
    std::optional<Vec2> _resolution;
    SDL_Rect _redrawn{};
    SDL_Rect _output{};
    /// What the renderer is clipped to now, in pixels.
    SDL_Rect _clip{};
    Rect _visible = Rect::Screen();
    SdlPointer<SDL_Texture> _kept;
    bool _drawsInPlace = false;
    /// The size of the output when the picture was last drawn whole.
    SDL_Point _keptSize{};
    List<SDL_Rect> _redrawnAreas;
    float _redrawnShare = 1;
    bool _drawsPixels = true;
};

/// Draws without a window, into a picture of one size, keeping its textures from one picture to the next.
class OffscreenRasteriser {
public:
    explicit OffscreenRasteriser(Vec2 size);

    void Draw(const DrawList& list) { _rasteriser->Draw(list); }
    Rasteriser& Raster() { return *_rasteriser; }
    Shared<Image> Picture() const;

private:
    SdlPointer<SDL_Surface> _surface;
    SdlPointer<SDL_Renderer> _renderer;
    std::optional<Rasteriser> _rasteriser;
};

/// Draws without a window.
Shared<Image> RenderToImage(const DrawList& list, Vec2 size = {kScreenWidth, kScreenHeight});
