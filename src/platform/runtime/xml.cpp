/*
 * Parses XML with pugixml and offers it through light views that hold a raw node pointer, a
 * pointer to the shared source and their depth. Parsing works on the library's own copy, while the
 * untouched text stays in `Source`, so node offsets can be turned into line numbers and original
 * spelling. Navigation passes the source along and tracks the depth; typed reads go through
 * `Attribute`, and bad values end in `Fail`, which adds the place. An empty view answers further
 * lookups with empty results.
 */
#include "platform/runtime/xml.h"

#include <cstring>
#include <pugixml.hpp>
#include <sstream>

#include "platform/runtime/format.h"
#include "platform/runtime/numbers.h"

// Lives on the heap behind the document's shared pointer, so its address, which the views keep,
// survives copying or moving the document.
struct XmlElement::Source {
    std::string PlaceOf(std::ptrdiff_t offset) const {
        const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
        return Format("{0}:{1}", fileName, std::count(text.begin(), end, '\n') + 1);
    }

    std::string text;
    std::string fileName;
    pugi::xml_document document;
};

namespace {

// The root has depth 1, so an element at depth 64 can still be viewed and one at 65 throws.
constexpr int kDeepestXml = 64;

pugi::xml_node XmlNodeAt(void* node) { return pugi::xml_node(static_cast<pugi::xml_node_struct*>(node)); }

// Compares a zero-terminated name with a view in one pass, without measuring it first. A null
// attribute reads as the name "", so an empty `name` must never match, or a missing attribute
// would count as found.
bool HasName(pugi::xml_attribute attribute, std::string_view name) {
    const char* text = attribute.name();
    for (const char character : name) {
        if (*text == '\0' || *text != character) return false;
        ++text;
    }
    return *text == '\0' && !name.empty();
}

// Returns the node itself if it is an element, else the next sibling that is one, or null.
pugi::xml_node ElementFrom(pugi::xml_node node) {
    while (node && node.type() != pugi::node_element) node = node.next_sibling();
    return node;
}

std::string Printed(pugi::xml_node node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return text.str();
}

// The fallback serves only an absent attribute; one that is present but does not parse throws.
// `Fail` does not return, so no value is needed after it.
template <class T>
T TypedAttribute(XmlElement element, std::string_view name, T fallback, std::optional<T> (*parse)(std::string_view)) {
    const auto text = element.Attribute(name);
    if (!text) return fallback;
    if (const auto value = parse(*text)) return *value;
    element.Fail(Format("{0} cannot be \"{1}\"", name, *text));
}

}  // namespace

namespace {

// Column names are short: a call to the library's comparison costs more than the comparison.
bool SameName(std::string_view one, std::string_view other) {
    if (one.size() != other.size()) return false;
    for (std::size_t at = 0; at < one.size(); ++at) {
        if (one[at] != other[at]) return false;
    }
    return true;
}

}  // namespace

std::optional<std::string_view> XmlRow::Attribute(std::string_view name) const {
    // With attributes a, b, c, finding b sets `_likely` to 2, and asking for c then hits at once.
    // After the last one it equals the size, hence the bounds check.
    std::size_t at = _likely;
    if (at >= _attributes.size() || !SameName(_attributes[at].name, name)) {
        // The guess missed, so the search covers the whole row, and names asked for in another
        // order are still found. An absent name leaves the guess as it was.
        at = 0;
        while (at < _attributes.size() && !SameName(_attributes[at].name, name)) ++at;
        if (at == _attributes.size()) return std::nullopt;
    }
    _likely = at + 1;
    return _attributes[at].value;
}

XmlElement::XmlElement(void* node, const Source* source, int depth) : _node(node), _source(source), _depth(depth) {
    // Null nodes are exempt, so that a leaf at the greatest depth can still be asked for its
    // children. `Fail` may be called here because the node and source are already set.
    if (node && depth > kDeepestXml) Fail("nested too deeply");
}

std::string_view XmlElement::Name() const { return XmlNodeAt(_node).name(); }
std::string_view XmlElement::Text() const { return XmlNodeAt(_node).text().get(); }

std::optional<std::string_view> XmlElement::Attribute(std::string_view name) const {
    pugi::xml_attribute found = pugi::xml_attribute(static_cast<pugi::xml_attribute_struct*>(_likelyAttribute));
    if (!HasName(found, name)) {
        found = XmlNodeAt(_node).first_attribute();
        while (found && !HasName(found, name)) found = found.next_attribute();
        if (!found) return std::nullopt;
    }
    // Becomes null after the last attribute; the next lookup then fails `HasName` and starts from
    // the first.
    _likelyAttribute = found.next_attribute().internal_object();
    return found.value();
}

List<XmlAttribute> XmlElement::Attributes() const {
    List<XmlAttribute> attributes;
    attributes.reserve(16);
    for (const auto attribute : XmlNodeAt(_node).attributes()) attributes.Add({attribute.name(), attribute.value()});
    return attributes;
}

XmlElement XmlElement::Child(std::string_view name) const {
    // The library wants a zero-terminated name, which a view does not promise, hence the copy.
    return {XmlNodeAt(_node).child(std::string(name).c_str()).internal_object(), _source, _depth + 1};
}

List<XmlElement> XmlElement::Children() const {
    List<XmlElement> children;
    for (XmlElement child = FirstChild(); child; child = child.NextSibling()) children.Add(child);
    return children;
}

XmlElement XmlElement::FirstChild() const {
    return {ElementFrom(XmlNodeAt(_node).first_child()).internal_object(), _source, _depth + 1};
}

XmlElement XmlElement::NextSibling() const {
    // A sibling keeps the depth, so long lists do not run into the nesting limit.
    return {ElementFrom(XmlNodeAt(_node).next_sibling()).internal_object(), _source, _depth};
}

std::string XmlElement::String(std::string_view name, std::string_view fallback) const {
    return std::string(Attribute(name).value_or(fallback));
}

int XmlElement::Int(std::string_view name, int fallback) const {
    return TypedAttribute(*this, name, fallback, TryParseInt);
}

float XmlElement::Float(std::string_view name, float fallback) const {
    const double value = TypedAttribute<double>(*this, name, fallback, TryParseDouble);
    // Written as a negation so that NaN, for which each comparison is false, is refused along with
    // infinity. The limit lies within the range of `float`, so the cast below cannot overflow.
    if (!(std::abs(value) < 1e30)) Fail(Format("{0} is out of range", name));
    return static_cast<float>(value);
}

bool XmlElement::Bool(std::string_view name, bool fallback) const {
    return TypedAttribute<bool>(*this, name, fallback, [](std::string_view text) {
        // Only the exact lower-case words pass; "True" or "1" gives nothing and so makes
        // `TypedAttribute` fail.
        return text == "true" || text == "false" ? std::optional(text == "true") : std::nullopt;
    });
}

// An attribute that is present but empty is accepted.
std::string XmlElement::Required(std::string_view name) const {
    if (const auto text = Attribute(name)) return std::string(*text);
    Fail(Format("{0} is missing", name));
}

std::string XmlElement::OuterXml() const { return Printed(XmlNodeAt(_node)); }

std::string XmlElement::InnerXml() const {
    std::string text;
    // Goes over nodes of every kind, not just elements, so the text between child elements is
    // kept.
    for (const pugi::xml_node child : XmlNodeAt(_node)) text += Printed(child);
    return text;
}

std::string XmlElement::SourceText() const {
    const std::string_view text = _source->text;
    const pugi::xml_node node = XmlNodeAt(_node);
    // The library's offset points at the element's name, one past its "<".
    const std::size_t begin = node.offset_debug() - 1;
    // The parser keeps only where things begin, so the end is found by counting tags.
    int depth = 0;
    std::size_t at = begin;
    // An opening tag adds one, a closing tag takes one away and a self-closing tag counts nothing:
    // "<a><b/></a>" goes 1, 1, 0 and ends there. A lone "<a/>" ends after one round.
    do {
        at = text.find('<', at);
        const std::string_view tag = text.substr(at);
        if (tag.starts_with("<!") || tag.starts_with("<?")) {
            // Comments, CDATA and instructions are skipped to their own terminators, as they may
            // contain text that looks like tags.
            at = text.find(tag.starts_with("<!--") ? "-->" : tag.starts_with("<![") ? "]]>" : ">", at);
            continue;
        }
        while (text.at(at) != '>') at = text[at] == '"' || text[at] == '\'' ? text.find(text[at], at + 1) + 1 : at + 1;
        depth += tag.starts_with("</") ? -1 : text[at - 1] != '/';
    } while (depth > 0);
    return std::string(text.substr(begin, at + 1 - begin));
}

std::string XmlElement::Place() const { return _source ? _source->PlaceOf(XmlNodeAt(_node).offset_debug()) : "?"; }

void XmlElement::Fail(std::string_view problem) const {
    throw ParseError(Format("{0}: <{1}>: {2}", Place(), Name(), problem));
}

XmlDocument::XmlDocument(std::string text, std::string fileName) : _source(std::make_shared<XmlElement::Source>()) {
    _source->text = std::move(text);
    _source->fileName = std::move(fileName);
    // `load_buffer` copies the text, which leaves `text` as it was, and naming the encoding avoids
    // a conversion that would shift the offsets. Text of blanks alone is kept only when it is its
    // parent's sole child, so "<a> </a>" still reads as a space.
    const auto result =
        _source->document.load_buffer(_source->text.data(), _source->text.size(),
                                      pugi::parse_default | pugi::parse_ws_pcdata_single, pugi::encoding_utf8);
    if (!result) throw ParseError(Format("{0}: {1}", _source->PlaceOf(result.offset), result.description()));
}

XmlElement XmlDocument::Root() const {
    return {_source->document.document_element().internal_object(), _source.get(), 1};
}

// Works in one pass, so the "&" of an inserted entity is not escaped again: "a<b&c" gives
// "a&lt;b&amp;c". Single quotes are left alone.
std::string EscapeXml(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        switch (character) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        // A parser turns a raw line break in an attribute into a space; the character reference
        // survives.
        case '\n': escaped += "&#10;"; break;
        default: escaped += character;
        }
    }
    return escaped;
}
