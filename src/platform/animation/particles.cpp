/*
 * Throws small sprites out from a node, moves them and fades them. Restart empties the list and
 * emits the burst; OnUpdate moves, ages and removes particles, then emits by the rate while
 * emission is on. Positions are kept in the node's space, so particles in the air follow the node
 * when Draw places them.
 */
#include "platform/animation/particles.h"

#include "platform/engine/engine.h"
#include "platform/graphics/draw_list.h"

REGISTER_COMPONENT(Particles);

namespace {

constexpr int kMostParticles = 300;

}  // namespace

void Particles::OnCreate() {
    _random = Random(Time().frame);
    _art = FindSprite(_atlas, _sprite);
    if (!_art) throw Error(Format("There is no sprite \"{0}\" in {1}", _sprite, _atlas));
}

void Particles::Restart() {
    _particles.clear();
    _isEmitting = true;
    Emit(_burst);
}

void Particles::Emit(int count) {
    // At the cap the rest of the count is dropped, not saved for later.
    for (; count > 0 && _particles.Count() < kMostParticles; --count) {
        // The range is a full width: a spread of 360 turns by up to 180 either way, and a speed of
        // 100 varies from 50 to 150.
        const auto jitter = [this](float range) { return _random.Range(-range, range) / 2; };
        const Vec2 velocity = Affine::Of({}, _angle + jitter(_spread)).xAxis * (_speed + jitter(_speed));
        _particles.Add({{jitter(_area.x), jitter(_area.y)}, velocity, jitter(360), 0});
    }
}

void Particles::OnUpdate() {
    const float seconds = Time().delta;
    for (Particle& particle : _particles) {
        particle.velocity.y -= _gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    // Written as a negation, so that a particle also goes when its age equals _life or either is
    // not a number.
    _particles.RemoveIf([this](const Particle& particle) { return !(particle.age < _life); });
    if (!_isEmitting) return;
    _owed += _rate * seconds;
    Emit(ToInt32(_owed));
    // The fraction is carried over, so slow rates still emit: 20 a second owe 0.4 in a frame of
    // 0.02 seconds. Whole particles are written off even if the cap refused them.
    _owed -= std::floor(_owed);
}

Affine Particles::Space(const DrawContext& context) const {
    const Affine& chain = context.transform;
    if (_scalingMode == ScalingMode::Hierarchy) return chain;
    // The chain's axes carry its own scale, sign included, times those above; keeping their directions and putting its
    // own size back drops the others'. A parent collapsed to nothing leaves no direction, so its own turn serves.
    const Affine turn = Affine::Of({}, GetNode().Rotation());
    const auto direction = [](Vec2 axis, Vec2 otherwise) {
        const float length = std::hypot(axis.x, axis.y);
        return length == 0 ? otherwise : axis / length;
    };
    const Vec2 scale = GetNode().Scale().Flat();
    // The chain's direction already holds any mirroring, so the size goes in without its sign; the
    // fallback turn has none and gets the sign here.
    return {direction(chain.xAxis, turn.xAxis * (scale.x < 0 ? -1.0f : 1.0f)) * std::abs(scale.x),
            direction(chain.yAxis, turn.yAxis * (scale.y < 0 ? -1.0f : 1.0f)) * std::abs(scale.y), chain.origin};
}

void Particles::Draw(DrawList& list, const DrawContext& context) {
    if (!_art) return;
    const Affine space = Space(context);
    for (const Particle& particle : _particles) {
        const float spent = Clamp01(particle.age / _life);
        // Fades in over the first eighth of the life, is full until half, then fades out: 0.75
        // spent gives 0.5.
        const float opacity = std::min({1.0f, spent * 8, (1 - spent) * 2});
        list.Add(DrawSprite{.art = _art,
                            .transform = space * Affine::Of(particle.position, particle.turn * (1 + spent)),
                            .box = Rect::Around({}, {_grain, _grain}),
                            .tint = _color.WithAlpha(_color.a * opacity * context.alpha)});
    }
}
