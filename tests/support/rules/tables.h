#pragma once

#include "design/table_manager.h"
#include "support/support.h"

/// Replaces a table by row elements: `LoadTable("DesignItem", "<row id='1'/>")`. Call `Tables().CalcGlobalData()`
/// afterwards when the test needs what tables derive from each other.
void LoadTable(std::string_view className, std::string_view rows);

// These add or replace one value, on an empty registry or on top of the sample.
void SetGameConfig(std::string_view key, std::string_view value);
void SetText(int id, std::string_view text);

/// Loads the whole sample game, straight from the content folder.
void LoadSampleTables();

/// Stops the clock at a server time.
void SetServerTime(DateTime time);
