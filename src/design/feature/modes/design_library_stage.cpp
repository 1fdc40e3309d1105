/*
 * Loads the library's battles, filed by id and, within each book, by stage number. The book is
 * looked up through the table manager on request.
 */
#include "design/feature/modes/design_library_stage.h"

#include "design/table_manager.h"

REGISTER_TABLE(DesignLibraryStage);

void DesignLibraryStage::ReadRow(const RowReader& node, Data& row) {
    row.ReadStoryStage(node);
    row._libraryId = node.Ref("type", "DesignLibrary");
    row._chapter = node.Short("chapter");
    row._page = node.Short("page");
    row._isRegular = node.Bool("regular");
    row._prefabName = node.Text("prefabName");
}

void DesignLibraryStage::IndexRow(const Row& row) {
    _dicDesignLibraryStage.Add(row->_id, row);
    // The inner key is the stage number from ReadStoryStage, not the row id or the page.
    _dicDesignLibraryStageFromLibraryID.GetOrAdd(row->_libraryId).TryAdd(row->_stage, row);
}

Shared<DesignLibraryData> DesignLibraryStageData::GetLibrary() const { return Tables().GetLibrary(_libraryId); }
