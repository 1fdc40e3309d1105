/*
 * Keeps packages and assets in memory and loads the manifest's packages one after another.
 * `AddAssetBundleData` fills the manifest, `PreLoad` walks it and reports the failed names at the
 * end, and `GetAssetBundle` reads from the local or the downloaded set. `OnUpdate` runs a separate
 * countdown to the release of unused assets.
 */
#include "net/content/data_container.h"

#include "foundation/log.h"
#include "platform/packages/package_cache.h"

void DataContainer::InitAssetBundleURL(const std::string& baseURL, const std::string& targetPlatform,
                                       std::string manifest, bool isLocalResource) {
    // No slash is added here or where a name is appended: "cdn/" and "Android/" give
    // "cdn/Android/", and without the slashes the parts would run together.
    _folderURL = baseURL + targetPlatform;
    _assetbundleManifest = std::move(manifest);
    _isLocalResource = isLocalResource;
}

void DataContainer::AddAssetBundleData(const std::string& name, std::string hash) {
    _assetbundleDataList.Add(name, {name, std::move(hash)});
}

void DataContainer::ClearAssetBundleDataList() {
    ClearData();
    _assetbundleDataList.Clear();
}

Shared<Package> DataContainer::GetAssetBundle(std::string_view name) const {
    return (_isLocalResource ? _assetBundleContainerLocal : _assetBundleContainer).Get(name);
}

void DataContainer::AddAssetBundleLocal(std::string_view name, Shared<Package> package) {
    // A name that is present keeps its first package, and no change is noted.
    if (_assetBundleContainerLocal.TryAdd(name, std::move(package))) NoteAssetsChanged();
}

void DataContainer::ClearData() {
    _dataContainer.Clear();
    _webImages.Clear();
    _assetBundleContainer.Clear();
    NoteAssetsChanged();
}

void DataContainer::OnUpdate() {
    if (_unloadUnusedAssetsTime <= 0) return;
    // With 1.0 scheduled and frames of 0.4 seconds, the third frame brings this to -0.2 and fires
    // once.
    _unloadUnusedAssetsTime -= Time().delta;
    if (_unloadUnusedAssetsTime > 0) return;
    _unloadUnusedAssetsTime = 0;
    if (Engine::Instance().SceneName() != "Loading") Engine::Instance().UnloadUnusedAssets();
}

Routine DataContainer::PreLoad(PreLoadDelegate del) {
    List<std::string> failedNames;
    for (const AssetBundleData& entry : _assetbundleDataList.Values()) {
        try {
            _assetBundleContainer.Set(entry._assetbundleName, PackageCache::Load(entry._assetbundleName, entry._hash));
            NoteAssetsChanged();
        } catch (const Error& error) {
            Log::Warning(error.what());
            // One bad package does not stop the others.
            failedNames.Add(entry._assetbundleName);
        }
        co_await NextFrame();
    }
    del(failedNames);
}
