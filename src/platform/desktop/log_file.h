#pragma once

#include <cstdio>
#include <mutex>
#include <string>

#include "platform/runtime/log_echo.h"

/// The log of the client's last few runs, in a folder of its own, for a player to send with a report of a problem.
/// Each run begins a new file and moves the older ones along; a run that fills its file goes on in a new one, so the
/// folder never holds more than `kKeptFiles` files of about `kMostBytes` each. Where the files cannot be moved along,
/// the run goes on at the end of the newest until it is full.
class LogFile {
public:
    static constexpr int kKeptFiles = 5;
    static constexpr std::size_t kMostBytes = std::size_t{2} << 20;

    /// A file in the place of the folder is set aside. Without a file, when the folder cannot take one, the game goes
    /// on and logs to standard error alone.
    explicit LogFile(std::string folder, std::size_t mostBytes = kMostBytes);
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile();

    /// "thornmarch.log" for the newest file, "thornmarch.1.log" for the one before it, and so on.
    static std::string NameOf(int age);

private:
    void Keep(LogLevel level, std::string_view line);
    /// Moves each file one age along, dropping the oldest, and opens a new one.
    void Begin();
    /// Writes at the end of the newest file, which could not be moved along for `reason`.
    void GoOnAfter(const std::string& path, int reason);
    /// Writes one line to the file; the mutex is held.
    void Put(LogLevel level, std::string_view line);

    std::string _folder;
    std::size_t _mostBytes;
    std::mutex _mutex;
    std::FILE* _file = nullptr;
    std::size_t _written = 0;
    // Last, so that it is gone before what it writes to.
    LogKeeper _keeper;
};
