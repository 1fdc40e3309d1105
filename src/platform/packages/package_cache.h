#pragma once

#include "platform/packages/package.h"

/// The packages kept on the device: one version of each name, told apart by its hash.
namespace PackageCache {

bool IsVersionCached(std::string_view name, std::string_view hash);
/// Replaces the older versions. Throws, and keeps nothing, when the bytes do not have that hash or are no package.
void Store(std::string_view name, std::string_view hash, const std::string& bytes);
/// Throws when the version is missing or damaged.
Shared<Package> Load(std::string_view name, std::string_view hash);
void ClearAllCachedVersions(std::string_view name);

}  // namespace PackageCache
