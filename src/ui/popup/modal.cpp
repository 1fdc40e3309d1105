/*
 * Builds popup windows, sets them in depth, dims what lies behind them, and brings them in and
 * out. `Lock` moves a window into a holder that carries the backdrop and a touch area, and tags
 * the window; from then on the tag tells the other functions that the parent belongs to the window
 * and has to be moved or destroyed with it. A second mark, set on the way out, stops an entrance
 * that is still waiting.
 */
#include "ui/popup/modal.h"

#include "app/sound/sound_manager.h"
#include "platform/animation/clip.h"
#include "ui/motion/animation_sequence.h"

namespace {

constexpr std::string_view kLockTag = "PopupLock";
constexpr std::string_view kBackdropName = "BackgroundAlpha";
constexpr Vec2 kHolderSize{2 * kScreenWidth, 2 * kScreenHeight};

/// The window's own clips play on a layer of their own, so that coming in leaves a clip of the window's running.
constexpr int kWindowClipLayer = 1;

// Null for a window that was not locked; its parent is then shared with others and must not be
// touched.
Node* HolderOf(const Node& window) { return window.Tag() == kLockTag ? window.Parent() : nullptr; }

void AddPopupClips(Node& window) {
    ClipPlayer& player = window.GetOrAdd<ClipPlayer>();
    for (PopupAnimation animation :
         {PopupAnimation::Open, PopupAnimation::Close, PopupAnimation::Open_Long, PopupAnimation::Close_Left}) {
        const std::string name = EnumName(animation);
        // A clip that can't be found is left out here; playing it later reports a fault, and its
        // sequence still ends.
        if (auto clip = FindAsset<Clip>("Common/Animation/Popup_" + name)) player.AddClip(clip, name, kWindowClipLayer);
    }
}

void PlaySequence(Node& window, const std::string& clip, std::function<void()> onEnd) {
    window.Add<AnimationSequence>().PlaySequence(clip, [onEnd](Node&) { onEnd(); });
}

/// Going out ends whatever the window was playing, without the ends that its sequences were waiting for.
void StopEverything(Node& window) {
    // Works on a copy of the list, as removing a component may change the original.
    for (Component* component : List<Component*>(window.Components())) {
        if (auto* running = dynamic_cast<AnimationSequence*>(component)) running->Remove();
    }
    if (auto* player = window.TryGet<ClipPlayer>()) player->Stop();
}

/// Marks a window that is on its way out.
class LeavingWindow : public Component {};

}  // namespace

Node& Modal::Create(const Layout& layout, Node& parent, std::string name, int depth) {
    Node& window = layout.Instantiate(&parent);
    window.SetName(std::move(name));
    Panel::Raise(window, depth);
    // `Raise` takes a difference and `SetDepth` a final value, so the window's own panel ends at
    // exactly `depth`, whatever the layout gave it.
    window.Get<Panel>().SetDepth(depth);
    AddPopupClips(window);
    return window;
}

void Modal::Lock(Node& window, std::string_view kind, float dimming) {
    // The holder is made beside the window first and takes it in at the end. Its depth is read
    // from the window, so the window's depth has to be set before: 500 puts the holder at 499.
    Node& holder = window.Parent()->AddChild(Format("Popup_{0}_Parent", kind));
    holder.Add<Panel>().SetDepth(DepthOf(window) - 1);
    holder.Add<TouchBox>().SetSize(kHolderSize);

    auto& backdrop = holder.AddChild(std::string(kBackdropName)).Add<Texture>();
    backdrop.SetPlain(true);
    backdrop.SetSize(kHolderSize);
    backdrop.SetColor(Color{0, 0, 0, dimming});

    window.SetParent(&holder);
    window.SetTag(std::string(kLockTag));
}

void Modal::RemoveBackdrop(Node& window) {
    Node* holder = HolderOf(window);
    // Only the dimming goes. The holder and its touch area stay until the window is destroyed.
    if (Node* backdrop = holder ? holder->TryFind(kBackdropName) : nullptr) backdrop->DestroyNow();
}

int Modal::DepthOf(const Node& window) { return window.Get<Panel>().Depth(); }

void Modal::SetDepth(Node& window, int depth) {
    // From 500 to 700 raises the window by 200 and puts the holder at 699. The difference must be
    // taken before the window's depth changes.
    Panel::Raise(window, depth - DepthOf(window));
    if (Node* holder = HolderOf(window)) holder->Get<Panel>().SetDepth(depth - 1);
}

Routine Modal::AnimateIn(Handle<Node> window, PopupAnimation animation, std::function<void()> onEnd) {
    SetAlphaOf(*window, 0);
    co_await EndOfFrame();
    // The window may have been destroyed or sent out during the wait, which is why it comes as a
    // handle. Showing it now would undo its leaving.
    if (!window || window->TryGet<LeavingWindow>()) co_return;

    SetAlphaOf(*window, 1);
    // With `None` the window simply appears, and `onEnd` is not called.
    if (animation != PopupAnimation::None) PlaySequence(*window, EnumName(animation), std::move(onEnd));
    SoundManager::Instance().PlaySE(Sound::SE___UI_PopupOpen);
}

void Modal::AnimateOut(Node& window, std::string_view clip, std::function<void()> afterwards) {
    window.GetOrAdd<LeavingWindow>();
    // Has to come before the closing sequence is added, or it would remove that one too.
    StopEverything(window);
    PlaySequence(window, std::string(clip), [&window, afterwards = std::move(afterwards)] {
        Destroy(window);
        if (afterwards) afterwards();
    });
}

void Modal::Destroy(Node& window) {
    window.GetOrAdd<LeavingWindow>();
    // Not at once: the handler that closed the window may still read its widgets.
    Node* holder = HolderOf(window);
    // Destroying the holder takes the window, the backdrop and the touch area together. Hiding it
    // first makes them vanish at once, though the objects live on for a while.
    Node& doomed = holder ? *holder : window;
    doomed.SetActive(false);
    doomed.Destroy();
}
