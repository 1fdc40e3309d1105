/*
 * Reads and writes zip archives in memory through libzip. Opening a package checks and lists its
 * entries but unpacks none; `Load` unpacks and decodes an entry when it is first asked for, then
 * keeps the asset. libzip reads straight from the strings it is given, so these must outlive the
 * archive or source that uses them.
 */
#include "platform/packages/package.h"

#include <zip.h>

#include "platform/runtime/files.h"

namespace {

// 268,435,456 bytes, for all entries of a package together.
constexpr std::uint64_t kLargestUnpackedSize = 256 << 20;
/// 2020-01-01, so that an archive's bytes do not depend on when it was made.
constexpr time_t kEntryTime = 1'577'880'000;

using ZipSource = std::unique_ptr<zip_source_t, void (*)(zip_source_t*)>;

ZipSource SourceOf(std::string_view bytes) {
    // The 0 tells libzip not to free the bytes, which still belong to the caller.
    return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

/// The archive takes a share in the source. Null when the source holds no archive.
zip_t* OpenArchive(const ZipSource& source, int flags) {
    // Opening takes over the caller's reference, but only on success. The extra one taken then
    // balances the release by `ZipSource`, and a failure leaves a single owner.
    zip_t* archive = zip_open_from_source(source.get(), flags, nullptr);
    if (archive) zip_source_keep(source.get());
    return archive;
}

bool StaysInside(std::string_view entryName) {
    // Compares whole segments: "a/../b" is refused, "a..b/c" is not.
    return !entryName.starts_with('/') && !Contains(entryName, "\\") && !Split(entryName, '/').Contains("..");
}

struct BuiltInContent {
    // A missing file gives an empty package, but a damaged one throws.
    Package package{TryReadFile(PackedContentFolder() + "/builtin.zip").value_or(Package::Write({})), "builtin.zip"};
};

}  // namespace

Package::Package(std::string bytes, std::string name) : _bytes(std::move(bytes)), _name(std::move(name)) {
    zip_t* archive = _bytes.empty() ? nullptr : OpenArchive(SourceOf(_bytes), ZIP_RDONLY);
    if (!archive) throw Error(_name + ": not a package, or a damaged one");
    // `zip_discard` closes the archive without writing. As `_archive` is declared after `_bytes`,
    // it is destroyed first, while the bytes it reads are still there.
    _archive.reset(archive, zip_discard);
    ListEntries();
}

Package& Package::BuiltIn() { return Service<BuiltInContent>().package; }

void Package::ListEntries() {
    List<Entry> entries;
    std::uint64_t room = kLargestUnpackedSize;
    for (std::int64_t index = 0; index < zip_get_num_entries(_archive.get(), 0); ++index) {
        zip_stat_t facts;
        if (zip_stat_index(_archive.get(), index, 0, &facts) != 0)
            throw Error(Format("{0}: entry {1} is damaged", _name, index));
        if (!StaysInside(facts.name)) throw Error(Format("{0}: the entry {1} leaves its folder", _name, facts.name));
        // Compared before subtracting, so the unsigned `room` cannot wrap. After an entry of 200
        // MiB, 56 MiB are left, and one of 60 MiB is refused.
        if (facts.size > room) throw Error(Format("{0}: too large at the entry {1}", _name, facts.name));
        room -= facts.size;
        // A name that ends in a slash is a folder and holds no asset.
        if (!std::string_view(facts.name).ends_with('/')) entries.Add({facts.name, facts.index, facts.size});
    }
    entries.SortBy([](const Entry& entry) { return std::string_view(entry.fileName); });
    for (const Entry& entry : entries) {
        _entries.TryAdd(entry.fileName.substr(0, entry.fileName.size() - EndingOf(entry.fileName).size()), entry);
    }
}

std::string Package::Read(const Entry& entry) const {
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(_archive.get(), entry.index, 0),
                                                                 zip_fclose);
    std::string bytes(entry.size, '\0');
    // The second read must return 0: a 1 would mean that the entry is longer than stated, and -1
    // that unpacking or the checksum failed.
    char beyond = 0;
    // Reading past the end is what makes the library compare the checksum.
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
        zip_fread(file.get(), &beyond, 1) != 0) {
        throw Error(Format("{0}: the entry {1} is damaged", _name, entry.fileName));
    }
    return bytes;
}

Shared<Asset> Package::Load(std::string_view path) {
    Entry* entry = _entries.Find(path);
    if (!entry) return nullptr;
    // If decoding throws, nothing is kept, and the next call tries again.
    if (!entry->asset) entry->asset = DecodeAsset(Read(*entry), _name + "/" + entry->fileName);
    return entry->asset;
}

List<Shared<Asset>> Package::LoadAll(std::string_view folder) {
    // A plain prefix: "Common/XML" also takes in "Common/XMLOld/a", while a slash at the end keeps
    // to the folder.
    const auto inFolder = [&](const std::string& path) { return path.starts_with(folder); };
    return Paths().Where(inFolder).Map([&](const std::string& path) { return Load(path); });
}

std::string Package::Write(const OrderedMap<std::string, std::string>& files) {
    // The library writes nothing at all for an archive without entries.
    if (files.empty()) return std::string("PK\5\6") + std::string(18, '\0');

    // `OpenArchive` leaves this function its own share in the buffer, so the result can still be
    // read after `zip_close` has released the archive.
    const ZipSource buffer = SourceOf({});
    zip_t* archive = OpenArchive(buffer, ZIP_TRUNCATE);
    for (const auto& [name, bytes] : files) {
        // The archive takes over the source, but the bytes stay in `files` and are read only in
        // `zip_close`.
        const zip_int64_t index = zip_file_add(archive, name.c_str(), SourceOf(bytes).release(), ZIP_FL_ENC_UTF_8);
        zip_file_set_mtime(archive, index, kEntryTime, 0);
        zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, 1);
    }
    zip_stat_t facts;
    // Closing is what writes the archive, so its size is known only afterwards.
    if (zip_close(archive) != 0 || zip_source_stat(buffer.get(), &facts) != 0 || zip_source_open(buffer.get()) != 0) {
        throw Error("Cannot write a package");
    }
    std::string bytes(facts.size, '\0');
    zip_source_read(buffer.get(), bytes.data(), bytes.size());
    zip_source_close(buffer.get());
    return bytes;
}

std::string PackedContentFolder() { return FolderOf(ProgramFolder()) + "/content"; }
