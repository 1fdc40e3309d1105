/*
 * Finds widgets below a root node by path and writes texts, sprites, colours, values and active
 * flags to them. `View` and `ViewComponent` share these bodies through the template, which reaches
 * the node by `Root`. Two free functions read and write the alpha of a node, preferring its panel
 * to its widget.
 */
#include "platform/widgets/widgets.h"

template <class Self>
Label& ViewOperations<Self>::LabelAt(std::string_view path) const {
    const Node& root = Root();
    const Node& node = root.Find(path);
    // A label on the node itself comes first, and only without one is the child "Label" tried. If
    // both are missing, the last lookup is the one that fails, with the caller's path.
    Label* caption = node.TryGet<Label>() ? nullptr : node.TryFind<Label>("Label");
    return caption ? *caption : root.Find<Label>(path);
}

template <class Self>
Label& ViewOperations<Self>::SetText(std::string_view path, const FormatArgument& value) const {
    Label& label = LabelAt(path);
    label.SetText(ToString(value));
    return label;
}

template <class Self>
Sprite& ViewOperations<Self>::SetSprite(std::string_view path, std::string_view name) const {
    Sprite& sprite = Root().template Find<Sprite>(path);
    sprite.SetSprite(name);
    return sprite;
}

template <class Self>
Sprite& ViewOperations<Self>::SetSprite(std::string_view path, std::string_view atlasPath,
                                        std::string_view name) const {
    Sprite& sprite = SetSprite(path, name);
    sprite.SetAtlas(atlasPath);
    return sprite;
}

template <class Self>
void ViewOperations<Self>::SetColor(std::string_view path, Color color) const {
    Root().template Find<Widget>(path).SetColor(color);
}

template <class Self>
void ViewOperations<Self>::SetColor(std::string_view path, std::string_view color) const {
    SetColor(path, ParseColor(color));
}

template <class Self>
void ViewOperations<Self>::SetValue(std::string_view path, float value) const {
    const Node& root = Root();
    // A slider is optional here, but without one the path must lead to a `Picture`.
    if (Slider* slider = root.TryFind<Slider>(path)) return slider->SetValue(value);
    root.Find<Picture>(path).SetFillAmount(value);
}

template <class Self>
void ViewOperations<Self>::SetButtonEnabled(std::string_view path, bool isEnabled) const {
    Root().template Find<Button>(path).SetEnabled(isEnabled);
}

template <class Self>
Node& ViewOperations<Self>::Show(std::string_view path, bool isShown) const {
    Node& node = Root().Find(path);
    node.SetActive(isShown);
    return node;
}

template <class Self>
Node& ViewOperations<Self>::ShowOnly(std::string_view path, std::string_view child) const {
    const Node& parent = Root().Find(path);
    // Looked up before any flag changes, so a missing child throws with its siblings untouched.
    Node& shown = parent.Find(child);
    for (Node* sibling : parent.Children()) {
        // Children whose names start with `kUnnamedPrefix` keep their state, whichever child is
        // shown.
        if (!sibling->Name().starts_with(kUnnamedPrefix)) sibling->SetActive(sibling == &shown);
    }
    return shown;
}

// The bodies are in this file, so a new `Self` needs its own line here and an `extern` one in the
// header.
template class ViewOperations<View>;
template class ViewOperations<ViewComponent>;

Button& ViewComponent::OnButton(std::string_view path, std::function<void()> callback) {
    Button& button = Find<Button>(path);
    // The wrapper drops the button argument, which the callback does not take.
    button.onClick.Set(this, [callback = std::move(callback)](Button&) { callback(); });
    return button;
}

float AlphaOf(const Node& node) {
    if (const Panel* panel = node.TryGet<Panel>()) return panel->Alpha();
    const Widget* widget = node.TryGet<Widget>();
    return widget ? widget->Alpha() : 1;
}

void SetAlphaOf(Node& node, float alpha) {
    Widget* widget = node.TryGet<Panel>() ? nullptr : node.TryGet<Widget>();
    // A node with neither panel nor widget gets a panel to hold the alpha; until then `AlphaOf`
    // gives 1 for it.
    widget ? widget->SetAlpha(alpha) : node.GetOrAdd<Panel>().SetAlpha(alpha);
}
