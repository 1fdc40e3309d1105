#pragma once

#include "platform/graphics/atlas.h"
#include "platform/runtime/random.h"
#include "platform/widgets/widget.h"

/// Small sprites that fly out from the node and fade; see docs/animation.md. It starts over whenever it is shown.
class Particles : public Drawable {
public:
    /// `Hierarchy` takes the scale of every node above it; `Local` only its own node's, while its place, turn and
    /// mirror still come from above.
    NESTED_ENUM(ScalingMode, int, Hierarchy, Local);

    void Restart();
    /// Those in the air live out their time.
    void Stop() { _isEmitting = false; }

    void SetScalingMode(ScalingMode mode) { _scalingMode = mode; }

    void Draw(DrawList& list, const DrawContext& context) override;

    STORED(Drawable, _atlas, _sprite, _color, _burst, _rate, _life, _speed, _angle, _spread, _gravity, _area, _grain,
           _scalingMode)

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float turn;
        float age;
    };

    void OnCreate() override;
    void OnEnable() override { Restart(); }
    void OnUpdate() override;
    void Emit(int count);
    /// Where its particles are drawn from.
    Affine Space(const DrawContext& context) const;

    std::string _atlas{kThemeAtlas};
    std::string _sprite = "sparkles";
    Color _color;
    int _burst = 0;
    /// A second.
    float _rate = 0;
    float _life = 1;
    float _speed = 100;
    float _angle = 90;
    float _spread = 360;
    float _gravity = 0;
    Vec2 _area;
    float _grain = 24;
    ScalingMode _scalingMode = ScalingMode::Hierarchy;

    Shared<SpriteArt> _art;
    List<Particle> _particles;
    /// Its own, so that decoration never shifts the game's draws.
    Random _random{1};
    float _owed = 0;
    bool _isEmitting = false;
};
