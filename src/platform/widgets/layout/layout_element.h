#pragma once

#include "platform/engine/geometry.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/xml.h"

/// An element of a layout once includes, repeats, parameters and styles have been resolved.
struct LayoutElement {
    NESTED_ENUM(Kind, int, Node, Stack, Row, Column, Panel, Space, Sprite, Texture, Label, Button, Toggle, Slider,
                Progress, Input, ScrollView, Grid, Recycler, TextList, Component);

    struct Attribute {
        std::string value;
        /// One that the layout states must be used by something; a style may hold more than an element takes.
        mutable bool awaitsUse = false;
    };

    /// Null when absent.
    const std::string* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return attributes.Contains(name); }
    std::string Text(std::string_view name, std::string_view fallback = "") const;
    float Number(std::string_view name, float fallback = 0) const;
    bool Flag(std::string_view name, bool fallback = false) const;
    /// Runs `parse` on an attribute, so that what it throws names the place.
    template <class T, class Parse>
    T Parsed(std::string_view name, T fallback, Parse parse) const {
        const std::string* text = Find(name);
        try {
            return text ? parse(*text) : fallback;
        } catch (const Error& error) {
            Fail(Format("{0}: {1}", name, error.what()));
        }
    }
    template <NamedEnum E>
    E Choice(std::string_view name, E fallback) const {
        return Parsed(name, fallback, [](std::string_view text) { return ParseEnum<E>(Capitalised(text)); });
    }
    /// Layouts spell the names of an enumeration with a small first letter.
    static std::string Capitalised(std::string_view text);

    // "size" is kept as "width" and "height".
    void Set(std::string_view name, const Attribute& attribute);
    void SetDefault(std::string_view name, std::string value);
    bool Is(std::initializer_list<Kind> kinds) const { return std::ranges::find(kinds, kind) != kinds.end(); }
    /// It does nothing but arrange its children.
    bool IsContainer() const { return Is({Kind::Node, Kind::Stack, Kind::Row, Kind::Column, Kind::Space}); }
    [[noreturn]] void Fail(std::string_view problem) const { source.Fail(problem); }

    Kind kind = Kind::Node;
    XmlElement source;
    OrderedMap<std::string, Attribute> attributes;
    std::vector<LayoutElement> children;
    /// Its `<Component>` elements.
    std::vector<LayoutElement> components;
    /// Where it lies in the box of the layout's parent, once it has been arranged.
    Rect box;
};

class Layout;

/// Resolves the root element of a layout. The layouts that it includes are added to `included`, as the elements
/// point into their text.
LayoutElement ExpandLayout(XmlElement root, List<Shared<const Layout>>& included);
/// Applies the theme's styles throughout, and gives controls the children that they consist of.
void CompleteLayout(LayoutElement& root);
/// Works out the box of every element, with the root placed in `area`.
void ArrangeLayout(LayoutElement& root, const Rect& area);
/// Where an element's origin lies in its box, from 0,0 to 1,1.
Vec2 PivotOf(const LayoutElement& element);
