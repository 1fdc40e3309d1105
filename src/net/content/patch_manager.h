#pragma once

#include "net/content/data_container.h"

class HttpRequest;

/// Compares the server's manifest with the device's cache and downloads what is missing. A failing step is retried
/// silently, and reported only when it keeps failing.
class PatchManager : public Component {
public:
    NESTED_ENUM(PATCH_STATE, int, NONE, GET_PATCH_CHECK, UPDATE_PATCH, END, ERROR_PATCHINFO, ERROR_PATCHDATA_LIST_EMPTY,
                ERROR_PATCHDATA_GET_SIZE, ERROR_PATCHDATA_DOWNLOAD_ASSET_LIST, ERROR_PATCHDATA_DOWNLOAD_ASSET);
    using PatchDelegate = std::function<void(PATCH_STATE state)>;

    /// It belongs to the current scene.
    static PatchManager& Instance();
    static bool IsError(PATCH_STATE state) { return state >= PATCH_STATE::ERROR_PATCHINFO; }

    /// Takes the checksums of platform 1. They only go into the version record of the requests.
    void SetCRC(const OrderedMap<std::uint8_t, OrderedMap<std::string, std::string>>& byPlatform);
    std::uint32_t GetAssetBundleCRC(std::string_view name) const;

    /// Leads to `GET_PATCH_CHECK`, where the caller decides. Without a callback the last one is kept.
    void CheckPatchInfo(PatchDelegate del = {});
    /// Reports `END` when there is nothing to download.
    bool CheckExistPatch();
    /// Starts or resumes the download, under a progress bar.
    void UpdatePatch();

    int GetPatchCount() const { return _downloadList.Count(); }
    /// An estimate in seconds.
    int GetDownLoadTime() const;
    /// In bytes.
    std::int64_t _downloadSize = 0;

private:
    void OnUpdate() override;
    /// False when the package did not arrive whole or could not be kept.
    bool CachePackage(const AssetBundleData& entry, const HttpRequest& request);
    Routine GetPatchInfo();
    bool CheckPatchData(HttpRequest& manifestRequest);
    Routine DownLoadListSize();
    Routine DownLoadList();
    void UpdatePatchState(PATCH_STATE state);
    bool RetryPatch(PATCH_STATE state);
    /// Of the package being downloaded, in whole percent.
    int GetCurrentPatchProgress() const;

    PatchDelegate _delegate;
    PATCH_STATE _state = PATCH_STATE::NONE;
    List<AssetBundleData> _downloadList;
    int _curPatchCount = 0;
    Shared<HttpRequest> _currentWWW;
    Handle<Node> _patchState;
    OrderedMap<std::string, std::uint32_t> _AssetBundleCRCList;
    PATCH_STATE _lastFailedStep = PATCH_STATE::END;
    int _FailedCount = 0;
};
