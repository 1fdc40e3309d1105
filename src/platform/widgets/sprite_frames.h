#pragma once

#include "platform/widgets/sprite.h"

/// The sprites of an atlas whose names begin with `prefix`, in the order of their numbers: "walk_2" before
/// "walk_10". Only the atlas's own names count, not those of its fallback.
List<std::string> FramesByPrefix(std::string_view atlasPath, std::string_view prefix);

/// Steps the sprite of its node through the frames that begin with a prefix, over and over. A prefix that begins no
/// frame shows as a sprite name of its own, standing still.
class SpriteFrameAnimation : public Component {
public:
    void Play(std::string_view atlasPath, std::string_view prefix, float framesPerSecond = kDefaultFramesPerSecond);
    /// Back to the first frame, whose time starts now.
    void Restart();

    const List<std::string>& Frames() const { return _frames; }
    int FrameIndex() const { return _frame; }

    static constexpr float kDefaultFramesPerSecond = 8;

private:
    void OnUpdate() override;
    void ShowFrame();

    std::string _atlas;
    List<std::string> _frames;
    float _secondsPerFrame = 1 / kDefaultFramesPerSecond;
    float _elapsed = 0;
    int _frame = 0;
};
