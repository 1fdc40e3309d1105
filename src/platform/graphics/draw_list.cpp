#include "platform/graphics/draw_list.h"

#include <limits>
#include <tuple>

void DrawList::Add(DrawSprite sprite) {
    if (sprite.tint.a > 0) _commands.emplace_back(std::move(sprite));
}

void DrawList::Add(DrawText text) {
    if (text.color.a > 0 && text.layout && !text.layout->Runs().empty()) _commands.emplace_back(std::move(text));
}

void DrawList::SetClip(const std::optional<Rect>& area) {
    if (area == _clip) return;
    _clip = area;
    _commands.emplace_back(DrawClip{area});
}

void DrawList::Clear() {
    _commands.clear();
    _clip.reset();
}

namespace {

/// Each command's reach within the clip that holds for it, and whether the command sets a clip.
struct Reach {
    Rect area;
    bool isClip = false;
};

List<Reach> ReachesOf(const List<DrawList::Command>& commands, int from, int to) {
    // The clip in force at `from` is the last one set before it.
    std::optional<Rect> clip;
    for (int position = 0; position < from; ++position) {
        if (const auto* set = std::get_if<DrawClip>(&commands[position])) clip = set->area;
    }
    List<Reach> reaches;
    reaches.reserve(to - from);
    for (int position = from; position < to; ++position) {
        const DrawList::Command& command = commands[position];
        if (const auto* set = std::get_if<DrawClip>(&command)) {
            clip = set->area;
            reaches.Add({{}, true});
            continue;
        }
        const Rect area = ReachOf(command).value_or(Rect{}).Intersection(clip.value_or(Rect::Screen()));
        reaches.Add({area.Intersection(Rect::Screen())});
    }
    return reaches;
}

Rect Within(const Rect& one, const Rect& other) {
    if (one.IsEmpty()) return other;
    return other.IsEmpty() ? one : one.Union(other);
}

float AreaOf(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.Width() * rect.Height(); }

/// A handful of rectangles: enough to keep apart the few small things that move at once, few enough to draw quickly.
class Damage {
public:
    void Add(const Rect& area) {
        if (area.IsEmpty()) return;
        _rects.Add(area);
        // Whatever overlaps is one.
        for (bool merged = true; merged;) {
            merged = false;
            for (int one = 0; one < _rects.Count() && !merged; ++one) {
                for (int other = one + 1; other < _rects.Count() && !merged; ++other) {
                    if (_rects[one].Overlaps(_rects[other])) merged = Merge(one, other);
                }
            }
        }
        if (_rects.Count() <= kMostRects) return;
        // Too many: join the two whose union wastes least.
        int best = 0, bestOther = 1;
        float leastWaste = std::numeric_limits<float>::max();
        for (int one = 0; one < _rects.Count(); ++one) {
            for (int other = one + 1; other < _rects.Count(); ++other) {
                const float waste =
                    AreaOf(_rects[one].Union(_rects[other])) - AreaOf(_rects[one]) - AreaOf(_rects[other]);
                if (waste < leastWaste) std::tie(leastWaste, best, bestOther) = std::tuple(waste, one, other);
            }
        }
        Merge(best, bestOther);
    }
    List<Rect> Take() { return std::move(_rects); }

private:
    static constexpr int kMostRects = 24;

    bool Merge(int one, int other) {
        _rects[one] = _rects[one].Union(_rects[other]);
        _rects.erase(_rects.begin() + other);
        return true;
    }

    List<Rect> _rects;
};

}  // namespace

std::optional<Rect> ReachOf(const DrawList::Command& command) {
    if (const auto* sprite = std::get_if<DrawSprite>(&command)) return sprite->transform.Bounds(sprite->box);
    if (const auto* text = std::get_if<DrawText>(&command)) {
        // As the rasteriser sets each run: a line's height above and below its baseline, with room for an outline.
        const float size = text->layout->FontSize();
        const Vec2 margin{size / 4 + 2, size / 4 + 2};
        Rect area;
        for (const TextRun& run : text->layout->Runs()) {
            const Vec2 pen = text->topLeft + run.origin;
            area = Within(area, {pen - Vec2{0, size} - margin, pen + Vec2{run.width, size} + margin});
        }
        return text->transform.Bounds(area);
    }
    return std::nullopt;
}

List<Rect> DamageBetween(const DrawList& before, const DrawList& after) {
    const List<DrawList::Command>& old = before.Commands();
    const List<DrawList::Command>& now = after.Commands();
    // What both share at the front and at the back stays; what lies between was taken away or put in.
    int front = 0;
    while (front < old.Count() && front < now.Count() && old[front] == now[front]) ++front;
    int back = 0;
    while (back < old.Count() - front && back < now.Count() - front &&
           old[old.Count() - 1 - back] == now[now.Count() - 1 - back]) {
        ++back;
    }
    const List<Reach> gone = ReachesOf(old, front, old.Count() - back);
    const List<Reach> come = ReachesOf(now, front, now.Count() - back);
    Damage damage;
    if (gone.Count() == come.Count()) {
        // Commands that only changed in place: a moved marker damages where it was and where it is.
        for (int position = 0; position < gone.Count(); ++position) {
            if (old[front + position] == now[front + position]) continue;
            // A clip that changes changes all that follows it.
            if (gone[position].isClip || come[position].isClip) return {Rect::Screen()};
            damage.Add(gone[position].area);
            damage.Add(come[position].area);
        }
        return damage.Take();
    }
    for (const List<Reach>* reaches : {&gone, &come}) {
        for (const Reach& reach : *reaches) {
            if (reach.isClip) return {Rect::Screen()};
            damage.Add(reach.area);
        }
    }
    return damage.Take();
}
