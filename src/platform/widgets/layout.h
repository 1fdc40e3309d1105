#pragma once

#include <memory>

#include "platform/engine/node.h"
#include "platform/packages/asset.h"
#include "platform/runtime/xml.h"

struct LayoutElement;

/// Begins the name of the node of an element that was given none.
constexpr char kUnnamedPrefix = '#';

/// The description of a screen or a part of one (".layout"); see docs/layouts.md.
class Layout : public Asset {
public:
    explicit Layout(XmlDocument document) : _document(std::move(document)) {}

    XmlElement Root() const { return _document.Root(); }

    /// Builds its nodes under `parent`, in the box of the parent's widget or else of the screen. The root is named
    /// after the layout unless it has a name. A fault in the layout throws, naming file and line, and leaves no node.
    Node& Instantiate(Node* parent) const;
    /// Throws where `Instantiate` would, and on a missing sprite. No component is woken. Component classes that this
    /// program does not have are passed over, so that the packer need not link the game.
    void Check() const;
    /// Its elements with includes, parameters and styles resolved: worked out on first use, and again only once the
    /// assets have changed, as every copy of a layout starts from the same.
    const LayoutElement& Expanded() const;
    /// `Expanded()` with every element's box worked out for the root placed in `area`. The last is kept, because a
    /// layout that is copied many times, such as a card or a row, is mostly copied into boxes of one size.
    std::shared_ptr<const LayoutElement> Arranged(const Rect& area) const;

private:
    struct Expansion;

    XmlDocument _document;
    mutable std::shared_ptr<const Expansion> _expansion;
};

/// The layout at an asset path such as "Common/ItemCard". Throws when there is none.
Node& Instantiate(std::string_view layoutPath, Node* parent);
/// An active copy of a template, under the template's name.
Node& Instantiate(const Node& prototype, Node* parent);
