/*
 * Fills in an expanded layout tree before it is arranged. Each element takes attributes from its
 * styles, controls then get the child elements that they are drawn with, and the same runs on the
 * children, the added ones included. Values go in through SetDefault, which leaves a set attribute
 * alone, so whatever runs earlier wins: stated attributes, then named styles, then the style of
 * the kind. Parts copy attributes from their control, so its styles must be applied before its
 * parts are made.
 */
#include "platform/graphics/theme.h"
#include "platform/widgets/layout/layout_element.h"

namespace {

using Kind = LayoutElement::Kind;
/// Pairs of a part's attribute and the attribute of the control that gives it.
using Borrowed = std::initializer_list<std::pair<std::string_view, std::string_view>>;
using Fixed = std::initializer_list<std::pair<std::string_view, std::string>>;

void ApplyStyle(LayoutElement& element, const Theme::Style& style) {
    // The sprites of a button's states only suit the sprite that they come with.
    const bool hasOtherSprite = element.Has("sprite");
    // hasOtherSprite is read before the loop because the loop may set "sprite" from this very
    // style, which would then make the style drop its own state sprites.
    for (const auto& [name, value] : style) {
        const bool isState = name == "hoverSprite" || name == "pressedSprite" || name == "disabledSprite";
        if (!isState || !hasOtherSprite) element.SetDefault(name, value);
    }
}

/// An attribute that is already set stays, so the styles that count most come first.
void ApplyStyles(LayoutElement& element, const Theme& theme) {
    // With style="a b" the reversed order applies b first, so b wins wherever both set the same
    // attribute.
    List<std::string> names = Split(element.Text("style"), ' ', EmptyPieces::Drop);
    names.Reverse();
    for (const std::string& name : names) {
        const Theme::Style* style = theme.FindStyle(name);
        if (!style) element.Fail(Format("The theme has no style \"{0}\"", name));
        ApplyStyle(element, *style);
    }
    // "panel" is the name of a look, which a bare layer must not get.
    const bool hasDefault = !element.IsContainer() && element.kind != Kind::Panel;
    // A Button looks for the style "button". Unlike a style that is asked for by name, this one
    // may be missing.
    if (const Theme::Style* style = hasDefault ? theme.FindStyle(ToLower(EnumName(element.kind))) : nullptr) {
        ApplyStyle(element, *style);
    }
}

// The borrowed values go in before the fixed ones, so a fixed value is just the fallback for what
// the control lacks. Reading through Find also marks the control's attribute as used, which keeps
// "icon" on a button from being refused later. The part takes the control's source, so its errors
// point at the control.
LayoutElement Part(const LayoutElement& control, Kind kind, Borrowed borrowed, Fixed fixed) {
    LayoutElement part{.kind = kind, .source = control.source};
    for (const auto& [name, controlName] : borrowed) {
        if (const std::string* value = control.Find(controlName)) part.SetDefault(name, *value);
    }
    for (const auto& [name, value] : fixed) part.SetDefault(name, value);
    return part;
}

LayoutElement Caption(const LayoutElement& control, const char* align) {
    return Part(control, Kind::Label,
                {{"text", "text"},
                 {"font", "font"},
                 {"fontSize", "fontSize"},
                 {"color", "textColor"},
                 {"align", "textAlign"},
                 {"effect", "effect"},
                 {"effectColor", "effectColor"}},
                {{"name", "Label"}, {"align", align}, {"grow", "1"}});
}

/// An unnamed row, so that the control's own children can still be stacked over its parts.
LayoutElement PartRow(const LayoutElement& control, std::vector<LayoutElement> parts) {
    // Without a name the row leaves no node of its own, so the parts become direct children of the
    // control's node.
    LayoutElement row = Part(control, Kind::Row, {{"gap", "gap"}}, {{"gap", "8"}, {"justify", "center"}});
    row.children = std::move(parts);
    return row;
}

// Gives either nothing or one row. Icon and caption are built before it is known whether they are
// kept, so that attributes such as "iconSize" count as used either way.
std::vector<LayoutElement> ButtonParts(const LayoutElement& button) {
    std::vector<LayoutElement> parts;
    LayoutElement icon = Part(button, Kind::Sprite, {{"sprite", "icon"}, {"size", "iconSize"}, {"color", "iconColor"}},
                              {{"name", "Icon"}, {"size", "28"}});
    LayoutElement caption = Caption(button, "center");
    if (!button.Text("icon").empty()) parts.push_back(std::move(icon));
    if (button.Has("text")) parts.push_back(std::move(caption));
    if (parts.empty()) return {};
    return {PartRow(button, std::move(parts))};
}

// With a box, the result is one row: a stack of Box and Mark, then the caption. Without one, the
// mark lies over the whole toggle, ahead of what a button would have.
std::vector<LayoutElement> ToggleParts(LayoutElement& toggle) {
    const bool hasBox = !toggle.Text("boxSprite").empty();
    LayoutElement mark = Part(toggle, Kind::Sprite, {{"sprite", "markSprite"}, {"color", "markColor"}},
                              {{"name", "Mark"}, {"size", "fill"}});
    std::vector<LayoutElement> parts;
    if (hasBox) {
        LayoutElement box = Part(toggle, Kind::Stack, {{"size", "boxSize"}}, {{"size", "32"}});
        box.children = {Part(toggle, Kind::Sprite, {{"sprite", "boxSprite"}}, {{"name", "Box"}, {"size", "fill"}}),
                        mark};
        parts.push_back(std::move(box));
        if (toggle.Has("text")) parts.push_back(Caption(toggle, "left"));
        parts = {PartRow(toggle, std::move(parts))};
    } else {
        mark.SetDefault("bleed", "true");
        parts = ButtonParts(toggle);
        parts.insert(parts.begin(), std::move(mark));
    }
    // A toggle that names its own mark loses the built one. With a box that is found as row, then
    // stack, then the stack's children, so this line must follow the shape made above.
    if (toggle.Has("mark"))
        std::erase_if(hasBox ? parts[0].children[0].children : parts,
                      [](const LayoutElement& part) { return part.Text("name") == "Mark"; });
    toggle.SetDefault("mark", "Mark");
    return parts;
}

std::vector<LayoutElement> BarParts(LayoutElement& bar) {
    std::vector parts{Part(bar, Kind::Sprite, {{"sprite", "fillSprite"}, {"color", "fillColor"}},
                           {{"name", "Foreground"}, {"size", "fill"}})};
    bar.SetDefault("foreground", "Foreground");
    LayoutElement thumb =
        Part(bar, Kind::Sprite, {{"sprite", "thumbSprite"}, {"size", "thumbSize"}}, {{"name", "Thumb"}});
    // An empty sprite means no thumb, and the bar's "thumb" must then stay unset, as no part of
    // that name exists.
    if (!thumb.Text("sprite").empty()) {
        parts.push_back(std::move(thumb));
        bar.SetDefault("thumb", "Thumb");
    }
    LayoutElement caption = Caption(bar, "center");
    caption.SetDefault("anchor", "center");
    if (bar.Has("text")) parts.push_back(std::move(caption));
    return parts;
}

std::vector<LayoutElement> TextParts(LayoutElement& control) {
    control.SetDefault("label", "Label");
    LayoutElement label = Caption(control, "left");
    if (control.kind == Kind::TextList) {
        // Caption has already set "grow", and a default cannot replace or undo that.
        label.attributes.Remove("grow");
        label.SetDefault("overflow", "growHeight");
    }
    return {label};
}

std::vector<LayoutElement> PartsOf(LayoutElement& element) {
    if (element.kind == Kind::Button) return ButtonParts(element);
    if (element.kind == Kind::Toggle) return ToggleParts(element);
    if (element.Is({Kind::Slider, Kind::Progress})) return BarParts(element);
    if (element.Is({Kind::Input, Kind::TextList})) return TextParts(element);
    return {};
}

void Complete(LayoutElement& element, const Theme& theme) {
    ApplyStyles(element, theme);
    // Stating either side is enough to stop a space from growing.
    if (element.kind == Kind::Space && !element.Has("width") && !element.Has("height")) element.SetDefault("grow", "1");
    if (element.Flag("template")) {
        // A template is built inactive, and copying its node with Instantiate switches the copy
        // on.
        element.SetDefault("active", "false");
        element.SetDefault("anchor", "center");
    }
    const std::vector<LayoutElement> parts = PartsOf(element);
    // Parts go before the layout's own children. The loop below then styles them too, so a
    // button's caption gets the "label" style. The recursion ends because parts are rows, stacks,
    // sprites and labels, which have no parts themselves.
    element.children.insert(element.children.begin(), parts.begin(), parts.end());
    for (LayoutElement& child : element.children) Complete(child, theme);
}

}  // namespace

void CompleteLayout(LayoutElement& root) { Complete(root, *Theme::Current()); }
