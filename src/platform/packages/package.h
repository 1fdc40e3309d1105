#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/packages/asset.h"

struct zip;

/// A zip archive of assets, held in memory and never unpacked to disk. An asset's path is its entry's name without
/// the file ending.
class Package {
public:
    /// Throws an `Error` naming `name` on a damaged archive, on an entry that leaves its folder, and on content that
    /// is too large.
    Package(std::string bytes, std::string name);
    Package(const Package&) = delete;
    Package& operator=(const Package&) = delete;

    /// The application's own content, which the build puts beside the programs. Empty when it is not there.
    static Package& BuiltIn();

    /// The bytes of an archive of these files, by entry name. The same files always give the same bytes.
    static std::string Write(const OrderedMap<std::string, std::string>& files);

    /// The asset paths, sorted by entry name.
    List<std::string> Paths() const { return _entries.Keys(); }
    /// None when there is no such asset. It is decoded once; a malformed one throws.
    Shared<Asset> Load(std::string_view path);
    /// Every asset whose path begins with `folder`.
    List<Shared<Asset>> LoadAll(std::string_view folder = "");

private:
    struct Entry {
        std::string fileName;
        std::uint64_t index = 0;
        std::uint64_t size = 0;
        Shared<Asset> asset;
    };

    void ListEntries();
    std::string Read(const Entry& entry) const;

    std::string _bytes;
    std::string _name;
    std::shared_ptr<zip> _archive;
    OrderedMap<std::string, Entry> _entries;
};

/// Where the build leaves "builtin.zip", and "packages/" for a server to hand out.
std::string PackedContentFolder();
