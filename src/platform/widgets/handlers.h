#pragma once

#include "platform/engine/component.h"

/// An ordered list of callbacks, each of which dies with its owner. A copy of a subtree keeps them.
template <class... Arguments>
class Handlers {
public:
    using Callback = std::function<void(Arguments...)>;

    /// The method takes the event's arguments, or none.
    template <class T, class Base, class Result, class... Parameters>
    void Add(T* owner, Result (Base::*method)(Parameters...)) {
        _entries.Add({owner, [method](Component& target, [[maybe_unused]] Arguments... arguments) {
                          if constexpr (sizeof...(Parameters) == 0) {
                              (static_cast<T&>(target).*method)();
                          } else {
                              (static_cast<T&>(target).*method)(arguments...);
                          }
                      }});
    }
    void Add(Component* owner, Callback callback) {
        _entries.Add(
            {owner, [callback = std::move(callback)](Component&, Arguments... arguments) { callback(arguments...); }});
    }
    /// Replaces all handlers by one.
    template <class T, class Handler>
    void Set(T* owner, Handler handler) {
        Clear();
        Add(owner, std::move(handler));
    }
    void Clear() { _entries.clear(); }
    bool IsEmpty() const { return !_entries.Any(&IsAlive); }
    /// Whether a live handler belongs to an owner that is not one of these.
    bool HasOwnerBesides(std::initializer_list<const Component*> owners) const {
        return _entries.Any([&](const Entry& entry) {
            return entry.owner && std::find(owners.begin(), owners.end(), entry.owner.Get()) == owners.end();
        });
    }

    void Run(Arguments... arguments) const {
        for (const Entry& entry : List<Entry>(_entries)) Call(entry, arguments...);
    }
    void RunFirst(Arguments... arguments) const { Call(_entries.Find(&IsAlive), arguments...); }

    /// Lists the owners, so that in a copied subtree a method is called on its owner's copy.
    void ListOwners(StoredFields& fields) {
        for (Entry& entry : _entries) fields.Add({"", StoredField(entry.owner)});
    }

private:
    struct Entry {
        Handle<Component> owner;
        std::function<void(Component&, Arguments...)> call;
    };

    static bool IsAlive(const Entry& entry) { return static_cast<bool>(entry.owner); }
    static void Call(const Entry& entry, Arguments... arguments) {
        if (entry.owner) Contain(entry.owner->ClassName(), [&] { entry.call(*entry.owner, arguments...); });
    }

    List<Entry> _entries;
};
