/*
 * Offers a developer run's server configurations in a picker and returns to the title when another
 * one is chosen. Both ListedConfigs and AddressOf walk the configuration text through
 * ForEachConfig; init copies the listing into the members, settles which name is current and shows
 * its address. Select takes an index into the list that init filled, so init has to run first. The
 * choice itself is kept in the option SelectedConfig, which init reads back.
 */
#include "devtools/server_select.h"

#include "app/global.h"
#include "app/scene_director.h"
#include "devtools/login_tools.h"
#include "foundation/log.h"
#include "foundation/option.h"
#include "net/content/web_config_manager.h"
#include "platform/runtime/xml.h"
#include "platform/services/host.h"
#include "ui/controls/simple_combo_box.h"

REGISTER_COMPONENT(ServerSelect);

namespace {

std::string AddressFrom(const XmlElement& entry, const VersionInfo& version) {
    // ConfigURL is a pattern: with version 1.2.3, a part "{0}.{1}.{2}" in it becomes "1.2.3".
    return Format(entry.String("ConfigURL"), version.CLIENT_MAJOR_VERSION, version.CLIENT_MIDDLE_VERSION,
                  version.CLIENT_MINOR_VERSION);
}

/// Calls `visit` with each "Config" entry of the text; a text that does not read has none.
template <class Visit>
void ForEachConfig(std::string_view configText, Visit visit) try {
    const XmlDocument document{std::string(configText), "Config"};
    for (const XmlElement& entry : document.Root().Children()) {
        if (entry.Name() == "Config") visit(entry);
    }
} catch (const Error& error) {
    // The try block covers `visit` as well: an error in one entry ends the walk, and what earlier
    // entries gave the caller stays.
    Log::Error(error.what());
}

}  // namespace

bool ServerSelect::IsListed(std::string_view name) {
    // The words count anywhere in the name and in any case: "Global_Test" is listed, "GLOBAL_LIVE"
    // is not, and neither is "Global_Delivery", which contains "live".
    const std::string lower = ToLower(name);
    return Contains(lower, "global") && !Contains(lower, "ios") && !Contains(lower, "onestore") &&
           !Contains(lower, "live");
}

List<ServerSelect::Entry> ServerSelect::ListedConfigs(std::string_view configText, const VersionInfo& version) {
    List<Entry> listed;
    ForEachConfig(configText, [&](const XmlElement& entry) {
        const std::string name = entry.String("ConfigName");
        const bool isTaken = std::ranges::any_of(listed, [&](const Entry& other) { return other.name == name; });
        if (IsListed(name) && !isTaken) listed.Add({name, AddressFrom(entry, version)});
    });
    return listed;
}

std::string ServerSelect::AddressOf(std::string_view configText, std::string_view name, const VersionInfo& version) {
    std::string address;
    ForEachConfig(configText, [&](const XmlElement& entry) {
        // The walk goes on to the end, but once an address is found later entries of the same name
        // are passed over.
        if (address.empty() && entry.String("ConfigName") == name) address = AddressFrom(entry, version);
    });
    return address;
}

void ServerSelect::OnCreate() { GetNode().SetActive(Host::Instance().Facts().isDevelopment); }

void ServerSelect::init() {
    if (!GetNode().IsActiveInHierarchy() || !Host::Instance().Facts().isDevelopment) return;
    const std::string text = WebConfigManager::GetServerConfigText();
    const VersionInfo& version = Global::Instance()._VersionInfo;
    _comboList.clear();
    _dicConfig.Clear();
    for (const Entry& entry : ListedConfigs(text, version)) {
        _comboList.Add(entry.name);
        _dicConfig.Add(entry.name, entry.address);
    }

    std::string current = Option::GetOption(Option::OptionType::SelectedConfig, "");
    if (current.empty()) {
        // With nothing stored, the configuration in use becomes the stored choice, even if the
        // picker does not list it.
        current = WebConfigManager::GetConfigString();
        Option::SetOption(Option::OptionType::SelectedConfig, current);
    } else if (!_comboList.Contains(current) && !_comboList.empty()) {
        // A stored choice that is not offered gives way to the first one offered, which the picker then reports.
        current = _comboList.front();
    }
    // Looked up in the whole text and not in _dicConfig, because the current name may be an
    // unlisted one.
    View(GetNode()).SetText("URL/Background/Label", AddressOf(text, current, version));
    const int position = _comboList.IndexOf(current);
    SimpleComboBox& picker = GetNode().Find<SimpleComboBox>("Picker");
    picker.InitComboBox(_comboList, WhileAlive([this](int index) { Select(index); }), position);
    // An unlisted name has no position in the picker, so it is written into the label by hand,
    // after InitComboBox has set the picker up.
    if (position < 0) View(picker).SetText("Current", current);
}

void ServerSelect::Select(int index) {
    if (!_comboList.HasIndex(index)) return;
    const std::string& name = _comboList[index];
    if (name == Option::GetOption(Option::OptionType::SelectedConfig, "")) return;
    // Stored before the scene changes, so that init finds the new name when the title comes up
    // again.
    Option::SetOption(Option::OptionType::SelectedConfig, name);
    SceneDirector::ChangeScene("Title", SceneDirector::LoadingType::FadeEffect);
}

void LoginTools::InitServerSelect(Node& serverList) {
    if (auto* picker = serverList.TryGet<ServerSelect>()) picker->init();
}
