/*
 * Reads and writes the list that pairs each package name with the hash of its bytes. The list is
 * an XML text inside a package, so `Write` and `Read` go through `Package`, and `Read` checks each
 * entry before it is kept.
 */
#include "platform/packages/manifest.h"

#include "platform/packages/package.h"
#include "platform/runtime/crypto.h"
#include "platform/runtime/files.h"
#include "platform/runtime/xml.h"

namespace {

const std::string kManifestAsset = "AssetBundleManifest";

// Names become parts of cache paths, so separators, control characters and ".." are refused. This
// also turns away a harmless "a..b".
bool IsPlainFileName(std::string_view name) {
    const auto isForbidden = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; };
    return !name.empty() && name != "." && !Contains(name, "..") && std::ranges::none_of(name, isForbidden);
}

// Accepts lower case only; `Read` converts the hash first.
bool IsPackageHash(std::string_view hash) {
    return hash.size() == 32 && hash.find_first_not_of("0123456789abcdef") == hash.npos;
}

}  // namespace

PackageManifest PackageManifest::Read(std::string packageBytes) {
    // The package is gone after this statement; the shared asset keeps the text alive.
    const Shared<TextAsset> text = Package(std::move(packageBytes), "manifest").Load(kManifestAsset).As<TextAsset>();
    if (!text) throw Error("The manifest package has no " + kManifestAsset);

    const XmlDocument document(text->Text(), kManifestAsset);
    PackageManifest manifest;
    for (const XmlElement& entry : document.Root().Children()) {
        const std::string name = entry.Required("name");
        const std::string hash = ToLower(entry.Required("hash"));
        if (!IsPlainFileName(name)) entry.Fail("the name is not a plain file name");
        if (!IsPackageHash(hash)) entry.Fail("the hash is not 32 hexadecimal digits");
        manifest.hashes.Add(name, hash);
    }
    return manifest;
}

PackageManifest PackageManifest::OfFolder(const std::string& folder) {
    PackageManifest manifest;
    for (const std::string& path : ListFiles(folder, ".zip")) {
        manifest.hashes.Add(StemOf(path) + ".zip", HashOf(ReadFile(path)));
    }
    return manifest;
}

// The first 16 of the 32 SHA-256 bytes, at two digits each, make 32 digits.
std::string PackageManifest::HashOf(std::string_view packageBytes) { return ToHex(Sha256(packageBytes).substr(0, 16)); }

std::string PackageManifest::Write() const {
    std::string xml = "<Root>\n";
    for (const auto& [name, hash] : hashes)
        xml += Format("  <Package name=\"{0}\" hash=\"{1}\"/>\n", EscapeXml(name), hash);
    // The ending selects the text decoder and is no part of the asset's path, so `Read` finds it
    // without ".xml".
    return Package::Write({{kManifestAsset + ".xml", xml + "</Root>\n"}});
}
