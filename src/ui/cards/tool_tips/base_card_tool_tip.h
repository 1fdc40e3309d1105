#pragma once

#include "ui/cards/base_card.h"

/// A panel of details that a long press on a card opens. A screen adds the kinds that it needs to its own node, raised
/// by its own figure, and hands them to its cards:
/// `ShowItemCard(holder, item, type, &BaseCardToolTip::AddAbove<ItemCardToolTip>(GetNode(), 5))`.
class BaseCardToolTip : public Component {
public:
    /// Opens it for what a card shows; it is filled and placed on the next frames, while the card is held.
    void Open(BaseCard& card);
    /// Opens it at once, where the pointer is, for an object that has no card.
    void Open(Shared<BaseObject> data);
    /// Closes it, unless the pointer is on one of its links; a forced close also rests it until the next opening.
    void forceBlock(bool isForce);
    /// Closes it when the last press landed outside it.
    void Hide();
    /// Applies `_panelDepth` to a panel that exists already.
    void UpdateDepth();
    /// Pulls the panel back towards the screen by half its size.
    void correctPosition();
    /// Fills the panel and shows it, if there is something of its kind to show.
    void updateInfo();
    /// Where the pointer is now: places the panel when asked, and closes it once the finger has moved away from where
    /// it was first placed.
    void updatePosition(Vec2 point);

    /// Above 0 it stays open, and at 0 or less it closes. Openers and a held card write `_durationTime` into it.
    float _time = 0;
    float _durationTime = 1;
    /// Place the panel only on the first positioning after an opening.
    bool _isMoveOnce = true;
    /// The next positioning places the panel.
    bool _isMove = true;
    bool _isActive = false;
    /// Whether the press that opened it is still held, as its openers and cards report it.
    bool _pressState = false;
    /// Owners raise it to draw above their own panels, each by its own figure, and it is applied as it stands.
    int _panelDepth = 10;

    /// The tool tip of a kind on its owner's node. A new one's panel depth is raised by `raise`: the owner's own
    /// figure, such as the popup panel's depth plus 5.
    template <class T>
    static T& AddRaised(Node& owner, int raise) {
        if (T* found = owner.TryGet<T>()) return *found;
        T& toolTip = owner.Add<T>();
        toolTip._panelDepth += raise;
        return toolTip;
    }
    /// The same on a popup: raised by the popup panel's depth plus `more`.
    template <class T>
    static T& AddAbove(Node& popup, int more = 0) {
        return AddRaised<T>(popup, popup.Get<::Panel>().Depth() + more);
    }

protected:
    virtual std::string_view LayoutPath() const = 0;
    /// False when there is nothing to show.
    virtual bool Fill(View panel) = 0;
    virtual void Message(Button& button) {}
    /// A tool tip that it opened holds it open.
    virtual bool IsHeldOpen() const { return false; }
    /// A button that is left unwired as the panel is built, for the fill to wire when it may be pressed.
    virtual bool IsWiredByFill(const Button& button) const { return false; }
    /// A button that answers its handler alone: a press on it does its work and moves no tutorial on.
    virtual bool IsRoutedAlone(const Button& button) const { return false; }
    /// As it opens, before it is filled. The card is null when it was opened without one.
    virtual void TakeCard(BaseCard* card) {}

    View Panel() const { return View(*_toolTipObj); }

    Shared<BaseObject> _data;
    /// The card that opened it, if any: a skill card shows a design row and holds no object.
    Handle<BaseCard> _card;
    /// Allows the close by a moving finger.
    bool _isEndVector = true;
    /// Of the panel's "Background", measured once it is shown.
    Vec2 _backgroundSize{50, 50};

private:
    void OnUpdate() override;
    void show(BaseCard* card, Shared<BaseObject> data);
    void Build();
    void GuideMessage(Button& button);
    void UpdateMove();
    void onClose();

    Handle<Node> _toolTipObj;
    /// While set, the per-frame step rests.
    bool _forceBlock = false;
    /// Where the pointer was when the present opening was first placed; zero means not yet recorded.
    Vec2 _initVec;
    /// Parked, it is hidden; placed, it shows once it is filled.
    bool _isPlaced = false;
};
