/*
 * Answers a request by its path, from texts built on demand and from the package folder. Find
 * picks the answer, and the configurations, manifest and checksums are made anew for each request,
 * so a change to the maps or the withheld list shows in the next one. The three commands make such
 * changes while the server runs. Nothing here locks: the server calls Find and runs the commands
 * under RulesLock.
 */
#include "standin/site.h"

#include "platform/runtime/files.h"
#include "standin/handler.h"

namespace {

constexpr std::string_view kPatchFolder = "patch/desktop/";

std::string_view SchemeOf(bool isSecure) { return isSecure ? "https" : "http"; }

// The ampersand goes first: replaced last, it would turn the "&lt;" made from "<" into "&amp;lt;".
// Double quotes may stay, since the attributes stand in single quotes.
std::string EscapedAttribute(std::string_view value) {
    return Replace(Replace(Replace(value, "&", "&amp;"), "<", "&lt;"), "'", "&apos;");
}

std::string ConfigRows(std::string_view keyAttribute, const OrderedMap<std::string, std::string>& values) {
    std::string rows;
    for (const auto& [key, value] : values) {
        rows += Format("  <Row {0}='{1}' Value='{2}'/>\n", keyAttribute, key, EscapedAttribute(value));
    }
    return Format("<Root>\n{0}</Root>\n", rows);
}

const StandInCommand kEnvironment("environment", [](const StandInCommand::Words& words) {
    return Site::Instance()._environment.Set(words[0], words.Get(1));
});

// The word must be the whole file name, such as "shop.zip": Find and Manifest match it as it
// stands.
const StandInCommand kWithhold("withhold", [](const StandInCommand::Words& words) {
    Site::Instance()._withheld.Add(words[0]);
    return std::string();
});

const StandInCommand kConnect("connect", [](const StandInCommand::Words& words) {
    return Site::Instance()._connect.Set(words[0], words.Get(1));
});

}  // namespace

Site::Site(int port, std::string packageFolder, bool isSecure)
    : _address(Format("{0}://127.0.0.1:{1}/", SchemeOf(isSecure), port)), _packageFolder(std::move(packageFolder)) {
    // Filled in the body because the maps are declared before _address: in the initializer list
    // they would read it before it is constructed.
    _environment = {{"PATCH_BASE_URL", _address + "patch/"},
                    {"PATH_ANDROID", "desktop/"},
                    {"PATH_WIN", "desktop/"},
                    {"PATH_MAC", "desktop/"},
                    {"PATH_MANIFEST_ANDROID", "manifest"},
                    {"USING_BETA_LANG", "English"},
                    {"XML_VERSION", "1"},
                    {"SERVICE_POLICY_VERSION", "1"},
                    {"CLIENT_LOG_FLAG", "1"},
                    {"REMOVE_DOWNLOADTEXTURE_TERM", "604800"}};
    _connect = {
        {"HTTPS", isSecure ? "1" : "0"},        {"DEFAULT_IP", "127.0.0.1:{0}/"},
        {"DEFAULT_PORT", std::to_string(port)}, {"PING_IP", std::string(SchemeOf(isSecure)) + "://127.0.0.1:{0}/ping"},
        {"PING_PORT", std::to_string(port)},    {"SOCKET_IO_CHAT_FLAG", "0"}};
}

// RunStandIn calls this before it listens, so the first client already finds the flag at "1". The
// chat's address is plain HTTP even for a secure site.
void Site::AnnounceChat(int port) {
    _connect.Set("SOCKET_IO_CHAT_FLAG", "1");
    _connect.Set("SOCKET_IO_CHAT_IP", Format("http://127.0.0.1:{0}", port));
    _connect.Set("SOCKET_IO_CHAT_NAMESPACE", "chat");
}

std::string Site::ClientConfig(std::string_view authority) const {
    // The live entry is the one a client starts with; a developer may pick one of the test entries on the login
    // screen. They all lead here.
    std::string entries;
    for (const char* name : {"GLOBAL_AOS_LIVE", "GLOBAL_AOS_DEV", "GLOBAL_AOS_QA", "GLOBAL_IOS_DEV"}) {
        entries += Format(
            "  <Config ConfigName='{0}' ConfigURL='{1}config/Environment.xml'\n"
            "          ConnectConfigURL='{1}config/Connect.xml'/>\n",
            name, _address);
    }
    const std::string trust = authority.empty() ? "" : Format(" Authority='{0}'", EscapedAttribute(authority));
    return Format("<Root{0}>\n{1}</Root>\n", trust, entries);
}

std::optional<std::string> Site::Find(std::string_view path) const {
    if (path == "ping") return "pong";
    // Looked up before the configurations and packages, so a picture put up under one of their
    // paths takes its place.
    if (_pictures.Contains(std::string(path))) return _pictures.Get(std::string(path));
    if (path == "config/Environment.xml") return ConfigRows("Environment", _environment);
    if (path == "config/Connect.xml") return ConfigRows("Name", _connect);
    if (!path.starts_with(kPatchFolder)) return std::nullopt;

    const std::string_view name = path.substr(kPatchFolder.size());
    if (name == "ConnectConfig.xml") return ConfigRows("Name", {});
    if (name == "AssetBundleCRC.xml") return Checksums();
    if (name == "manifest") return Manifest().Write();
    const std::string file = Format("{0}/{1}", _packageFolder, name);
    if (_withheld.Contains(std::string(name))) return std::nullopt;
    // The name comes from the request, so a file is read only when the folder's listing of .zip
    // files holds that very path. Otherwise the request goes on to the handlers.
    return ListFiles(_packageFolder, ".zip").Contains(file) ? TryReadFile(file) : std::nullopt;
}

std::string Site::Checksums() const {
    constexpr int kHexDigits = 8;
    const PackageManifest manifest = Manifest();
    std::string rows;
    for (const auto& [name, hash] : manifest.hashes) {
        // The first eight hex digits as a number: "0000001f" gives 31, and "ffffffff" gives
        // 4294967295, which a signed 32-bit integer could not hold. stoll throws when the hash
        // does not begin with a number.
        const std::int64_t checksum = std::stoll(hash.substr(0, kHexDigits), nullptr, 16);
        rows += Format("  <Row platform='1' Key='{0}' Value='{1}'/>\n", StemOf(name), checksum);
    }
    return Format("<Root>\n{0}</Root>\n", rows);
}

// Both the manifest and the checksums are written from this, so a withheld package is missing from
// both.
PackageManifest Site::Manifest() const {
    PackageManifest manifest = PackageManifest::OfFolder(_packageFolder);
    for (const std::string& name : _withheld) manifest.hashes.Remove(name);
    return manifest;
}
