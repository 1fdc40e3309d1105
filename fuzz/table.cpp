// A design table: the first line names the table's class, and the rest is its XML.
#include "design/table_manager.h"
#include "fuzz/fuzz.h"

void FuzzOne(std::string_view input) {
    const std::size_t lineEnd = std::min(input.find('\n'), input.size());
    const std::string className(input.substr(0, lineEnd));
    if (!TableCatalog::FindSlot(className)) return;
    Tolerate([&] {
        Tables().LoadTextAssetData(std::string(input.substr(std::min(lineEnd + 1, input.size()))), className);
        Tables().CalcGlobalData();
    });
}
