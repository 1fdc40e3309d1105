#include "platform/desktop/log_file.h"

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/runtime/files.h"
#include "support/support.h"

namespace {

List<std::string> LogNames(const std::string& folder) {
    return ListFiles(folder).Map([](const std::string& path) { return path.substr(path.rfind('/') + 1); });
}

// A player sends the log after the run that went wrong, which may be a run or two back; a long history must not fill
// the disk.
TEST(LogFileTest, KeepsTheLastRunsNewestFirst) {
    const TemporaryFolder folder;
    for (int run = 1; run <= LogFile::kKeptFiles + 2; ++run) {
        const LogFile log(folder.Path() + "/logs");
        WriteLog(LogLevel::Warning, Format("run {0}", run));
    }
    EXPECT_EQ(LogNames(folder.Path() + "/logs"),
              List<std::string>(
                  {"thornmarch.1.log", "thornmarch.2.log", "thornmarch.3.log", "thornmarch.4.log", "thornmarch.log"}));
    EXPECT_THAT(ReadFile(folder.Path() + "/logs/thornmarch.log"), testing::EndsWith("warning: run 7\n"));
    EXPECT_THAT(ReadFile(folder.Path() + "/logs/thornmarch.1.log"), testing::EndsWith("warning: run 6\n"));
    EXPECT_THAT(ReadFile(folder.Path() + "/logs/thornmarch.4.log"), testing::EndsWith("warning: run 3\n"));
}

TEST(LogFileTest, ARunThatFillsItsFileGoesOnInANewOne) {
    const TemporaryFolder folder;
    constexpr std::size_t kMostBytes = 200;
    {
        const LogFile log(folder.Path(), kMostBytes);
        for (int line = 1; line <= 100; ++line) WriteLog(LogLevel::Normal, Format("line {0}", line));
    }
    EXPECT_EQ(LogNames(folder.Path()).Count(), LogFile::kKeptFiles);
    for (const std::string& path : ListFiles(folder.Path())) EXPECT_LT(ReadFile(path).size(), kMostBytes + 80);
    EXPECT_THAT(ReadFile(folder.Path() + "/thornmarch.log"), testing::EndsWith(" line 100\n"));
}

// A file where the folder should be is set aside, and the log says where it went.
TEST(LogFileTest, AFileInThePlaceOfTheFolderIsSetAside) {
    const TemporaryFolder folder;
    WriteFile(folder.Path() + "/logs", "not a folder");
    {
        const LogFile log(folder.Path() + "/logs");
        WriteLog(LogLevel::Normal, "a line");
    }
    EXPECT_EQ(ReadFile(folder.Path() + "/logs.damaged"), "not a folder");
    EXPECT_THAT(ReadFile(folder.Path() + "/logs/thornmarch.log"),
                testing::AllOf(testing::HasSubstr("set aside as " + folder.Path() + "/logs.damaged"),
                               testing::EndsWith(" a line\n")));
}

/// Runs `run` in a child process that the modes of files bind, as they bind a player, also where the tests run as
/// the superuser. True when it ended well.
bool RunBoundByModes(const std::function<void()>& run) {
    const pid_t child = fork();
    if (child == 0) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct none[2]{};
        if (syscall(SYS_capset, &header, none) != 0) _exit(2);
        run();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The log that a player sends is the last run's: a folder that takes no new file must not cost it, nor grow it
// without end.
TEST(LogFileTest, AFolderThatCannotBeWrittenKeepsTheLastRunsLog) {
    const TemporaryFolder folder;
    const std::string logs = folder.Path() + "/logs";
    constexpr std::size_t kMostBytes = 4096;
    {
        const LogFile log(logs, kMostBytes);
        WriteLog(LogLevel::Normal, "the last run");
    }
    chmod(logs.c_str(), 0555);
    EXPECT_TRUE(RunBoundByModes([&] {
        const LogFile log(logs, kMostBytes);
        for (int line = 1; line <= 1000; ++line) WriteLog(LogLevel::Normal, Format("this run {0}", line));
    }));
    chmod(logs.c_str(), 0700);

    EXPECT_EQ(LogNames(logs), List<std::string>({"thornmarch.log"}));
    const std::string kept = ReadFile(logs + "/thornmarch.log");
    for (const char* line : {" the last run\n", "cannot take a new log (Permission denied)", " this run 1\n"}) {
        EXPECT_TRUE(Contains(kept, line)) << line;
    }
    EXPECT_LT(kept.size(), kMostBytes + 200);
}

}  // namespace
