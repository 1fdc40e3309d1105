/*
 * Reads and sets the attributes of an element. Typed reads all go through Find, which marks an
 * attribute as used, and SetDefault gives way to a value that is already there.
 */
#include "platform/widgets/layout/layout_element.h"

const std::string* LayoutElement::Find(std::string_view name) const {
    const Attribute* attribute = attributes.Find(name);
    if (!attribute) return nullptr;
    attribute->awaitsUse = false;
    return &attribute->value;
}

std::string LayoutElement::Text(std::string_view name, std::string_view fallback) const {
    const std::string* text = Find(name);
    return text ? *text : std::string(fallback);
}

float LayoutElement::Number(std::string_view name, float fallback) const { return Parsed(name, fallback, &ParseFloat); }

bool LayoutElement::Flag(std::string_view name, bool fallback) const {
    return Parsed(name, fallback, [](std::string_view text) {
        if (text != "true" && text != "false") throw ParseError("it must be true or false");
        return text == "true";
    });
}

void LayoutElement::Set(std::string_view name, const Attribute& attribute) {
    // As a default, "size" yields to a stated "width" or "height", whichever is written first. A
    // Component keeps "size" whole, since it may be a field of its own.
    if (name == "size" && source.Name() != "Component") {
        SetDefault(name, attribute.value);
    } else {
        attributes.Set(name, attribute);
    }
}

void LayoutElement::SetDefault(std::string_view name, std::string value) {
    if (name == "size") {
        // "40,20" gives a width of 40 and a height of 20. A single "40" is both first and last, so
        // it sets both sides.
        const List<std::string> sides = Split(value, ',');
        SetDefault("width", sides.front());
        SetDefault("height", sides.back());
    } else {
        attributes.TryAdd(name, {std::move(value)});
    }
}

std::string LayoutElement::Capitalised(std::string_view text) {
    return text.empty() ? "" : ToUpper(text.substr(0, 1)).append(text.substr(1));
}
