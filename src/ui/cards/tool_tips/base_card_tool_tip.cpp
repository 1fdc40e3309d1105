#include "ui/cards/tool_tips/base_card_tool_tip.h"

#include <optional>

#include "ui/popup/popup_guide.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr float kCloseDistance = 0.016f;
constexpr float kDurationTime = 0.1f;
constexpr float kUnmeasured = 50;
constexpr Vec2 kHalfScreen{640, 360};

bool IsLink(const Node* node) { return node && (node->Tag() == "DropToolTip" || node->Tag() == "EquipLabel"); }

bool IsWithin(const Node& node, const Node& ancestor) {
    for (const Node* at = &node; at; at = at->Parent()) {
        if (at == &ancestor) return true;
    }
    return false;
}

/// The close of the screen that owns the tool tip, where it shows.
const Widget* OwnersClose(const Node& owner, const Node& panel) {
    for (const Button* button : owner.GetAllInChildren<Button>(Inactive::Skip)) {
        const Node& node = button->GetNode();
        if (node.Name() != "Close" || IsWithin(node, panel)) continue;
        if (const auto* widget = node.TryGet<Widget>()) return widget;
    }
    return nullptr;
}

/// The least move that takes `plate` off `keep` and leaves it on the screen, or none.
Vec2 StepAside(const Rect& plate, const Rect& keep) {
    constexpr float kGap = 8;
    const Rect screen = Rect::Screen();
    std::optional<Vec2> best;
    for (const Vec2 step : {Vec2{0, keep.min.y - kGap - plate.max.y}, Vec2{0, keep.max.y + kGap - plate.min.y},
                            Vec2{keep.min.x - kGap - plate.max.x, 0}, Vec2{keep.max.x + kGap - plate.min.x, 0}}) {
        const Rect moved{plate.min + step, plate.max + step};
        if (moved.Intersection(screen) != moved) continue;
        if (!best || step.Length() < best->Length()) best = step;
    }
    return best.value_or(Vec2{});
}

float PulledBack(float position, float halfSize, float edge) {
    if (position < 0 && position - halfSize < -edge) return position + halfSize;
    if (position > 0 && position + halfSize > edge) return position - halfSize;
    return position;
}

}  // namespace

void BaseCardToolTip::Open(BaseCard& card) {
    _isMove = true;
    _isActive = false;
    show(&card, card._data);
    _time = _durationTime;
}

void BaseCardToolTip::Open(Shared<BaseObject> data) {
    _isMove = true;
    _isActive = false;
    _pressState = true;
    show(nullptr, std::move(data));
    _time = _durationTime;
    updateInfo();
    updatePosition(Pointer::Instance().LastPoint());
}

void BaseCardToolTip::show(BaseCard* card, Shared<BaseObject> data) {
    // Every kind holds itself open this long after each frame of a press.
    _durationTime = kDurationTime;
    if (!_toolTipObj) {
        Build();
        UpdateDepth();
    }
    onClose();
    _forceBlock = false;
    _data = std::move(data);
    _card = card;
    TakeCard(card);
}

void BaseCardToolTip::Build() {
    _toolTipObj = Instantiate(LayoutPath(), &GetNode());
    _toolTipObj->SetActive(false);
    for (Button* button : _toolTipObj->GetAllInChildren<Button>()) {
        if (auto* guide = button->GetNode().TryGet<AttachPopupGuide>()) {
            button->onClick.Set(this, &BaseCardToolTip::GuideMessage);
            guide->AdvertiseReward();
        } else {
            button->onClick.Set(this, &BaseCardToolTip::Message);
        }
    }
}

void BaseCardToolTip::updateInfo() {
    if (!_toolTipObj || !Fill(Panel())) return;
    _isActive = true;
    if (_isPlaced) _toolTipObj->SetActive(true);
    if (_backgroundSize.x <= kUnmeasured || _backgroundSize.y <= kUnmeasured) {
        if (const auto* background = _toolTipObj->TryFind<Widget>("Background")) _backgroundSize = background->Size();
    }
}

void BaseCardToolTip::OnUpdate() {
    if (_forceBlock) return;
    if (_time <= 0) {
        if (std::exchange(_isActive, false)) onClose();
        return;
    }
    if (!_isActive && (_data || _card)) updateInfo();
    UpdateMove();
}

void BaseCardToolTip::UpdateMove() {
    const List<Touch>& touches = InputState::Instance().Touches();
    if (_isActive && _toolTipObj && !touches.empty()) updatePosition(touches.front().position);
}

void BaseCardToolTip::updatePosition(Vec2 point) {
    if (_initVec.x * _initVec.x + _initVec.y * _initVec.y < 1e-10f) _initVec = point;
    if (_isMove && GetNode().IsActiveInHierarchy()) {
        _isPlaced = true;
        _toolTipObj->SetActive(_isActive);
        _toolTipObj->SetWorldPosition({});
        KeepCloseInReach();
    }
    if (_isMoveOnce) _isMove = false;
    if (!_isEndVector || !HasMoved(_initVec, point, kCloseDistance)) return;
    const Node* hit = Pointer::HitTest(point);
    if (!hit || (hit->Name() == "Close" && !hit->TryGetInParents<PopupGuide>())) forceBlock(true);
}

// In the middle a large panel may cover the whole of a small popup, its close too. A press on the panel leaves it
// open, and a press beside it lands on the popup's backdrop, so the close is all that a pointer could close it by:
// covered, only the back key would lead on. The panel steps aside from the close by as little as it can.
void BaseCardToolTip::KeepCloseInReach() {
    const auto* plate = _toolTipObj->TryFind<Widget>("Background");
    const Widget* close = OwnersClose(GetNode(), *_toolTipObj);
    if (!plate || !close) return;
    const Rect covered = plate->WorldBounds(), kept = close->WorldBounds();
    if (!covered.Overlaps(kept)) return;
    const Vec2 step = StepAside(covered, kept);
    _toolTipObj->SetWorldPosition(Vec3(step));
}

void BaseCardToolTip::forceBlock(bool isForce) {
    if (IsLink(Pointer::Instance().LastHit()) || IsHeldOpen()) return;
    _isActive = false;
    _forceBlock = isForce;
    _time = -1;
    _initVec = {};
    onClose();
}

void BaseCardToolTip::Hide() {
    const Node* hit = Pointer::Instance().LastHit();
    if (!hit || IsLink(hit)) return;
    if (hit->Parent() && hit->Parent()->Name() == GetNode().Name()) return;
    forceBlock(true);
}

void BaseCardToolTip::onClose() {
    _isPlaced = false;
    if (_toolTipObj) _toolTipObj->SetActive(false);
}

void BaseCardToolTip::UpdateDepth() {
    if (!_toolTipObj) return;
    _toolTipObj->GetOrAdd<::Panel>().SetDepth(_panelDepth);
    int next = _panelDepth + 1;
    for (::Panel* panel : _toolTipObj->GetAllInChildren<::Panel>()) panel->SetDepth(next++);
}

void BaseCardToolTip::correctPosition() {
    if (!_toolTipObj) return;
    const Vec3 at = _toolTipObj->Position();
    const Vec2 half = _backgroundSize / 2;
    _toolTipObj->SetPosition(Vec2{PulledBack(at.x, half.x, kHalfScreen.x), PulledBack(at.y, half.y, kHalfScreen.y)});
}

void BaseCardToolTip::GuideMessage(Button& button) {
    auto& guide = button.GetNode().Get<AttachPopupGuide>();
    Popups().Show(guide);
    guide.ClaimReward();
}
