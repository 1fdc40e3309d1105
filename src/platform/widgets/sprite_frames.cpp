/*
 * Animates the sprite on its node by giving it one atlas name after another. `Play` collects the
 * names through `FramesByPrefix` and starts over, and `OnUpdate` steps through them in a loop. The
 * order comes from the number at the end of each name.
 */
#include "platform/widgets/sprite_frames.h"

#include "platform/engine/engine.h"
#include "platform/graphics/atlas.h"
#include "platform/packages/asset.h"

REGISTER_COMPONENT(SpriteFrameAnimation);

namespace {

/// The number at the end of a name, or -1 when it ends otherwise.
std::int64_t TrailingNumber(std::string_view name) {
    std::size_t start = name.size();
    while (start > 0 && name[start - 1] >= '0' && name[start - 1] <= '9') --start;
    if (start == name.size()) return -1;
    // Any 18 digits fit in 64 signed bits, so a longer run is cut there instead of overflowing.
    const std::string_view digits = name.substr(start, std::min<std::size_t>(name.size() - start, 18));
    std::int64_t number = 0;
    for (const char digit : digits) number = number * 10 + (digit - '0');
    return number;
}

}  // namespace

List<std::string> FramesByPrefix(std::string_view atlasPath, std::string_view prefix) {
    List<std::string> frames;
    if (prefix.empty()) return frames;
    const Shared<Atlas> atlas = FindAsset<Atlas>(atlasPath);
    if (!atlas) return frames;
    for (const std::string& name : atlas->Names()) {
        // A name equal to the prefix is no frame.
        if (name.size() > prefix.size() && name.starts_with(prefix)) frames.Add(name);
    }
    frames.Sort([](const std::string& a, const std::string& b) {
        const std::int64_t left = TrailingNumber(a);
        const std::int64_t right = TrailingNumber(b);
        // By number, "walk2" comes before "walk10", which plain text order would reverse. Names
        // without a number sort first as -1, and equal numbers such as "walk1" and "walk01" go by
        // text.
        return left != right ? left < right : a < b;
    });
    return frames;
}

void SpriteFrameAnimation::Play(std::string_view atlasPath, std::string_view prefix, float framesPerSecond) {
    _atlas = atlasPath;
    _frames = FramesByPrefix(atlasPath, prefix);
    // With no match the prefix itself becomes the single frame, so a full sprite name shows as a
    // still.
    if (_frames.empty()) _frames.Add(std::string(prefix));
    _secondsPerFrame = framesPerSecond > 0 ? 1 / framesPerSecond : 1 / kDefaultFramesPerSecond;
    Restart();
}

void SpriteFrameAnimation::Restart() {
    _elapsed = 0;
    _frame = 0;
    ShowFrame();
}

void SpriteFrameAnimation::OnUpdate() {
    if (_frames.Count() < 2) return;
    _elapsed += Time().delta;
    if (_elapsed < _secondsPerFrame) return;
    // The remainder is kept, so the pace holds on average. After a long frame the animation
    // catches up by one picture per update.
    _elapsed -= _secondsPerFrame;
    _frame = (_frame + 1) % _frames.Count();
    ShowFrame();
}

void SpriteFrameAnimation::ShowFrame() {
    if (Sprite* sprite = GetNode().TryGet<Sprite>(); sprite && !_frames.empty())
        sprite->SetSprite(_atlas, _frames[_frame]);
}
