#pragma once

#include "ui/cards/item_card.h"

/// On an item card of a list: a held press lifts a copy of the card, which can be dropped on an `ItemSellTrigger`.
/// A list gives its cards one when it has a sibling "PositionDuplicate", under which the copy is made.
class ItemSellDuplicate : public Component {
public:
    void Copy(float endScale);
    /// Grows the copy as `scaleTime` goes from 0 to 1.
    void updateScale(float scaleTime);
    void InvokeClose();

private:
    void OnUpdate() override;
    void OnPress(bool isDown) override;
    void OnDisable() override { onClose(); }
    void updatePosition(Vec2 point);
    void Lift();
    void onClose();

    Handle<Node> _child;
    Handle<ItemCardBase> _card;
    std::optional<Vec2> _initPos;
    float _endScale = 1;
    bool _isFullSize = false;
    bool _isAni = false;
    bool _endAni = false;
    bool _isDropped = false;
};

/// The zone on which a dragged item is dropped: the box of its node's widget.
class ItemSellTrigger : public Component {
public:
    using resultDelegate = std::function<void(Shared<Item> item)>;

    resultDelegate _delegate;

private:
    void OnCreate() override;
    void OnTriggerEnter(Node& other) override;
    void OnTriggerLeave(Node& other) override;
};
