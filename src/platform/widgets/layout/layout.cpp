/*
 * Turns layout assets into nodes. Expanded keeps the resolved and styled tree until the assets
 * change, and Arranged keeps one copy of it with boxes worked out for an area. LayoutBuilder walks
 * that copy twice over: it first creates the nodes and components, then fills in the components'
 * fields, which may refer to any node of the tree. Instantiate wakes the result, while Check
 * builds it the same way and destroys it unwoken.
 */
#include "platform/widgets/layout.h"

#include "platform/graphics/theme.h"
#include "platform/widgets/layout/layout_element.h"
#include "platform/widgets/widgets.h"

namespace {

using Kind = LayoutElement::Kind;

// Loading just parses the XML. Unknown elements, includes and styles come to light when the layout
// is first expanded.
const AssetType kLayoutType(".layout", [](std::string bytes, const std::string& fileName) -> Shared<Asset> {
    return MakeShared<Layout>(XmlDocument(std::move(bytes), fileName));
});

/// Any element may state these, even where they change nothing.
constexpr std::string_view kPlacingAttributes[] = {"width",  "height",  "minWidth", "minHeight", "grow",  "gap",
                                                   "anchor", "justify", "items",    "lines",     "bleed", "boxSize"};
// Layouts write these with a small first letter, so ReadFields turns align="left" into "Left"
// before the field parses it.
constexpr std::string_view kEnumeratedAttributes[] = {"font", "align",         "valign",    "overflow",   "effect",
                                                      "mode", "fillDirection", "direction", "validation", "movement"};

/// Makes the nodes and components of arranged elements, and wakes none of them.
class LayoutBuilder {
public:
    /// While checking, component classes that are not linked in are passed over.
    explicit LayoutBuilder(bool isChecking) : _isChecking(isChecking) {}

    Node& Build(const Layout& layout, Node* parent) {
        // The layout fills the widget of its parent, or the screen when there is no parent or it
        // has no widget.
        const Widget* host = parent ? parent->TryGet<Widget>() : nullptr;
        // This pointer must be held to the end of the build, because _made points into the tree,
        // and a further call of Arranged may replace the cached one.
        const std::shared_ptr<const LayoutElement> arranged = layout.Arranged(host ? host->Bounds() : Rect::Screen());
        const LayoutElement& element = *arranged;

        // The root gets a node even if it is a container, unlike the unnamed containers below it.
        Node& root = Node::Create(element.Text("name"), parent);
        root.SetOrigin(layout.Name());
        try {
            Furnish(root, element, {});
            // Only now does everything exist that a field may refer to.
            for (const auto& [component, source] : _made) ReadFields(*component, *source);
            // This has to come last, since reading an attribute is what marks it as used.
            RefuseUnused(element);
        } catch (const Error&) {
            // A layout that fails halfway leaves no partial tree behind under the parent.
            root.DestroyNow();
            throw;
        }
        return root;
    }

private:
    // An unnamed container passes its children on to the node above. They keep the same
    // parentOrigin, because all boxes are measured in one space and not relative to the container.
    void Add(Node& parent, const LayoutElement& element, Vec2 parentOrigin) {
        std::string name = element.Text("name");
        const bool leavesNoNode = name.empty() && element.IsContainer();
        if (name.empty()) name = kUnnamedPrefix + EnumName(element.kind);
        if (!leavesNoNode) return Furnish(parent.AddChild(name), element, parentOrigin);

        // Components would have no node to sit on.
        if (!element.components.empty()) element.Fail("An element with components needs a name");
        if (element.Has("sprite") || element.Has("touch")) {
            // The background is a sibling made ahead of the children, so it carries the sprite and
            // the touch box without becoming their parent.
            Node& background = parent.AddChild(name);
            Locate(background, element, parentOrigin);
            AddWidget(background, element);
            if (element.Flag("touch")) Attach<TouchBox>(background, element);
        }
        for (const LayoutElement& child : element.children) Add(parent, child, parentOrigin);
    }

    // The widget comes first, as the panel needs its bounds, and children come last, placed
    // relative to this node's origin.
    void Furnish(Node& node, const LayoutElement& element, Vec2 parentOrigin) {
        const Vec2 origin = Locate(node, element, parentOrigin);
        node.SetActive(element.Flag("active", true));
        node.SetTag(element.Text("tag"));
        node.SetRotation(element.Number("rotation"));
        node.SetScale(Vec3(element.Parsed("scale", Vec2{1, 1}, &ParseVec2), 1));

        const Widget& widget = AddWidget(node, element);
        AddPanel(node, element, widget.Bounds());
        AddControls(node, element);
        // Components named in this attribute are not added to _made, so no fields are read for
        // them. Those that need values are written as Component elements.
        for (const std::string& name : Split(element.Text("component"), ' ', EmptyPieces::Drop)) {
            AddGameComponent(node, name, element);
        }
        for (const LayoutElement& entry : element.components) {
            // Null comes back just while checking. The entry is then skipped altogether, its
            // unused attributes included, as nothing is known of its fields.
            if (Component* component = AddGameComponent(node, entry.Text("class"), entry))
                _made.Add({component, &entry});
        }
        for (const LayoutElement& child : element.children) Add(node, child, origin);
    }

    // A box from 100,50 to 300,150 with the pivot 0.5,0.5 has its origin at 200,100. Under a
    // parent whose origin is 150,100 the node is placed at 50,0.
    static Vec2 Locate(Node& node, const LayoutElement& element, Vec2 parentOrigin) {
        const Vec2 pivot = PivotOf(element);
        const Vec2 origin = element.box.min + Vec2{element.box.Width() * pivot.x, element.box.Height() * pivot.y};
        node.SetPosition({origin - parentOrigin, element.Number("z")});
        return origin;
    }

    // Records the component with its element, so that Build can read its fields once the whole
    // tree exists. A component attached in another way keeps its default fields.
    template <class T>
    T& Attach(Node& node, const LayoutElement& element) {
        T& component = node.Attach(std::make_unique<T>());
        _made.Add({&component, &element});
        return component;
    }

    // Gives each node one widget, of the most fitting class. A button gets a Sprite even if it
    // states none, while other kinds fall back to a plain Widget.
    Widget& AttachWidget(Node& node, const LayoutElement& element) {
        if (element.kind == Kind::Label) return Attach<Label>(node, element);
        if (element.kind == Kind::Grid) return Attach<Grid>(node, element);
        if (element.kind == Kind::Recycler) return Attach<Recycler>(node, element);
        if (element.kind == Kind::Texture) {
            Texture& texture = Attach<Texture>(node, element);
            texture.SetImage(element.Parsed("image", Shared<Image>(), [](std::string_view path) {
                const Shared<Image> image = FindAsset<Image>(path);
                // Throwing inside the parser lets Parsed add the attribute's name and place to the
                // message.
                return image ? image : throw Error(Format("there is no image \"{0}\"", path));
            }));
            return texture;
        }
        // The node of a scroll view moves, and a background would move with it.
        const bool hasSprite = element.Has("sprite") && !element.Is({Kind::ScrollView, Kind::TextList});
        if (!hasSprite && !element.Is({Kind::Sprite, Kind::Button})) return Attach<Widget>(node, element);
        if (_isChecking) CheckSprites(element);
        return Attach<Sprite>(node, element);
    }

    Widget& AddWidget(Node& node, const LayoutElement& element) {
        Widget& widget = AttachWidget(node, element);
        // Size and pivot must be set before AddPanel, which takes its clip region from the
        // widget's bounds.
        widget.SetSize(element.box.Size());
        widget.SetPivot(PivotOf(element));
        return widget;
    }

    // Clipping needs a panel, so anything that clips gets one. Scrolling kinds clip unless the
    // layout states clip="false".
    void AddPanel(Node& node, const LayoutElement& element, const Rect& bounds) {
        const bool clips = element.Flag("clip", element.Is({Kind::ScrollView, Kind::TextList}));
        if (!clips && element.kind != Kind::Panel && !element.Has("panelDepth")) return;
        Panel& panel = Attach<Panel>(node, element);
        if (clips) panel.SetClipRegion(bounds);
    }

    void AddControls(Node& node, const LayoutElement& element) {
        const bool scrolls = element.Is({Kind::ScrollView, Kind::TextList});
        // The stated value beats the default of the kind: touch="false" on a button leaves out the
        // touch box, though the Button is still attached.
        if (element.Flag("touch", scrolls || element.Is({Kind::Button, Kind::Toggle, Kind::Slider, Kind::Input}))) {
            Attach<TouchBox>(node, element);
        }
        // The toggle comes before its button, so that whoever handles the button sees the new value.
        if (element.kind == Kind::Toggle) Attach<Toggle>(node, element);
        // A toggle is pressed through a Button of its own, so "enabled" works for both.
        if (element.Is({Kind::Button, Kind::Toggle}))
            Attach<Button>(node, element).SetEnabled(element.Flag("enabled", true));
        if (element.Is({Kind::Slider, Kind::Progress})) Attach<Slider>(node, element);
        if (element.kind == Kind::Input) Attach<Input>(node, element);
        if (element.kind == Kind::TextList) Attach<TextList>(node, element);
        // A text list goes on past here, and so has the scrolling components besides its TextList.
        if (!scrolls) return;
        Attach<ScrollView>(node, element);
        Attach<ScrollBar>(node, element);
    }

    // The caller decides whether to record the component for its fields. The node owns it.
    Component* AddGameComponent(Node& node, const std::string& className, const LayoutElement& element) const {
        const ComponentClass* type = ComponentClass::Find(className);
        if (!type && !_isChecking) element.Fail(Format("There is no component class \"{0}\"", className));
        return type ? &node.Attach(type->Make()) : nullptr;
    }

    // An empty name means no sprite and passes. The states are checked too, as they would
    // otherwise go unnoticed until the button is used.
    static void CheckSprites(const LayoutElement& element) {
        const std::string atlas = element.Text("atlas", kThemeAtlas);
        for (const char* attribute : {"sprite", "hoverSprite", "pressedSprite", "disabledSprite"}) {
            const std::string name = element.Text(attribute);
            if (!name.empty() && !FindSprite(atlas, name))
                element.Fail(Format("No sprite \"{0}\" in {1}", name, atlas));
        }
    }

    // Goes by the fields of the component, not by the attributes of the element, so several
    // components can share one element and each takes what it knows. A field without an attribute
    // keeps its value.
    static void ReadFields(Component& component, const LayoutElement& element) {
        StoredFields fields;
        component.ListStoredFields(fields);
        for (const auto& [name, field] : fields) {
            const bool isEnumerated =
                element.kind != Kind::Component && std::ranges::count(kEnumeratedAttributes, name);
            // The bool is a dummy: Parsed is called for the sake of its error message, which names
            // the attribute.
            element.Parsed(name, false, [&](const std::string& text) {
                field.Parse(isEnumerated ? LayoutElement::Capitalised(text) : text, component.GetNode());
                return true;
            });
        }
        // Checked here because the walk over the tree in RefuseUnused goes through children and
        // not through components.
        if (element.kind == Kind::Component) return RefuseUnused(element);
        // This multiplies what the fields have set, so a widget at 0.5 with alpha="0.5" ends at
        // 0.25. It must therefore follow the loop above.
        if (auto* widget = dynamic_cast<Widget*>(&component))
            widget->SetAlpha(widget->Alpha() * element.Number("alpha", 1));
        if (auto* grid = dynamic_cast<Grid*>(&component)) grid->Reposition();
    }

    // Refuses what the layout states but nothing has read. Values from styles and built-in parts
    // do not await use and pass. Has does not count as reading.
    static void RefuseUnused(const LayoutElement& element) {
        for (const auto& [name, attribute] : element.attributes) {
            if (!attribute.awaitsUse || std::ranges::count(kPlacingAttributes, name)) continue;
            // A container without a name makes no node, so attributes that a named one would take
            // go unread. The message says so.
            const bool lacksName = element.IsContainer() && !element.Has("name");
            element.Fail(Format("<{0}> {1}has no attribute \"{2}\"", element.source.Name(),
                                lacksName ? "without a name " : "", name));
        }
        for (const LayoutElement& child : element.children) RefuseUnused(child);
    }

    bool _isChecking;
    // In order of creation, which is also the order in which fields are read. The pointers are
    // good for one build.
    List<std::pair<Component*, const LayoutElement*>> _made;
};

}  // namespace

// The cached result of expanding a layout. It is replaced as a whole, so an arrangement cannot
// outlast the tree that it was copied from.
struct Layout::Expansion {
    LayoutElement element;
    /// What the element's sources lie in.
    List<Shared<const Layout>> included;
    Shared<const Theme> theme;
    std::uint64_t generation = 0;
    /// The last arrangement, in the area and with the measures of text that it was worked out for.
    mutable std::shared_ptr<const LayoutElement> arranged;
    mutable Rect arrangedArea;
    mutable const FontMetrics* arrangedFonts = nullptr;
};

const LayoutElement& Layout::Expanded() const {
    if (_expansion && _expansion->generation == AssetGeneration()) return _expansion->element;
    auto expansion = std::make_shared<Expansion>();
    // Taken before the work starts, so a change of assets during it makes the result count as
    // outdated.
    expansion->generation = AssetGeneration();
    expansion->element = ExpandLayout(Root(), expansion->included);
    // The file's name serves as the root's name unless the root states one. It is set before the
    // styles, which thus cannot supply another.
    expansion->element.SetDefault("name", Name());
    expansion->theme = Theme::Current();
    CompleteLayout(expansion->element);
    // Stored at the end, so an expansion that throws is not kept and the next call tries again.
    _expansion = std::move(expansion);
    return _expansion->element;
}

std::shared_ptr<const LayoutElement> Layout::Arranged(const Rect& area) const {
    const LayoutElement& expanded = Expanded();
    // Expanded must run first, as it creates or replaces what this refers to.
    const Expansion& expansion = *_expansion;
    const FontMetrics* fonts = &FontMetrics::Instance();
    // One arrangement is remembered, so switching between two areas works it out anew each time.
    if (expansion.arranged && expansion.arrangedArea == area && expansion.arrangedFonts == fonts)
        return expansion.arranged;
    // Arranging writes into the tree, so it gets a copy and the expanded one can serve other
    // areas.
    auto arranged = std::make_shared<LayoutElement>(expanded);
    ArrangeLayout(*arranged, area);
    expansion.arranged = arranged;
    expansion.arrangedArea = area;
    expansion.arrangedFonts = fonts;
    return arranged;
}

Node& Layout::Instantiate(Node* parent) const {
    Node& root = LayoutBuilder(false).Build(*this, parent);
    // Waking waits until all fields are read, so no component starts with half of its values.
    root.WakeAll();
    return root;
}

// Problems are reported by throwing. Without a parent the layout is arranged for the whole screen.
void Layout::Check() const { LayoutBuilder(true).Build(*this, nullptr).DestroyNow(); }

Node& Instantiate(std::string_view layoutPath, Node* parent) {
    const Shared<Layout> layout = FindAsset<Layout>(layoutPath);
    if (!layout) throw Error(Format("There is no layout \"{0}\"", layoutPath));
    return layout->Instantiate(parent);
}

Node& Instantiate(const Node& prototype, Node* parent) {
    Node& copy = prototype.Clone(parent);
    // Templates are inactive by default, and the copy takes part in the scene at once.
    copy.SetActive(true);
    return copy;
}
