/*
 * Brings the device's packages up to the server's manifest in two stages, with the caller deciding
 * in between. CheckPatchInfo reads the manifest, lists the packages that the cache lacks and adds
 * up their sizes; UpdatePatch then fetches that list one package after another. The routines share
 * _downloadList and _curPatchCount, the index of the next package to fetch. Every change of state
 * goes through UpdatePatchState, which hands an error to RetryPatch first and tells the callback
 * of it when RetryPatch gives up.
 */
#include "net/content/patch_manager.h"

#include "design/table_manager.h"
#include "foundation/log.h"
#include "platform/network/http.h"
#include "platform/packages/manifest.h"
#include "platform/packages/package_cache.h"
#include "platform/runtime/files.h"
#include "ui/scene_component.h"

namespace {

constexpr int kMaxPatchRetries = 30;
constexpr int kAssumedBytesPerSecond = 6'750'000;
constexpr std::uint8_t kChecksumPlatform = 1;
constexpr int kTextPatchProgress = 100021;
/// A package may take long over a slow line, so only a stall ends its download.
constexpr float kWhileItFlows = 0;

std::string PackageAddress(const AssetBundleData& entry) {
    return DataContainer::Instance().MakeAssetBundleURL(entry._assetbundleName);
}

}  // namespace

// Stores under the same name and hash that CheckPatchData asks the cache for, so a package kept
// here is left out of the next list.
bool PatchManager::CachePackage(const AssetBundleData& entry, const HttpRequest& request) try {
    if (!request.Succeeded()) return false;
    PackageCache::Store(entry._assetbundleName, entry._hash, request.Body());
    return true;
} catch (const Error&) {
    // A package that could not be kept fails its pass as one that did not arrive: the retries and the reported
    // state tell of it.
    return false;
}

PatchManager& PatchManager::Instance() { return SceneComponent<PatchManager>("PatchManager"); }

void PatchManager::SetCRC(const OrderedMap<std::uint8_t, OrderedMap<std::string, std::string>>& byPlatform) {
    // The old list goes first, so a name that the new one lacks does not keep its former checksum.
    _AssetBundleCRCList.Clear();
    for (const auto& [name, checksum] : byPlatform.GetOrEmpty(kChecksumPlatform)) {
        _AssetBundleCRCList.Add(name, ParseInteger<std::uint32_t>(checksum));
    }
}

std::uint32_t PatchManager::GetAssetBundleCRC(std::string_view name) const {
    // Looks the name up without ".zip": "sound.zip" is found as "sound", so the names given to
    // SetCRC must come without the ending.
    return _AssetBundleCRCList.Get(Replace(name, ".zip", ""));
}

void PatchManager::CheckPatchInfo(PatchDelegate del) {
    // RetryPatch calls this without a callback, and the caller's own must survive that.
    if (del) _delegate = std::move(del);
    UpdatePatchState(PATCH_STATE::NONE);
    // CheckPatchData fills this list again from the new manifest.
    DataContainer::Instance().ClearAssetBundleDataList();
    StartRoutine(GetPatchInfo());
}

// The callback has already received END by the time this returns false.
bool PatchManager::CheckExistPatch() {
    if (!_downloadList.empty()) return true;
    UpdatePatchState(PATCH_STATE::END);
    return false;
}

void PatchManager::UpdatePatch() {
    Log::Normal("Start Patch");
    // A retry comes through here again while the bar is still up, and then goes on using it.
    if (!_patchState) {
        _patchState = Instantiate("Common/Patch/Prefab_PatchState", &GetNode());
        _patchState->SetName("PatchState");
    }
    UpdatePatchState(PATCH_STATE::UPDATE_PATCH);
    StartRoutine(DownLoadList());
}

int PatchManager::GetDownLoadTime() const {
    // Whole seconds, rounded down: 67,500,000 bytes give 10, and 5,000,000 give 0.
    if (_downloadSize < 1) return 0;
    // The size is taken as a 32-bit signed number.
    return static_cast<std::int32_t>(_downloadSize) / kAssumedBytesPerSecond;
}

int PatchManager::GetCurrentPatchProgress() const { return _currentWWW ? ToInt32(_currentWWW->Progress() * 100) : 0; }

void PatchManager::OnUpdate() {
    // The check for an empty list also keeps the division below from having a zero divisor.
    if (_state != PATCH_STATE::UPDATE_PATCH || !_patchState || _downloadList.empty()) return;
    // Each package counts for 100 parts, whatever its size. With one of four done and the second
    // at 50 percent this is (100 + 50) / 400 = 0.375, shown as 37.5 in the text.
    const float fraction = static_cast<float>(_curPatchCount * 100 + GetCurrentPatchProgress()) /
                           static_cast<float>(GetPatchCount() * 100);
    View(*_patchState).SetText("Progress", Format(Tables().CommonString(kTextPatchProgress), fraction * 100));
    View(*_patchState).SetValue("Slider", fraction);
}

Routine PatchManager::GetPatchInfo() {
    HttpRequest request({.url = DataContainer::Instance().MakeAssetBundleManifestURL()});
    Log::Format("GetPatchInfo() 2 - {0}", request.Url());
    co_await request.Done();
    if (CheckPatchData(request)) {
        co_await DownLoadListSize();
    } else {
        UpdatePatchState(PATCH_STATE::ERROR_PATCHINFO);
    }
}

// An unreadable manifest throws, and ends like one that did not arrive: as false, which
// GetPatchInfo turns into ERROR_PATCHINFO.
bool PatchManager::CheckPatchData(HttpRequest& manifestRequest) try {
    if (!manifestRequest.Succeeded()) return false;
    const PackageManifest manifest = PackageManifest::Read(manifestRequest.TakeBody());
    DataContainer& container = DataContainer::Instance();
    for (const auto& [name, hash] : manifest.hashes) container.AddAssetBundleData(name, hash);
    // A package is listed when the cache does not hold it at the manifest's hash, so a changed
    // package is fetched again as well as a new one.
    _downloadList = container.GetAssetBundleDataList().Where([](const AssetBundleData& entry) {
        return !PackageCache::IsVersionCached(entry._assetbundleName, entry._hash);
    });
    // The count is an index into the list just replaced, so it has to start over with it.
    _curPatchCount = 0;
    return true;
} catch (const Error&) {
    return false;
}

Routine PatchManager::DownLoadListSize() {
    // A retry runs the whole sum again, so what a broken pass had added must go.
    _downloadSize = 0;
    if (_downloadList.empty()) {
        UpdatePatchState(PATCH_STATE::GET_PATCH_CHECK);
        co_return;
    }
    // The loop runs over a copy, because another CheckPatchInfo may replace the member while a
    // request is awaited. A HEAD request brings the length without the package itself.
    for (const AssetBundleData& entry : List<AssetBundleData>(_downloadList)) {
        HttpRequest request(
            {.url = PackageAddress(entry), .method = HttpMethod::Head, .headers = {"Cache-Control: no-store"}});
        co_await request.Done();
        if (!request.Succeeded()) {
            Log::Normal("Patch DownLoad Failed");
            UpdatePatchState(PATCH_STATE::ERROR_PATCHDATA_GET_SIZE);
            co_return;
        }
        _downloadSize += request.ContentLength();
    }
    Log::Format("Patch DownLoad Size  {0}", _downloadSize);
    UpdatePatchState(PATCH_STATE::GET_PATCH_CHECK);
}

Routine PatchManager::DownLoadList() {
    // An empty list is an error here, since CheckExistPatch is the way to ask beforehand. Its
    // retry reads the manifest again.
    PATCH_STATE outcome = _downloadList.empty() ? PATCH_STATE::ERROR_PATCHDATA_LIST_EMPTY : PATCH_STATE::END;
    // Starts at the stored count, not at zero. When the third of five packages fails, the count
    // stays 2 and the retry begins with that third package.
    while (outcome == PATCH_STATE::END && _curPatchCount < GetPatchCount()) {
        const AssetBundleData entry = _downloadList[_curPatchCount];
        const auto request =
            MakeShared<HttpRequest>(HttpOptions{.url = PackageAddress(entry), .timeoutSeconds = kWhileItFlows});
        // Shared with GetCurrentPatchProgress, which reads the progress from OnUpdate while this
        // routine waits.
        _currentWWW = request;
        co_await request->Done();
        // No wait lies between this and the higher count below, so the bar does not fall back when
        // a package is done.
        _currentWWW = nullptr;
        if (CachePackage(entry, *request)) {
            ++_curPatchCount;
            Log::Format("Download Complete - {0} ({1}) Count : {2} / {3}", entry._assetbundleName, request->Url(),
                        _curPatchCount, GetPatchCount());
        } else {
            // A failure before anything was stored is a step of its own, and RetryPatch counts it
            // apart from later ones.
            outcome = _curPatchCount < 1 ? PATCH_STATE::ERROR_PATCHDATA_DOWNLOAD_ASSET_LIST
                                         : PATCH_STATE::ERROR_PATCHDATA_DOWNLOAD_ASSET;
        }
    }
    UpdatePatchState(outcome);
}

void PatchManager::UpdatePatchState(PATCH_STATE state) {
    _state = state;
    // A retry has already set a newer state by the time it returns, so nothing may follow it here.
    if (IsError(state) && RetryPatch(state)) return;
    // Called through a copy, because the callback may itself call CheckPatchInfo with a new one
    // and so replace the member while it runs.
    if (const PatchDelegate report = _delegate) report(state);
    if (state == PATCH_STATE::END && _patchState) _patchState->Destroy();
}

bool PatchManager::RetryPatch(PATCH_STATE state) {
    Log::Format("RetryPatch() lastState : : {0}, state : {1}, failedCount : {2}", _lastFailedStep, state, _FailedCount);
    // Failures of the same step add up, even with successes in between; a failure of another step
    // starts again at 1. The 30th in a row is still retried, and the 31st is reported.
    _FailedCount = state == _lastFailedStep ? _FailedCount + 1 : 1;
    _lastFailedStep = state;
    if (_FailedCount > kMaxPatchRetries) return false;

    // Each step resumes as late as it can: these two need a new manifest, the sizes need just the
    // list at hand, and a download goes on from the stored count.
    if (state == PATCH_STATE::ERROR_PATCHINFO || state == PATCH_STATE::ERROR_PATCHDATA_LIST_EMPTY) {
        CheckPatchInfo();
    } else if (state == PATCH_STATE::ERROR_PATCHDATA_GET_SIZE) {
        StartRoutine(DownLoadListSize());
    } else {
        UpdatePatch();
    }
    return true;
}
