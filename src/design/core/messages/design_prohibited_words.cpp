/*
 * Collects the korean column of each row into one plain list.
 */
#include "design/core/messages/design_prohibited_words.h"

#include "design/row_reader.h"

REGISTER_TABLE(DesignProhibitedWords);

void DesignProhibitedWords::AppendRow(const RowReader& node) { _dicDesignProhibitedWords.Add(node.Text("korean")); }
