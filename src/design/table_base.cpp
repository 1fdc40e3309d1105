#include "design/table_base.h"

#include "design/row_reader.h"
#include "platform/runtime/xml.h"

namespace {

template <class Action>
void InRow(int position, Action action) {
    try {
        action();
    } catch (const Error& error) {
        throw Error(Format("row {0}: {1}", position + 1, error.what()));
    }
}

}  // namespace

void TableBase::LoadXml(const XmlDocument& doc, bool isClear, List<RowReference>* references) {
    if (doc.Root().Name() != "Root") throw ParseError("the root element is not \"Root\"");
    if (isClear) ClearData();
    int position = 0;
    for (XmlElement element = doc.Root().FirstChild(); element; element = element.NextSibling())
        InRow(position++, [&] { AppendRow(RowReader(element, references)); });
}

void TableBase::CalcData() {
    for (; _indexedRows < RowCount(); ++_indexedRows) InRow(_indexedRows, [&] { IndexRowAt(_indexedRows); });
}

std::optional<std::size_t> TableCatalog::FindSlot(std::string_view name) {
    const int slot = Classes().FindIndex([&](const TableClass& table) { return table.name == name; });
    return slot >= 0 ? std::optional<std::size_t>(slot) : std::nullopt;
}

std::size_t TableCatalog::SlotOf(std::type_index type) {
    const int slot = Classes().FindIndex([&](const TableClass& table) { return table.type == type; });
    if (slot < 0) throw Error(Format("The table class {0} lacks its REGISTER_TABLE", type.name()));
    return slot;
}

List<TableClass>& TableCatalog::MutableClasses() {
    static List<TableClass> classes;
    return classes;
}
