#include "platform/graphics/draw_list.h"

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
