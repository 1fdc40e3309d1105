/*
 * Provides the type-independent parts of reference counting, sorting and a hash map that keeps
 * insertion order. Each map entry sits in two structures at once: a doubly linked list, which
 * gives the walking order, and its bucket's chain. Append and Unlink must update both together,
 * and removals are counted so that a Cursor can tell when its link may be stale.
 */
#include <numeric>

#include "platform/runtime/format.h"
#include "platform/runtime/list.h"
#include "platform/runtime/ordered_map.h"
#include "platform/runtime/shared.h"

namespace detail {

void SharedCount::Release() noexcept {
    if (--owners > 0) return;
    // The destructor may share the object for a moment; that must not destroy it a second time.
    owners = 1;
    delete this;
}

// Returns indices in sorted order and moves no elements. Equal elements keep their order, because
// std::merge prefers the first run.
std::vector<int> SortedOrder(int count, bool (*less)(void*, int, int), void* context) {
    std::vector<int> order(count);
    std::vector<int> merged(count);
    std::iota(order.begin(), order.end(), 0);
    // Merging stays within bounds whatever the comparison answers, which the standard sorts do not promise.
    for (int run = 1; run < count; run *= 2) {
        for (int first = 0; first < count; first += 2 * run) {
            // Clamping handles a short tail: with count 5 and run 2, the last pair is 4 to 5 plus
            // an empty run, and is just copied.
            const auto middle = order.begin() + std::min(first + run, count);
            const auto last = order.begin() + std::min(first + 2 * run, count);
            std::merge(order.begin() + first, middle, middle, last, merged.begin() + first,
                       [&](int a, int b) { return less(context, a, b); });
        }
        order.swap(merged);
    }
    return order;
}

void ThrowBadKey(const char* problem, std::string_view key) { throw Error(Format("{0} {1}", problem, key)); }

void MapCore::Cursor::Advance() {
    // Checked before the link is followed, as it may be gone. Appending does not count, so entries
    // may be added during a walk.
    if (removals != map->_removals) throw Error("An entry was removed from a map that is being walked");
    link = link->next;
}

MapCore::Link* MapCore::AtPosition(int position) const {
    if (position < 0 || position >= _count) ThrowOutOfRange(position, _count);
    const bool forward = position < _count / 2;
    Link* link = forward ? _first : _last;
    // Starts from the nearer end: position 7 of 10 takes 2 steps back from the last.
    for (int steps = forward ? position : _count - 1 - position; steps > 0; --steps) {
        link = forward ? link->next : link->previous;
    }
    return link;
}

void MapCore::Append(Link* link, std::size_t hash) {
    // Grows when entries equal buckets, and before linking, since Grow rechains whatever is in the
    // list.
    if (!_buckets || static_cast<unsigned>(_count) > _mask) Grow();
    link->hash = hash;
    link->chain = std::exchange(_buckets[hash & _mask], link);
    link->previous = _last;
    (_last ? _last->next : _first) = link;
    _last = link;
    ++_count;
}

void MapCore::Unlink(Link* link) {
    // The link must be in this map: the search has no end test.
    Link** slot = &_buckets[link->hash & _mask];
    while (*slot != link) slot = &(*slot)->chain;
    *slot = link->chain;
    (link->previous ? link->previous->next : _first) = link->next;
    (link->next ? link->next->previous : _last) = link->previous;
    --_count;
    ++_removals;
}

MapCore::Link* MapCore::TakeAll() {
    // An empty map may have no buckets to clear yet.
    if (_count == 0) return nullptr;
    std::fill_n(_buckets, _mask + 1, nullptr);
    _last = nullptr;
    _count = 0;
    ++_removals;
    return std::exchange(_first, nullptr);
}

void MapCore::Swap(MapCore& other) noexcept {
    std::swap(_buckets, other._buckets);
    std::swap(_first, other._first);
    std::swap(_last, other._last);
    std::swap(_mask, other._mask);
    std::swap(_count, other._count);
    // Cursors of both maps must stop, as their links changed owner.
    ++_removals;
    ++other._removals;
}

void MapCore::Grow() {
    // Sizes of 4, 16, 64 stay powers of two, which masking with _mask needs.
    const unsigned size = _buckets ? (_mask + 1) * 4 : 4;
    delete[] std::exchange(_buckets, new Link*[size]());
    _mask = size - 1;
    for (Link* link = _first; link; link = link->next) link->chain = std::exchange(_buckets[link->hash & _mask], link);
}

}  // namespace detail
