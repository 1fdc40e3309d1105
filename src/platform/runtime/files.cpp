/*
 * Reads, writes and lists files, makes folders and locks them, by POSIX calls and the filesystem
 * library. Failed system calls leave their reason in `errno`, which becomes the text and code of a
 * `FileError`, so cleanup on the way must not disturb it. Writing goes through a partial file
 * beside the target, which is renamed at the end.
 */
#include "platform/runtime/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/runtime/format.h"
#include "platform/runtime/text.h"

namespace {

// Reads `errno`, so a caller that cleans up after the failed call has to put the reason back
// first.
[[noreturn]] void ThrowFileError(const char* action, const std::string& path) {
    throw FileError(Format("Cannot {0} {1}: {2}", action, path, std::strerror(errno)), errno);
}

/// False on a failure, with the reason in `errno`.
bool ReadAll(int descriptor, std::string& bytes) {
    char buffer[65536];
    // A short read is not the end of the file; only a count of zero is. An interrupted read is
    // tried again.
    for (;;) {
        const ssize_t count = read(descriptor, buffer, sizeof buffer);
        if (count == 0) return true;
        if (count > 0) {
            bytes.append(buffer, static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            return false;
        }
    }
}

/// A new file beside `path`, to be renamed onto it.
int CreatePartial(const std::string& path, Readers readers, std::string& partial) {
    static std::atomic<unsigned> made;
    // What is for all is narrowed by the file-creation mask, as the programs of a build are.
    const mode_t mode = readers == Readers::All ? 0666 : 0600;
    for (;;) {
        // The process number keeps two programs apart and the counter two threads: process 412
        // makes "save.412-1", then "save.412-2".
        partial = Format("{0}.{1}-{2}", path, getpid(), ++made);
        // O_EXCL refuses a name that exists, such as one left by an earlier process of the same
        // number, and the loop takes the next.
        const int descriptor = open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (descriptor >= 0 || errno != EEXIST) return descriptor;
    }
}

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        // A write may take only a part: of 10 bytes with 4 written, the last 6 go round again. An
        // interrupted one returns -1, which counts as 0.
        bytes.remove_prefix(std::max<ssize_t>(written, 0));
    }
    return true;
}

}  // namespace

bool FileError::IsDiskFull() const { return code == ENOSPC || code == EDQUOT; }

std::string ReadFile(const std::string& path) {
    if (auto bytes = TryReadFile(path)) return *std::move(bytes);
    ThrowFileError("read", path);
}

std::optional<std::string> TryReadFile(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    // A folder opens; reading it is what fails, with its own reason.
    std::string bytes;
    const bool isRead = ReadAll(descriptor, bytes);
    // `close` may change `errno`, so the reason of the read is kept across it.
    const int reason = errno;
    close(descriptor);
    if (isRead) return bytes;
    errno = reason;
    return std::nullopt;
}

void WriteFile(const std::string& path, std::string_view bytes, Readers readers) {
    CreateFolders(FolderOf(path), readers);
    std::string partial;
    const int descriptor = CreatePartial(path, readers, partial);
    if (descriptor < 0) ThrowFileError("write", path);
    // On the disk before the rename, so that a loss of power leaves the old file or the whole new one.
    int reason = 0;
    if (!WriteAll(descriptor, bytes) || fsync(descriptor) != 0) reason = errno;
    // Closes after a failure too, but the first reason is the one reported.
    if (close(descriptor) != 0 && reason == 0) reason = errno;
    // The partial file lies in the same folder, so the rename stays within one file system and
    // replaces the old file in one step.
    if (reason == 0 && rename(partial.c_str(), path.c_str()) != 0) reason = errno;
    if (reason == 0) return;
    unlink(partial.c_str());
    errno = reason;
    ThrowFileError("write", path);
}

bool FileExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::optional<double> FileAgeInSeconds(const std::string& path) {
    std::error_code error;
    const auto written = std::filesystem::last_write_time(path, error);
    if (error) return {};
    // Negative when the file's time lies ahead of the clock.
    return std::chrono::duration<double>(std::filesystem::file_time_type::clock::now() - written).count();
}

void RemovePath(const std::string& path) {
    std::error_code ignored;
    // A path that does not exist is no error, and one that cannot be removed is left without a
    // word.
    std::filesystem::remove_all(path, ignored);
}

void CreateFolders(const std::string& path, Readers readers) {
    if (path.empty() || FileExists(path)) return;
    // Parents first: for "a/b/c" the calls go down to "a", whose own parent is the empty path that
    // ends them.
    CreateFolders(FolderOf(path), readers);
    // Another program may make the folder after the check above, so EEXIST counts as success.
    if (mkdir(path.c_str(), readers == Readers::All ? 0777 : 0700) != 0 && errno != EEXIST) {
        ThrowFileError("create", path);
    }
}

std::string SetAsideDamaged(const std::string& path) {
    std::string aside = path + ".damaged";
    // The names run "x.damaged", "x.damaged-2", "x.damaged-3", so earlier copies are kept.
    for (int number = 2; FileExists(aside); ++number) aside = Format("{0}.damaged-{1}", path, number);
    if (std::rename(path.c_str(), aside.c_str()) != 0) ThrowFileError("set aside", path);
    return aside;
}

void CreateFoldersSettingAside(const std::string& folder, const std::string& base) {
    // The slash keeps "/data/saves2" from passing as a folder below "/data/saves".
    if (!folder.starts_with(base + "/")) throw Error(Format("{0} is not below {1}", folder, base));
    std::string at = base;
    for (const std::string& name : Split(folder.substr(base.size() + 1), '/', EmptyPieces::Drop)) {
        at += "/" + name;
        struct stat facts{};
        // Where nothing exists `stat` fails, and the step is left to `CreateFolders`. It follows
        // links, so a link to a folder counts as a folder.
        if (stat(at.c_str(), &facts) == 0 && !S_ISDIR(facts.st_mode)) {
            WriteLog(LogLevel::Warning, Format("{0} is not a folder; set aside as {1}", at, SetAsideDamaged(at)));
        }
    }
    CreateFolders(folder);
}

List<std::string> ListFiles(const std::string& folder, std::string_view ending) {
    List<std::string> paths;
    if (!FileExists(folder)) return paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().native().ends_with(ending)) paths.Add(entry.path());
    }
    // Directory iteration has no set order; sorting makes the result the same each time.
    paths.Sort();
    return paths;
}

std::string FolderOf(std::string_view path) { return std::filesystem::path(path).parent_path(); }
// Only the last ending comes off: "a/b.tar.gz" has the stem "b.tar" and the ending ".gz", with its
// point.
std::string StemOf(std::string_view path) { return std::filesystem::path(path).stem(); }
std::string EndingOf(std::string_view path) { return std::filesystem::path(path).extension(); }

std::string ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

FolderLock::FolderLock(const std::string& folder) {
    const std::string path = folder + "/lock";
    // The lock belongs to the open descriptor, not to the file's existence, so a lock file left
    // behind blocks nobody. O_CLOEXEC keeps a program started by exec from holding it on.
    _descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (_descriptor < 0) ThrowFileError("open", path);
    // The system lets go of the lock when the process ends, however it ends.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) == 0) return;
    const int reason = errno;
    // A constructor that throws runs no destructor, so the descriptor is closed here.
    close(_descriptor);
    if (reason == EWOULDBLOCK) throw FolderInUse(Format("{0} is in use by another program", folder));
    errno = reason;
    ThrowFileError("lock", path);
}

FolderLock::~FolderLock() { close(_descriptor); }

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "thornmarch-XXXXXX") {
    // `mkdtemp` replaces the six X in place, so `_path` then holds the real name.
    if (!mkdtemp(_path.data())) ThrowFileError("create", _path);
}

TemporaryFolder::~TemporaryFolder() { RemovePath(_path); }
