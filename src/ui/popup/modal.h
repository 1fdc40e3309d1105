#pragma once

#include "platform/widgets/widgets.h"
#include "ui/popup/popup_type.h"

/// What popups and message boxes share: a window on a layer of its own, a holder that dims and blocks what lies behind
/// it, and the clips with which it comes and goes.
namespace Modal {

/// Builds a layout at a panel depth, ready to be animated.
Node& Create(const Layout& layout, Node& parent, std::string name, int depth);
/// Moves a window into a holder, named after `kind`, that swallows all touches and is black at `dimming`.
void Lock(Node& window, std::string_view kind, float dimming);
void RemoveBackdrop(Node& window);

int DepthOf(const Node& window);
void SetDepth(Node& window, int depth);

/// Keeps the window unseen while its opener fills it, and plays the clip and the sound at the frame's end.
Routine AnimateIn(Handle<Node> window, PopupAnimation animation, std::function<void()> onEnd);
/// Plays a clip, during which the window takes no more touches, and then destroys it and calls `afterwards`.
void AnimateOut(Node& window, std::string_view clip, std::function<void()> afterwards = {});
/// With its holder.
void Destroy(Node& window);

}  // namespace Modal
