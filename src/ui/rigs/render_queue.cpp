#include "ui/rigs/render_queue.h"

#include "platform/animation/particles.h"

REGISTER_COMPONENT(RenderQChanger);
REGISTER_COMPONENT(TargetRenderQChanger);
REGISTER_COMPONENT(ParticleScaling);

void SortAtRenderQueue(Drawable& drawable, int renderQueue) {
    constexpr int kFirstWidgetQueue = 3000, kLowestAbsoluteQueue = 1000;
    // The widgets' queues rise from the first one with each layer drawn, so a queue well above it lies above the
    // widgets of the layer that the drawable is drawn with, not below every popup.
    renderQueue < kLowestAbsoluteQueue ? drawable.SortInPlace(renderQueue)
                                       : drawable.SortAt(kInheritedDepth, renderQueue - kFirstWidgetQueue);
}

void RenderQChanger::ChangeRenderQueue(int renderQueue) {
    _renderQueue = renderQueue;
    Reset();
}

void RenderQChanger::Reset() {
    _isChange = true;
    if (const auto* follower = GetNode().TryGet<TargetRenderQChanger>(); follower && follower->HasTarget()) return;
    for (Drawable* drawable : GetNode().GetAllInChildren<Drawable>()) SortAtRenderQueue(*drawable, _renderQueue);
}

void RenderQChanger::OnUpdate() {
    if (!_isChange) Reset();
}

void TargetRenderQChanger::SetTarget(Handle<Widget> target, int renderQ) {
    _target = std::move(target);
    _renderQ = renderQ;
    if (!_target) return;
    for (Drawable* drawable : GetNode().GetAllInChildren<Drawable>()) {
        if (drawable != _target.Get()) drawable->SortAt(*_target, _renderQ);
    }
}

void ParticleScaling::SetScale(float scale) {
    // The node itself comes first, so that the systems below it take its scale as already multiplied.
    for (Particles* particles : GetNode().GetAllInChildren<Particles>()) {
        particles->SetScalingMode(Particles::ScalingMode::Local);
        particles->GetNode().SetScale(GetNode().Scale() * scale);
    }
}
