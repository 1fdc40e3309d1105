#include "tools/pack/packer.h"

#include <sys/stat.h>

#include "support/support.h"

namespace {

mode_t ModeOf(const std::string& path) {
    struct stat facts{};
    if (stat(path.c_str(), &facts) != 0) return 0;
    return facts.st_mode & 07777;
}

// What the build makes is read by whoever runs the game, as the programs that it builds are run by them.
TEST(Packer, WritesPackagesThatEveryoneCanRead) {
    const TemporaryFolder folder;
    Packer packer(folder.Path());
    packer.Add({"Prefab/Popup/Title.layout", "<Popup/>", true, "title.layout"});
    packer.Add({"Popup/Prefab_Shop.layout", "<Popup/>", false, "shop.layout"});
    const std::string content = folder.Path() + "/build/content";
    const mode_t mask = umask(022);
    packer.Write(content);
    umask(mask);

    for (const std::string& made : {content, content + "/packages"}) {
        EXPECT_EQ(ModeOf(made), 0755) << made << " is " << std::oct << ModeOf(made);
    }
    for (const std::string& made : {content + "/builtin.zip", content + "/packages/popup.zip"}) {
        EXPECT_EQ(ModeOf(made), 0644) << made << " is " << std::oct << ModeOf(made);
    }
}

}  // namespace
