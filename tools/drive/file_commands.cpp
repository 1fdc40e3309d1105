#include "platform/runtime/files.h"
#include "platform/runtime/random.h"
#include "tools/drive/script.h"

// Faults of the player's files, made on purpose while the client is stopped.

namespace {

std::string InDataFolder(Driver& driver, const std::string& path) { return driver.Options().dataFolder + "/" + path; }

std::string Noise(std::size_t size) {
    Random random(size);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random.Next(256));
    return bytes;
}

const DriveCommand kDamage("damage FILE noise|empty|half|folder|file",
                           [](Driver& driver, const DriveArguments& arguments) {
                               if (driver.IsRunning())
                                   throw Error("damage the files after a restart, while the client is stopped");
                               const std::string path = InDataFolder(driver, arguments[0]);
                               const std::string& how = arguments[1];
                               if (how == "noise") {
                                   WriteFile(path, Noise(4096));
                               } else if (how == "empty") {
                                   WriteFile(path, "");
                               } else if (how == "half") {
                                   const std::string bytes = ReadFile(path);
                                   WriteFile(path, bytes.substr(0, bytes.size() / 2));
                               } else if (how == "folder") {
                                   RemovePath(path);
                                   CreateFolders(path + "/inside");
                               } else if (how == "file") {
                                   RemovePath(path);
                                   WriteFile(path, "not a folder");
                               } else {
                                   throw Error("no such damage: " + how);
                               }
                               for (const char* journal : {"-wal", "-shm"}) RemovePath(path + journal);
                           });

const DriveCommand kExpectFile("expect-file FILE", [](Driver& driver, const DriveArguments& arguments) {
    if (!FileExists(InDataFolder(driver, arguments[0]))) throw Error(arguments[0] + " is not in the data folder");
});

}  // namespace
