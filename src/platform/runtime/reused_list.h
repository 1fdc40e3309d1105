#pragma once

#include <cstddef>
#include <vector>

#include "platform/runtime/list.h"
#include "platform/runtime/shared.h"

/// The memory of a working list that a step fills again and again, kept by the step's owner between uses. A use
/// within a use gets a list of its own.
///
///     auto targets = _targets.Take();
///     targets->Add(target);
template <class T>
class ReusedList {
public:
    class Use {
    public:
        explicit Use(ReusedList& owner) : _owner(owner), _list(std::move(owner._spare)) { _list.clear(); }
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;
        ~Use() { _owner._spare = std::move(_list); }

        List<T>& operator*() { return _list; }
        List<T>* operator->() { return &_list; }

    private:
        ReusedList& _owner;
        List<T> _list;
    };

    ReusedList() = default;
    // A copy starts without memory of its own.
    ReusedList(const ReusedList&) {}
    ReusedList& operator=(const ReusedList&) { return *this; }

    /// Empty.
    Use Take() { return Use(*this); }

private:
    List<T> _spare;
};

/// The memory of the lists that objects of `Owner` drop, kept by their thread for the lists of the objects that follow,
/// up to `kKept` lists. Only while `Owner` is recycled: AddressSanitizer is to see every block that a list frees.
///
///     ~Record() { LeftLists<Record, int, 4096>::Leave(_values); }
///     record->_values = LeftLists<Record, int, 4096>::Take();
template <class Owner, class T, std::size_t kKept>
class LeftLists {
public:
    /// Keeps the memory of `list`, which is left empty, unless it has none.
    static void Leave(List<T>& list) {
        if (!kReuses || list.capacity() == 0) return;
        auto* left = Own();
        if (!left || left->size() >= kKept) return;
        list.clear();
        left->push_back(std::move(list));
    }
    /// An empty list, with the memory of one that was left where there is one, and else with room for `room` items.
    static List<T> Take(std::size_t room = 0) {
        auto* left = kReuses ? Own() : nullptr;
        if (!left || left->empty()) {
            List<T> list;
            list.reserve(room);
            return list;
        }
        List<T> list = std::move(left->back());
        left->pop_back();
        return list;
    }

private:
    static constexpr bool kReuses = detail::kRecycled<Owner>;

    struct Kept {
        Kept() = default;
        Kept(const Kept&) = delete;
        Kept& operator=(const Kept&) = delete;
        ~Kept() { tGone = true; }
        std::vector<List<T>> lists;
    };
    /// Null once the thread's lists are gone, for the objects that outlive them.
    static std::vector<List<T>>* Own() {
        if (tGone) return nullptr;
        thread_local Kept kept;
        return &kept.lists;
    }
    static inline thread_local bool tGone = false;
};
