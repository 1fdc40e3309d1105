#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/runtime/error.h"

/// A vector that throws on a position out of range, since most positions come from data, and that counts in `int`.
template <class T>
class List : public std::vector<T> {
    using Vector = std::vector<T>;

public:
    using Vector::Vector;
    List() = default;
    List(Vector items) : Vector(std::move(items)) {}

    int Count() const { return static_cast<int>(this->size()); }
    bool HasIndex(std::int64_t index) const { return static_cast<std::size_t>(index) < this->size(); }

    typename Vector::reference operator[](std::int64_t index) { return Vector::operator[](Checked(index)); }
    typename Vector::const_reference operator[](std::int64_t index) const { return Vector::operator[](Checked(index)); }
    decltype(auto) front() { return (*this)[0]; }
    decltype(auto) front() const { return (*this)[0]; }
    decltype(auto) back() { return (*this)[Count() - 1]; }
    decltype(auto) back() const { return (*this)[Count() - 1]; }

    /// The item at a position, or `fallback` when there is none.
    T Get(std::int64_t index, T fallback = T{}) const {
        if (HasIndex(index)) return (*this)[index];
        return fallback;
    }

    void Add(T item) { this->push_back(std::move(item)); }
    void Insert(int index, T item) {
        this->insert(index == Count() ? this->end() : this->begin() + Checked(index), std::move(item));
    }
    template <class Range>
    void Append(const Range& items) {
        for (const auto& item : items) this->push_back(item);
    }

    /// -1 when absent.
    int IndexOf(const T& item) const {
        return FindIndex([&](const T& other) { return other == item; });
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    /// Removes the first equal item. False when there is none.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }
    void RemoveAt(int index) { this->erase(this->begin() + Checked(index)); }
    template <class Test>
    int RemoveIf(Test test) {
        return static_cast<int>(std::erase_if(static_cast<Vector&>(*this), test));
    }

    /// -1 when no item passes.
    template <class Test>
    int FindIndex(Test test) const {
        int index = 0;
        for (const auto& item : *this) {
            if (test(item)) return index;
            ++index;
        }
        return -1;
    }
    /// The first item that passes, or `T{}`.
    template <class Test>
    T Find(Test test) const {
        return Get(FindIndex(test));
    }
    template <class Test>
    bool Any(Test test) const {
        return FindIndex(test) >= 0;
    }
    template <class Test>
    bool All(Test test) const {
        return !Any([&](const T& item) { return !test(item); });
    }
    template <class Test>
    int CountIf(Test test) const {
        int count = 0;
        for (const auto& item : *this) count += test(item) ? 1 : 0;
        return count;
    }
    template <class Test>
    List Where(Test test) const {
        List passed;
        for (const auto& item : *this) {
            if (test(item)) passed.push_back(item);
        }
        return passed;
    }
    template <class Transform>
    auto Map(Transform transform) const {
        List<std::decay_t<std::invoke_result_t<Transform, const T&>>> results;
        results.reserve(this->size());
        for (const auto& item : *this) results.push_back(transform(item));
        return results;
    }

    /// A stable sort. `less` must be a strict weak order.
    template <class Less>
    void Sort(Less less);
    void Sort() {
        Sort([](const T& a, const T& b) { return a < b; });
    }
    /// A stable sort by ascending key; a `std::tuple` key orders by several things.
    template <class Key>
    void SortBy(Key key) {
        Sort([&](const T& a, const T& b) { return key(a) < key(b); });
    }
    template <class Key>
    void SortByDescending(Key key) {
        Sort([&](const T& a, const T& b) { return key(b) < key(a); });
    }
    void Reverse() { std::reverse(this->begin(), this->end()); }

private:
    std::size_t Checked(std::int64_t index) const {
        if (!HasIndex(index)) ThrowOutOfRange(index, this->size());
        return static_cast<std::size_t>(index);
    }
};

namespace detail {

/// The positions 0 to `count` - 1 in stable sorted order. One compiled sort serves every list and comparison, and a
/// comparison that throws leaves the list as it was.
std::vector<int> SortedOrder(int count, bool (*less)(void* context, int a, int b), void* context);

}  // namespace detail

template <class T>
template <class Less>
void List<T>::Sort(Less less) {
    if (Count() < 2) return;
    T* items = this->data();
    auto compare = [&](int a, int b) -> bool { return less(items[a], items[b]); };
    const auto call = [](void* context, int a, int b) { return (*static_cast<decltype(compare)*>(context))(a, b); };
    std::vector<int> order = detail::SortedOrder(Count(), call, &compare);
    for (int target = 0; target < Count(); ++target) {
        for (int at = target; order[at] != at;) {
            const int source = std::exchange(order[at], at);
            if (source == target) break;
            std::swap(items[at], items[source]);
            at = source;
        }
    }
}
