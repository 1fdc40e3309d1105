/*
 * Builds table documents from the content folder, checks them and adds them as XML files.
 */
#include "design/source/table_check.h"
#include "design/source/table_documents.h"
#include "tools/pack/packer.h"

namespace {

const PackStep kGatherTables(PackStep::Stage::Gather, [](Packer& packer) {
    const List<TableDocument> documents = BuildTableDocuments(packer.ContentFolder());
    // Refusing only records the problem, so the documents are still added below.
    for (const std::string& problem : CheckTableDocuments(documents)) packer.Refuse(problem);
    for (const TableDocument& document : documents) {
        // The class name serves as the source shown in messages.
        packer.Add({document.assetPath + ".xml", document.xml, document.IsBuiltIn(), document.className});
    }
});

}  // namespace
