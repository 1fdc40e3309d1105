#include "ui/controls/one_shot_effect.h"

#include "platform/animation/clip.h"
#include "platform/widgets/layout.h"
#include "ui/motion/animation_sequence.h"

Node& PlayOneShotEffect(const Layout& effect, Node& parent, std::string_view clip, EffectClip source) {
    Node& node = effect.Instantiate(&parent);
    ClipPlayer& player = node.GetOrAdd<ClipPlayer>();
    if (source == EffectClip::OwnOrShared && !player.GetClip(clip)) {
        if (const auto shared = FindAsset<Clip>(Format("Common/Animation/{0}", clip))) player.AddClip(shared, clip);
    }
    node.Add<AnimationSequence>().PlaySequence(clip);
    return node;
}
