/*
 * Opens each .zip in the packages folder once, on construction, and answers lookups from the base
 * source before the packages, in the order they were listed.
 */
#include "platform/packages/packed_assets.h"

#include "platform/runtime/files.h"

PackedAssets::PackedAssets() {
    for (const std::string& path : ListFiles(PackedContentFolder() + "/packages", ".zip")) {
        _packages.emplace_back(ReadFile(path), path);
    }
}

Shared<Asset> PackedAssets::Find(std::string_view path) {
    if (Shared<Asset> asset = AssetSource::Find(path)) return asset;
    for (Package& package : _packages) {
        if (Shared<Asset> asset = package.Load(path)) return asset;
    }
    // Null means that neither the base source nor a package has it.
    return nullptr;
}

List<Shared<Asset>> PackedAssets::FindAll(std::string_view folder) {
    List<Shared<Asset>> found = AssetSource::FindAll(folder);
    for (Package& package : _packages) found.Append(package.LoadAll(folder));
    return found;
}
