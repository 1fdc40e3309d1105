#pragma once

#include "platform/runtime/list.h"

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
