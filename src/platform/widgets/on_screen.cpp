/*
 * Finds and describes nodes of the running scene as somebody at the screen would meet them.
 * Searches walk the active nodes from the engine's roots and filter them by path, text or
 * component, and some also ask whether a press would reach the node. Each search looks at the
 * scene afresh and gives an empty list when nothing matches.
 */
#include "platform/widgets/on_screen.h"

#include "platform/engine/engine.h"
#include "platform/widgets/widgets.h"

namespace {

void CollectActive(const List<Node*>& nodes, List<Node*>& active) {
    for (Node* node : nodes) {
        // An inactive node hides all that lies below it. Parents come before their children, which
        // is the order that the "@" number of a path counts in.
        if (!node->IsActive()) continue;
        active.Add(node);
        CollectActive(node->Children(), active);
    }
}

List<Node*> ActiveNodes() {
    List<Node*> active;
    CollectActive(Engine::Instance().Roots(), active);
    return active;
}

bool PathEndsWith(const Node* node, std::span<const std::string> names) {
    // Tested before the node, because the parent of a matched root is null and the path has still
    // matched.
    if (names.empty()) return true;
    if (!node) return false;
    const auto above = names.first(names.size() - 1);
    if (names.back() == "*") return PathEndsWith(node, above) || PathEndsWith(node->Parent(), names);
    return node->Name() == names.back() && PathEndsWith(node->Parent(), above);
}

std::string DescribeNode(const Node& node) {
    std::string line = node.Name();
    const Sprite* sprite = node.TryGet<Sprite>();
    if (sprite && !sprite->SpriteName().empty()) line += Format(" <{0}>", sprite->SpriteName());
    // Line breaks are written out so that each node stays on one line.
    if (node.TryGet<Label>()) line += Format(" \"{0}\"", Replace(TextOf(node), "\n", "\\n"));
    if (const auto* button = node.TryGet<Button>()) line += button->IsEnabled() ? " (button)" : " (disabled)";
    if (const auto* toggle = node.TryGet<Toggle>()) line += toggle->IsOn() ? " (on)" : " (off)";
    if (const auto* slider = node.TryGet<Slider>()) line += Format(" ({0:F2})", slider->Value());
    return line;
}

void DescribeSubtree(const Node& node, int depth, std::string& text) {
    if (!node.IsActive()) return;
    text += std::string(depth * 2, ' ') + DescribeNode(node) + '\n';
    for (const Node* child : node.Children()) DescribeSubtree(*child, depth + 1, text);
}

}  // namespace

List<Node*> FindOnScreen(std::string_view path) {
    // "List/Item@2" takes the second match. If no whole number follows the last "@", it is part of
    // the name.
    const std::size_t mark = path.rfind('@');
    const std::optional<int> ordinal = mark == path.npos ? std::nullopt : TryParseInt(path.substr(mark + 1));
    const List<std::string> names = Split(ordinal ? path.substr(0, mark) : path, '/');
    List<Node*> found = ActiveNodes().Where([&](const Node* node) { return PathEndsWith(node, names); });
    if (!ordinal) return found;
    // Counting starts at 1, so "@0" finds nothing, as does a number past the last match.
    return found.HasIndex(*ordinal - 1) ? List<Node*>{found[*ordinal - 1]} : List<Node*>{};
}

List<Node*> FindByText(std::string_view text) {
    // The text must match in full. Asking for a Label keeps out parents, such as a button, whose
    // TextOf gives the text of a label below them.
    return ActiveNodes().Where([&](const Node* node) { return node->TryGet<Label>() && TextOf(*node) == text; });
}

List<Node*> FindPressable() {
    return FindEnabledButtons().Where([](const Node* node) { return WhyUntouchable(*node).empty(); });
}

List<Node*> FindEnabledButtons() {
    return ActiveNodes().Where([](const Node* node) {
        const Button* button = node->TryGet<Button>();
        return button && button->IsEnabled();
    });
}

List<Node*> FindFields() {
    return ActiveNodes().Where([](const Node* node) { return node->TryGet<Input>() && WhyUntouchable(*node).empty(); });
}

// A field answers with its own text, not with what its label shows. Otherwise markup is stripped,
// so the result is what can be read on the screen.
std::string TextOf(const Node& node) {
    if (const Input* input = node.TryGet<Input>()) return input->Text();
    const Label* label = node.TryGetInChildren<Label>(Inactive::Skip);
    return label ? StripMarkup(label->Text()) : "";
}

Vec2 CentreOf(const Node& node) {
    // The touch box comes first, since a press has to land in it and it need not match the widget.
    if (const auto* box = node.TryGet<TouchBox>()) return node.WorldTransform().Apply(box->Bounds().Centre());
    if (const auto* widget = node.TryGet<Widget>()) return widget->WorldBounds().Centre();
    return node.WorldPosition().Flat();
}

// An empty result means that a press at the centre reaches the node. Otherwise the text gives the
// reason, for use in a message.
std::string WhyUntouchable(const Node& node) {
    if (!Rect::Screen().Contains(CentreOf(node))) return node.Path() + " is off the screen";
    const Node* hit = Pointer::HitTest(CentreOf(node));
    if (!hit) return "nothing takes a press at " + node.Path();
    // A part without a touch box of its own, such as a button's label, is pressed through what it lies on.
    const bool isReached = hit->IsWithin(node) || (!node.TryGet<TouchBox>() && node.IsWithin(*hit));
    return isReached ? "" : Format("a press at {0} hits {1}", node.Path(), hit->Path());
}

// Gives an empty text when the root itself is inactive.
std::string DescribeTree(const Node& root) {
    std::string text;
    DescribeSubtree(root, 0, text);
    return text;
}
