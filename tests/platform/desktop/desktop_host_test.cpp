#include "platform/desktop/desktop_host.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include "platform/runtime/files.h"
#include "support/support.h"

namespace {

/// The desktop's link opener replaced, for as long as this lives, by a script that does what it is told.
class FakeOpener {
public:
    explicit FakeOpener(std::string_view script) : _path(std::getenv("PATH") ? std::getenv("PATH") : "") {
        if (!script.empty()) {
            const std::string file = _folder.Path() + "/xdg-open";
            std::ofstream(file) << "#!/bin/sh\n" << script << "\n";
            chmod(file.c_str(), 0755);
        }
        setenv("PATH", _folder.Path().c_str(), 1);
    }
    ~FakeOpener() { setenv("PATH", _path.c_str(), 1); }

private:
    TemporaryFolder _folder;
    std::string _path;
};

// A link that nothing could show must not read as opened: the game then says that no browser was started.
TEST(DesktopHostTest, ALinkIsOpenedOnlyWhenTheDesktopCouldStartABrowser) {
    const struct {
        std::string_view script;
        bool isOpened;
    } cases[] = {
        {"exit 0", true},
        {"exit 3", false},            // the opener found no browser
        {"", false},                  // there is no opener at all
        {"exec /bin/sleep 3", true},  // a browser that is still starting
    };
    for (const auto& each : cases) {
        const FakeOpener opener(each.script);
        DesktopHost host;
        EXPECT_EQ(host.OpenLink("https://thornmarch.example/terms"), each.isOpened) << each.script;
    }
}

}  // namespace
