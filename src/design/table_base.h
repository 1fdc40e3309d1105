#pragma once

#include <typeindex>

#include "platform/runtime/runtime.h"

class RowReader;
struct RowReference;

/// The life cycle of a design table: `LoadXml`, `CalcData` and, once every table is there, `GlobalCalcData`.
/// A table that holds no rows derives from this class directly; all others derive from `Table`.
class TableBase {
public:
    virtual ~TableBase() = default;

    /// Empties the table. Rows that are still held elsewhere stay valid.
    virtual void ClearData() {}
    /// Appends a row for each child of "Root". An error names the row and the column.
    void LoadXml(std::string text, std::string fileName, bool isClear, List<RowReference>* references = nullptr);
    /// Indexes the rows read since the last call. An override calls this first, then sorts or sums.
    virtual void CalcData();
    /// Builds whatever needs other tables.
    virtual void GlobalCalcData() {}

protected:
    TableBase() = default;
    TableBase& operator=(TableBase&&) = default;
    /// Lets the next `CalcData` index every row again, for a table that clears its indexes first.
    void IndexAllAgain() { _indexedRows = 0; }

private:
    /// Reads a plain table document in one pass; false, with nothing added, when it is for the full parser.
    bool LoadPlainXml(std::string_view text, bool isClear, List<RowReference>* references);

    virtual void ReserveRows(int) {}
    virtual void DropRowsFrom(int) {}
    virtual void AppendRow(const RowReader&) {}
    virtual int RowCount() const { return 0; }
    virtual void IndexRowAt(int) {}

    int _indexedRows = 0;
};

/// A table class that can be made by name.
struct TableClass {
    std::string_view name;
    std::type_index type;
    std::unique_ptr<TableBase> (*create)();
};

/// Every table class of the program, filled by `REGISTER_TABLE` before `main`.
class TableCatalog {
public:
    static const List<TableClass>& Classes() { return MutableClasses(); }
    /// The position of a class in `Classes`.
    static std::optional<std::size_t> FindSlot(std::string_view name);
    static std::size_t SlotOf(std::type_index type);

    template <class T>
    static bool Register(std::string_view name) {
        struct Clearable final : T {
            void ClearData() override {
                T emptied;
                if constexpr (requires(T& fresh, const T& old) { fresh.KeepOverClear(old); })
                    emptied.KeepOverClear(static_cast<const T&>(*this));
                static_cast<T&>(*this) = std::move(emptied);
            }
        };
        MutableClasses().push_back(
            {name, typeid(T), []() -> std::unique_ptr<TableBase> { return std::make_unique<Clearable>(); }});
        return true;
    }

private:
    static List<TableClass>& MutableClasses();
};

/// Makes a table class known to the registry. Goes in the table's source file.
#define REGISTER_TABLE(Class) \
    [[maybe_unused]] static const bool kRegistered##Class = TableCatalog::Register<Class>(#Class)

/// The registry's table in a slot of the catalogue.
TableBase& TableInSlot(std::size_t slot);

/// The table of class `T`; it is empty until it has been loaded. `TableManager::Get` without the registry's header.
template <class T>
T& TableOf() {
    static const std::size_t slot = TableCatalog::SlotOf(typeid(T));
    return static_cast<T&>(TableInSlot(slot));
}
