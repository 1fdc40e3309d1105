/*
 * Opens, fills, places and closes a panel of details. An opening goes through show, which builds
 * the panel once, hides what it showed before and takes the new object or card. After that
 * updateInfo fills it and updatePosition places it, either at once or from the frame step, and the
 * panel is visible only when both have happened. `_time` keeps it open, while forceBlock ends it
 * early and can rest the frame step until the next opening.
 */
#include "ui/cards/tool_tips/base_card_tool_tip.h"

#include "app/scene_director.h"
#include "ui/popup/popup_guide.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr float kCloseDistance = 0.016f;
constexpr float kDurationTime = 0.1f;
constexpr float kUnmeasured = 50;
constexpr Vec2 kHalfScreen{640, 360};

bool IsLink(const Node* node) { return node && (node->Tag() == "DropToolTip" || node->Tag() == "EquipLabel"); }

// Only the side that the position leans towards is tested, and the shift is half the panel. With
// an edge of 640 and a half size of 200, position 500 would reach 700 and moves to 300, while
// position 400 stays.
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
    // Copied after show, which sets `_durationTime` anew and then lets TakeCard have its say.
    _time = _durationTime;
}

void BaseCardToolTip::Open(Shared<BaseObject> data) {
    _isMove = true;
    _isActive = false;
    _pressState = true;
    show(nullptr, std::move(data));
    _time = _durationTime;
    // Filling comes first, because updatePosition shows the panel only if `_isActive` is set by
    // then.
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
    // Comes last, so that an override finds `_data` and `_card` already set.
    TakeCard(card);
}

void BaseCardToolTip::Build() {
    _toolTipObj = Instantiate(LayoutPath(), &GetNode());
    _toolTipObj->SetActive(false);
    for (Button* button : _toolTipObj->GetAllInChildren<Button>()) {
        if (auto* guide = button->GetNode().TryGet<AttachPopupGuide>()) {
            // Set comes before the Add below, which joins the tutorial's handler to this one.
            // Guide buttons get both, those wired by the fill get neither, and those routed alone
            // keep just Message.
            button->onClick.Set(this, &BaseCardToolTip::GuideMessage);
            guide->AdvertiseReward();
        } else if (IsWiredByFill(*button)) {
            continue;
        } else {
            button->onClick.Set(this, &BaseCardToolTip::Message);
            if (IsRoutedAlone(*button)) continue;
        }
        // A tutorial that follows the presses moves on with the others as with those of any screen.
        button->onClick.Add(&SceneDirector::Instance(), &SceneDirector::ButtonMsg);
    }
}

void BaseCardToolTip::updateInfo() {
    // When Fill refuses, `_isActive` stays as it was, so the frame step tries again while the time
    // lasts.
    if (!_toolTipObj || !Fill(Panel())) return;
    _isActive = true;
    // If the panel was placed before it could be filled, this is what brings it up.
    if (_isPlaced) _toolTipObj->SetActive(true);
    // 50 is the size the field starts with, so a side of 50 or less means that the background has
    // not been measured yet.
    if (_backgroundSize.x <= kUnmeasured || _backgroundSize.y <= kUnmeasured) {
        if (const auto* background = _toolTipObj->TryFind<Widget>("Background")) _backgroundSize = background->Size();
    }
}

void BaseCardToolTip::OnUpdate() {
    if (_forceBlock) return;
    if (_time <= 0) {
        // The exchange lets the close run once and not on each idle frame.
        if (std::exchange(_isActive, false)) onClose();
        return;
    }
    if (!_isActive && (_data || _card)) updateInfo();
    UpdateMove();
}

void BaseCardToolTip::UpdateMove() {
    const List<Touch>& touches = InputState::Instance().Touches();
    // An opening from a card is placed here, and so only while a finger is down.
    if (_isActive && _toolTipObj && !touches.empty()) updatePosition(touches.front().position);
}

void BaseCardToolTip::updatePosition(Vec2 point) {
    // A start that is practically zero means none is recorded yet, so the first point of this
    // opening becomes the one that movement is measured from.
    if (_initVec.x * _initVec.x + _initVec.y * _initVec.y < 1e-10f) _initVec = point;
    if (_isMove && GetNode().IsActiveInHierarchy()) {
        _isPlaced = true;
        _toolTipObj->SetActive(_isActive);
        // The panel goes to the world origin, not to the point, which serves only the test for
        // closing.
        _toolTipObj->SetWorldPosition({});
    }
    if (_isMoveOnce) _isMove = false;
    if (!_isEndVector || !HasMoved(_initVec, point, kCloseDistance)) return;
    const Node* hit = Pointer::HitTest(point);
    // A finger that has moved closes the panel over empty space or over a "Close" node, unless
    // that node belongs to a guide popup.
    if (!hit || (hit->Name() == "Close" && !hit->TryGetInParents<PopupGuide>())) forceBlock(true);
}

void BaseCardToolTip::forceBlock(bool isForce) {
    // A link under the pointer or a tool tip opened from this one keeps it open, even against a
    // forced close.
    if (IsLink(Pointer::Instance().LastHit()) || IsHeldOpen()) return;
    _isActive = false;
    _forceBlock = isForce;
    // Below 0, so that the frame step does not fill the panel again after a close that was not
    // forced. The cleared start lets the next opening record its own.
    _time = -1;
    _initVec = {};
    onClose();
}

void BaseCardToolTip::Hide() {
    const Node* hit = Pointer::Instance().LastHit();
    if (!hit || IsLink(hit)) return;
    // A press on a direct child of a node with this node's name counts as inside.
    if (hit->Parent() && hit->Parent()->Name() == GetNode().Name()) return;
    forceBlock(true);
}

void BaseCardToolTip::onClose() {
    _isPlaced = false;
    if (_toolTipObj) _toolTipObj->SetActive(false);
}

void BaseCardToolTip::UpdateDepth() {
    if (!_toolTipObj) return;
    // The colons are needed because the member function Panel hides the widget type of that name
    // here.
    _toolTipObj->GetOrAdd<::Panel>().SetDepth(_panelDepth);
    // Inner panels are numbered upwards in the order found: with a depth of 10 they get 11, 12 and
    // so on, which keeps them above it.
    int next = _panelDepth + 1;
    for (::Panel* panel : _toolTipObj->GetAllInChildren<::Panel>()) panel->SetDepth(next++);
}

void BaseCardToolTip::correctPosition() {
    if (!_toolTipObj) return;
    const Vec3 at = _toolTipObj->Position();
    // Uses the measured background, so it should follow a successful fill; before that the
    // starting size gives a half of only 25.
    const Vec2 half = _backgroundSize / 2;
    _toolTipObj->SetPosition(Vec2{PulledBack(at.x, half.x, kHalfScreen.x), PulledBack(at.y, half.y, kHalfScreen.y)});
}

void BaseCardToolTip::GuideMessage(Button& button) {
    // Build gives this handler only to buttons that carry a guide, so the lookup needs no check.
    auto& guide = button.GetNode().Get<AttachPopupGuide>();
    Popups().Show(guide);
    guide.ClaimReward();
}
