#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/packages/package.h"
#include "platform/services/host.h"
#include "platform/services/settings.h"
#include "support/support.h"

namespace {

TEST(Settings, SurviveBeingKilledWhileWritingAndArePrivate) {
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "/settings.db";
    Settings(path).SetString("guest", "kept");
    const pid_t writer = fork();
    if (writer == 0) {
        Settings settings(path);
        for (int count = 1;; ++count) {
            settings.SetInt("count", count);
            if (count == 100) WriteFile(path + ".busy", "");
        }
    }
    for (int waited = 0; waited < 20'000 && !FileExists(path + ".busy"); ++waited) usleep(1000);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);

    const Settings settings(path);
    EXPECT_EQ(settings.GetString("guest"), "kept");
    EXPECT_GE(settings.GetInt("count"), 100);
    for (const std::string& file : ListFiles(folder.Path())) {
        struct stat facts{};
        stat(file.c_str(), &facts);
        EXPECT_EQ(facts.st_mode & 077, 0) << file;
    }
}

TEST(Settings, ADamagedFileIsSetAside) {
    const TemporaryFolder folder;
    WriteFile(folder.Path() + "/settings.db", std::string(4096, 'x'));
    Settings(folder.Path() + "/settings.db").SetFloat("volume", 0.3f);
    EXPECT_EQ(Settings(folder.Path() + "/settings.db").GetFloat("volume"), 0.3f);
    EXPECT_TRUE(FileExists(folder.Path() + "/settings.db.damaged"));
}

TEST(Host, OpensOnlyWebAndMailLinks) {
    for (const char* link : {"https://example.org/a;b", "HTTP://example.org", "mailto:a@example.org"}) {
        EXPECT_TRUE(Host::Instance().OpenLink(link)) << link;
    }
    for (const char* link : {"file:///etc/passwd", "javascript:x", "--help", "", "http://a\nb"}) {
        EXPECT_FALSE(Host::Instance().OpenLink(link)) << link;
    }
}

TEST(Package, ListsInAFixedOrderAndRefusesHostileArchives) {
    const std::string bytes = Package::Write({{"B/two.txt", std::string(500, '2')}, {"A/one.txt", "1"}});
    Package package(bytes, "good.zip");
    EXPECT_THAT(package.Paths(), testing::ElementsAre("A/one", "B/two"));
    EXPECT_EQ(package.Load("A/one").As<TextAsset>()->Text(), "1");

    std::string flipped = bytes;
    flipped[42] ^= 1;
    // The unpacked size of the first entry, as the archive's directory states it.
    std::string bomb = bytes, liar = bytes;
    bomb[bomb.find("PK\1\2") + 27] = 0x7F;
    liar[liar.find("PK\1\2") + 25] = 0;
    for (const std::string& bad : {bytes.substr(0, 60), flipped, bomb, liar, Package::Write({{"../x.txt", ""}})}) {
        EXPECT_THAT([&] { Package(bad, "bad.zip").LoadAll(); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("bad.zip")));
    }
}

}  // namespace
