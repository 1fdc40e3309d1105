#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/runtime.h"

/// Something loaded from a package: a text, layout, atlas, clip, rig, sound or image.
class Asset : public Shareable {
public:
    virtual ~Asset() = default;

    /// The last segment of its path, without the file ending.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

private:
    std::string _name;
};

/// A file taken as it stands (".xml", ".txt", ".json").
class TextAsset : public Asset {
public:
    explicit TextAsset(std::string text) : _text(std::move(text)) {}
    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

/// Turns a file into an asset, or throws an `Error` that names `fileName` and the place.
using AssetDecoder = Shared<Asset> (*)(std::string bytes, const std::string& fileName);

/// Declared at namespace scope beside the asset's class: `const AssetType kClipType(".clip", &DecodeClip);`.
struct AssetType {
    AssetType(std::string_view ending, AssetDecoder decode);
};

/// Decodes by the ending of `fileName`, and names the asset.
Shared<Asset> DecodeAsset(std::string bytes, const std::string& fileName);

/// Counts the changes to what asset paths lead to, so that whatever was worked out from assets can tell that it is
/// out of date: a source replaced, an asset added, a package mounted or freed.
std::uint64_t AssetGeneration();
void NoteAssetsChanged();

/// Where the platform finds what layouts, sprites and rigs refer to. Unless the game provides its own, this is the
/// built-in content and whatever `Add` was given.
class AssetSource {
public:
    static AssetSource& Instance() { return Service<AssetSource>(); }
    AssetSource() { NoteAssetsChanged(); }
    AssetSource(const AssetSource&) = delete;
    AssetSource& operator=(const AssetSource&) = delete;
    virtual ~AssetSource() { NoteAssetsChanged(); }

    /// The asset at a path such as "Common/Icons", or none.
    virtual Shared<Asset> Find(std::string_view path);
    /// Every asset below a folder such as "Common/XML/", in listing order.
    virtual List<Shared<Asset>> FindAll(std::string_view folder);
    /// Frees the package behind a folder whose assets have been read and are not needed again.
    virtual void Release(std::string_view /*folder*/) {}

    /// For tests and tools.
    void Add(std::string_view path, Shared<Asset> asset) {
        _added.Set(path, std::move(asset));
        NoteAssetsChanged();
    }

private:
    OrderedMap<std::string, Shared<Asset>> _added;
};

/// None when it is missing or of another type.
template <class T>
Shared<T> FindAsset(std::string_view path) {
    return AssetSource::Instance().Find(path).As<T>();
}

template <class T>
List<Shared<T>> FindAssets(std::string_view folder) {
    List<Shared<T>> found;
    for (const Shared<Asset>& asset : AssetSource::Instance().FindAll(folder)) {
        if (Shared<T> typed = asset.As<T>()) found.Add(typed);
    }
    return found;
}
