#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/runtime/list.h"

class XmlDocument;

struct XmlAttribute {
    std::string_view name;
    std::string_view value;
};

/// One element's name and attributes, valid while the text they were read from lives.
class XmlRow {
public:
    XmlRow(std::string_view name, std::span<const XmlAttribute> attributes) : _name(name), _attributes(attributes) {}

    std::string_view Name() const { return _name; }
    /// Nothing when absent, which differs from empty.
    std::optional<std::string_view> Attribute(std::string_view name) const;
    std::string String(std::string_view name) const { return std::string(Attribute(name).value_or("")); }
    std::span<const XmlAttribute> Attributes() const { return _attributes; }

private:
    std::string_view _name;
    std::span<const XmlAttribute> _attributes;
    /// The one after the last found: attributes are mostly asked for in the order in which they stand.
    mutable std::size_t _likely = 0;
};

/// A view of one element, valid while its document lives. Comments and text between elements are passed over.
class XmlElement {
public:
    XmlElement() = default;
    explicit operator bool() const { return _node != nullptr; }

    std::string_view Name() const;
    /// The text directly inside.
    std::string_view Text() const;
    /// Nothing when absent, which differs from empty.
    std::optional<std::string_view> Attribute(std::string_view name) const;
    List<XmlAttribute> Attributes() const;
    /// The first child of that name, or an empty view.
    XmlElement Child(std::string_view name) const;
    List<XmlElement> Children() const;
    // For a walk over many children in one pass. Each gives an empty view at the end.
    XmlElement FirstChild() const;
    XmlElement NextSibling() const;

    // Attributes by type. A malformed value fails, naming the place.
    std::string String(std::string_view name, std::string_view fallback = "") const;
    int Int(std::string_view name, int fallback = 0) const;
    float Float(std::string_view name, float fallback = 0) const;
    /// "true" or "false".
    bool Bool(std::string_view name, bool fallback = false) const;
    /// Fails when absent.
    std::string Required(std::string_view name) const;

    /// The element with all that it holds, and only what it holds, as XML text.
    std::string OuterXml() const;
    std::string InnerXml() const;
    /// The element as the document spells it, line breaks and comments included.
    std::string SourceText() const;

    /// "file:line".
    std::string Place() const;
    /// Throws a `ParseError` that names the place.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    friend XmlDocument;
    struct Source;
    XmlElement(void* node, const Source* source, int depth);

    void* _node = nullptr;
    const Source* _source = nullptr;
    int _depth = 0;
    /// The one after the last found: attributes are mostly asked for in the order in which they stand.
    mutable void* _likelyAttribute = nullptr;
};

/// Parsed XML text; copies share it. Malformed text throws `ParseError`, naming file and line, as does a walk that
/// goes too deep.
class XmlDocument {
public:
    XmlDocument(std::string text, std::string fileName);
    XmlElement Root() const;

private:
    std::shared_ptr<XmlElement::Source> _source;
};

/// Makes text safe inside an element or a double-quoted attribute.
std::string EscapeXml(std::string_view text);
