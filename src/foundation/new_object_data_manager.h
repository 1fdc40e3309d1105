#pragma once

#include "platform/runtime/runtime.h"

struct NewObjectData : Record {
    std::int64_t _idx = 0;
    bool _isNew = false;
    RECORD(Record, _idx, _isNew)
};

/// The "new" badges of sanctums and fortresses, which only the device knows. An entry whose badge is off stays, so
/// that the object is not marked again. Nothing is written before `Save`.
class NewObjectDataManager {
public:
    enum class DataType { SANCTUM = 1, FORT = 2 };

    /// Until this has run, every operation does nothing and answers false.
    void Init();
    void Load();
    void Clear();

    bool Get(DataType type, std::int64_t idx, NewObjectData& objectData) const;
    bool Set(DataType type, std::int64_t idx, bool isNew);
    /// Marks an object that has no entry yet.
    bool Add(DataType type, std::int64_t idx);
    void Remove(DataType type, std::int64_t idx);

    void Save() const;
    static void ClearSaveData();

private:
    using NewObjectDataDict = OrderedMap<std::int64_t, NewObjectData>;

    OrderedMap<DataType, NewObjectDataDict> _objectDataList;
};
