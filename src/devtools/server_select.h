#pragma once

#include "platform/engine/engine.h"

struct VersionInfo;

/// The login screen's choice of the server configuration that a developer run starts with: the global test
/// configurations of the built-in text, the address of the current one, and on another choice the title again.
class ServerSelect : public Component {
public:
    struct Entry {
        std::string name;
        std::string address;
    };

    /// The configurations that may be chosen, in the text's order; a name that comes again keeps its first entry.
    static List<Entry> ListedConfigs(std::string_view configText, const VersionInfo& version);
    /// A global configuration that is neither live nor for another store or platform.
    static bool IsListed(std::string_view name);
    /// The address of any entry of that name, listed or not; empty when there is none.
    static std::string AddressOf(std::string_view configText, std::string_view name, const VersionInfo& version);

    /// Does nothing outside a developer run.
    void init();
    void Select(int index);

    const List<std::string>& Names() const { return _comboList; }

private:
    void OnCreate() override;

    OrderedMap<std::string, std::string> _dicConfig;
    List<std::string> _comboList;
};
