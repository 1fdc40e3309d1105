/*
 * Carries a copy of a held list card to a drop zone and hands over the item it shows. `Copy` makes
 * the copy, `updateScale` grows it, and `OnUpdate` moves it after the pointer until the press
 * ends. The release gives the copy a trigger box and leaves it in place for a moment, during which
 * the zone can notice it and call its delegate. `onClose` ends each of these paths: it destroys
 * the copy and gives the card back its tint and tool tip.
 */
#include "ui/cards/item_sell_drag.h"

#include "foundation/log.h"
#include "platform/engine/trigger_box.h"
#include "ui/cards/cards.h"
#include "ui/cards/lists/object_list.h"
#include "ui/cards/tool_tips/base_card_tool_tip.h"
#include "ui/motion/animation_sequence.h"
#include "ui/util_nodes.h"

REGISTER_COMPONENT(ItemSellDuplicate);
REGISTER_COMPONENT(ItemSellTrigger);

namespace {

constexpr float kDragThreshold = 0.15f;
/// Long enough for the drop zone to notice the copy.
constexpr float kDropSeconds = 0.1f;
constexpr Color kLiftedTint{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void ItemSellDuplicate::Copy(float endScale) {
    auto& card = GetNode().Get<ItemCardBase>();
    // `_child` is the only hold on the copy, so a second call must not replace one that is still
    // up. A card without a list has nowhere to put a copy.
    if (_child || !card._ownerList) return;
    _card = card;
    _endScale = endScale;
    _initPos.reset();

    _child = Instantiate("Prefab/Object/Prefab_ItemSellCopy", &card._ownerList->Find("../PositionDuplicate"));
    _child->SetName(Name());
    _child->SetWorldPosition(GetNode().WorldPosition());
    ShowItemCard(_child->Find("Card"), card.GetItem()).GetNode().Get<TouchBox>().SetEnabled(false);
    Util::setChildColor(Find("On"), kLiftedTint);
}

void ItemSellDuplicate::updateScale(float scaleTime) {
    if (!_child) return;
    // Runs in a straight line from 1 to `_endScale`: with an end scale of 1.2, a `scaleTime` of
    // 0.5 gives 1.1.
    _child->SetScale((_endScale - 1) * scaleTime + 1);
    _isFullSize = scaleTime >= 1;
}

void ItemSellDuplicate::OnUpdate() {
    if (_child && !_isDropped) updatePosition(Pointer::Instance().LastPoint());
}

void ItemSellDuplicate::updatePosition(Vec2 point) {
    // The way is measured from where the copy stood, not from where the press began.
    if (!_initPos) _initPos = _child->WorldPosition().Flat();
    if (_isFullSize && !_isAni) Lift();
    const bool isDragged = HasMoved(*_initPos, point, kDragThreshold);
    // Moving beyond the threshold before the copy is full size gives up the lift instead of
    // starting a drag.
    if (isDragged && !_isFullSize) return onClose();
    // Until the lift animation has ended, a small movement leaves the copy where it stood;
    // afterwards it follows every point.
    if (isDragged || _endAni) _child->SetWorldPosition(point);
    if (isDragged && _card->_toolTipScript) _card->_toolTipScript->forceBlock(true);
}

void ItemSellDuplicate::Lift() {
    _isAni = true;
    _child->Find("Card").Add<AnimationSequence>().PlaySequence("Ani_ItemSellMove",
                                                               WhileAlive([this](Node&) { _endAni = true; }));
}

void ItemSellDuplicate::OnPress(bool isDown) {
    if (isDown || !_child) return;
    // Stops `OnUpdate` from moving the copy, so it stays at the drop point until the delayed
    // close.
    _isDropped = true;
    _child->GetOrAdd<TriggerBox>().SetSize(_child->Get<Widget>().Size());
    InvokeClose();
}

void ItemSellDuplicate::InvokeClose() { Delay(kDropSeconds, &ItemSellDuplicate::onClose); }

void ItemSellDuplicate::onClose() {
    if (!Util::SafeDestroy(_child)) return;
    _isFullSize = _isAni = _endAni = _isDropped = false;
    if (!_card) return;
    if (_card->_toolTipScript) _card->_toolTipScript->forceBlock(false);
    if (Node* face = TryFind("On")) Util::setChildColor(*face, Color{1, 1, 1, 1});
}

void ItemSellTrigger::OnCreate() {
    auto& box = GetNode().GetOrAdd<TriggerBox>();
    if (const auto* widget = GetNode().TryGet<Widget>()) box.SetSize(widget->Size());
}

void ItemSellTrigger::OnTriggerEnter(Node& other) {
    Log::Normal(other.Name());
    const auto* card = other.TryGetInChildren<ItemCard>();
    // The delegate is copied first, so the call stays valid even if the pick replaces `_delegate`.
    if (const auto pick = _delegate; pick && card) pick(card->GetItem());
}

void ItemSellTrigger::OnTriggerLeave(Node& other) { Log::Normal(other.Name()); }
