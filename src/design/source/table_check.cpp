/*
 * Checks table documents in two passes. The first puts them through the main load, which ends at
 * its first error, and that error is then the whole result. The second reads the documents other
 * than the main texts again, each into a separate table, and looks up the references found there
 * among the values in the documents themselves.
 */
#include "design/source/table_check.h"

#include <set>

#include "design/row_reader.h"
#include "design/table_loader.h"
#include "design/table_manager.h"
#include "platform/runtime/xml.h"

namespace {

/// The values that references can name, read from the documents as they are asked for.
class ReferenceTargets {
public:
    explicit ReferenceTargets(const List<TableDocument>& documents) : _documents(documents) {}

    bool Has(const RowReference& reference) {
        if (!_values.Contains(reference.target)) _values.Add(reference.target, Read(reference.target));
        return _values.At(reference.target).contains(reference.value);
    }

private:
    // "DesignMonsterParty.partyId" splits into table and column, while a bare "DesignLanguage"
    // takes the column "id". The class name must match whole, so texts are sought in the document
    // without a language suffix. A target with no document gives an empty set, so a reference to
    // it counts as lacking.
    std::set<int> Read(std::string_view target) const {
        const List<std::string> tableAndColumn = Split(target, '.');
        const std::string column = tableAndColumn.Get(1, "id");
        std::set<int> values;
        for (const TableDocument& document : _documents) {
            if (document.className != tableAndColumn[0]) continue;
            const XmlDocument xml(document.xml, document.className);
            for (const XmlElement& row : xml.Root().Children()) values.insert(row.Int(column));
        }
        return values;
    }

    const List<TableDocument>& _documents;
    OrderedMap<std::string, std::set<int>> _values;
};

List<RowReference> ReferencesOf(const TableDocument& document, std::size_t slot) {
    List<RowReference> references;
    const auto table = TableCatalog::Classes()[static_cast<int>(slot)].create();
    table->LoadXml(document.xml, document.className, false, &references);
    return references;
}

}  // namespace

List<std::string> CheckTableDocuments(const List<TableDocument>& documents) {
    const LogListener quiet([](LogLevel, std::string_view) {});
    try {
        // A registry that still held more than seven tables would end the load at once, with these
        // documents unread.
        TableManager::ClearData();
        AddTableAssets(documents);
        TableLoader::LoadAll();
    } catch (const Error& error) {
        return {error.what()};
    }

    List<std::string> problems;
    ReferenceTargets targets(documents);
    for (const TableDocument& document : documents) {
        if (document.className.starts_with("DesignLanguage")) continue;
        // The load passes over a name without a class in silence, so it is reported here.
        const std::optional<std::size_t> slot = TableCatalog::FindSlot(document.className);
        if (!slot) {
            problems.Add(Format("{0}: there is no such table class", document.className));
            continue;
        }
        for (const RowReference& reference : ReferencesOf(document, *slot)) {
            if (targets.Has(reference)) continue;
            problems.Add(Format("{0}: column \"{1}\" names {2}, which {3} lacks", document.className, reference.column,
                                reference.value, reference.target));
        }
    }
    return problems;
}
