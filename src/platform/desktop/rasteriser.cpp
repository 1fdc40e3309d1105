#include "platform/desktop/rasteriser.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/desktop/sdl_images.h"

namespace {

struct Rgb8 {
    Uint8 r, g, b;
};
/// What shows behind a scene where it draws nothing.
constexpr Rgb8 kBehindScenes{32, 44, 50};

constexpr Rect kWholeTexture{{0, 0}, {1, 1}};
/// Scales are rasterised in steps, so that a growing popup needs a few textures and not one for each frame.
constexpr float kScaleStep = 0.05f;
// Large art, such as a map, is too slow to rasterise anew at every step of a zoom.
constexpr float kLargeSide = 200;
constexpr float kLargeScaleStep = 0.5f;
constexpr float kMaxFontPixels = 512;
constexpr int kMaxTilesPerSide = 256;
constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

SDL_Color ToSdl(Color color) {
    const auto byte = [](float channel) { return static_cast<Uint8>(std::lround(Clamp01(channel) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

/// Halves always go up, so a rectangle of whole size keeps it wherever it lies.
int SnapToPixel(float pixels) { return FloorToInt(pixels + 0.51f); }

SDL_Rect SnapToPixels(Rect rect) {
    const int left = SnapToPixel(rect.min.x), top = SnapToPixel(rect.min.y);
    return {left, top, SnapToPixel(rect.max.x) - left, SnapToPixel(rect.max.y) - top};
}

Vec2 Times(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

/// The part of `box` that `share` is of the unit square.
Rect PartOf(Rect box, Rect share) {
    return {box.min + Times(share.min, box.Size()), box.min + Times(share.max, box.Size())};
}

Rect FitInside(Rect box, Vec2 size) {
    return Rect::Around(box.Centre(), size * std::min(box.Width() / size.x, box.Height() / size.y));
}

/// The four edges of three slices, as shares of `length`. Margins that do not fit shrink.
std::array<float, 4> SliceEdges(float length, float first, float last) {
    const float whole = std::max(length, first + last);
    return {0, first / whole, 1 - last / whole, 1};
}

/// Cuts a copy of `from` onto `to` down to `area`, scaling the cut of the source with the cut of the target. False
/// when nothing shows.
bool CutTo(SDL_Rect& from, SDL_Rect& to, const SDL_Rect& area, int flip) {
    SDL_Rect shown{};
    if (!SDL_IntersectRect(&to, &area, &shown)) return false;
    if (SDL_RectEquals(&shown, &to)) return true;
    const double perX = static_cast<double>(from.w) / to.w, perY = static_cast<double>(from.h) / to.h;
    // Measured from the side of the target where the source begins, which a flip puts on the other side.
    const int intoX = (flip & SDL_FLIP_HORIZONTAL) != 0 ? to.x + to.w - shown.x - shown.w : shown.x - to.x;
    const int intoY = (flip & SDL_FLIP_VERTICAL) != 0 ? to.y + to.h - shown.y - shown.h : shown.y - to.y;
    const auto cut = [](int start, int length, double per, int into, int span) {
        const int count = std::clamp(static_cast<int>(std::lround(span * per)), 1, length);
        const int first = static_cast<int>(std::floor(into * per + (span * per - count) / 2));
        return std::pair{start + std::clamp(first, 0, length - count), count};
    };
    std::tie(from.x, from.w) = cut(from.x, from.w, perX, intoX, shown.w);
    std::tie(from.y, from.h) = cut(from.y, from.h, perY, intoY, shown.h);
    to = shown;
    return true;
}

/// Cuts a copy down to `clip` where the software renderer would do worse. It scales the cut of the source with the
/// cut of the target, and leaves out a part that comes to less than a texel: a texture stretched far, as the middle
/// of a sliced frame or a veil, would go missing under a narrow clip, such as a redrawn scrap of damage, and is taken
/// here from the texel that it lies in, stretched over what shows. And a scaled copy that reaches past the edge of
/// the `output` it scales whole, aside, to show a scrap of it, as of a map larger than the screen; it is cut to the
/// output first, at the same place whatever the damage, so that scraps drawn apart still meet. False when nothing
/// shows.
bool CutToClip(SDL_Rect& from, SDL_Rect& to, const SDL_Rect& clip, const SDL_Rect& output, int flip) {
    const bool isScaled = from.w != to.w || from.h != to.h;
    SDL_Rect within{};
    if (isScaled && SDL_IntersectRect(&to, &output, &within) && !SDL_RectEquals(&within, &to) &&
        !CutTo(from, to, output, flip)) {
        return false;
    }
    SDL_Rect shown{};
    if (!SDL_IntersectRect(&to, &clip, &shown)) return false;
    const double perX = static_cast<double>(from.w) / to.w, perY = static_cast<double>(from.h) / to.h;
    if (shown.w * perX >= 1 && shown.h * perY >= 1) return true;
    return CutTo(from, to, clip, flip);
}

Affine Flipped(const DrawSprite& sprite) {
    const Vec2 centre = sprite.box.Centre();
    return sprite.transform * Affine::Of({sprite.flipsX ? 2 * centre.x : 0, sprite.flipsY ? 2 * centre.y : 0}, 0,
                                         {sprite.flipsX ? -1.0f : 1.0f, sprite.flipsY ? -1.0f : 1.0f});
}

}  // namespace

Affine FitPicture(Vec2 surfaceSize, std::optional<Vec2> resolution) {
    const Vec2 within = resolution.value_or(surfaceSize);
    const float scale = std::min(within.x / kScreenWidth, within.y / kScreenHeight);
    return Affine::Of(surfaceSize / 2, 0, {scale * surfaceSize.x / within.x, -scale * surfaceSize.y / within.y});
}

void Rasteriser::Draw(const DrawList& list) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(&_renderer, &width, &height);
    _toPixels = FitPicture({static_cast<float>(width), static_cast<float>(height)}, _resolution);
    _output = {0, 0, width, height};
    DrawWithin(list, _output, Rect::Screen());
    _textures.EndFrame(true);
}

Rasteriser::Rasteriser(SDL_Renderer& renderer) : _renderer(renderer), _textures(renderer) {
    SDL_RendererInfo info{};
    _drawsInPlace = SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void Rasteriser::Redraw(const DrawList& list, const std::optional<List<Rect>>& damage) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(&_renderer, &width, &height);
    const bool isNew = _keptSize.x != width || _keptSize.y != height;
    _keptSize = {width, height};
    // Only a whole picture tells which textures are still on show, so a cache over its budget has one drawn.
    const bool isWhole = !damage || isNew || _textures.IsOverBudget();
    if (isNew && !_drawsInPlace) {
        _kept = Own(SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height),
                    "keep the picture");
        // It is shown pixel for pixel: nothing to blend or to filter.
        SDL_SetTextureBlendMode(_kept.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(_kept.get(), SDL_ScaleModeNearest);
    }
    _toPixels = FitPicture({static_cast<float>(width), static_cast<float>(height)}, _resolution);
    const SDL_Rect whole = _output = {0, 0, width, height};
    _redrawnAreas = {whole};
    if (!isWhole) {
        _redrawnAreas.clear();
        for (const Rect& area : *damage) {
            // Edges are filtered and snapped to pixels, so a margin of a few takes in whatever they touch.
            constexpr int kMargin = 3;
            const SDL_Rect snapped = SnapToPixels(_toPixels.Bounds(area));
            const SDL_Rect grown{snapped.x - kMargin, snapped.y - kMargin, snapped.w + 2 * kMargin,
                                 snapped.h + 2 * kMargin};
            SDL_Rect within{};
            if (SDL_IntersectRect(&grown, &whole, &within)) _redrawnAreas.Add(within);
        }
    }
    if (!_drawsInPlace) SDL_SetRenderTarget(&_renderer, _kept.get());
    const Affine toScreen = _toPixels.Inverse();
    std::int64_t pixels = 0;
    for (const SDL_Rect& area : _redrawnAreas) {
        pixels += static_cast<std::int64_t>(area.w) * area.h;
        DrawWithin(list, area,
                   toScreen.Bounds({{static_cast<float>(area.x), static_cast<float>(area.y)},
                                    {static_cast<float>(area.x + area.w), static_cast<float>(area.y + area.h)}}));
    }
    _redrawnShare = width * height > 0 ? static_cast<float>(pixels) / (static_cast<float>(width) * height) : 0;
    SDL_RenderSetClipRect(&_renderer, nullptr);
    if (!_drawsInPlace) {
        SDL_SetRenderTarget(&_renderer, nullptr);
        SDL_RenderCopy(&_renderer, _kept.get(), nullptr, nullptr);
    }
    // What lies outside the damage was not drawn, yet is still on show.
    _textures.EndFrame(isWhole);
}

void Rasteriser::DrawWithin(const DrawList& list, SDL_Rect redrawn, Rect visible) {
    _redrawn = _clip = redrawn;
    _visible = visible;
    SDL_RenderSetClipRect(&_renderer, &_redrawn);
    SDL_SetRenderDrawBlendMode(&_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&_renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(&_renderer, &_redrawn);
    // Behind every scene, where it draws nothing, the camera's own colour: the slate of the fade.
    const SDL_Rect picture = SnapToPixels(_toPixels.Bounds(Rect::Screen()));
    SDL_Rect behind{};
    if (SDL_IntersectRect(&picture, &_redrawn, &behind)) {
        SDL_SetRenderDrawColor(&_renderer, kBehindScenes.r, kBehindScenes.g, kBehindScenes.b, SDL_ALPHA_OPAQUE);
        SDL_RenderFillRect(&_renderer, &behind);
    }
    Draw(DrawClip{});
    for (const DrawList::Command& command : list.Commands()) {
        std::visit([this](const auto& what) { Draw(what); }, command);
    }
    SDL_RenderFlush(&_renderer);
}

void Rasteriser::Draw(const DrawClip& clip) {
    const Rect area = clip.area.value_or(Rect::Screen()).Intersection(Rect::Screen());
    const SDL_Rect pixels = SnapToPixels(_toPixels.Bounds(area));
    SDL_Rect within{};
    const bool isEmpty = area.IsEmpty() || !SDL_IntersectRect(&pixels, &_redrawn, &within);
    // To SDL an empty rectangle means no clipping at all.
    const SDL_Rect offScreen{-2, -2, 1, 1};
    _clip = isEmpty ? offScreen : within;
    SDL_RenderSetClipRect(&_renderer, &_clip);
}

Vec2 Rasteriser::RasterScale(const Affine& transform, float step) const {
    const auto stepped = [step](Vec2 axis) { return std::max(1.0f, std::round(axis.Length() / step)) * step; };
    return {stepped(transform.xAxis) * _toPixels.xAxis.x, stepped(transform.yAxis) * std::abs(_toPixels.yAxis.y)};
}

void Rasteriser::Draw(const DrawSprite& sprite) {
    if (sprite.box.IsEmpty() || !sprite.transform.Bounds(sprite.box).Overlaps(_visible)) return;
    const SpriteArt* art = sprite.art.Get();
    const bool isSliced = art && sprite.mode == SpriteMode::Sliced && !art->border.IsEmpty();
    const bool isTiled = (art || sprite.image) && sprite.mode == SpriteMode::Tiled;
    Rect box = art && art->keepsAspect && !isSliced && !isTiled ? FitInside(sprite.box, art->size) : sprite.box;

    const bool isLarge =
        (art || sprite.image) && !isSliced && !isTiled && std::min(box.Width(), box.Height()) > kLargeSide;
    const Vec2 scale = RasterScale(sprite.transform, isLarge ? kLargeScaleStep : kScaleStep);
    // A tiled picture repeats at the size that the sprite gives it, or else at that of its art or image.
    const bool hasTile = sprite.tile.x > 0 && sprite.tile.y > 0;
    const Vec2 size = isTiled && hasTile             ? Times(sprite.tile, scale)
                      : art && (isSliced || isTiled) ? Times(art->size, scale)
                      : sprite.image && isTiled      ? Vec2(sprite.image->Width(), sprite.image->Height())
                                                     : Times(box.Size(), scale);
    const Brush brush{_textures.Of(sprite, size), _toPixels * Flipped(sprite), sprite.tint};
    if (!brush.texture.handle) return;
    const Vec2 pixels(brush.texture.width, brush.texture.height);
    if (isSliced) return DrawSliced(brush, *art, box);
    if (isTiled) return DrawTiled(brush, hasTile ? sprite.tile : art ? art->size : pixels, box);

    // A box that is whole pixels large takes its texture unfiltered, and so stays sharp.
    const Vec2 whole{pixels.x / scale.x, pixels.y / scale.y};
    if ((art || sprite.image) && (whole - box.Size()).Length() < 1) box = Rect::Around(box.Centre(), whole);
    if (sprite.mode == SpriteMode::Filled) return DrawFilled(brush, sprite, box);
    Blit(brush, kWholeTexture, box);
}

void Rasteriser::DrawSliced(const Brush& brush, const SpriteArt& art, Rect box) {
    const auto [left, top, right, bottom] = art.border;
    const auto fromX = SliceEdges(art.size.x, left, right), fromY = SliceEdges(art.size.y, bottom, top);
    const auto toX = SliceEdges(box.Width(), left, right), toY = SliceEdges(box.Height(), bottom, top);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            Blit(brush, {{fromX[x], fromY[y]}, {fromX[x + 1], fromY[y + 1]}},
                 PartOf(box, {{toX[x], toY[y]}, {toX[x + 1], toY[y + 1]}}));
        }
    }
}

void Rasteriser::DrawTiled(const Brush& brush, Vec2 tile, Rect box) {
    const Vec2 tiles{box.Width() / tile.x, box.Height() / tile.y};
    for (int y = 0; y < tiles.y && y < kMaxTilesPerSide; ++y) {
        for (int x = 0; x < tiles.x && x < kMaxTilesPerSide; ++x) {
            const Vec2 corner = box.min + Times(tile, Vec2(x, y));
            const Vec2 share{std::min(1.0f, tiles.x - x), std::min(1.0f, tiles.y - y)};
            Blit(brush, {{}, share}, {corner, corner + Times(tile, share)});
        }
    }
}

void Rasteriser::DrawFilled(const Brush& brush, const DrawSprite& sprite, Rect box) {
    const float amount = Clamp01(sprite.fillAmount);
    if (sprite.fillDirection == FillDirection::Radial && amount < 1) {
        return DrawSector(brush, box, sprite.invertsFill ? -amount : amount);
    }
    const float from = sprite.invertsFill ? 1 - amount : 0, to = from + amount;
    const Rect part =
        sprite.fillDirection == FillDirection::Vertical ? Rect{{0, from}, {1, to}} : Rect{{from, 0}, {to, 1}};
    Blit(brush, part, PartOf(box, part));
}

void Rasteriser::DrawSector(const Brush& brush, Rect box, float turns) {
    const auto vertex = [&](Vec2 fromCentre) {
        const Vec2 point = brush.transform.Apply(box.Centre() + Times(fromCentre, box.Size()));
        return SDL_Vertex{{point.x, point.y}, ToSdl(brush.tint), {0.5f + fromCentre.x, 0.5f - fromCentre.y}};
    };
    const auto onEdge = [&](float turn) {
        const Vec2 ray{std::sin(std::copysign(turn, turns) * kFullTurn), std::cos(turn * kFullTurn)};
        return vertex(ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
    };
    // An eighth of a turn never passes a corner of the box.
    constexpr float kEighth = 0.125f;
    List<SDL_Vertex> fan;
    for (float turn = 0; turn < std::abs(turns); turn += kEighth) {
        fan.Append(std::array{vertex({}), onEdge(turn), onEdge(std::min(turn + kEighth, std::abs(turns)))});
    }
    SDL_RenderGeometry(&_renderer, brush.texture.handle.get(), fan.data(), fan.Count(), nullptr, 0);
}

void Rasteriser::Blit(const Brush& brush, Rect part, Rect box) {
    SDL_Texture* texture = brush.texture.handle.get();
    if (!texture || box.IsEmpty() || !_drawsPixels) return;
    const Vec2 pixels(brush.texture.width, brush.texture.height);
    SDL_Rect from =
        SnapToPixels({Times({part.min.x, 1 - part.max.y}, pixels), Times({part.max.x, 1 - part.min.y}, pixels)});
    from = {std::min(from.x, brush.texture.width - 1), std::min(from.y, brush.texture.height - 1), std::max(from.w, 1),
            std::max(from.h, 1)};
    const SDL_Color tint = ToSdl(brush.tint);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);

    const Vec2 right = brush.transform.xAxis, up = brush.transform.yAxis;
    if (right.y == 0 && up.x == 0) {
        SDL_Rect to = SnapToPixels(brush.transform.Bounds(box));
        const int flip = (right.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (up.y > 0 ? SDL_FLIP_VERTICAL : 0);
        if (SDL_RectEmpty(&to) || !CutToClip(from, to, _clip, _output, flip)) return;
        // A software renderer would stretch the pixel, through a surface of the box's size.
        if (brush.texture.isPlain) {
            SDL_SetRenderDrawBlendMode(&_renderer,
                                       tint.a == SDL_ALPHA_OPAQUE ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(&_renderer, tint.r, tint.g, tint.b, tint.a);
            SDL_RenderFillRect(&_renderer, &to);
            return;
        }
        // A copy that neither flips nor turns takes SDL's plain way.
        if (flip == SDL_FLIP_NONE) {
            SDL_RenderCopy(&_renderer, texture, &from, &to);
        } else {
            SDL_RenderCopyEx(&_renderer, texture, &from, &to, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        }
    } else {
        const Rect to =
            Rect::Around(brush.transform.Apply(box.Centre()), Times(box.Size(), {right.Length(), up.Length()}));
        const SDL_FRect area{to.min.x, to.min.y, to.Width(), to.Height()};
        const bool isMirrored = right.x * up.y - right.y * up.x > 0;
        SDL_RenderCopyExF(&_renderer, texture, &from, &area, std::atan2(right.y, right.x) / kRadiansPerDegree, nullptr,
                          isMirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    }
}

void Rasteriser::Draw(const DrawText& text) {
    const float reach = std::max(1.0f, std::round(text.layout->FontSize() / 22));
    if (text.effect == TextEffect::Shadow) DrawRuns(text, {0, -reach}, text.effectColor);
    if (text.effect == TextEffect::Outline) {
        for (const Vec2 way : {Vec2{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}) {
            DrawRuns(text, way * reach, text.effectColor);
        }
    }
    DrawRuns(text, {}, std::nullopt);
}

void Rasteriser::DrawRuns(const DrawText& text, Vec2 offset, std::optional<Color> only) {
    const float size = text.layout->FontSize();
    const float scale = std::min(RasterScale(text.transform, kScaleStep).y, kMaxFontPixels / size);
    for (const TextRun& run : text.layout->Runs()) {
        const Vec2 pen = text.topLeft + run.origin + offset;
        if (!text.transform.Bounds({pen - Vec2{0, size}, pen + Vec2{run.width, size}}).Overlaps(_visible)) continue;
        Color color = only.value_or(run.marks.color.value_or(text.color.WithAlpha(1)));
        color.a *= text.color.a;

        const TextureCache::Texture& texture = _textures.Of(run, size * scale);
        const Vec2 corner = pen + Vec2(0, texture.baseline - texture.height) / scale;
        Blit({texture, _toPixels * text.transform, color}, kWholeTexture,
             {corner, corner + Vec2(texture.width, texture.height) / scale});

        const auto rule = [&](float height) {
            const Vec2 start = pen + Vec2{0, height * size};
            const Rect line{start, start + Vec2{run.width, std::max(size / 16, 1 / scale)}};
            Draw(DrawSprite{.transform = text.transform, .box = line, .tint = color});
        };
        if (run.marks.isUnderlined) rule(-0.16f);
        if (run.marks.isStruck) rule(0.26f);
    }
}

OffscreenRasteriser::OffscreenRasteriser(Vec2 size)
    : _surface(Own(SDL_CreateRGBSurfaceWithFormat(0, ToInt32(size.x), ToInt32(size.y), 32, SDL_PIXELFORMAT_RGB888),
                   "make room for a picture")),
      _renderer(Own(SDL_CreateSoftwareRenderer(_surface.get()), "draw without a window")),
      _rasteriser(std::in_place, *_renderer) {}

Shared<Image> OffscreenRasteriser::Picture() const { return ImageOf(*_surface); }

Shared<Image> RenderToImage(const DrawList& list, Vec2 size) {
    OffscreenRasteriser rasteriser(size);
    rasteriser.Draw(list);
    return rasteriser.Picture();
}
