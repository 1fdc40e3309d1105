#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime/list.h"
#include "platform/runtime/shared.h"

namespace detail {

/// The part of `OrderedMap` that is the same for every key and value: hash chains, and a list in insertion order.
class MapCore {
public:
    struct Link {
        Link* previous = nullptr;
        Link* next = nullptr;
        Link* chain = nullptr;
        std::size_t hash = 0;
    };

    /// Notices a removal under a running loop, which would otherwise walk into freed memory.
    struct Cursor {
        void Advance();
        bool operator==(const Cursor& other) const { return link == other.link; }

        const MapCore* map;
        Link* link;
        unsigned removals;
    };

    MapCore() = default;
    MapCore(const MapCore&) = delete;
    MapCore& operator=(const MapCore&) = delete;
    ~MapCore() { delete[] _buckets; }

    int Count() const { return _count; }
    Link* Chain(std::size_t hash) const { return _buckets ? _buckets[hash & _mask] : nullptr; }
    Link* AtPosition(int position) const;
    Cursor Begin() const { return {this, _first, _removals}; }
    Cursor End() const { return {this, nullptr, _removals}; }

    void Append(Link* link, std::size_t hash);
    void Unlink(Link* link);
    /// Empties the map and returns its first link, for the caller to free the entries.
    Link* TakeAll();
    void Swap(MapCore& other) noexcept;

private:
    void Grow();

    Link** _buckets = nullptr;
    Link* _first = nullptr;
    Link* _last = nullptr;
    unsigned _mask = 0;
    int _count = 0;
    unsigned _removals = 0;
};

template <class K>
    requires std::is_integral_v<K> || std::is_enum_v<K>
std::size_t HashKey(K key) {
    // Ids mostly count upward. Keeping neighbours in neighbouring buckets keeps a big table in the cache.
    const auto bits = static_cast<std::uint64_t>(key);
    return bits + (bits >> 7) + (bits >> 15) + (bits >> 32);
}
inline std::size_t HashKey(std::string_view key) { return std::hash<std::string_view>{}(key); }
template <class T>
std::size_t HashKey(T* key) {
    return HashKey(reinterpret_cast<std::uintptr_t>(key));
}
template <class T>
std::size_t HashKey(const Shared<T>& key) {
    return HashKey(key.Get());
}
template <class A, class B>
std::size_t HashKey(const std::pair<A, B>& key) {
    return HashKey(key.first) * 31 + HashKey(key.second);
}

[[noreturn]] void ThrowBadKey(const char* problem, std::string_view key);

template <class K>
[[noreturn]] void ThrowForKey(const char* problem, const K& key) {
    if constexpr (std::is_integral_v<K> || std::is_enum_v<K>) {
        ThrowBadKey(problem, std::to_string(static_cast<std::int64_t>(key)));
    } else if constexpr (std::is_convertible_v<K, std::string_view>) {
        ThrowBadKey(problem, key);
    } else {
        ThrowBadKey(problem, "");
    }
}

}  // namespace detail

/// A dictionary that walks its entries in the order in which they were added. Adding, finding and removing take
/// constant time, entries never move, and no lookup inserts. Removing an entry under a running loop throws: walk
/// `Keys()` or `Values()` instead, or use `RemoveIf`.
template <class K, class V>
class OrderedMap {
    using Key = std::conditional_t<std::is_same_v<K, std::string>, std::string_view, const K&>;

public:
    struct Entry {
        const K key;
        V value;
    };

private:
    struct Node : detail::MapCore::Link {
        Entry entry;
    };

    template <class E>
    struct Iterator {
        E& operator*() const { return static_cast<Node*>(cursor.link)->entry; }
        E* operator->() const { return &**this; }
        Iterator& operator++() {
            cursor.Advance();
            return *this;
        }
        bool operator==(const Iterator&) const = default;

        detail::MapCore::Cursor cursor;
    };

public:
    OrderedMap() = default;
    OrderedMap(std::initializer_list<std::pair<K, V>> entries) {
        for (const auto& [key, value] : entries) Set(key, value);
    }
    OrderedMap(const OrderedMap& other) {
        for (const Entry& entry : other) Append(entry.key, entry.value);
    }
    OrderedMap(OrderedMap&& other) noexcept { _core.Swap(other._core); }
    OrderedMap& operator=(OrderedMap other) noexcept {
        _core.Swap(other._core);
        return *this;
    }
    ~OrderedMap() { Clear(); }

    int Count() const { return _core.Count(); }
    bool empty() const { return Count() == 0; }
    Iterator<Entry> begin() { return {_core.Begin()}; }
    Iterator<Entry> end() { return {_core.End()}; }
    Iterator<const Entry> begin() const { return {_core.Begin()}; }
    Iterator<const Entry> end() const { return {_core.End()}; }

    bool Contains(Key key) const { return FindNode(key) != nullptr; }
    /// Null when absent.
    V* Find(Key key) {
        Node* node = FindNode(key);
        return node ? &node->entry.value : nullptr;
    }
    const V* Find(Key key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    /// A copy of the value, or `fallback` when absent.
    V Get(Key key, V fallback = V{}) const {
        if (const V* value = Find(key)) return *value;
        return fallback;
    }
    /// The value itself, or a lasting empty one when absent: for values that are lists or maps.
    const V& GetOrEmpty(Key key) const {
        static const V kEmpty{};
        const V* value = Find(key);
        return value ? *value : kEmpty;
    }
    /// Throws when absent.
    V& At(Key key) {
        V* value = Find(key);
        if (!value) detail::ThrowForKey("No entry with the key", key);
        return *value;
    }
    const V& At(Key key) const { return const_cast<OrderedMap*>(this)->At(key); }
    /// Walks from the nearer end, so loop over the map itself rather than over positions.
    Entry& AtPosition(int position) { return static_cast<Node*>(_core.AtPosition(position))->entry; }
    const Entry& AtPosition(int position) const { return static_cast<Node*>(_core.AtPosition(position))->entry; }

    /// Throws on a repeated key.
    V& Add(Key key, V value) {
        if (Contains(key)) detail::ThrowForKey("Repeated key", key);
        return Append(key, std::move(value));
    }
    /// Keeps the first value of a repeated key, and says false.
    bool TryAdd(Key key, V value) {
        if (Contains(key)) return false;
        Append(key, std::move(value));
        return true;
    }
    /// Overwrites in place, or appends.
    V& Set(Key key, V value) {
        V* held = Find(key);
        return held ? *held = std::move(value) : Append(key, std::move(value));
    }
    V& GetOrAdd(Key key) {
        V* held = Find(key);
        return held ? *held : Append(key, V{});
    }

    bool Remove(Key key) {
        Node* node = FindNode(key);
        if (!node) return false;
        _core.Unlink(node);
        delete node;
        return true;
    }
    /// Removes the entries whose value passes.
    template <class Test>
    void RemoveIf(Test test) {
        for (const K& key : Keys()) {
            if (test(At(key))) Remove(key);
        }
    }
    void Clear() {
        for (auto* link = _core.TakeAll(); link;) delete static_cast<Node*>(std::exchange(link, link->next));
    }

    List<K> Keys() const {
        List<K> keys;
        for (const Entry& entry : *this) keys.push_back(entry.key);
        return keys;
    }
    List<V> Values() const {
        return Where([](const V&) { return true; });
    }
    /// The values that pass, in order.
    template <class Test>
    List<V> Where(Test test) const {
        List<V> values;
        for (const Entry& entry : *this) {
            if (test(entry.value)) values.push_back(entry.value);
        }
        return values;
    }
    /// The first value that passes, or `V{}`.
    template <class Test>
    V FindValue(Test test) const {
        for (const Entry& entry : *this) {
            if (test(entry.value)) return entry.value;
        }
        return V{};
    }
    template <class Test>
    bool Any(Test test) const {
        for (const Entry& entry : *this) {
            if (test(entry.value)) return true;
        }
        return false;
    }
    template <class Test>
    int CountIf(Test test) const {
        int count = 0;
        for (const Entry& entry : *this) count += test(entry.value) ? 1 : 0;
        return count;
    }

private:
    Node* FindNode(Key key) const {
        if (empty()) return nullptr;
        for (auto* link = _core.Chain(detail::HashKey(key)); link; link = link->chain) {
            if (static_cast<Node*>(link)->entry.key == key) return static_cast<Node*>(link);
        }
        return nullptr;
    }

    V& Append(Key key, V value) {
        Node* node = new Node{{}, {K(key), std::move(value)}};
        _core.Append(node, detail::HashKey(key));
        return node->entry.value;
    }

    detail::MapCore _core;
};
