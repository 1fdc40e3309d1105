#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/runtime/list.h"

// Whole files by path. A failure throws a `FileError` that names the file.

class FileError : public Error {
public:
    FileError(const std::string& what, int code) : Error(what), code(code) {}
    /// The system's reason, as `errno`.
    int code;
    bool IsDiskFull() const;
};

/// Who may read what is written: the player's files are the owner's alone, and what the build makes is read by whoever
/// runs the game.
enum class Readers { Owner, All };

std::string ReadFile(const std::string& path);
/// Nothing when the file cannot be read, with the reason in `errno`.
std::optional<std::string> TryReadFile(const std::string& path);
/// Creates the folders on the way. A reader sees the old file or the new one, never a part.
void WriteFile(const std::string& path, std::string_view bytes, Readers readers = Readers::Owner);
bool FileExists(const std::string& path);
/// Since it was last written. Nothing when there is no such file.
std::optional<double> FileAgeInSeconds(const std::string& path);
/// A file, or a folder with all that it holds. One that is not there is fine.
void RemovePath(const std::string& path);
/// Folders that it creates are open to their owner only, unless they are for all.
void CreateFolders(const std::string& path, Readers readers = Readers::Owner);
/// Renames a damaged file, or whatever stands where a folder should be, to the first of "PATH.damaged",
/// "PATH.damaged-2" ... that no earlier copy has taken, and answers that name.
std::string SetAsideDamaged(const std::string& path);
/// Creates the folder and those between it and `base`, setting aside as damaged whatever else stands where one of them
/// must be; each is logged. For folders that hold only what can be made again, such as downloads.
void CreateFoldersSettingAside(const std::string& folder, const std::string& base);
/// The paths of all files below a folder that end so, sorted. A folder that is not there has none.
List<std::string> ListFiles(const std::string& folder, std::string_view ending = "");

/// "a/b.xml" has the folder "a", the stem "b" and the ending ".xml".
std::string FolderOf(std::string_view path);
std::string StemOf(std::string_view path);
std::string EndingOf(std::string_view path);

/// The folder of the running program.
std::string ProgramFolder();

/// Holds a folder for this process alone while it lives, so that two programs do not write the same files. Throws
/// `FolderInUse` when another one holds it.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _descriptor = -1;
};

class FolderInUse : public Error {
public:
    using Error::Error;
};

/// A new folder that is removed again with this object.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return _path; }

private:
    std::string _path;
};
