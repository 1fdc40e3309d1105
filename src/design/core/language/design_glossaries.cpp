/*
 * Loads two glossaries, one keyed by Korean text and one by screen class name. Both are indexed
 * with `TryAdd`, so the first row with a given key stays and later ones are passed over.
 */
#include "design/core/language/design_glossaries.h"

REGISTER_TABLE(DesignTool_language);
REGISTER_TABLE(DesignControllerName);

void DesignTool_language::ReadRow(const RowReader& node, Data& row) {
    row._Korean = node.Text("Korean");
    row._Japanese = node.Text("Japanese");
    row._English = node.Text("English");
    row._Chinese = node.Text("Chinese");
}

void DesignControllerName::ReadRow(const RowReader& node, Data& row) {
    row._class = node.Text("class");
    row._korean = node.Text("Korean");
    row._japanese = node.Text("Japanese");
    row._english = node.Text("English");
    row._chinese = node.Text("Chinese");
}
