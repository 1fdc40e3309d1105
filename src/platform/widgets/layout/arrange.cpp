/*
 * Works out the boxes of a layout tree in two passes, first across and then down. Each pass runs
 * from the root: an element's length comes from its stated size, the room it gets or its contents,
 * Settle writes it into the box, and ArrangeChildren hands the span inside the padding to the
 * children. NaturalSize measures contents from the leaves up, without knowing the room. Some steps
 * write attributes back, such as "columns" and "overflow", which later steps read, so the order of
 * the passes matters.
 */
#include "platform/engine/stored_field.h"
#include "platform/widgets/label.h"
#include "platform/widgets/layout/layout_element.h"
#include "platform/widgets/scroll_view.h"
#include "platform/widgets/sprite.h"

namespace {

using Kind = LayoutElement::Kind;
enum Axis { kAcross, kDown };
NAMED_ENUM(Flow, int, Stack, Row, Column);
NAMED_ENUM(Alignment, int, Start, Center, End);
NAMED_ENUM(Anchor, int, BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight);

/// A stretch of one axis. Down the screen, it counts from the top.
struct Span {
    float start = 0;
    float length = 0;
};

struct Insets {
    float before = 0;
    float after = 0;

    float Sum() const { return before + after; }
    // Insets larger than the span leave a length of zero, never a negative one.
    Span Shrink(Span span) const { return {span.start + before, std::max(span.length - Sum(), 0.0f)}; }
};

float On(Axis axis, Vec2 vector) { return axis == kAcross ? vector.x : vector.y; }
const char* SizeName(Axis axis) { return axis == kAcross ? "width" : "height"; }

Vec2 AnchorPoint(const LayoutElement& element, std::string_view attribute) {
    const int index = static_cast<int>(element.Choice(attribute, Anchor::Center));
    // The anchors run in rows of three from the bottom, and the inner division is a whole one:
    // Left is 3 and gives (0, 0.5), TopRight is 8 and gives (1, 1).
    return Vec2(index % 3, index / 3) / 2;
}

float AlignmentShare(const LayoutElement& element, std::string_view attribute, Alignment fallback) {
    return static_cast<int>(element.Choice(attribute, fallback)) / 2.0f;
}

Insets InsetsOf(const LayoutElement& element, std::string_view attribute, Axis axis) {
    return element.Parsed(attribute, Insets{}, [&](std::string_view text) {
        const List<float> sides = Split(text, ',').Map([](const std::string& side) { return ParseFloat(side); });
        // The order is top, right, bottom, left, and the index wraps for shorter lists. "8,16"
        // gives 8 above and below and 16 at the sides. Three numbers would wrap the left side onto
        // the top one.
        if (sides.Count() == 3 || sides.Count() > 4) throw ParseError("it takes one, two or four numbers");
        const auto side = [&](int index) { return sides[index % sides.Count()]; };
        return axis == kAcross ? Insets{side(3), side(1)} : Insets{side(0), side(2)};
    });
}

/// The axis along which the children follow each other. Nothing for a stack.
std::optional<Axis> FlowOf(const LayoutElement& element) {
    Flow flow = element.kind == Kind::Row ? Flow::Row : element.kind == Kind::Column ? Flow::Column : Flow::Stack;
    if (element.Is({Kind::ScrollView, Kind::TextList})) {
        const auto movement = element.Choice("movement", ScrollView::Movement::Vertical);
        if (movement == ScrollView::Movement::Vertical) flow = Flow::Column;
        if (movement == ScrollView::Movement::Horizontal) flow = Flow::Row;
    }
    // A flow that the element names wins over the one that follows from its kind or its scrolling
    // direction.
    flow = element.Choice("flow", flow);
    return flow == Flow::Stack ? std::nullopt : std::optional(flow == Flow::Row ? kAcross : kDown);
}

bool IsInFlow(const LayoutElement& element) { return !element.Has("anchor"); }

/// The size that the element asks for out of `room`, if it does.
std::optional<float> StatedSize(const LayoutElement& element, Axis axis, std::optional<float> room) {
    return element.Parsed(SizeName(axis), std::optional<float>(), [&](std::string_view text) -> std::optional<float> {
        if (text == "auto") return std::nullopt;
        if (text == "fill") return room;
        if (!text.ends_with('%')) return ParseFloat(text);
        const float share = ParseFloat(text.substr(0, text.size() - 1)) / 100;
        // A percentage of an unknown room states nothing, so the caller falls back on the
        // contents. With a room of 300, "50%" gives 150.
        return room ? std::optional(*room * share) : std::nullopt;
    });
}

float GrowthOf(const LayoutElement& element, Axis axis) {
    return element.Number("grow", element.Text(SizeName(axis)) == "fill" ? 1 : 0);
}

Vec2 CellOf(const LayoutElement& grid) { return grid.Parsed("cell", Vec2{100, 100}, &ParseVec2); }

float TextSize(const LayoutElement& label, Axis axis) {
    TextFormat format{.font = label.Choice("font", Font::Text), .size = label.Number("fontSize", 20)};
    format.lineSpacing = label.Number("lineSpacing");
    format.maxLines = ToInt32(label.Number("maxLines"));
    const float line = format.size * FontMetrics::kLineHeight + format.lineSpacing;
    // A stated number of lines fixes the height whatever the text is.
    if (axis == kDown && label.Has("lines")) return std::ceil(label.Number("lines") * line);
    // Uses the width that the first pass wrote, since the text wraps in it. A label that grows
    // does not wrap.
    if (axis == kDown && label.Text("overflow") != "grow") format.box.x = label.box.Width();
    const float size = On(axis, TextLayout(label.Text("text"), format).Size());
    // An empty label still gets the height of one line.
    return std::ceil(axis == kDown ? std::max(size, line) : size);
}

float GridSize(const LayoutElement& grid, Axis axis) {
    const auto isCell = [](const LayoutElement& child) { return child.Flag("active", true); };
    // Inactive children take no cell, and an empty grid still measures one.
    const float count = std::max<float>(std::ranges::count_if(grid.children, isCell), 1);
    const float columns = grid.Text("columns") == "fit" ? 1 : grid.Number("columns");
    const float across = columns > 0 ? columns : count;
    // Seven cells of 100 by 100 in 3 columns take 300 across and 3 rows, 300, down. Without a
    // column count they form a single row.
    return On(axis, CellOf(grid)) * (axis == kAcross ? across : std::ceil(count / across));
}

float NaturalSize(const LayoutElement& element, Axis axis);

/// With its margins, and without regard to the room that it will get.
float OuterSize(const LayoutElement& element, Axis axis) {
    // No room is passed, so children that fill or take a percentage count with their natural size.
    const std::optional<float> stated = StatedSize(element, axis, std::nullopt);
    return (stated ? *stated : NaturalSize(element, axis)) + InsetsOf(element, "margin", axis).Sum();
}

float ChildrenSize(const LayoutElement& element, Axis axis) {
    const bool follow = FlowOf(element) == axis;
    const float gap = element.Number("gap");
    // Starts one gap short, because each child adds one: 50 and 30 with a gap of 10 make 90.
    // Without children the sum is negative, and the last line lifts it to zero.
    float size = follow ? -gap : 0;
    for (const LayoutElement& child : element.children) {
        // A sprite that fills its parent must not make the parent as large as its picture.
        const bool fills = child.kind == Kind::Sprite && child.Text(SizeName(axis)) == "fill";
        if (!IsInFlow(child) || fills) continue;
        size = follow ? size + gap + OuterSize(child, axis) : std::max(size, OuterSize(child, axis));
    }
    return std::max(size, 0.0f);
}

float ContentSize(const LayoutElement& element, Axis axis) {
    if (element.kind == Kind::Label) return TextSize(element, axis);
    if (element.kind == Kind::Grid) return GridSize(element, axis);
    if (element.kind == Kind::Recycler) return element.Number("itemSize", 100);
    if (element.kind == Kind::Sprite) {
        const std::string name = element.Text("sprite");
        const Shared<SpriteArt> art = name.empty() ? nullptr : FindSprite(element.Text("atlas", kThemeAtlas), name);
        if (art) return On(axis, art->size);
    }
    return ChildrenSize(element, axis) + InsetsOf(element, "padding", axis).Sum();
}

float NaturalSize(const LayoutElement& element, Axis axis) {
    // The minimum holds only for a size taken from the contents, not for a stated, stretched or
    // grown one.
    return std::max(ContentSize(element, axis), element.Number(axis == kAcross ? "minWidth" : "minHeight"));
}

// Asked about elements without a stated size. Controls stretch only to the width of a column,
// pictures not at all, and the other kinds along both axes.
bool Stretches(const LayoutElement& element, Axis axis, bool isInColumn) {
    if (element.Has("anchor") || element.Text(SizeName(axis)) == "auto") return false;
    if (element.Is({Kind::Button, Kind::Toggle, Kind::Slider, Kind::Progress, Kind::Input})) {
        return axis == kAcross && isInColumn;
    }
    return !element.Is({Kind::Sprite, Kind::Texture});
}

void ArrangeChildren(LayoutElement& element, Axis axis, Span span);

/// The grid and the recycler shrink to their first cell, which is where their origin must be.
Span FirstCell(LayoutElement& element, Axis axis, Span span) {
    if (element.kind == Kind::Recycler) {
        return element.Text("along") == SizeName(axis) ? Span{span.start, element.Number("itemSize", 100)} : span;
    }
    const float cell = On(axis, CellOf(element));
    if (axis == kAcross && element.Text("columns") == "fit") {
        // Written back so that the second pass counts rows by it: a span of 350 with cells of 100
        // gives 3 columns.
        element.attributes.Set("columns", {ToString(std::max(FloorToInt(span.length / cell), 1))});
    }
    const float columns = element.Number("columns");
    const bool isFixed = axis == kAcross ? columns > 0 : columns == 0;
    // Along the axis whose number of cells is known, the block is centered: 3 columns of 100 in
    // 350 leave 25 on each side, so the first cell starts at 25. Along the other axis the cells
    // begin at the start of the span. With "centered", the first cell alone is centered.
    const float taken = element.Flag("centered") ? cell : isFixed ? GridSize(element, axis) : span.length;
    return {span.start + (span.length - taken) / 2, cell};
}

void Settle(LayoutElement& element, Axis axis, Span span) {
    // Moves the element with its children, but not its siblings, whose positions are worked out
    // without it. A positive "y" moves up, against the direction of the span.
    span.start += axis == kAcross ? element.Number("x") : -element.Number("y");
    if (element.Is({Kind::Grid, Kind::Recycler})) span = FirstCell(element, axis, span);
    if (axis == kAcross) {
        element.box.min.x = span.start;
        element.box.max.x = span.start + span.length;
    } else {
        // Spans count downwards and boxes upwards: a start of 20 and a length of 50 become a top
        // of -20 and a bottom of -70.
        element.box.max.y = -span.start;
        element.box.min.y = -span.start - span.length;
    }
    ArrangeChildren(element, axis, span);
}

float OwnSize(LayoutElement& element, Axis axis) {
    // A label as wide as its text has no width to wrap in. This must be set in the first pass, as
    // TextSize reads it for the height and PivotOf reads it afterwards.
    if (element.kind == Kind::Label && axis == kAcross) element.SetDefault("overflow", "grow");
    return NaturalSize(element, axis);
}

/// Places an element that has `room` to itself. `share` says where, unless it has an anchor.
void PlaceWithin(LayoutElement& element, Axis axis, Span room, float share, bool stretches) {
    room = InsetsOf(element, "margin", axis).Shrink(room);
    const std::optional<float> stated = StatedSize(element, axis, room.length);
    const float length = stated ? *stated : stretches ? room.length : OwnSize(element, axis);
    if (element.Has("anchor")) {
        const Vec2 anchor = AnchorPoint(element, "anchor");
        // The anchor counts from the bottom, the share from the top.
        share = axis == kAcross ? anchor.x : 1 - anchor.y;
    }
    // An element longer than its room sticks out by the same share: 140 in 100 at a share of 0.5
    // starts 20 before the room.
    Settle(element, axis, {room.start + (room.length - length) * share, length});
}

void PlaceInLine(LayoutElement& parent, Axis axis, Span room) {
    struct Member {
        LayoutElement* element;
        Insets margin;
        float growth;
        float length;
    };
    const float gap = parent.Number("gap");
    List<Member> members;
    // The extra gap makes up for the loop, which takes one for each member though gaps lie only
    // between them.
    float spare = room.length + gap, growth = 0;
    for (LayoutElement& child : parent.children) {
        if (!IsInFlow(child)) continue;
        Member member{&child, InsetsOf(child, "margin", axis), GrowthOf(child, axis), 0};
        const std::optional<float> stated = StatedSize(child, axis, room.length);
        if (member.growth <= 0) member.length = stated ? *stated : OwnSize(child, axis);
        spare -= member.length + member.margin.Sum() + gap;
        growth += member.growth;
        members.Add(member);
    }
    // Growing members use up what is spare, so "justify" counts only when there are none.
    float position = room.start + (growth > 0 ? 0 : spare * AlignmentShare(parent, "justify", Alignment::Start));
    for (Member& member : members) {
        // In a room of 300 with gaps of 10, a fixed 100 and members growing by 1 and 2 leave 180
        // spare, which is shared as 60 and 120. When nothing is spare they get zero, and the line
        // may run past its end.
        if (member.growth > 0) member.length = std::max(spare, 0.0f) * member.growth / growth;
        Settle(*member.element, axis, {position + member.margin.before, member.length});
        position += member.length + member.margin.Sum() + gap;
    }
}

void ArrangeChildren(LayoutElement& element, Axis axis, Span span) {
    const Span room = InsetsOf(element, "padding", axis).Shrink(span);
    const std::optional<Axis> flow = FlowOf(element);
    const float share = AlignmentShare(element, "items", Alignment::Center);
    for (LayoutElement& child : element.children) {
        // Must be set before the recycler is placed, since FirstCell reads it.
        if (child.kind == Kind::Recycler) child.SetDefault("along", SizeName(flow.value_or(kDown)));
        // Children that follow each other along this axis need to be sized together, so
        // PlaceInLine takes them below.
        if (flow == axis && IsInFlow(child)) continue;
        // Naming "items" on the parent turns stretching off, and the children are aligned at their
        // own size instead.
        const bool stretches = !element.Has("items") && Stretches(child, axis, flow == kDown);
        PlaceWithin(child, axis, child.Flag("bleed") ? span : room, share, stretches);
    }
    if (flow == axis) PlaceInLine(element, axis, room);
}

}  // namespace

void ArrangeLayout(LayoutElement& root, const Rect& area) {
    // All widths come first, because the height of a text depends on its width.
    PlaceWithin(root, kAcross, {area.min.x, area.Width()}, 0.5f, Stretches(root, kAcross, false));
    // The top edge is negated to count downwards: an area from 0 to 600 becomes a span from -600
    // with length 600, which Settle turns back into the same edges.
    PlaceWithin(root, kDown, {-area.max.y, area.Height()}, 0.5f, Stretches(root, kDown, false));
}

// A label's pivot lies where its box should stay put when the text changes: at the top if only the
// height grows, else at its anchor or the side it is aligned to. Call it after ArrangeLayout,
// which may set "overflow".
Vec2 PivotOf(const LayoutElement& element) {
    if (element.kind != Kind::Label || element.Has("pivot")) return AnchorPoint(element, "pivot");
    const Label::Overflow overflow = element.Choice("overflow", Label::Overflow::Shrink);
    if (overflow == Label::Overflow::GrowHeight) return {0.5f, 1};
    if (overflow != Label::Overflow::Grow) return {0.5f, 0.5f};
    if (element.Has("anchor")) return AnchorPoint(element, "anchor");
    return {static_cast<int>(element.Choice("align", TextAlign::Left)) / 2.0f, 0.5f};
}
