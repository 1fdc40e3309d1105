#pragma once

#include "platform/engine/routine.h"
#include "platform/packages/asset.h"

class AudioClip;
class Image;
class Layout;
class Node;
class Rig;
class Sprite;
struct DesignItemData;

/// Finds an asset by folder and name: in the cache, then in the folder's package, then in the built-in content.
/// An asset is freed with its last owner, so nothing has to sweep for unused ones. As the platform's `AssetSource`
/// it also answers `FindAsset` and `Instantiate`.
class ResManager : public AssetSource {
public:
    /// Takes the place of the platform's own source on first use.
    static ResManager& Instance();
    /// For tools and tests: takes the packages from where the build left them, with no server in between.
    static void UsePackedContent();

    /// None when it is missing or of another type: `Get<AudioClip>("Sound/", "Click")`.
    template <class T = Asset>
    static Shared<T> Get(std::string_view path, std::string_view name) {
        return Instance().GetResource(path, name).As<T>();
    }
    static Shared<TextAsset> GetText(std::string_view path, std::string_view name) {
        return Get<TextAsset>(path, name);
    }
    static Shared<Image> GetTexture2D(std::string_view path, std::string_view name);
    static Shared<AudioClip> GetAudioClip(std::string_view path, std::string_view name);
    /// A rig never changes: each skeleton keeps its own tint.
    static Shared<Rig> GetSkeletonDataAsset(std::string_view path, std::string_view name);
    static Shared<Layout> GetObject(std::string_view path, std::string_view name);
    /// A new copy of a layout, or null when there is none.
    static Node* GetObject_Inst(std::string_view path, std::string_view name, Node* parent);
    /// What the web image cache holds for an address.
    static Shared<Image> GetDownloadTexture(std::string_view url);

    static void SetAtlas(Sprite& sprite, const std::string& folder, const std::string& atlas);
    static void SetAtlas(Sprite& sprite, const std::string& folder, const std::string& atlas, std::string_view image);
    /// The item's round picture, where it has one.
    static void SetAtlasAuto(Sprite& sprite, const DesignItemData& item);

    /// Frees the package of a path. A path without "/" is the package's own name.
    static void ClearAssetBundle(std::string_view path);
    static bool IsLowMemoryDevice();
    /// On a low-memory device, lets go of every loaded asset that no object uses any more.
    static void ClearResourceOnLowMemory();
    using CallBackClearResource = std::function<void()>;
    /// Lets go of what was made to draw pictures that no longer show, such as the textures of the scene just left,
    /// as the host draws the next whole picture, and then calls back. An unload scheduled for later is called off.
    /// The cached assets stay, as they do until the next login.
    static void ClearResource(CallBackClearResource callBack);
    /// The same five seconds from now, unless a popup opens first, so that popups opened and closed in quick turn do
    /// not cost one each. An ordinary phone leaves it to the changes of scene.
    static void UnloadUnusedAssets();
    static void CancelUnloadUnusedAssets();

    Shared<Asset> GetResource(std::string_view path, std::string_view name);

    Shared<Asset> Find(std::string_view path) override { return GetResource(path, ""); }
    List<Shared<Asset>> FindAll(std::string_view folder) override;
    void Release(std::string_view folder) override { ClearAssetBundle(folder); }

private:
    Shared<Asset> FindBuiltIn(const std::string& path);
    static Routine UnloadThenCallBack();

    /// The callback of the latest `ClearResource`.
    CallBackClearResource _callBackClearResource;
};
