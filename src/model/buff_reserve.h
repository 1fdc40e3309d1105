#pragma once

#include <algorithm>
#include <utility>

#include "model/buff_table.h"

/// The buffs or debuffs given to a unit during a tick, which come into force at its end: lists of entries by key, in
/// the order in which their keys were first given. A key stays until it is removed or the reserve is cleared, even once
/// its list is empty. A removed key's list keeps its memory for the keys given later, since a battle fills and empties
/// its reserves at almost every tick.
template <class Kind>
class BuffReserve {
public:
    using Entry = BuffEntry<Kind>;
    struct Group {
        int key = 0;
        List<Entry> entries;
    };

    bool empty() const { return _count == 0; }
    Group* begin() { return _groups.data(); }
    Group* end() { return _groups.data() + _count; }
    const Group* begin() const { return _groups.data(); }
    const Group* end() const { return _groups.data() + _count; }

    bool Contains(int key) const { return Find(key) != nullptr; }
    /// Throws when absent.
    const List<Entry>& At(int key) const {
        const Group* group = Find(key);
        if (!group) throw Error(Format("No reserved entries with the key {0}", key));
        return group->entries;
    }
    List<int> Keys() const {
        List<int> keys;
        for (const Group& group : *this) keys.Add(group.key);
        return keys;
    }

    /// After the entries of the key given before.
    void Add(int key, const Entry& entry) {
        Group* group = Find(key);
        (group ? *group : Append(key)).entries.Add(entry);
    }
    /// Only for a key not given yet; says whether it was.
    bool TryAdd(int key, const Entry& entry) {
        if (Contains(key)) return false;
        Append(key).entries.Add(entry);
        return true;
    }
    /// Moves the groups that pass behind the others, keeping the order of each, and answers where they begin.
    template <class Test>
    int MoveBack(Test test) {
        int front = 0;
        for (int i = 0; i < _count; ++i) {
            if (test(std::as_const(_groups[i]))) continue;
            for (int j = i; j > front; --j) std::swap(_groups[j], _groups[j - 1]);
            ++front;
        }
        return front;
    }
    /// Removes the groups from `count` on.
    void Truncate(int count) {
        for (int i = count; i < _count; ++i) _groups[i].entries.clear();
        _count = std::min(_count, count);
    }
    void Clear() { Truncate(0); }

private:
    const Group* Find(int key) const {
        for (const Group& group : *this) {
            if (group.key == key) return &group;
        }
        return nullptr;
    }
    Group* Find(int key) { return const_cast<Group*>(std::as_const(*this).Find(key)); }
    Group& Append(int key) {
        if (_count == _groups.Count()) _groups.Add({});
        Group& group = _groups[_count++];
        group.key = key;
        return group;
    }

    /// The first `_count` are in use; the others are empty and keep their memory.
    List<Group> _groups;
    int _count = 0;
};
