#include "platform/desktop/log_file.h"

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

// Whatever stands in the log's way, the game goes on without the file.
TEST(LogFileTest, AFolderThatCannotTakeTheLogLeavesItOut) {
    const TemporaryFolder folder;
    WriteFile(folder.Path() + "/logs", "not a folder");
    {
        const LogFile log(folder.Path() + "/logs");
        WriteLog(LogLevel::Normal, "a line");
    }
    EXPECT_EQ(ReadFile(folder.Path() + "/logs"), "not a folder");
}

}  // namespace
