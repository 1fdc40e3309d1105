/*
 * Expands the XML of a layout into a tree of LayoutElement. Each XML element has its parameters
 * substituted, then its children read, and is resolved by its tag at the end: to a kind, or to the
 * root of another layout that is expanded in its place. The element that includes a layout hands
 * over parameters, attributes and children. One Expander serves the whole expansion, so its limits
 * on depth and size span all the included layouts.
 */
#include "platform/widgets/layout.h"
#include "platform/widgets/layout/layout_element.h"

namespace {

// The outermost layout counts as the first level, so fifteen includes may nest below it.
constexpr int kDeepestInclude = 16;
constexpr int kMostElements = 20'000;

using Parameters = OrderedMap<std::string, std::string>;

/// Turns the XML of a layout, and of those that it includes, into elements.
class Expander {
public:
    explicit Expander(List<Shared<const Layout>>& included) : _included(included) {}

    /// `use` is the include that stands for `root`: it gives parameters, overriding attributes and children.
    LayoutElement ExpandRoot(XmlElement root, LayoutElement use) {
        if (++_includeDepth > kDeepestInclude) root.Fail("Layouts include each other without end");
        // Parameters are taken out of the include's attributes here, or they would be copied onto
        // the root below as well.
        Scope scope{TakeParameters(root, use), &use.children};
        LayoutElement element = Read(root, scope);
        // These describe the layout as a whole. Left in place, they would be refused as attributes
        // that nothing uses.
        for (const char* name : {"asset", "builtin", "params"}) element.attributes.Remove(name);
        for (const auto& [name, attribute] : use.attributes) element.attributes.Set(name, attribute);
        // A Slot has already emptied this list, so children are added at the end of the root just
        // when the layout had no Slot to put them in.
        MoveAll(use.children, element.children);
        MoveAll(use.components, element.components);
        // This comes after the merging because the root may itself be an Include, which then
        // passes the merged attributes and children on.
        element = Resolve(std::move(element));
        --_includeDepth;
        return element;
    }

private:
    struct Scope {
        Parameters parameters;
        /// What `<Slot/>` stands for.
        std::vector<LayoutElement>* slot;
    };

    // Emptying the source means that a second Slot in the same layout gets nothing.
    static void MoveAll(std::vector<LayoutElement>& from, std::vector<LayoutElement>& to) {
        std::ranges::move(from, std::back_inserter(to));
        from.clear();
    }

    // With params="title=Hi;icon", title falls back to "Hi" and icon to an empty text. The name is
    // trimmed, but the default keeps its spaces.
    static Parameters TakeParameters(XmlElement root, LayoutElement& use) {
        Parameters parameters;
        for (const std::string& declaration : Split(root.String("params"), ';', EmptyPieces::Drop)) {
            const std::size_t equals = declaration.find('=');
            const std::string name(Trim(declaration.substr(0, equals)));
            parameters.Set(name, use.Text(name, equals == std::string::npos ? "" : declaration.substr(equals + 1)));
            use.attributes.Remove(name);
        }
        return parameters;
    }

    // With i as 2 and n as 5, "$(i) of $(n)" becomes "2 of 5". Inserted values are not searched
    // for further parameters. A "$(" without its bracket fails like an unknown name.
    static std::string Substitute(XmlElement xml, std::string_view text, const Scope& scope) {
        std::string result;
        for (std::size_t start; (start = text.find("$(")) != text.npos;) {
            const std::size_t end = text.find(')', start);
            const std::string_view name = text.substr(start + 2, end - start - 2);
            const std::string* value = end == text.npos ? nullptr : scope.parameters.Find(name);
            if (!value) xml.Fail(Format("There is no parameter \"{0}\"", name));
            result.append(text.substr(0, start)).append(*value);
            text.remove_prefix(end + 1);
        }
        return Replace(result.append(text), "\\n", "\n");
    }

    static LayoutElement ReadAttributes(XmlElement xml, const Scope& scope) {
        LayoutElement element{.source = xml};
        for (const auto& [name, value] : xml.Attributes()) {
            // These three steer AddChild and AddOnce. Everything else is marked as awaiting use,
            // so a misspelt attribute is caught once the nodes are built.
            if (name != "if" && name != "repeat" && name != "from")
                element.Set(name, {Substitute(xml, value, scope), true});
        }
        return element;
    }

    LayoutElement Read(XmlElement xml, const Scope& scope) {
        // This also bounds nested repeats: 200 times 200 stays within the limit of each repeat,
        // but stops here.
        if (++_elementCount > kMostElements) xml.Fail("The layout has too many elements");
        LayoutElement element = ReadAttributes(xml, scope);
        for (const XmlElement child : xml.Children()) AddChild(child, scope, element);
        return element;
    }

    LayoutElement Resolve(LayoutElement element) {
        const XmlElement xml = element.source;
        if (xml.Name() == "Include") return Include("layout", "", "", std::move(element));
        // A Popup with frame="large" includes "Frames/large", and one without a frame
        // "Frames/medium".
        if (xml.Name() == "Popup") return Include("frame", "Frames/", "medium", std::move(element));
        const auto kind = TryParseEnum<LayoutElement::Kind>(xml.Name());
        if (!kind) xml.Fail(Format("There is no element <{0}>", xml.Name()));
        element.kind = *kind;
        return element;
    }

    LayoutElement Include(const char* attribute, const std::string& folder, const char* fallback, LayoutElement use) {
        const std::string path = folder + use.Text(attribute, fallback);
        const Shared<Layout> layout = FindAsset<Layout>(path);
        if (!layout) use.Fail(Format("There is no layout \"{0}\"", path));
        _included.Add(layout);
        // If the included root is an Include too, this attribute would overwrite its own and load
        // the same layout again.
        use.attributes.Remove(attribute);
        // Saved before the move, so that errors about the finished element point to where it was
        // included.
        const XmlElement source = use.source;
        LayoutElement element = ExpandRoot(layout->Root(), std::move(use));
        element.source = source;
        return element;
    }

    void AddChild(XmlElement xml, const Scope& scope, LayoutElement& parent) {
        if (xml.Name() == "Slot") return MoveAll(*scope.slot, parent.children);
        if (!xml.Attribute("repeat")) return AddOnce(xml, scope, parent);
        const std::optional<int> count = TryParseInt(Substitute(xml, xml.String("repeat"), scope));
        if (!count || *count > kMostElements) xml.Fail("repeat must be a small whole number");
        // The copy keeps "i" from reaching the siblings, and an inner repeat hides the outer "i".
        // With repeat="3", i runs 1, 2, 3, or 0, 1, 2 with from="0". A count of zero or less adds
        // nothing.
        Scope inner = scope;
        for (int index = 0; index < *count; ++index) {
            inner.parameters.Set("i", ToString(xml.Int("from", 1) + index));
            AddOnce(xml, inner, parent);
        }
    }

    void AddOnce(XmlElement xml, const Scope& scope, LayoutElement& parent) {
        const std::string condition = Substitute(xml, xml.String("if", "true"), scope);
        // Other texts, such as "0", count as true. The test comes before Read, so a dropped
        // element is neither counted nor are its includes loaded.
        if (condition.empty() || condition == "false") return;
        (xml.Name() == "Component" ? parent.components : parent.children).push_back(Resolve(Read(xml, scope)));
    }

    List<Shared<const Layout>>& _included;
    int _includeDepth = 0;
    int _elementCount = 0;
};

}  // namespace

LayoutElement ExpandLayout(XmlElement root, List<Shared<const Layout>>& included) {
    // The empty element stands for no include: parameters take their declared defaults, and a Slot
    // adds nothing.
    return Expander(included).ExpandRoot(root, {});
}
