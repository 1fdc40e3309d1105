/*
 * Picks a decoder by file ending and looks assets up by path, with those added by hand going
 * before the built-in package. A counter records changes, so that results worked out from assets
 * can be recognised as stale.
 */
#include "platform/packages/asset.h"

#include "platform/packages/package.h"
#include "platform/runtime/files.h"

namespace {

Shared<Asset> DecodeText(std::string bytes, const std::string&) { return MakeShared<TextAsset>(std::move(bytes)); }

// A static inside a function exists from its first use, so an `AssetType` in another source file
// can register before this file's own statics are set up.
OrderedMap<std::string, AssetDecoder>& AssetDecoders() {
    static OrderedMap<std::string, AssetDecoder> decoders{
        {".xml", DecodeText}, {".txt", DecodeText}, {".json", DecodeText}};
    return decoders;
}

std::uint64_t assetGeneration = 1;

}  // namespace

AssetType::AssetType(std::string_view ending, AssetDecoder decode) { AssetDecoders().Add(ending, decode); }

Shared<Asset> DecodeAsset(std::string bytes, const std::string& fileName) {
    const AssetDecoder decode = AssetDecoders().Get(EndingOf(fileName));
    if (!decode) throw Error(fileName + ": an unknown kind of asset");
    Shared<Asset> asset = decode(std::move(bytes), fileName);
    asset->SetName(StemOf(fileName));
    return asset;
}

std::uint64_t AssetGeneration() { return assetGeneration; }
void NoteAssetsChanged() { ++assetGeneration; }

Shared<Asset> AssetSource::Find(std::string_view path) {
    const Shared<Asset> added = _added.Get(path);
    return added ? added : Package::BuiltIn().Load(path);
}

List<Shared<Asset>> AssetSource::FindAll(std::string_view folder) {
    List<Shared<Asset>> found;
    for (const auto& [path, asset] : _added) {
        if (path.starts_with(folder)) found.Add(asset);
    }
    // The two sources are not merged: a single added asset in the folder hides the built-in ones
    // there.
    return found.empty() ? Package::BuiltIn().LoadAll(folder) : found;
}
