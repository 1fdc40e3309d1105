#include "design/table_base.h"

#include "design/row_reader.h"
#include "platform/runtime/xml.h"
#include "platform/runtime/xml_rows.h"

namespace {

/// A parse error goes on as it was raised; another names the row.
template <class Action>
void InRow(int position, Action action) {
    try {
        action();
    } catch (const ParseError&) {
        throw;
    } catch (const Error& error) {
        throw Error(Format("row {0}: {1}", position + 1, error.what()));
    }
}

}  // namespace

void TableBase::LoadXml(std::string text, std::string fileName, bool isClear, List<RowReference>* references) {
    if (LoadPlainXml(text, isClear, references)) return;
    // The full parser reads what the scanner does not, and names the place of any fault in the text or a row.
    const XmlDocument doc(std::move(text), std::move(fileName));
    if (doc.Root().Name() != "Root") throw ParseError("the root element is not \"Root\"");
    if (isClear) ClearData();
    int position = 0;
    for (XmlElement element = doc.Root().FirstChild(); element; element = element.NextSibling()) {
        const List<XmlAttribute> attributes = element.Attributes();
        const XmlRow row(element.Name(), attributes);
        InRow(position++, [&] { AppendRow(RowReader(row, references)); });
    }
}

bool TableBase::LoadPlainXml(std::string_view text, bool isClear, List<RowReference>* references) {
    XmlRowScanner rows(text);
    if (rows.RootName() != "Root") return false;
    if (isClear) ClearData();
    const int kept = RowCount();
    const int keptReferences = references ? references->Count() : 0;
    try {
        ReserveRows(static_cast<int>(text.size() / 64));
        while (rows.Next()) AppendRow(RowReader(rows.Row(), references));
    } catch (const Error&) {  // NOLINT(bugprone-empty-catch): handled below.
        // Left to the full parser, which tells a fault of the text from one of the row and names its place.
    }
    if (rows.ReachedTheEnd()) return true;
    DropRowsFrom(kept);
    if (references) references->resize(keptReferences);
    return false;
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
