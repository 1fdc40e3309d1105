/*
 * Holds chosen objects in numbered places, so that removing one does not shift the others. Remove
 * blanks a place and notes its number in `_emptied`, Set fills noted places before it adds new
 * ones, and reads go through Taken, which skips the blanks.
 */
#include "ui/cards/lists/selection.h"

int Selection::PlaceOf(std::int64_t idx) const {
    // A blanked place has index 0, so without the test for an object a search for 0 would find it.
    return _places.FindIndex([&](const Place& place) { return place.object && place.idx == idx; });
}

List<std::int64_t> Selection::Keys() const {
    return Taken().Map([](const Place& place) { return place.idx; });
}

List<Shared<BaseObject>> Selection::Values() const {
    return Taken().Map([](const Place& place) { return place.object; });
}

void Selection::Set(std::int64_t idx, Shared<BaseObject> object) {
    if (!object) return;
    int place = PlaceOf(idx);
    if (place < 0 && !_emptied.empty()) {
        // The place emptied last is filled first: after removals at 0 and then 2, the next new
        // object goes to 2 and the one after it to 0.
        place = _emptied.back();
        _emptied.pop_back();
    }
    (place < 0 ? _places.emplace_back() : _places[place]) = {idx, std::move(object)};
}

void Selection::Remove(std::int64_t idx) {
    const int place = PlaceOf(idx);
    if (place < 0) return;
    _places[place] = {};
    _emptied.Add(place);
}

void Selection::Compact() {
    _places = Taken();
    // The noted numbers must go with the blanks, for they would now point at taken places or past
    // the end.
    _emptied.clear();
}

List<Selection::Place> Selection::Taken() const {
    return _places.Where([](const Place& place) { return static_cast<bool>(place.object); });
}
