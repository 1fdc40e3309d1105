#pragma once

#include "platform/runtime/runtime.h"

/// One table document as it is shipped.
struct TableDocument {
    /// Such as "XMLConvert/Templet_DesignItem" or "Common/XML/commonGameConfig".
    std::string assetPath;
    std::string className;
    std::string xml;

    bool IsBuiltIn() const { return assetPath.starts_with("Common/"); }
};

/// Turns the tables and texts of a content folder into the documents that the client loads: the tables as they stand,
/// the language tables merged from the texts, and the fight random seeds. Throws on a repeated table or text id.
List<TableDocument> BuildTableDocuments(const std::string& contentFolder);

/// Makes the documents findable as assets, for a tool or a test that runs without packages.
void AddTableAssets(const List<TableDocument>& documents);
