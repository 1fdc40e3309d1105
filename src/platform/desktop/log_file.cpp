#include "platform/desktop/log_file.h"

#include <fcntl.h>
#include <unistd.h>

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
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) return nullptr;
    std::FILE* file = fdopen(descriptor, "w");
    if (!file) close(descriptor);
    return file;
}

}  // namespace

LogFile::LogFile(std::string folder, std::size_t mostBytes)
    : _folder(std::move(folder)),
      _mostBytes(mostBytes),
      _keeper([this](LogLevel level, std::string_view line) { Keep(level, line); }) {
    const std::lock_guard lock(_mutex);
    try {
        CreateFolders(_folder);
    } catch (const Error& error) {
        std::fprintf(stderr, "warning: No log file: %s\n", error.what());
        return;
    }
    Begin();
}

LogFile::~LogFile() {
    const std::lock_guard lock(_mutex);
    if (_file) std::fclose(_file);
}

std::string LogFile::NameOf(int age) { return age == 0 ? "thornmarch.log" : Format("thornmarch.{0}.log", age); }

void LogFile::Begin() {
    if (_file) std::fclose(std::exchange(_file, nullptr));
    _written = 0;
    try {
        RemovePath(_folder + "/" + NameOf(kKeptFiles - 1));
    } catch (const Error&) {
        // The oldest stays, and the next older one is not moved onto it.
    }
    for (int age = kKeptFiles - 2; age >= 0; --age) {
        std::rename((_folder + "/" + NameOf(age)).c_str(), (_folder + "/" + NameOf(age + 1)).c_str());
    }
    const std::string path = _folder + "/" + NameOf(0);
    _file = OpenNew(path);
    if (!_file) std::fprintf(stderr, "warning: No log file %s: %s\n", path.c_str(), std::strerror(errno));
}

void LogFile::Keep(LogLevel level, std::string_view line) {
    const std::lock_guard lock(_mutex);
    if (!_file) return;
    if (_written >= _mostBytes) Begin();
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
