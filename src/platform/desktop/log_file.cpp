/*
 * Writes the log lines that `_keeper` passes on to a file, and starts a new file when one is full.
 * A line goes through `Keep`, which takes the mutex, calls `Begin` if the file has reached its
 * limit, and leaves the writing to `Put`. `Begin`, `GoOnAfter` and `Put` expect the mutex to be
 * held already. A null `_file` means that nothing more is written to a file in this run.
 */
#include "platform/desktop/log_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "platform/runtime/files.h"
#include "platform/runtime/format.h"

namespace {

std::string WallClock() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return Format("{0}.{1:D3}", text, milliseconds);
}

/// Open to its owner only, as the other files of the data folder are: the log names the player.
std::FILE* OpenNew(const std::string& path) {
    // The mode counts only when the file is created, which is why `Begin` moves the old one away
    // first. `O_CLOEXEC` keeps the log out of programs that the game starts.
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) return nullptr;
    std::FILE* file = fdopen(descriptor, "w");
    // `fdopen` takes over the descriptor only if it succeeds.
    if (!file) close(descriptor);
    return file;
}

}  // namespace

LogFile::LogFile(std::string folder, std::size_t mostBytes)
    : _folder(std::move(folder)),
      _mostBytes(mostBytes),
      _keeper([this](LogLevel level, std::string_view line) { Keep(level, line); }) {
    // `_keeper` is already built and may pass on lines from other threads; they wait until the
    // file is open.
    const std::lock_guard lock(_mutex);
    std::string setAside;
    try {
        // The folder holds nothing but the log, so whatever else stands in its place is only in the way.
        struct stat facts{};
        if (stat(_folder.c_str(), &facts) == 0 && !S_ISDIR(facts.st_mode)) setAside = SetAsideDamaged(_folder);
        CreateFolders(_folder);
    } catch (const Error& error) {
        std::fprintf(stderr, "warning: No log file: %s\n", error.what());
        return;
    }
    Begin();
    // Reported only now, as there was no file before. It uses `Put` because `Keep` would lock the
    // mutex a second time.
    if (!setAside.empty()) Put(LogLevel::Warning, Format("{0} is not a folder; set aside as {1}", _folder, setAside));
}

LogFile::~LogFile() {
    const std::lock_guard lock(_mutex);
    if (_file) std::fclose(_file);
}

std::string LogFile::NameOf(int age) { return age == 0 ? "thornmarch.log" : Format("thornmarch.{0}.log", age); }

void LogFile::Begin() {
    if (_file) std::fclose(std::exchange(_file, nullptr));
    _written = 0;
    RemovePath(_folder + "/" + NameOf(kKeptFiles - 1));
    // From the oldest down, so that no file overwrites one still to be moved: with five files, 3
    // becomes 4, then 2 becomes 3, then 1 becomes 2. Failures are ignored, since early runs lack
    // some of the files.
    for (int age = kKeptFiles - 2; age >= 1; --age) {
        std::rename((_folder + "/" + NameOf(age)).c_str(), (_folder + "/" + NameOf(age + 1)).c_str());
    }
    const std::string path = _folder + "/" + NameOf(0);
    // A missing newest file is normal on the first run.
    if (std::rename(path.c_str(), (_folder + "/" + NameOf(1)).c_str()) != 0 && errno != ENOENT) {
        return GoOnAfter(path, errno);
    }
    _file = OpenNew(path);
    if (!_file) std::fprintf(stderr, "warning: No log file %s: %s\n", path.c_str(), std::strerror(errno));
}

void LogFile::GoOnAfter(const std::string& path, int reason) {
    // A new file in its place would cost the last run's log, which is the one that a player sends with a report.
    const int descriptor = open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    struct stat facts{};
    // A full file is not continued, so when moving fails in the middle of a run, the file log ends
    // instead of growing past its limit.
    const bool hasRoom =
        descriptor >= 0 && fstat(descriptor, &facts) == 0 && static_cast<std::size_t>(facts.st_size) < _mostBytes;
    _file = hasRoom ? fdopen(descriptor, "a") : nullptr;
    if (!_file) {
        std::fprintf(stderr, "warning: No log file, as %s cannot be moved along: %s\n", path.c_str(),
                     std::strerror(reason));
        if (descriptor >= 0) close(descriptor);
        return;
    }
    // Counts what the last run wrote, so the limit holds for the file as a whole.
    _written = static_cast<std::size_t>(facts.st_size);
    Put(LogLevel::Warning,
        Format("{0} cannot take a new log ({1}); this run goes on after the last one", _folder, std::strerror(reason)));
}

void LogFile::Keep(LogLevel level, std::string_view line) {
    const std::lock_guard lock(_mutex);
    if (!_file) return;
    // Checked before writing, so a file can pass the limit by the end of its last line.
    if (_written >= _mostBytes) Begin();
    Put(level, line);
}

void LogFile::Put(LogLevel level, std::string_view line) {
    if (!_file) return;
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    const std::string stamp = WallClock();
    const int written =
        std::fprintf(_file, "%s %s%.*s\n", stamp.c_str(), prefix, static_cast<int>(line.size()), line.data());
    // A full disk ends the file for this run; the game goes on.
    if (written < 0 || std::fflush(_file) != 0) {
        std::fclose(std::exchange(_file, nullptr));
        return;
    }
    _written += static_cast<std::size_t>(written);
}
