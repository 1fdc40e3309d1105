/*
 * Commands that spoil the player's files and then check how the client copes. Damage is done in
 * the data folder while the client is stopped, and the next start meets it. That start is either
 * expected to fail with a StartUpProblem or goes on, and then the files and the log show what came
 * of it. The disk can be filled and freed through one filler file, which both commands find by the
 * same name.
 */
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <sqlite3.h>

#include "platform/desktop/client.h"
#include "platform/runtime/files.h"
#include "platform/runtime/random.h"
#include "tools/drive/script.h"

// Faults of the player's files, made on purpose while the client is stopped.

namespace {

std::string InDataFolder(Driver& driver, const std::string& path) { return driver.Options().dataFolder + "/" + path; }

/// Only a disk made for the test is filled, such as a small tmpfs.
constexpr std::uint64_t kLargestDiskToFill = 256ull << 20;

std::string FillerOf(Driver& driver) { return InDataFolder(driver, "filler"); }

constexpr std::size_t kPage = 4096;

// Seeded with the size, so the same size gives the same bytes and a failure can be repeated.
std::string Noise(std::size_t size) {
    Random random(size);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random.Next(256));
    return bytes;
}

void Damage(const std::string& path, const std::string& how) {
    if (how == "noise") {
        WriteFile(path, Noise(kPage));
    } else if (how == "page") {
        // The third of a store's pages of 4 KiB, which in a store as small as the settings is its key index.
        std::string bytes = ReadFile(path);
        // The page to be replaced is bytes 8192 to 12287, so the file needs at least 12288.
        if (bytes.size() < 3 * kPage) throw Error(path + " has fewer than three pages");
        bytes.replace(2 * kPage, kPage, Noise(kPage));
        WriteFile(path, bytes);
    } else if (how == "layout") {
        // Adds a column, which leaves a sound database whose table is not the one expected.
        sqlite3* database = nullptr;
        sqlite3_open(path.c_str(), &database);
        const int result =
            sqlite3_exec(database, "ALTER TABLE settings ADD COLUMN since INTEGER", nullptr, nullptr, nullptr);
        // The text belongs to the connection, so it is copied before the close.
        const std::string reason = sqlite3_errmsg(database);
        sqlite3_close(database);
        if (result != SQLITE_OK) throw Error(Format("cannot change the layout of {0}: {1}", path, reason));
    } else if (how == "empty") {
        WriteFile(path, "");
    } else if (how == "half") {
        const std::string bytes = ReadFile(path);
        WriteFile(path, bytes.substr(0, bytes.size() / 2));
    } else if (how == "folder") {
        RemovePath(path);
        // With something inside, the folder cannot be taken away as a file or as an empty folder
        // could.
        CreateFolders(path + "/inside");
    } else if (how == "gone") {
        RemovePath(path);
    } else if (how == "file") {
        RemovePath(path);
        WriteFile(path, "not a folder");
    } else {
        throw Error("no such damage: " + how);
    }
    // SQLite keeps recent changes beside the store; a log left there could be played back over the
    // damage and undo it.
    for (const char* journal : {"-wal", "-shm"}) RemovePath(path + journal);
}

/// FILE may end in "/*" for every file below a folder, such as the cached versions of a package.
const DriveCommand kDamage("damage FILE noise|page|layout|empty|half|gone|folder|file",
                           [](Driver& driver, const DriveArguments& arguments) {
                               if (driver.IsRunning())
                                   throw Error("damage files after a restart, with the client stopped");
                               const std::string path = InDataFolder(driver, arguments[0]);
                               if (!path.ends_with("/*")) return Damage(path, arguments[1]);
                               const List<std::string> files = ListFiles(path.substr(0, path.size() - 2));
                               // A mistyped folder would otherwise damage nothing, and the
                               // scenario would pass without testing a thing.
                               if (files.empty()) throw Error("there are no files at " + arguments[0]);
                               for (const std::string& file : files) Damage(file, arguments[1]);
                           });

const DriveCommand kFillDisk("fill-disk", [](Driver& driver, const DriveArguments&) {
    struct statvfs disk{};
    // Measures the whole disk and not its free space, so a large disk that is nearly full is
    // refused too. The limit is 256 MiB.
    if (statvfs(driver.Options().dataFolder.c_str(), &disk) != 0 ||
        std::uint64_t(disk.f_blocks) * disk.f_frsize > kLargestDiskToFill) {
        throw Error("fill-disk fills only a small disk made for the test (tests/disk/run)");
    }
    const int descriptor = open(FillerOf(driver).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (descriptor < 0) throw Error("cannot make " + FillerOf(driver));
    // Starts with 1 MiB and goes on with a quarter of that each time a write fails, down to single
    // bytes, so that hardly a gap is left. A write that stores just a part counts as progress and
    // is followed by another.
    for (std::size_t chunk = 1 << 20; chunk > 0; chunk /= 4) {
        const std::string zeros(chunk, '\0');
        while (write(descriptor, zeros.data(), zeros.size()) > 0) {
        }
    }
    close(descriptor);
});

const DriveCommand kFreeDisk("free-disk", [](Driver& driver, const DriveArguments&) { RemovePath(FillerOf(driver)); });

// Passes only if the start fails with a StartUpProblem whose text holds TEXT; other errors go
// through as they are.
const DriveCommand kExpectStartProblem("expect-start-problem TEXT...", [](Driver& driver,
                                                                          const DriveArguments& arguments) {
    if (driver.IsRunning()) throw Error("the client has started already");
    try {
        driver.Start();
    } catch (const StartUpProblem& problem) {
        // The client may count as running although its start broke off; stopping it lets later
        // commands damage files or start it again.
        driver.Stop();
        if (!Contains(problem.what(), arguments[0]))
            throw Error(Format("the client could not start: {0}", problem.what()));
        return;
    }
    throw Error("the client started");
});

const DriveCommand kExpectFile("expect-file FILE", [](Driver& driver, const DriveArguments& arguments) {
    if (!FileExists(InDataFolder(driver, arguments[0]))) throw Error(arguments[0] + " is not in the data folder");
});

/// What the log file of this run holds so far, as the player would send it.
std::string LogOfThisRun(Driver& driver) {
    const std::optional<std::string> log = TryReadFile(InDataFolder(driver, "logs/thornmarch.log"));
    if (!log) throw Error("logs/thornmarch.log is not in the data folder");
    return *log;
}

// Runs frames until the text turns up. A missing log file ends the wait at once, since the error
// leaves WaitUntil.
const DriveCommand kExpectLogged("expect-logged TEXT...", [](Driver& driver, const DriveArguments& arguments) {
    driver.WaitUntil([&] {
        return Contains(LogOfThisRun(driver), arguments[0]) ? "" : Format("the log has no \"{0}\"", arguments[0]);
    });
});

// Looks once, at what has been logged so far, so it belongs after the steps that might have logged
// the text.
const DriveCommand kExpectNotLogged("expect-not-logged TEXT...", [](Driver& driver, const DriveArguments& arguments) {
    driver.Start();
    if (Contains(LogOfThisRun(driver), arguments[0])) throw Error(Format("the log holds \"{0}\"", arguments[0]));
});

}  // namespace
