/*
 * Tests the services that touch the system: the settings store, the folder lock, the opening of
 * links and the reading of packages. The settings tests build a store in a scratch folder, close
 * it, damage its files from outside and open it again to see what was saved, set aside or
 * reported. They rely on a second file beside the store, which holds copies of the keys named in
 * kKept.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <csignal>
#include <fstream>

#include "platform/packages/package.h"
#include "platform/services/host.h"
#include "platform/services/providers.h"
#include "platform/services/settings.h"
#include "support/support.h"

namespace {

TEST(Settings, SurviveBeingKilledWhileWritingAndArePrivate) {
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "/settings.db";
    // The temporary closes the store before the fork, as an SQLite connection must not be carried
    // into a child process.
    Settings(path).SetString("guest", "kept");
    const pid_t writer = fork();
    if (writer == 0) {
        Settings settings(path);
        // The child never leaves this loop and ends only by the signal, most likely in the middle
        // of a write. The marker file tells the parent that 100 writes have returned.
        for (int count = 1;; ++count) {
            settings.SetInt("count", count);
            if (count == 100) WriteFile(path + ".busy", "");
        }
    }
    // Waits for the marker for 20,000 steps of a millisecond, some 20 seconds, so that a writer
    // that fails cannot hang the test.
    for (int waited = 0; waited < 20'000 && !FileExists(path + ".busy"); ++waited) usleep(1000);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);

    const Settings settings(path);
    EXPECT_EQ(settings.GetString("guest"), "kept");
    // The writer goes on after the marker, so the count may be higher, but no write that had
    // returned may be missing.
    EXPECT_GE(settings.GetInt("count"), 100);
    for (const std::string& file : ListFiles(folder.Path())) {
        struct stat facts{};
        stat(file.c_str(), &facts);
        // The mask 077 picks the rights of the group and of others, none of which may be set on
        // any file listed in the folder.
        EXPECT_EQ(facts.st_mode & 077, 0) << file;
    }
}

// The keys that are also copied beside the store. "volume" is left out, so it cannot be restored
// from there.
const List<std::string> kKept{"guest", "last"};

/// A store in a scratch folder that holds an account and a volume, closed again.
struct SettingsFolder {
    SettingsFolder() {
        Settings settings(path, kKept);
        settings.SetString("guest", "3f2a-guest");
        settings.SetString("last", "3f2a-guest");
        settings.SetFloat("volume", 0.3f);
    }
    // Goes through a connection of its own, past the Settings class, and ignores errors: a
    // statement that fails would leave the store undamaged.
    void Sql(const char* statement) const {
        sqlite3* database = nullptr;
        sqlite3_open(path.c_str(), &database);
        sqlite3_exec(database, statement, nullptr, nullptr, nullptr);
        sqlite3_close(database);
    }
    // Keeps the file's length as long as the bytes end within it. An offset past the end makes
    // replace throw.
    void Overwrite(std::size_t at, const std::string& bytes) const {
        std::string file = ReadFile(path);
        file.replace(at, bytes.size(), bytes);
        WriteFile(path, file);
    }

    // Must stay declared before path, whose initializer uses it. Both are ready when the
    // constructor's body opens the store.
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "/settings.db";
};

TEST(Settings, ADamagedFileIsSetAsideAndTheAccountTakenFromTheCopyBeside) {
    // The offsets 4096 and 8192 are the starts of the second and third pages, and a cut at 5000
    // falls inside the second. The last entries leave a file that SQLite reads without complaint:
    // an empty file is a valid database, and a changed id is an ordinary value, so only the
    // comparison with the copy can show that something is wrong.
    const std::vector<std::pair<const char*, std::function<void(const SettingsFolder&)>>> damages{
        {"noise", [](const SettingsFolder& at) { WriteFile(at.path, std::string(4096, 'x')); }},
        {"truncated", [](const SettingsFolder& at) { WriteFile(at.path, ReadFile(at.path).substr(0, 5000)); }},
        {"a page of noise", [](const SettingsFolder& at) { at.Overwrite(4096, std::string(4096, '\x5a')); }},
        // Opening reads the table but not its key index, which only a write would have met.
        {"noise on the key index", [](const SettingsFolder& at) { at.Overwrite(8192, std::string(4096, '\x5a')); }},
        {"a column more", [](const SettingsFolder& at) { at.Sql("ALTER TABLE settings ADD COLUMN since INTEGER"); }},
        {"another table of settings",
         [](const SettingsFolder& at) { at.Sql("DROP TABLE settings; CREATE TABLE settings (name TEXT)"); }},
        {"another program's tables", [](const SettingsFolder& at) { at.Sql("CREATE TABLE scores (name TEXT)"); }},
        {"zero length", [](const SettingsFolder& at) { WriteFile(at.path, ""); }},
        {"rows of no known type", [](const SettingsFolder& at) { at.Sql("UPDATE settings SET type = 'text'"); }},
        {"another account's id", [](const SettingsFolder& at) { at.Sql("UPDATE settings SET value = 'other'"); }},
    };
    for (const auto& [name, damage] : damages) {
        const SettingsFolder at;
        damage(at);
        // Has to exist before the store is opened, because the line is logged while the
        // constructor runs.
        CapturedLog log;
        const Settings settings(at.path, kKept);
        EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("taken from what was kept"))) << name;
        EXPECT_EQ(settings.GetString("guest"), "3f2a-guest") << name;
        EXPECT_EQ(settings.GetString("last"), "3f2a-guest") << name;
        EXPECT_TRUE(settings.IsSaving()) << name;
        // A second opening shows that the rescued values reached the disk and not just the memory
        // of the first.
        EXPECT_EQ(Settings(at.path, kKept).GetString("guest"), "3f2a-guest") << name << ", saved again";
        // Not every kind of damage need end in this state, so the file set aside is looked for
        // only when the store reports it.
        if (settings.Health() == SettingsHealth::Repaired) {
            EXPECT_EQ(settings.DamagedPath(), at.path + ".damaged") << name;
            EXPECT_TRUE(FileExists(settings.DamagedPath())) << name;
        }
    }
}

TEST(Settings, ASecondDamageKeepsTheFirstCopy) {
    const SettingsFolder at;
    WriteFile(at.path, std::string(4096, 'x'));
    // Opening sets the first damaged file aside and saves afresh, so the next damage meets a
    // healthy store whose copy says "second".
    Settings(at.path, kKept).SetString("guest", "second");
    WriteFile(at.path, std::string(4096, 'y'));
    const Settings settings(at.path, kKept);
    EXPECT_EQ(settings.GetString("guest"), "second");
    EXPECT_EQ(settings.DamagedPath(), at.path + ".damaged-2");
    EXPECT_EQ(ReadFile(at.path + ".damaged"), std::string(4096, 'x'));
    EXPECT_EQ(ReadFile(at.path + ".damaged-2"), std::string(4096, 'y'));
}

TEST(Settings, WithBothFilesDamagedNothingIsMadeUntilThePlayerSays) {
    const SettingsFolder at;
    const std::string keptPath = at.folder.Path() + "/settings.kept";
    WriteFile(at.path, std::string(4096, 'x'));
    // Cuts the copy short as well, so that neither file can give the account back.
    WriteFile(keptPath, ReadFile(keptPath).substr(0, 30));

    Settings settings(at.path, kKept);
    EXPECT_EQ(settings.Health(), SettingsHealth::Lost);
    EXPECT_EQ(settings.DamagedPath(), at.path);
    // The value is held in memory only. Writing it now would destroy the damaged file, which is
    // still in its place.
    settings.SetString("language", "English");
    EXPECT_EQ(ReadFile(at.path), std::string(4096, 'x')) << "a copy put back can still be tried";

    // Only now is the damaged file moved away and a new one made, which also receives the language
    // set before.
    settings.StartAfresh();
    settings.SetString("guest", "new");
    EXPECT_EQ(settings.Health(), SettingsHealth::Sound);
    EXPECT_EQ(ReadFile(at.path + ".damaged"), std::string(4096, 'x'));
    const Settings reopened(at.path, kKept);
    EXPECT_EQ(reopened.GetString("guest"), "new");
    EXPECT_EQ(reopened.GetString("language"), "English");
}

TEST(Settings, AStoreFromBeforeTheCopyBesideGetsOne) {
    const SettingsFolder at;
    RemovePath(at.folder.Path() + "/settings.kept");
    // Merely opening the store has to write the missing copy. The next line then empties the
    // store, so the id can come from nowhere else.
    Settings(at.path, kKept);
    WriteFile(at.path, "");
    EXPECT_EQ(Settings(at.path, kKept).GetString("guest"), "3f2a-guest");
}

TEST(Settings, ADamageThatAWriteMeetsIsSetAsideAndEverythingSavedAgain) {
    const SettingsFolder at;
    Settings settings(at.path, kKept);
    std::string setAside;
    // Set after the opening, which found nothing wrong, so a call can only come from the later
    // write.
    settings.onSetAside = [&] { setAside = settings.DamagedPath(); };
    {
        // The block closes the stream, which flushes the noise to the file before the store is
        // used again.
        std::fstream file(at.path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(8192);  // the key index, which no write of this run has yet brought into the journal
        file << std::string(4096, '\x5a');
    }
    // A change by another connection makes this one read the file again instead of the pages that it holds.
    at.Sql("PRAGMA user_version = 1");
    settings.SetString("guest", "after");

    EXPECT_TRUE(settings.IsSaving());
    EXPECT_EQ(setAside, at.path + ".damaged");
    EXPECT_TRUE(FileExists(setAside));
    const Settings reopened(at.path, kKept);
    EXPECT_EQ(reopened.Health(), SettingsHealth::Sound);
    EXPECT_EQ(reopened.GetString("guest"), "after");
    EXPECT_EQ(reopened.GetString("last"), "3f2a-guest");
    // The volume is not among the kept keys, so it must have been saved again from what the
    // running store held in memory.
    EXPECT_EQ(reopened.GetFloat("volume"), 0.3f);
}

TEST(Settings, AFileThatCannotBeOpenedIsNotTakenForADamagedOne) {
    const TemporaryFolder folder;
    const std::string inPlace = folder.Path() + "/folder.db";
    // A folder in the file's place makes opening fail without any damage, so nothing may be
    // renamed or replaced.
    CreateFolders(inPlace);
    EXPECT_THAT([&] { Settings settings(inPlace, kKept); },
                testing::ThrowsMessage<SettingsUnavailable>(testing::HasSubstr("Is a directory")));
    EXPECT_FALSE(FileExists(inPlace + ".damaged"));
}

TEST(FolderLock, HoldsAFolderForOneHolderAtATime) {
    const TemporaryFolder folder;
    {
        const FolderLock first(folder.Path());
        // The lock holds even against a second holder in the same process, and the end of the
        // block releases it.
        EXPECT_THROW(FolderLock{folder.Path()}, FolderInUse);
    }
    EXPECT_NO_THROW(FolderLock{folder.Path()});
    EXPECT_THAT([&] { FolderLock{folder.Path() + "/none"}; },
                testing::ThrowsMessage<Error>(testing::HasSubstr(folder.Path() + "/none/lock")));
}

TEST(Host, OpensOnlyWebAndMailLinks) {
    for (const char* link : {"https://example.org/a;b", "HTTP://example.org", "mailto:a@example.org"}) {
        EXPECT_TRUE(Host::Instance().OpenLink(link)) << link;
    }
    for (const char* link : {"file:///etc/passwd", "javascript:x", "--help", "", "http://a\nb"}) {
        EXPECT_FALSE(Host::Instance().OpenLink(link)) << link;
    }
}

// The desktop's page goes to the system's opener, which would hand any other scheme to whatever program claims it.
TEST(WebPage, OpensOnlyWebAddressesAndSaysWhyItRefusesTheRest) {
    for (const char* url :
         {"file:///etc/passwd", "javascript:alert(1)", "thornmarch-board:open", "httpx://a", "mailto:a@b"}) {
        SCOPED_TRACE(url);
        // Taken anew for each address, since the host is shared and remembers links from other
        // tests.
        const std::string before = Host::Instance().LastLink();
        WebPage page;
        std::string error;
        page.onFinished = [] { FAIL() << "shown"; };
        page.onError = [&](const std::string& message) { error = message; };
        page.Load(url);
        // Checked straight after Load, with no frame run in between, so the refusal has to come
        // within the call.
        EXPECT_EQ(error, "Only http and https pages can be shown.");
        EXPECT_EQ(Host::Instance().LastLink(), before);
    }
}

TEST(Package, ListsInAFixedOrderAndRefusesHostileArchives) {
    // Written with B first, so the listing shows that the order comes from the names and not from
    // the archive.
    const std::string bytes = Package::Write({{"B/two.txt", std::string(500, '2')}, {"A/one.txt", "1"}});
    Package package(bytes, "good.zip");
    EXPECT_THAT(package.Paths(), testing::ElementsAre("A/one", "B/two"));
    EXPECT_EQ(package.Load("A/one").As<TextAsset>()->Text(), "1");

    std::string flipped = bytes;
    flipped[42] ^= 1;
    // The unpacked size of the first entry, as the archive's directory states it.
    std::string bomb = bytes, liar = bytes;
    // The size is four bytes from offset 24, lowest first. Setting the highest to 0x7F claims
    // about 2 GB for an entry of 500 bytes. Clearing the second turns 500, or 0x01F4, into 0x00F4,
    // which is 244 and less than what unpacks.
    bomb[bomb.find("PK\1\2") + 27] = 0x7F;
    liar[liar.find("PK\1\2") + 25] = 0;
    for (const std::string& bad : {bytes.substr(0, 60), flipped, bomb, liar, Package::Write({{"../x.txt", ""}})}) {
        // Building and loading stand in one call because some archives may be refused at once and
        // others only when an entry is unpacked.
        EXPECT_THAT([&] { Package(bad, "bad.zip").LoadAll(); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("bad.zip")));
    }
}

}  // namespace
