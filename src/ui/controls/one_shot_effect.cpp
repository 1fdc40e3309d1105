#include "ui/controls/one_shot_effect.h"

#include "platform/animation/clip.h"
#include "platform/widgets/layout.h"
#include "ui/motion/animation_sequence.h"

Node& PlayOneShotEffect(const Layout& effect, Node& parent) {
    constexpr std::string_view kClip = "FxDestroy";
    Node& node = effect.Instantiate(&parent);
    ClipPlayer& player = node.GetOrAdd<ClipPlayer>();
    if (!player.GetClip(kClip)) player.AddClip(FindAsset<Clip>("Common/Animation/FxDestroy"), kClip);
    node.Add<AnimationSequence>().PlaySequence(kClip);
    return node;
}
