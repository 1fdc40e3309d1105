/*
 * Checks which servers a developer may choose from a connect configuration, and when a stored
 * choice takes effect. The first test passes XML text and a client version to the static functions
 * of the picker and compares names and finished addresses. The second stores a choice in the
 * options and flips the host's development flag, to show that the flag decides whether the choice
 * is used.
 */
#include "devtools/server_select.h"
#include "foundation/option.h"
#include "net/content/web_config_manager.h"
#include "platform/services/host.h"
#include "state/records/www_param.h"
#include "support/support.h"

namespace {

// Two of these entries should be listed. The others fail by a live name, another platform, store
// or region in the name, a repeated name, or an element that is not Config. The mixed-case entry
// shows that letter case does not matter.
constexpr const char* kConfigText = R"(<Root>
  <Config ConfigName="GLOBAL_AOS_LIVE" ConfigURL="http://live.example/{0}.{1}.{2}/Environment.xml"/>
  <Config ConfigName="Global_Aos_Dev" ConfigURL="http://dev.example/{0}.{1}.{2}/Environment.xml"/>
  <Config ConfigName="GLOBAL_IOS_DEV" ConfigURL="http://ios.example/"/>
  <Config ConfigName="GLOBAL_ONESTORE_QA" ConfigURL="http://onestore.example/"/>
  <Config ConfigName="KOREA_AOS_DEV" ConfigURL="http://korea.example/"/>
  <Config ConfigName="GLOBAL_AOS_QA" ConfigURL="http://qa.example/first"/>
  <Config ConfigName="GLOBAL_AOS_QA" ConfigURL="http://qa.example/second"/>
  <Other ConfigName="GLOBAL_AOS_STAGE" ConfigURL="http://stage.example/"/>
</Root>)";

// The fields are 8 bits wide, so a part above 255 would wrap around.
VersionInfo Version(int major, int middle, int minor) {
    VersionInfo version;
    version.CLIENT_MAJOR_VERSION = static_cast<std::uint8_t>(major);
    version.CLIENT_MIDDLE_VERSION = static_cast<std::uint8_t>(middle);
    version.CLIENT_MINOR_VERSION = static_cast<std::uint8_t>(minor);
    return version;
}

TEST(ServerSelect, OnlyGlobalTestEntriesAreListedOnceEachWithTheVersionInTheirAddress) {
    // The three parts replace the placeholders {0}, {1} and {2}, which gives 1.2.3 in the address.
    const auto listed = ServerSelect::ListedConfigs(kConfigText, Version(1, 2, 3));
    ASSERT_EQ(listed.Count(), 2);
    EXPECT_EQ(listed[0].name, "Global_Aos_Dev");
    EXPECT_EQ(listed[0].address, "http://dev.example/1.2.3/Environment.xml");
    EXPECT_EQ(listed[1].name, "GLOBAL_AOS_QA");
    EXPECT_EQ(listed[1].address, "http://qa.example/first") << "a repeated name keeps its first entry";
    EXPECT_EQ(ServerSelect::AddressOf(kConfigText, "GLOBAL_AOS_LIVE", Version(1, 2, 3)),
              "http://live.example/1.2.3/Environment.xml")
        << "the live entry is not offered, but its address is shown while it is current";
    // Text that is not XML gives an empty list and does not throw.
    EXPECT_TRUE(ServerSelect::ListedConfigs("not a configuration", Version(1, 2, 3)).empty());
}

TEST(ServerSelect, AStoredChoiceCountsOnlyInADeveloperRunAndAnOrdinaryRunLeavesItAlone) {
    Option::SetOption(Option::OptionType::SelectedConfig, "GLOBAL_AOS_QA");
    // The choice is already stored, yet an ordinary run must still get the built-in configuration.
    EXPECT_EQ(WebConfigManager::GetConfigString(), WebConfigManager::GetConfig());
    Node& list = Node::Create("ServerList");
    ServerSelect& picker = list.Add<ServerSelect>();
    EXPECT_FALSE(list.IsActive());
    // Outside a developer run, init offers no names and must not erase the stored option either.
    picker.init();
    EXPECT_TRUE(picker.Names().empty());
    EXPECT_EQ(Option::GetOption(Option::OptionType::SelectedConfig, ""), "GLOBAL_AOS_QA");

    Host::Instance().Facts().isDevelopment = true;
    EXPECT_EQ(WebConfigManager::GetConfigString(), "GLOBAL_AOS_QA");
    // The flag belongs to the shared host, and this test has no fixture to restore it, so it does
    // its own cleaning up.
    Host::Instance().Facts().isDevelopment = false;
    ShutDownServices();
}

}  // namespace
