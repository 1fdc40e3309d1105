#pragma once

#include "platform/runtime/runtime.h"

/// The list of a server's packages. It travels as a package of its own, whose asset "AssetBundleManifest" reads
/// `<Root><Package name="common.zip" hash="…"/></Root>`.
struct PackageManifest {
    /// Throws on a damaged manifest, a repeated name, and a name or hash that could steer a path.
    static PackageManifest Read(std::string packageBytes);
    /// Of every package in a folder.
    static PackageManifest OfFolder(const std::string& folder);
    /// 32 hexadecimal digits.
    static std::string HashOf(std::string_view packageBytes);

    /// The bytes of the manifest package.
    std::string Write() const;

    /// By package name.
    OrderedMap<std::string, std::string> hashes;
};
