#pragma once

#include "tools/drive/driver.h"

using DriveArguments = List<std::string>;

/// Declared at namespace scope, in any file of this folder: one command of the scenario language.
struct DriveCommand {
    using Run = void (*)(Driver&, const DriveArguments&);

    /// `usage` is the name and then a word for each argument, in brackets if it may be left out: "hold PATH [SECONDS]".
    /// A last word that ends in "..." takes the rest of the line. `run` throws to fail the scenario.
    DriveCommand(std::string_view usage, Run run);
};

/// Splits at blanks. Double quotes keep a word together, and inside them \" \\ and \n are understood.
DriveArguments SplitWords(std::string_view line);

/// Plays a scenario file, or standard input for "-". A failure throws an `Error` that names file and line.
void PlayScript(Driver& driver, const std::string& path);
/// Plays the lines of a scenario that `text` holds; their includes are relative to `folder`.
void PlayScriptText(Driver& driver, const std::string& text, const std::string& folder);
