#pragma once

#include "foundation/log.h"
#include "platform/runtime/runtime.h"

// What lookups and table queries have in common. `method` defaults to the name of the calling function, so call these
// from the lookup itself and not from a lambda inside it.

/// Logs a lookup that found nothing.
template <class Key>
void NoData(const Key& key, const char* method = __builtin_FUNCTION()) {
    Log::Normal(Format("No Data - {0} - {1}", method, key));
}

/// Logs, as an error, a row that was passed over because its key is taken.
template <class Key>
void SameData(const Key& key, const char* method = "CalcData") {
    Log::Error(Format("Same Data - {0} - {1}", method, key));
}

/// The same line at the normal level.
template <class Key>
void SameNameData(const Key& key, const char* method = "CalcData") {
    Log::Normal(Format("Same Data - {0} - {1}", method, key));
}

/// The entry under `key`: a row, list or map of the index itself, or an empty one.
template <class Key, class Value>
const Value& FindOrNone(const OrderedMap<Key, Value>& index, const std::type_identity_t<Key>& key) {
    return index.GetOrEmpty(key);
}

/// `FindOrNone` that logs a miss.
template <class Key, class Value>
const Value& FindOrLog(const OrderedMap<Key, Value>& index, const std::type_identity_t<Key>& key,
                       const char* method = __builtin_FUNCTION()) {
    if (const Value* found = index.Find(key)) return *found;
    NoData(key, method);
    return index.GetOrEmpty(key);
}

/// The first row that passes `test`, or none.
template <class Data, class Test>
Shared<Data> FirstRow(const List<Shared<Data>>& rows, Test test) {
    return rows.Find([&](const Shared<Data>& row) { return test(*row); });
}

/// The rows that pass `test`, in their order.
template <class Data, class Test>
List<Shared<Data>> RowsWhere(const List<Shared<Data>>& rows, Test test) {
    return rows.Where([&](const Shared<Data>& row) { return test(*row); });
}

/// A copy of an index that enumerates by rising key.
template <class Key, class Value>
OrderedMap<Key, Value> SortedByKey(const OrderedMap<Key, Value>& index) {
    List<Key> keys = index.Keys();
    keys.Sort();
    OrderedMap<Key, Value> sorted;
    for (const Key& key : keys) sorted.Add(key, index.At(key));
    return sorted;
}

/// Puts an entry at the front of an index, for the item-source lists that show the latest row first.
template <class Key, class Value>
void PutFirst(OrderedMap<Key, Value>& index, const Key& key, const Value& value) {
    OrderedMap<Key, Value> result;
    result.Add(key, value);
    for (const auto& [oldKey, oldValue] : index) result.TryAdd(oldKey, oldValue);
    index = std::move(result);
}
