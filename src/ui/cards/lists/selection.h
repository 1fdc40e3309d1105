#pragma once

#include "model/base_object.h"

/// The chosen objects of a list, by server index and in order. A removal leaves a place that the next one takes.
class Selection {
public:
    int Count() const { return _places.Count() - _emptied.Count(); }
    bool Contains(std::int64_t idx) const { return PlaceOf(idx) >= 0; }
    /// Empty unless it is chosen.
    Shared<BaseObject> Get(std::int64_t idx) const { return _places.Get(PlaceOf(idx)).object; }
    List<std::int64_t> Keys() const;
    List<Shared<BaseObject>> Values() const;

    /// An object that is there already is replaced in its place.
    void Set(std::int64_t idx, Shared<BaseObject> object);
    void Remove(std::int64_t idx);
    void Clear() { *this = {}; }
    /// Closes the empty places, so that the next object goes last.
    void Compact();

private:
    struct Place {
        std::int64_t idx = 0;
        Shared<BaseObject> object;
    };

    int PlaceOf(std::int64_t idx) const;
    List<Place> Taken() const;

    List<Place> _places;
    List<int> _emptied;
};
