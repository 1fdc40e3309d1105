/*
 * Keeps the badge marks in memory, by kind and object id, and stores each kind as a JSON list
 * under its own settings key. Init has to run first, since it creates the kinds that Set, Add and
 * Remove look up. Load replaces what is in memory with what was stored, so changes made since the
 * last Save are lost.
 */
#include "foundation/new_object_data_manager.h"

#include "foundation/log.h"
#include "platform/services/settings.h"

namespace {

using MarkKind = NewObjectDataManager::DataType;

// Init, Load and ClearSaveData walk this list, so a new kind has to be added here as well.
constexpr std::array kMarkKinds{MarkKind::SANCTUM, MarkKind::FORT};

struct NewObjectDataList : Record {
    List<NewObjectData> _dataList;
    RECORD(Record, _dataList)
};

// SANCTUM is stored under newObj-1 and FORT under newObj-2; renumbering the enum would cut the
// stored marks off.
std::string MarksKey(MarkKind type) { return Format("newObj-{0}", ToInt(type)); }

/// Damaged marks only cost the badges; they must not stop the login.
List<NewObjectData> StoredMarks(MarkKind type) {
    const std::string json = Settings::Instance().GetString(MarksKey(type));
    if (json.empty()) return {};
    try {
        return FromJson<NewObjectDataList>(json)._dataList;
    } catch (const Error& error) {
        Log::Warning(Format("The setting {0} is damaged: {1}", MarksKey(type), error.what()));
        return {};
    }
}

}  // namespace

void NewObjectDataManager::Init() {
    for (const DataType type : kMarkKinds) _objectDataList.GetOrAdd(type);
    Load();
}

void NewObjectDataManager::Load() {
    Clear();
    for (const DataType type : kMarkKinds) {
        // Set, not Add, because Add would switch on a badge that was stored as off.
        for (const NewObjectData& mark : StoredMarks(type)) Set(type, mark._idx, mark._isNew);
    }
}

void NewObjectDataManager::Clear() {
    // Only the marks go. The kinds stay, as Set refuses a kind that has no map.
    for (auto& [type, marks] : _objectDataList) marks.Clear();
}

bool NewObjectDataManager::Get(DataType type, std::int64_t idx, NewObjectData& objectData) const {
    const NewObjectData* mark = _objectDataList.GetOrEmpty(type).Find(idx);
    // The output is written in either case, so no old value remains in it. The result tells
    // whether there is an entry, not whether its badge is on.
    objectData = mark ? *mark : NewObjectData();
    return mark != nullptr;
}

bool NewObjectDataManager::Set(DataType type, std::int64_t idx, bool isNew) {
    NewObjectDataDict* marks = _objectDataList.Find(type);
    if (!marks) return false;
    NewObjectData& mark = marks->GetOrAdd(idx);
    mark._idx = idx;
    mark._isNew = isNew;
    return true;
}

bool NewObjectDataManager::Add(DataType type, std::int64_t idx) {
    // An object whose badge is off still has an entry, so it gets false here and stays off.
    return !_objectDataList.GetOrEmpty(type).Contains(idx) && Set(type, idx, true);
}

void NewObjectDataManager::Remove(DataType type, std::int64_t idx) {
    // After this the object counts as unknown and Add would mark it again; to switch off the badge
    // alone, use Set with false.
    if (NewObjectDataDict* marks = _objectDataList.Find(type)) marks->Remove(idx);
}

void NewObjectDataManager::Save() const {
    for (const auto& [type, marks] : _objectDataList) {
        NewObjectDataList document;
        document._dataList = marks.Values();
        Settings::Instance().SetString(MarksKey(type), ToJson(document));
    }
}

void NewObjectDataManager::ClearSaveData() {
    // The marks in memory stay, and a later Save would write them back.
    for (const DataType type : kMarkKinds) Settings::Instance().SetString(MarksKey(type), "");
}
