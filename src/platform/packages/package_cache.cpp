/*
 * Keeps downloaded packages on disk, one version for each name, with the hash as the file name.
 * Bytes are checked against that hash both when stored and when loaded.
 */
#include "platform/packages/package_cache.h"

#include "platform/packages/manifest.h"
#include "platform/runtime/files.h"
#include "platform/services/host.h"

namespace {

const std::string& CacheFolder() {
    const std::string& cacheFolder = Host::Instance().Facts().cacheFolder;
    // With an empty folder, the paths below would start at the root of the file system.
    if (cacheFolder.empty()) throw Error("The host has no cache folder");
    return cacheFolder;
}

std::string CachedVersionsFolder(std::string_view name) { return Format("{0}/packages/{1}", CacheFolder(), name); }

std::string CachedVersionPath(std::string_view name, std::string_view hash) {
    return Format("{0}/{1}", CachedVersionsFolder(name), hash);
}

Shared<Package> OpenChecked(std::string_view name, std::string_view hash, std::string bytes) {
    if (PackageManifest::HashOf(bytes) != hash) throw Error(Format("{0} does not have the manifest's hash", name));
    return MakeShared<Package>(std::move(bytes), std::string(name));
}

}  // namespace

bool PackageCache::IsVersionCached(std::string_view name, std::string_view hash) {
    // Looks only for the file; its contents are checked by `Load`.
    return FileExists(CachedVersionPath(name, hash));
}

void PackageCache::Store(std::string_view name, std::string_view hash, const std::string& bytes) {
    // The result is dropped; the call is made for its checks. It comes before the clearing, so
    // that a bad download leaves the stored version in place.
    OpenChecked(name, hash, bytes);
    ClearAllCachedVersions(name);
    // The cache holds only what can be downloaded again.
    CreateFoldersSettingAside(CachedVersionsFolder(name), CacheFolder());
    WriteFile(CachedVersionPath(name, hash), bytes);
}

Shared<Package> PackageCache::Load(std::string_view name, std::string_view hash) {
    return OpenChecked(name, hash, ReadFile(CachedVersionPath(name, hash)));
}

void PackageCache::ClearAllCachedVersions(std::string_view name) { RemovePath(CachedVersionsFolder(name)); }
