/*
 * Keeps a growable array whose items live in an inline byte buffer until the count passes `N`,
 * then in one heap block. Whether `_heap` is null decides which storage is live, and element
 * access, growth, moves and release go through `Items()` so that they need not care. Slots below
 * `_count` hold constructed items and the rest is raw memory, so construction and destruction are
 * done by hand.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "platform/runtime/list.h"

/// A list that holds its first `N` items in itself, for small lists that are made by the thousand and would otherwise
/// cost an allocation each. Beyond `N` the items move to the heap. Positions are checked as in `List`.
template <class T, std::size_t N>
class SmallList {
    // Growth and moves relocate items one by one; a move that threw midway would leave them split
    // between two places.
    static_assert(N > 0 && std::is_nothrow_move_constructible_v<T>);

public:
    SmallList() = default;
    SmallList(const SmallList& other) { Append(other); }
    SmallList(SmallList&& other) noexcept { TakeFrom(other); }
    SmallList& operator=(const SmallList& other) {
        // Clearing first would destroy the source when a list is assigned to itself.
        if (this != &other) {
            clear();
            Append(other);
        }
        return *this;
    }
    SmallList& operator=(SmallList&& other) noexcept {
        if (this != &other) {
            // `TakeFrom` overwrites the fields without looking at them, so the old items and block
            // must go first.
            Free();
            TakeFrom(other);
        }
        return *this;
    }
    ~SmallList() { Free(); }

    int Count() const { return static_cast<int>(_count); }
    std::size_t size() const { return _count; }
    bool empty() const { return _count == 0; }
    // A negative index turns into a huge unsigned value, so the single comparison rejects it too.
    bool HasIndex(std::int64_t index) const { return static_cast<std::size_t>(index) < _count; }

    T* begin() { return Items(); }
    T* end() { return Items() + _count; }
    const T* begin() const { return Items(); }
    const T* end() const { return Items() + _count; }

    T& operator[](std::int64_t index) { return Items()[Checked(index)]; }
    const T& operator[](std::int64_t index) const { return Items()[Checked(index)]; }
    // On an empty list this asks for position -1, which fails the check and throws.
    T& back() { return (*this)[Count() - 1]; }
    const T& back() const { return (*this)[Count() - 1]; }
    /// The item at a position, or `fallback` when there is none.
    T Get(std::int64_t index, T fallback = T{}) const { return HasIndex(index) ? (*this)[index] : fallback; }

    // The item is taken by value, so adding one of the list's own items still works when `Grow`
    // moves them away.
    void Add(T item) {
        if (_count == _capacity) Grow();
        std::construct_at(Items() + _count, std::move(item));
        ++_count;
    }
    template <class Range>
    void Append(const Range& items) {
        for (const auto& item : items) Add(item);
    }
    /// Keeps the memory.
    void clear() {
        std::destroy_n(Items(), _count);
        _count = 0;
    }

    template <class Transform>
    auto Map(Transform transform) const {
        List<std::decay_t<std::invoke_result_t<Transform, const T&>>> results;
        results.reserve(_count);
        for (const auto& item : *this) results.push_back(transform(item));
        return results;
    }

private:
    // The buffer is declared as bytes, so `std::launder` is needed to reach the objects built in
    // it.
    T* Items() { return _heap ? _heap : std::launder(reinterpret_cast<T*>(_inline)); }
    const T* Items() const { return const_cast<SmallList*>(this)->Items(); }

    std::size_t Checked(std::int64_t index) const {
        if (!HasIndex(index)) ThrowOutOfRange(index, _count);
        return static_cast<std::size_t>(index);
    }

    // Doubles the room: with `N` of 4 it goes 4, 8, 16. The allocation comes first, so a failure
    // there leaves the list as it was. The old block is given back with the old `_capacity`, which
    // is why that field changes last.
    void Grow() {
        const std::uint32_t capacity = _capacity * 2;
        T* items = std::allocator<T>().allocate(capacity);
        std::uninitialized_move_n(Items(), _count, items);
        std::destroy_n(Items(), _count);
        if (_heap) std::allocator<T>().deallocate(_heap, _capacity);
        _heap = items;
        _capacity = capacity;
    }
    /// Leaves `other` empty, in its own room.
    void TakeFrom(SmallList& other) noexcept {
        if (other._heap) {
            _heap = std::exchange(other._heap, nullptr);
            _capacity = std::exchange(other._capacity, static_cast<std::uint32_t>(N));
            _count = std::exchange(other._count, 0);
            return;
        }
        std::uninitialized_move_n(other.Items(), other._count, Items());
        _count = other._count;
        other.clear();
    }
    // The items are destroyed while `_heap` still points at them, and `_capacity` is reset only
    // after the block was returned with it.
    void Free() {
        clear();
        if (_heap) std::allocator<T>().deallocate(std::exchange(_heap, nullptr), _capacity);
        _capacity = N;
    }

    /// Null while the items stand in `_inline`.
    T* _heap = nullptr;
    std::uint32_t _count = 0;
    std::uint32_t _capacity = N;
    alignas(T) std::byte _inline[N * sizeof(T)];
};
