#pragma once

#include <any>

#include "platform/runtime/runtime.h"

/// Deep copies in which shared references and cycles come out as they were.
/// A class that holds `Shared` objects names them in `void Relink(ObjectCopy& copy) { copy.Process(_next); }`.
class ObjectCopy {
public:
    template <class T>
    static Shared<T> DeepClone(Shared<T> obj) {
        if (!obj) throw Error("Object cannot be null.");
        ObjectCopy().Process(obj);
        return obj;
    }

    /// A copy of a record by way of its JSON form.
    template <class T>
    static T SerializableDeepClone(const T& obj) {
        return FromJson<T>(ToJson(obj));
    }

    /// Points a field at the copy of its object.
    template <class T>
    void Process(Shared<T>& field) {
        if (!field) return;
        if (const std::any* known = _circular.Find(field.Get())) {
            field = std::any_cast<Shared<T>>(*known);
            return;
        }
        const Shared<T> copy = MakeShared<T>(*field);
        _circular.Add(field.Get(), copy);
        field = copy;
        Process(*copy);
    }
    template <class T>
    void Process(List<T>& field) {
        for (T& element : field) Process(element);
    }
    template <class T>
    void Process(T& field) {
        if constexpr (requires { field.Relink(*this); }) field.Relink(*this);
    }

private:
    OrderedMap<const void*, std::any> _circular;
};
