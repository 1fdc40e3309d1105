#pragma once

#include "design/source/table_documents.h"

/// What is wrong with a set of table documents, one line for each: a table that has no class or does not load, and
/// every reference to a row or a text that does not exist. It replaces the contents of the registry.
List<std::string> CheckTableDocuments(const List<TableDocument>& documents);
