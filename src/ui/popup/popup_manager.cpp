/*
 * Opens and closes popups, keeping a handle to each open one in `_list` under its type. A typed
 * Show goes through Open, Build and Install, which create the window, lock what lies behind it,
 * attach the behaviour and register it; then the animation starts, and only after that does the
 * caller run InitPopup. Guides go straight to Install. Closing takes a popup out of `_list` before
 * its node is destroyed, so lookups, stacking and the back key deal with open popups only.
 */
#include "ui/popup/popup_manager.h"

#include "app/analytics/analytics_integration.h"
#include "app/sound/sound_manager.h"
#include "features/auction/popup_auction.h"
#include "features/essence/popup_supplier_fuel.h"
#include "features/items/popup_item_info.h"
#include "features/town/popup_alchemy_fuel.h"
#include "features/world/explore/popup_fast_search.h"
#include "foundation/texts.h"
#include "net/content/res_manager.h"
#include "platform/animation/particles.h"
#include "ui/common/popup_interaction_wait.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/modal.h"
#include "ui/popup/popup_guide.h"
#include "ui/rigs/object_rig.h"
#include "ui/scene_component.h"

namespace {

constexpr int kPopupDepthStep = 50;
constexpr float kPopupDimming = 0.85f;
constexpr float kCloseAllSeconds = 0.5f;
constexpr float kSearchWaitSeconds = 0.5f;

// The first folder that has the layout wins: for Mail it tries Popup/Popup_Mail, then
// Common/Popup_Mail, and so on. Null when none has it.
Shared<Layout> FindPopupLayout(PopupType type) {
    for (const char* folder : {"Popup/", "Common/", "OtherWorld/Popup/", "GuildAgit/Popup/", "MultiWorld/"}) {
        if (auto layout = FindAsset<Layout>(Format("{0}Popup_{1}", folder, type))) return layout;
    }
    return nullptr;
}

// These types get a holder with dimming 0, which still swallows touches but leaves the screen as
// bright as it was.
bool HasUnseenLock(PopupType type) { return type == PopupType::Lock || type == PopupType::FX_CharacterEnchant1; }

Button* FindActiveButton(const Node& popup, std::string_view name) {
    return popup.GetAllInChildren<Button>(Inactive::Skip).Find([&](Button* button) { return button->Name() == name; });
}

}  // namespace

PopupManager& PopupManager::Instance() { return SceneComponent<PopupManager>("PopupRoot"); }

void PopupManager::Show(PopupType type) {
    if (PopupClass::IsBuilt(type)) {
        PopupClass::Open(type, {});
    } else {
        OpenUnbuilt(type, std::make_unique<PopupBase>());
    }
}

// The layout comes from the guide's row and not from the type, so this goes around Open and Build:
// no screen view is logged and an open fast search stays. Unlike a typed Show, it runs InitPopup
// before the open animation.
PopupGuide* PopupManager::Show(const AttachPopupGuide& attach, bool isLock) {
    const Shared<Layout> layout = attach.FindLayout();
    if (!layout) return nullptr;

    auto& guide = static_cast<PopupGuide&>(Install(PopupType::Guide, *layout, std::make_unique<PopupGuide>(), isLock));
    guide.GetNode().SetName("PopupGuide");
    guide.InitPopup(attach);
    guide.OpenAnimation(PopupAnimation::Open);
    return &guide;
}

PopupBase& PopupManager::Open(PopupType type, std::unique_ptr<PopupBase> behaviour, PopupAnimation animation,
                              bool isLock) {
    const Shared<Layout> layout = FindPopupLayout(type);
    // Only a type with neither a layout nor a registered class counts as unbuilt. A registered
    // class without a layout goes on to Build, which tells the player and throws.
    if (!layout && !PopupClass::IsBuilt(type)) return OpenUnbuilt(type, std::move(behaviour));

    PopupBase& popup = Build(type, layout.Get(), std::move(behaviour), isLock);
    ResManager::CancelUnloadUnusedAssets();
    popup.OpenAnimation(animation);
    if (type != PopupType::Lock) {
        // Every popup but the lock counts as a screen view, named by the scene it opens over and then the popup's
        // type; the analytics integration sends that name as it stands.
        Contain("Screen log", [&] {
            AnalyticsIntegration::Instance().LogScreen(Format("{0} - {1}", Engine::Instance().SceneName(), type));
        });
    }
    CheckIntergrationWait(type);
    return popup;
}

// A popup whose content is missing, as its layout or a layout that it includes when a package did not come, is not
// shown: the player is told so over the screen that he is on, and the error stops the opener, which would use the
// popup at once.
PopupBase& PopupManager::Build(PopupType type, const Layout* layout, std::unique_ptr<PopupBase> behaviour,
                               bool isLock) {
    try {
        // Thrown inside the try, so that a missing layout ends in the same message as a failure
        // within Install.
        if (!layout) throw Error(Format("There is no layout Popup/Popup_{0}", type));
        CheckAnotherPopup(type);
        return Install(type, *layout, std::move(behaviour), isLock);
    } catch (const std::exception&) {
        MsgBox::Tell(Wording(Texts::kContentFailed).CommonText());
        throw;
    }
}

PopupBase& PopupManager::Install(PopupType type, const Layout& layout, std::unique_ptr<PopupBase> behaviour,
                                 bool isLock) {
    const int forcedDepth = ForcePopupDepth(type);
    // The depth is worked out while an older popup of this type is still in `_list`, so replacing
    // a lone one at 5000 puts the new one at 5050.
    Node& node = Modal::Create(layout, GetNode(), EnumName(type), forcedDepth >= 0 ? forcedDepth : GetNextPopupDepth());
    if (isLock) Modal::Lock(node, EnumName(type), HasUnseenLock(type) ? 0 : kPopupDimming);

    PopupBase& popup = node.Attach(std::move(behaviour));
    // Comes before SetupInteraction, which checks whether a button already has handlers, so any
    // that are added on waking are seen there.
    node.WakeAll();
    // Must come before the Set: Close finds its popup through `_list`, and afterwards it would
    // destroy the new one.
    Close(type, PopupAnimation::None);
    _list.Set(type, popup);
    popup.SetupInteraction();
    return popup;
}

// Openers use the popup that they are given at once, so they get one that nobody sees and that lasts for this frame.
PopupBase& PopupManager::OpenUnbuilt(PopupType type, std::unique_ptr<PopupBase> behaviour) {
    WriteLog(LogLevel::Warning, Format("Not built yet: the popup {0}", type));
    NotBuiltListener::Notify(EnumName(type));
    Node& node = GetNode().AddChild(EnumName(type));
    PopupBase& popup = node.Attach(std::move(behaviour));
    // The node never enters `_list`, so IsOpen is false for it, and an open popup of the same type
    // is left alone.
    Modal::Destroy(node);
    return popup;
}

// Opening a popup closes an open fast search, except for the types named here. A new FastSearch
// leaves the old one to Install, which replaces it.
void PopupManager::CheckAnotherPopup(PopupType type) {
    if (type == PopupType::FastSearch || type == PopupType::MailGet || type == PopupType::Lock) return;
    IfOpen(&PopupFastSearch::ClosePopup);
}

void PopupManager::CheckIntergrationWait(PopupType type) {
    if (type == PopupType::Search)
        Show<PopupInteractionWait>(PopupAnimation::None, false).InitPopup(kSearchWaitSeconds);
}

void PopupManager::Close(PopupType type, PopupAnimation closeAnimation) { Close(GetPopup(type), closeAnimation); }

void PopupManager::Close(Node* popup, PopupAnimation closeAnimation) {
    if (!popup || popup->IsDestroyed()) return;
    for (ObjectRig* rig : popup->GetAllInChildren<ObjectRig>()) rig->SetActive(false);
    if (closeAnimation != PopupAnimation::None && !popup->TryGet<IsEffectPopup>()) {
        // The clip is named after the enum value: Close_Left plays "Close_Left".
        return Close(popup, EnumName(closeAnimation));
    }
    // Has to precede Destroy, because the type to remove is found by comparing nodes through the
    // handles in `_list`.
    Unregister(*popup);
    Modal::Destroy(*popup);
    UnloadAfterClosing();
}

void PopupManager::Close(Node* popup, std::string_view closeAni) {
    if (!popup || popup->IsDestroyed()) return;
    // From here on the popup counts as closed although its clip is still to play, so another of
    // its type can open meanwhile.
    Unregister(*popup);
    for (Particles* particles : popup->GetAllInChildren<Particles>(Inactive::Skip)) particles->Remove();
    Modal::RemoveBackdrop(*popup);
    // Holds a handle and not a bare `this`, as the manager may be gone by the time the clip ends.
    Modal::AnimateOut(*popup, closeAni, [self = Handle<PopupManager>(this)] {
        if (self) self->UnloadAfterClosing();
    });
}

void PopupManager::UnloadAfterClosing() {
    constexpr float kAfterClosing = 0.2f;
    Delay(kAfterClosing, [] { ResManager::UnloadUnusedAssets(); });
}

void PopupManager::Unregister(Node& popup) {
    _list.Remove(GetPopupType(popup));
    // Also heard when Install replaces a popup with a new one of its type.
    if (!popup.TryGet<IsEffectPopup>()) SoundManager::Instance().PlaySE(Sound::SE___UI_PopupClose);
}

bool PopupManager::CloseTopPopup() {
    List<PopupBase*> popups = OpenPopups();
    if (popups.empty()) return false;
    // `_list` is not kept by depth, and MoveTo can change the order at any time.
    popups.SortByDescending([](PopupBase* popup) { return Modal::DepthOf(popup->GetNode()); });

    const Node& top = popups.front()->GetNode();
    Button* button = FindActiveButton(top, "Back");
    if (!button) button = FindActiveButton(top, "Close");
    // Popups further down are not tried, even if they have such a button.
    if (!button) return false;
    button->onClick.IsEmpty() ? button->Click() : button->onClick.RunFirst(*button);
    return true;
}

void PopupManager::CloseAllPopup() {
    for (PopupBase* popup : OpenPopups()) {
        // The loop runs over a copy, so an earlier popup's CloseWithAll may have closed this one
        // already.
        if (popup->IsOpen()) popup->CloseWithAll();
    }
}

void PopupManager::SetCloseAllPopup() {
    // Restarts the wait: with calls at 0 and 0.3 seconds, the popups close once, at 0.8.
    CancelDelayed(&PopupManager::CloseAllPopup);
    Delay(kCloseAllSeconds, &PopupManager::CloseAllPopup);
}

Node* PopupManager::GetPopup(PopupType type) const {
    const Handle<PopupBase> popup = _list.Get(type);
    // An entry can outlive its popup, in which case the handle is empty and the type counts as not
    // open.
    return popup ? &popup->GetNode() : nullptr;
}

PopupType PopupManager::GetPopupType(const Node& popup) const {
    for (const auto& [type, open] : _list) {
        if (open && &open->GetNode() == &popup) return type;
    }
    return PopupType::Max;
}

bool PopupManager::CheckOpenPopup(PopupType skipPopup) const {
    // Having a key is not enough, since its handle may be empty; IsOpenPopup tests that.
    return _list.Keys().Any([&](PopupType type) { return type != skipPopup && IsOpenPopup(type); });
}

List<PopupBase*> PopupManager::OpenPopups() const {
    List<PopupBase*> popups;
    for (const auto& [type, popup] : _list) {
        if (popup) popups.Add(popup.Get());
    }
    return popups;
}

void PopupManager::MoveTo(PopupType type, int depth) {
    if (Node* popup = GetPopup(type)) Modal::SetDepth(*popup, depth);
}

int PopupManager::GetNextPopupDepth() const {
    int next = BaseDepth;
    for (const auto& [type, popup] : _list) {
        // Types with a forced depth are left out, or an open CheckNet at 200000 would lift the
        // next popup to 200050.
        if (!popup || ForcePopupDepth(type) >= 0) continue;
        // With popups at 5000 and 5050 the next gets 5100. One that was moved down to 4000 gives
        // only 4050, so BaseDepth holds.
        next = std::max(next, Modal::DepthOf(popup->GetNode()) + kPopupDepthStep);
    }
    return next;
}

// Stacked popups start at 5000, so those at 7 and 4000 lie beneath them, while 7000 is reached by
// a stack only after forty steps of 50. Lock and the web views have the highest depth here.
// Callers take any value from 0 up as forced.
int PopupManager::ForcePopupDepth(PopupType type) {
    using enum PopupType;
    switch (type) {
    case LibraryEntrance_Stage: return 7;
    case FastSearch:
    case ExpeditionBattleResult:
    case GamePause: return 4000;
    case PvpAuto:
    case DimensionTowerAuto: return 7000;
    case DimensionTower_AutoEnd:
    case DimensionTower_AutoReward: return 7001;
    case CheckNet: return 200000;
    case GuestLogin: return 290000;
    case Lock:
    case WebView:
    case WebView_Start: return 300000;
    default: return -1;
    }
}

// A popup that is not open is passed over, so callers need not check first.
void PopupManager::updateCount() {
    IfOpen(&PopupAlchemyFuel::initList);
    if (auto* auction = GetPopupScript<PopupAuction>()) auction->ClearSelection();
    IfOpen(&PopupItemInfo::initList);
    IfOpen(&PopupSupplierFuel::initList);
}
