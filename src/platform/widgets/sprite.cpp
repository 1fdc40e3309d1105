/*
 * Turns pictures into draw commands. `Command` fills in what sprites and textures share, and each
 * `Draw` then adds its own art or image. A sprite keeps the last art it looked up, so drawing the
 * same name again needs no search of the atlas.
 */
#include "platform/widgets/sprite.h"

REGISTER_COMPONENT(Sprite);
REGISTER_COMPONENT(Texture);

namespace {

/// A bar with a border is filled by making it shorter, so that its ends keep their shape.
void ShortenToFill(DrawSprite& bar) {
    const auto axis = bar.fillDirection == FillDirection::Vertical ? &Vec2::y : &Vec2::x;
    // A box 100 wide filled to 0.3 misses 70, taken off its right end, or off its left when
    // inverted. The mode then changes to `Sliced`, or the fill would be applied a second time.
    const float missing = bar.box.Size().*axis * (1 - bar.fillAmount);
    bar.invertsFill ? bar.box.min.*axis += missing : bar.box.max.*axis -= missing;
    bar.mode = SpriteMode::Sliced;
}

}  // namespace

void Picture::SetFillDirection(FillDirection direction, bool inverted) {
    _fillDirection = direction;
    _invertFill = inverted;
}

void Picture::SetFlip(bool flipX, bool flipY) {
    _flipX = flipX;
    _flipY = flipY;
}

DrawSprite Picture::Command(const DrawContext& context) const {
    return {.transform = context.transform,
            .box = Bounds(),
            .tint = GetColor().WithAlpha(context.alpha),
            .mode = _mode,
            .tile = _tile,
            .fillDirection = _fillDirection,
            .fillAmount = _fill,
            .invertsFill = _invertFill,
            .flipsX = _flipX,
            .flipsY = _flipY,
            .isGrey = _grey};
}

void Sprite::SetSprite(std::string_view atlasPath, std::string_view name) {
    if (_atlas != atlasPath) {
        _atlas = atlasPath;
        // The kept art is known by its name alone, so a new atlas must drop it, or the same name
        // would go on showing the old art. An empty name stands for no art, hence both are
        // cleared.
        _artName.clear();
        _art = nullptr;
    }
    _sprite = name;
}

const Shared<SpriteArt>& Sprite::Art(std::string_view name) const {
    // A failed search is kept too, so a missing sprite is reported when the name changes and not
    // on every frame. The reference returned is to the cache, which a call with another name
    // overwrites.
    if (name == _artName) return _art;
    _artName = name;
    _art = name.empty() ? nullptr : FindSprite(_atlas, name);
    if (!_art && !name.empty()) ReportFault(Format("No sprite \"{0}\" in {1} for {2}", name, _atlas, GetNode().Path()));
    return _art;
}

Vec2 Sprite::NaturalSize() const { return Art(_sprite) ? _art->size : Size(); }

void Sprite::Draw(DrawList& list, const DrawContext& context) {
    const Look state = look ? look() : Look{};
    // This call also sets `_art`, which the lines below rely on.
    if (!Art(state.sprite.empty() ? _sprite : state.sprite)) return;
    DrawSprite command = Command(context);
    command.art = _art;
    command.tint = command.tint * state.tint;
    command.isGrey |= state.isGrey;
    command.gradient = _gradient;
    const bool isBar = command.mode == SpriteMode::Filled && command.fillDirection != FillDirection::Radial;
    // A bar without a border has no ends to protect and stays `Filled`.
    if (isBar && !_art->border.IsEmpty()) ShortenToFill(command);
    list.Add(std::move(command));
}

Vec2 Texture::NaturalSize() const {
    return _image ? Vec2{static_cast<float>(_image->Width()), static_cast<float>(_image->Height())} : Size();
}

void Texture::Draw(DrawList& list, const DrawContext& context) {
    if (!_image && !_plain) return;
    DrawSprite command = Command(context);
    command.image = _image;
    list.Add(std::move(command));
}
