#pragma once

// Everything that a screen needs of the engine and its widgets.

#include "platform/engine/engine.h"
#include "platform/widgets/button.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/input.h"
#include "platform/widgets/label.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/slider.h"
#include "platform/widgets/sprite.h"
#include "platform/widgets/touch.h"

/// Writes to the widgets below a node by path: `View(row).SetText("Name", name)`. "" is the node itself, and a missing
/// child throws. `Self` provides `GetNode`.
template <class Self>
class ViewOperations {
public:
    /// On the node's label or, for a button, on its child "Label". Takes a text or a number.
    Label& SetText(std::string_view path, const FormatArgument& value) const;
    /// Fills the `{0}`s of the text that the layout gave the label.
    template <class... Arguments>
    Label& FillText(std::string_view path, const Arguments&... arguments) const {
        Label& label = LabelAt(path);
        label.Fill(arguments...);
        return label;
    }
    Label& LabelAt(std::string_view path) const;

    Sprite& SetSprite(std::string_view path, std::string_view name) const;
    Sprite& SetSprite(std::string_view path, std::string_view atlasPath, std::string_view name) const;
    void SetColor(std::string_view path, Color color) const;
    /// A palette name or "#RRGGBB".
    void SetColor(std::string_view path, std::string_view color) const;
    /// Of a slider, a progress bar or a filled sprite.
    void SetValue(std::string_view path, float value) const;
    void SetButtonEnabled(std::string_view path, bool isEnabled) const;

    /// Sets the active flag.
    Node& Show(std::string_view path, bool isShown = true) const;
    Node& Hide(std::string_view path) const { return Show(path, false); }
    /// Shows the named child of the node at `path`, and hides its other named children.
    Node& ShowOnly(std::string_view path, std::string_view child) const;

private:
    Node& Root() const { return static_cast<const Self*>(this)->GetNode(); }
};

/// The view operations on any node.
class View : public ViewOperations<View> {
public:
    View(Node& node) : _node(node) {}
    View(const Component& component) : _node(component.GetNode()) {}

    Node& GetNode() const { return _node; }

private:
    Node& _node;
};

/// The base of popups, cards and other components that fill a layout: they call the view operations as their own.
class ViewComponent : public Component, public ViewOperations<ViewComponent> {
public:
    /// Makes a method or a callback the only handler of the button at `path`.
    template <class T, class Result, class... Parameters>
    Button& OnButton(std::string_view path, Result (T::*method)(Parameters...)) {
        Button& button = Find<Button>(path);
        button.onClick.Set(static_cast<T*>(this), method);
        return button;
    }
    Button& OnButton(std::string_view path, std::function<void()> callback);
};

/// The alpha of a node's panel or, without one, of its widget. It applies to everything below the node.
float AlphaOf(const Node& node);
void SetAlphaOf(Node& node, float alpha);

extern template class ViewOperations<View>;
extern template class ViewOperations<ViewComponent>;
