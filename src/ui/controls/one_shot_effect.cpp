/*
 * Builds an effect from its layout and plays one clip on it through an AnimationSequence.
 */
#include "ui/controls/one_shot_effect.h"

#include "platform/animation/clip.h"
#include "platform/widgets/layout.h"
#include "ui/motion/animation_sequence.h"

Node& PlayOneShotEffect(const Layout& effect, Node& parent, std::string_view clip, EffectClip source) {
    Node& node = effect.Instantiate(&parent);
    PlayOneShotClip(node, clip, source);
    return node;
}

void PlayOneShotClip(Node& effect, std::string_view clip, EffectClip source) {
    ClipPlayer& player = effect.GetOrAdd<ClipPlayer>();
    // The effect's own clip wins; a shared one is stored under the requested name, by which
    // PlaySequence then asks for it.
    if (source == EffectClip::OwnOrShared && !player.GetClip(clip)) {
        if (const auto shared = FindAsset<Clip>(Format("Common/Animation/{0}", clip))) player.AddClip(shared, clip);
    }
    effect.Add<AnimationSequence>().PlaySequence(clip);
}
