/*
 * Plays scenarios: it cuts text into lines, lines into words, and runs the command that the first
 * word names. `DriveCommand` constructors fill the table of commands before any script is played.
 * `PlayFile` and `PlayLines` call each other for `include` and `repeat`, passing on a depth that
 * stops endless nesting.
 */
#include "tools/drive/script.h"

#include <filesystem>
#include <iostream>

namespace {

// A file given to `PlayScript` has depth 0, so 16 includes may nest below it and the next one
// throws.
constexpr int kMaxIncludeDepth = 16;

struct CommandEntry {
    std::string usage;
    DriveCommand::Run run;
};

OrderedMap<std::string, CommandEntry>& CommandTable() {
    // Commands in other files register during static initialisation, whose order across files is
    // not fixed. A static inside the function exists from its first use on.
    static OrderedMap<std::string, CommandEntry> commands;
    return commands;
}

/// Takes a word that begins with a quote off the front of `line`.
std::string TakeQuotedWord(std::string_view& line) {
    std::string word;
    for (std::size_t at = 1; at < line.size(); ++at) {
        if (line[at] == '"') {
            line.remove_prefix(at + 1);
            return word;
        }
        // A backslash makes the next character literal, except that n becomes a line break.
        const bool isEscaped = line[at] == '\\' && at + 1 < line.size();
        at += isEscaped;
        word += isEscaped && line[at] == 'n' ? '\n' : line[at];
    }
    throw Error("a quote is not closed");
}

void RunCommand(Driver& driver, DriveArguments words) {
    const CommandEntry* command = CommandTable().Find(words.front());
    if (!command) throw Error("no such command; there are: " + Join(CommandTable().Keys(), " "));

    const List<std::string> usage = Split(command->usage, ' ');
    if (Contains(usage.back(), "...") && words.Count() > usage.Count()) {
        // For `expect-text PATH TEXT...`, the words `expect-text Title Hello big world` are five
        // against three, so the last three become `Hello big world`. This must be joined before
        // the resize drops them. Blanks between unquoted words shrink to one.
        const std::string rest = Join({words.begin() + usage.Count() - 1, words.end()}, " ");
        words.resize(usage.Count());
        words.back() = rest;
    }
    // The command's name counts on both sides: `shot FILE [SCALE]` takes two or three words.
    const int required = usage.CountIf([](const std::string& word) { return !word.starts_with('['); });
    if (words.Count() < required || words.Count() > usage.Count()) throw Error("usage: " + command->usage);
    words.RemoveAt(0);
    command->run(driver, words);
    // Faults that were reported without an exception fail the command here.
    driver.ThrowOnFault();
}

void PlayFile(Driver& driver, const std::string& path, int depth);

/// `path` names where the lines come from, and the folder that their includes are relative to.
void PlayLines(Driver& driver, const std::string& text, const std::string& path, int depth) {
    int number = 0;
    for (const std::string& untrimmed : Split(text, '\n')) {
        ++number;
        const std::string_view line = Trim(untrimmed);
        if (line.empty() || line.starts_with('#')) continue;
        try {
            const DriveArguments words = SplitWords(line);
            const auto near = [&](const std::string& file) {
                return (std::filesystem::path(path).parent_path() / file).string();
            };
            if (words.front() == "include" && words.Count() == 2) {
                PlayFile(driver, near(words[1]), depth);
            } else if (words.front() == "repeat" && words.Count() == 3) {
                // The file is read again on each round, and a count of zero or less plays nothing.
                for (int times = ParseInt(words[1]); times > 0; --times) PlayFile(driver, near(words[2]), depth);
            } else {
                RunCommand(driver, words);
            }
        } catch (const std::exception& error) {
            // Each level of inclusion adds its own place, so the message leads from the outermost
            // line to the one that failed.
            throw Error(Format("{0}:{1}: {2}\n{3}", path, number, line, error.what()));
        }
    }
}

void PlayFile(Driver& driver, const std::string& path, int depth) {
    if (depth > kMaxIncludeDepth) throw Error("the includes go round in a circle");
    PlayLines(driver, path == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), {}) : ReadFile(path), path,
              depth + 1);
}

}  // namespace

DriveCommand::DriveCommand(std::string_view usage, Run run) {
    CommandTable().Add(usage.substr(0, usage.find(' ')), {std::string(usage), run});
}

DriveArguments SplitWords(std::string_view line) {
    DriveArguments words;
    while (!(line = Trim(line)).empty()) {
        if (line.starts_with('"')) {
            words.Add(TakeQuotedWord(line));
        } else {
            words.emplace_back(line.substr(0, line.find_first_of(" \t")));
            line.remove_prefix(words.back().size());
        }
    }
    return words;
}

void PlayScript(Driver& driver, const std::string& path) { PlayFile(driver, path, 0); }

void PlayScriptText(Driver& driver, const std::string& text, const std::string& folder) {
    // The made-up file name `-` lets `parent_path` give back `folder` itself for includes.
    PlayLines(driver, text, folder + "/-", 0);
}
