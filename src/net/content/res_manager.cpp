/*
 * Turns a folder and a name into one key and looks for the asset under it, keeping what it finds
 * in DataContainer, which also holds the packages. The typed getters go through Get to
 * GetResource, as does the platform's own Find, so they share one cache and one order of search.
 * The rest decides when memory is given back: by package, by a timer that DataContainer runs, or
 * at once with a callback.
 */
#include "net/content/res_manager.h"

#include "design/core/items/design_item.h"
#include "net/content/data_container.h"
#include "platform/animation/audio.h"
#include "platform/animation/rig.h"
#include "platform/graphics/image.h"
#include "platform/runtime/files.h"
#include "platform/services/host.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/sprite.h"

namespace {

// The bound itself is not low: a phone reporting 1024 counts as low on memory, one reporting 1030
// does not.
constexpr int kLowMemoryMegabytes = 1030;
const std::string kExcludeFolder = "ExcludeResource/";
const std::string kExcludeCommonFolder = "ExcludeCommonResource/";

/// "XMLConvert/Items" lies in "xmlconvert.zip". Empty for a path without a folder.
std::string PackageNameOf(std::string_view path) {
    const std::size_t slash = path.find('/');
    return slash == path.npos ? "" : ToLower(path.substr(0, slash)) + ".zip";
}

// The package is found by the first folder alone, in lower case, however deep the path goes.
Shared<Package> PackageOf(std::string_view path) {
    return DataContainer::Instance().GetAssetBundle(PackageNameOf(path));
}

}  // namespace

ResManager& ResManager::Instance() {
    // The cast gives null when no source is installed or when it is of another class, and in both
    // cases this one is put in.
    auto* installed = dynamic_cast<ResManager*>(FindService<AssetSource>());
    return installed ? *installed : ProvideService<AssetSource, ResManager>();
}

void ResManager::UsePackedContent() {
    // Called for its effect: it installs this source, so that the platform's lookups reach the
    // packages added below.
    Instance();
    const std::string folder = PackedContentFolder() + "/packages";
    for (const std::string& path : ListFiles(folder, ".zip")) {
        // Cuts the folder and its slash, which leaves "sound.zip", the key that a path such as
        // "Sound/Click" asks for. The file names must therefore be in lower case.
        const std::string name = path.substr(folder.size() + 1);
        DataContainer::Instance().AddAssetBundleLocal(name, MakeShared<Package>(ReadFile(path), path));
    }
}

Shared<Image> ResManager::GetTexture2D(std::string_view path, std::string_view name) { return Get<Image>(path, name); }

Shared<AudioClip> ResManager::GetAudioClip(std::string_view path, std::string_view name) {
    return Get<AudioClip>(path, name);
}

Shared<Rig> ResManager::GetSkeletonDataAsset(std::string_view path, std::string_view name) {
    return Get<Rig>(path, name);
}

Shared<Layout> ResManager::GetObject(std::string_view path, std::string_view name) { return Get<Layout>(path, name); }

Node* ResManager::GetObject_Inst(std::string_view path, std::string_view name, Node* parent) {
    const Shared<Layout> layout = GetObject(path, name);
    return layout ? &layout->Instantiate(parent) : nullptr;
}

Shared<Image> ResManager::GetDownloadTexture(std::string_view url) {
    return DataContainer::Instance().GetWebImage(url);
}

void ResManager::SetAtlas(Sprite& sprite, const std::string& folder, const std::string& atlas) {
    sprite.SetAtlas(folder + atlas);
}

void ResManager::SetAtlas(Sprite& sprite, const std::string& folder, const std::string& atlas, std::string_view image) {
    sprite.SetSprite(folder + atlas, image);
}

void ResManager::SetAtlasAuto(Sprite& sprite, const DesignItemData& item) {
    if (item._roundImage.empty()) return SetAtlas(sprite, item._folder, item._atlas, item._image);
    SetAtlas(sprite, item._roundFolder, item._roundAtlas, item._roundImage);
}

void ResManager::ClearAssetBundle(std::string_view path) {
    // PackageNameOf would give an empty name for a path without a slash, so such a path is passed
    // on as it stands.
    DataContainer::Instance().ClearData(Contains(path, "/") ? PackageNameOf(path) : path);
}

bool ResManager::IsLowMemoryDevice() {
    const DeviceFacts& device = Host::Instance().Facts();
    return device.IsMobile() && device.memoryMegabytes < kLowMemoryMegabytes;
}

void ResManager::ClearResourceOnLowMemory() {
    if (IsLowMemoryDevice()) DataContainer::Instance().ReleaseUnreferenced();
}

void ResManager::ClearResource(CallBackClearResource callBack) {
    DataContainer& container = DataContainer::Instance();
    // A delay of zero calls off the unload that UnloadUnusedAssets may have scheduled, as this
    // call does that work now.
    container.ScheduleUnload(0);
    Instance()._callBackClearResource = std::move(callBack);
    container.StartRoutine(UnloadThenCallBack());
}

Routine ResManager::UnloadThenCallBack() {
    Engine::Instance().UnloadUnusedAssets();
    // The host lets go as it draws the frame of the request.
    co_await NextFrame();
    // Runs a copy, since the callback may call ClearResource again and overwrite the member during
    // its own run.
    if (const CallBackClearResource callBack = Instance()._callBackClearResource) callBack();
    co_await NextFrame();
}

void ResManager::UnloadUnusedAssets() {
    constexpr float kUnloadDelay = 5;
    // True for Android with enough memory, where nothing is scheduled. Low-memory Android phones,
    // iPhones and desktops get the timer.
    const bool isOrdinaryPhone = Host::Instance().Facts().platform == HostPlatform::Android && !IsLowMemoryDevice();
    if (!isOrdinaryPhone) DataContainer::Instance().ScheduleUnload(kUnloadDelay);
}

void ResManager::CancelUnloadUnusedAssets() { DataContainer::Instance().ScheduleUnload(0); }

Shared<Asset> ResManager::GetResource(std::string_view path, std::string_view name) {
    // The two parts are joined without a separator, so a path given with a name must end in a
    // slash: "Sound/" and "Click" make "Sound/Click". Find passes the whole path and an empty
    // name, and so reaches the same cache entry.
    const std::string key = std::string(path).append(name);
    DataContainer& container = DataContainer::Instance();
    Shared<Asset> asset = container.GetData(key);
    if (asset) return asset;

    // The package comes before the built-in content, so a downloaded asset takes the place of a
    // built-in one with the same key.
    if (const Shared<Package> package = PackageOf(key)) asset = package->Load(key);
    if (!asset) asset = FindBuiltIn(key);
    // A miss is not remembered. The next call searches again, and so finds the asset once its
    // package has been added.
    if (asset) container.AddData(key, asset);
    return asset;
}

Shared<Asset> ResManager::FindBuiltIn(const std::string& path) {
    for (const std::string& place : {kExcludeFolder + path, kExcludeCommonFolder + path, path}) {
        // The base class is named on purpose: a plain Find would be this class's override, which
        // leads back to GetResource and here without end.
        if (Shared<Asset> asset = AssetSource::Find(place)) return asset;
    }
    return nullptr;
}

List<Shared<Asset>> ResManager::FindAll(std::string_view folder) {
    List<Shared<Asset>> assets;
    if (const Shared<Package> package = PackageOf(folder)) assets = package->LoadAll(folder);
    const std::string path(folder);
    // The first place that has anything supplies the whole list; places are not merged. Unlike in
    // FindBuiltIn, the plain folder comes first. The assets found do not go into the cache here.
    for (const std::string& place : {path, kExcludeFolder + path, kExcludeCommonFolder + path}) {
        if (assets.empty()) assets = AssetSource::FindAll(place);
    }
    return assets;
}
