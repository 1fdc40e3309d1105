/*
 * Reads each version number from the "value" column and indexes the row by it.
 */
#include "design/core/config/design_xml_version.h"

REGISTER_TABLE(DesignXmlVersion);

void DesignXmlVersion::ReadRow(const RowReader& node, Data& row) { row._version = node.Int("value"); }

void DesignXmlVersion::IndexRow(const Row& row) { _dic.Add(row->_version, row); }
