#pragma once

#include <string_view>

class Layout;
class Node;

/// Where a one-shot effect's clip may come from. With `OwnOrShared`, an effect whose template has no clip of that
/// name borrows the shared one of the same name: a gauge's burst is made from whatever template its screen hands it.
/// With `OwnOnly` the clip is the template's own, played as the template was made: the touch mark's, and the sparks'
/// that their screens make from templates of their own.
enum class EffectClip { OwnOrShared, OwnOnly };

/// Builds an effect under `parent` that plays its clip `clip` once and then goes away.
Node& PlayOneShotEffect(const Layout& effect, Node& parent, std::string_view clip,
                        EffectClip source = EffectClip::OwnOrShared);
/// The same for an effect already built, which its screen has placed, sized and turned: the clip scales it from there.
void PlayOneShotClip(Node& effect, std::string_view clip, EffectClip source = EffectClip::OwnOrShared);
