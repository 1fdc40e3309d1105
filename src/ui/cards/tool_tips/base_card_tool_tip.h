#pragma once

#include "ui/cards/base_card.h"

/// A panel of details that a long press on a card opens. A screen adds the kinds that it needs to its own node and
/// hands them to its cards: `ShowItemCard(holder, item, type, &GetNode().GetOrAdd<ItemCardToolTip>())`.
class BaseCardToolTip : public Component {
public:
    /// Opens it for what a card shows.
    void Open(BaseCard& card);
    /// Opens it for an object that has no card.
    void Open(Shared<BaseObject> data);
    /// Closes it, unless the pointer is on one of its links.
    void forceBlock();
    /// Closes it when the last press landed outside it.
    void Hide();
    /// Applies `_panelDepth` to a panel that exists already.
    void UpdateDepth();
    /// Pulls the panel back towards the screen by half its size.
    void correctPosition();
    /// Fills the panel and shows it, if there is something of its kind to show.
    void updateInfo();

    bool _isActive = false;
    /// It draws above its screen, or at this depth if that is higher.
    int _panelDepth = 10;

protected:
    virtual std::string_view LayoutPath() const = 0;
    /// False when there is nothing to show.
    virtual bool Fill(View panel) = 0;
    virtual void Message(Button& button) {}
    /// A tool tip that it opened holds it open.
    virtual bool IsHeldOpen() const { return false; }
    /// As it opens, before it is filled. The card is null when it was opened without one.
    virtual void TakeCard(BaseCard* card) {}

    View Panel() const { return View(*_toolTipObj); }
    /// Another tool tip on the same node, which draws above this one.
    template <class T>
    T& Companion() {
        for (Component* component : GetNode().Components()) {
            auto* toolTip = dynamic_cast<T*>(component);
            if (toolTip && toolTip->_opener.Get() == this) return *toolTip;
        }
        T& toolTip = GetNode().Add<T>();
        toolTip._opener = this;
        return toolTip;
    }

    Shared<BaseObject> _data;

private:
    void OnUpdate() override;
    void show(BaseCard* card, Shared<BaseObject> data);
    void Build();
    void GuideMessage(Button& button);
    void updatePosition(Vec2 point);
    void onClose();

    Handle<Node> _toolTipObj;
    Handle<BaseCardToolTip> _opener;
    /// Where the press that opened it was, while that lasts.
    std::optional<Vec2> _initVec;
};
