#pragma once

#include "platform/engine/engine.h"
#include "platform/graphics/image.h"
#include "platform/packages/package.h"

/// One entry of the manifest.
struct AssetBundleData {
    std::string _assetbundleName;
    std::string _hash;
};

/// The addresses of the packages, the manifest, the loaded packages, and the cache of the assets found in them.
class DataContainer : public Component {
public:
    /// Receives the names of the packages that failed to load.
    using PreLoadDelegate = std::function<void(const List<std::string>& failedNames)>;

    static DataContainer& Instance() { return PersistentComponent<DataContainer>(); }

    void InitAssetBundleURL(const std::string& baseURL, const std::string& targetPlatform, std::string manifest,
                            bool isLocalResource);
    std::string MakeAssetBundleURL(std::string_view name) const { return _folderURL + PercentEncode(name); }
    std::string MakeAssetBundleManifestURL() const { return _folderURL + _assetbundleManifest; }
    /// In local mode the downloaded packages are passed over. It holds until the addresses are known.
    bool IsLocalResource() const { return _isLocalResource; }

    void AddAssetBundleData(const std::string& name, std::string hash);
    const OrderedMap<std::string, AssetBundleData>& GetAssetBundleDataList() const { return _assetbundleDataList; }
    void ClearAssetBundleDataList();

    /// Loads every package of the manifest from the device's cache, one a frame.
    void PreLoadAssetBundleStart(PreLoadDelegate del) { StartRoutine(PreLoad(std::move(del))); }
    /// None unless it is loaded.
    Shared<Package> GetAssetBundle(std::string_view name) const;
    void AddAssetBundleLocal(std::string_view name, Shared<Package> package);

    Shared<Asset> GetData(std::string_view key) const { return _dataContainer.Get(key); }
    /// A key that is present keeps its first asset.
    void AddData(std::string_view key, Shared<Asset> asset) { _dataContainer.TryAdd(key, std::move(asset)); }
    /// A web image in memory; none when it was never kept.
    Shared<Image> GetWebImage(std::string_view url) const { return _webImages.Get(url); }
    /// Keeps a web image until the next login, a present address keeping its first one.
    void AddWebImage(std::string_view url, Shared<Image> image) {
        if (image) _webImages.TryAdd(url, std::move(image));
    }

    /// Empties the cache and unloads every package. An asset that is still in use stays valid.
    void ClearData();
    /// Forgets the cached assets that nothing else holds; they are loaded again when asked for.
    void ReleaseUnreferenced() {
        _dataContainer.RemoveIf([](const Shared<Asset>& asset) { return asset.OwnerCount() <= 1; });
    }
    /// In so many seconds of frames, unless the loading scene runs then, the engine is asked to let go of what pictures
    /// that no longer show had made; 0 calls it off. A countdown that runs starts over.
    void ScheduleUnload(float seconds) { _unloadUnusedAssetsTime = seconds; }
    void ClearData(std::string_view name) {
        _assetBundleContainer.Remove(name);
        NoteAssetsChanged();
    }

private:
    void OnUpdate() override;
    Routine PreLoad(PreLoadDelegate del);

    OrderedMap<std::string, Shared<Asset>> _dataContainer;
    OrderedMap<std::string, Shared<Image>> _webImages;
    OrderedMap<std::string, Shared<Package>> _assetBundleContainer;
    OrderedMap<std::string, Shared<Package>> _assetBundleContainerLocal;
    OrderedMap<std::string, AssetBundleData> _assetbundleDataList;
    float _unloadUnusedAssetsTime = 0;
    bool _isLocalResource = true;
    std::string _folderURL;
    std::string _assetbundleManifest;
};
