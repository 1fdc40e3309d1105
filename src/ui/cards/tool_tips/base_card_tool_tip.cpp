#include "ui/cards/tool_tips/base_card_tool_tip.h"

#include "ui/popup/popup_guide.h"
#include "ui/popup/popup_manager.h"

namespace {

/// Above a popup's own panels, and below the next popup.
constexpr int kLayersAboveScreen = 30;
/// Above everything of a scene, and below the first popup.
constexpr int kSceneToolTipDepth = PopupManager::BaseDepth - 100;
constexpr float kCloseDistance = 0.016f;
constexpr Vec2 kHalfScreen{640, 360};

bool IsLink(const Node* node) { return node && (node->Tag() == "DropToolTip" || node->Tag() == "EquipLabel"); }

float PulledBack(float position, float halfSize, float edge) {
    return std::abs(position) + halfSize > edge ? position - std::copysign(halfSize, position) : position;
}

}  // namespace

void BaseCardToolTip::Open(BaseCard& card) { show(&card, card._data); }

void BaseCardToolTip::Open(Shared<BaseObject> data) { show(nullptr, std::move(data)); }

void BaseCardToolTip::show(BaseCard* card, Shared<BaseObject> data) {
    if (!_toolTipObj) Build();
    onClose();
    _data = std::move(data);
    TakeCard(card);
    updateInfo();
    if (!_isActive) return;
    _toolTipObj->SetWorldPosition({});
    UpdateDepth();
    _initVec = Pointer::Instance().Pressed() ? std::optional(Pointer::Instance().LastPoint()) : std::nullopt;
    // A card that opens it at a touch must still get the click, so the backdrop waits for the release.
    const bool awaitsClick = _initVec && card && card->_validToolTipTime < card->_validDuplicateTime;
    Panel().Show("Close", !awaitsClick);
}

void BaseCardToolTip::Build() {
    _toolTipObj = Instantiate(LayoutPath(), &GetNode());
    for (Button* button : _toolTipObj->GetAllInChildren<Button>()) {
        if (auto* guide = button->GetNode().TryGet<AttachPopupGuide>()) {
            button->onClick.Set(this, &BaseCardToolTip::GuideMessage);
            guide->AdvertiseReward();
        } else {
            button->onClick.Set(this, &BaseCardToolTip::Message);
        }
    }
    _toolTipObj->Find<Button>("Close").onClick.Set(this, [this](Button&) { forceBlock(); });
}

void BaseCardToolTip::updateInfo() {
    if (!_toolTipObj || !Fill(Panel())) return;
    _toolTipObj->SetActive(true);
    _isActive = true;
}

void BaseCardToolTip::OnUpdate() {
    if (!_isActive || !_initVec) return;
    if (Pointer::Instance().Pressed()) return updatePosition(Pointer::Instance().LastPoint());
    _initVec.reset();
    Panel().Show("Close");
}

void BaseCardToolTip::updatePosition(Vec2 point) {
    if (!HasMoved(*_initVec, point, kCloseDistance)) return;
    const Node* hit = Pointer::HitTest(point);
    if (!hit || (hit->Name() == "Close" && !hit->TryGetInParents<PopupGuide>())) forceBlock();
}

void BaseCardToolTip::forceBlock() {
    if (!IsLink(Pointer::Instance().LastHit()) && !IsHeldOpen()) onClose();
}

void BaseCardToolTip::Hide() {
    const Node* hit = Pointer::Instance().LastHit();
    if (hit && _toolTipObj && !hit->IsWithin(*_toolTipObj)) forceBlock();
}

void BaseCardToolTip::onClose() {
    _isActive = false;
    if (_toolTipObj) _toolTipObj->SetActive(false);
}

void BaseCardToolTip::UpdateDepth() {
    if (!_toolTipObj) return;
    const auto* screen = GetNode().TryGetInParents<::Panel>();
    int depth = std::max({_panelDepth, kSceneToolTipDepth, screen ? screen->Depth() + kLayersAboveScreen : 0});
    if (_opener) depth = _opener->_toolTipObj->Get<::Panel>().Depth();
    _toolTipObj->GetOrAdd<::Panel>().SetDepth(depth + 1);
}

void BaseCardToolTip::correctPosition() {
    if (!_toolTipObj) return;
    const Vec2 half = _toolTipObj->Find<Widget>("Background").Size() / 2;
    const Vec3 at = _toolTipObj->Position();
    _toolTipObj->SetPosition(Vec2{PulledBack(at.x, half.x, kHalfScreen.x), PulledBack(at.y, half.y, kHalfScreen.y)});
}

void BaseCardToolTip::GuideMessage(Button& button) {
    auto& guide = button.GetNode().Get<AttachPopupGuide>();
    Popups().Show(guide);
    guide.ClaimReward();
}
