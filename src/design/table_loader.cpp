/*
 * Runs the main load as a small state machine, so that a screen can go on drawing between steps.
 * `Step` moves from setting the language to listing the assets, then loads one table a call, and
 * at last lets the tables build what needs the others. An error in a stage ends the load through
 * `Fail`; the other ways out go through `LoadEnd`.
 */
#include "design/table_loader.h"

#include "design/table_manager.h"
#include "foundation/log.h"

namespace {

constexpr int kTextLoadingTables = 100005;
/// A registry that holds more tables than the built-in stage loads has had its main load.
constexpr int kBuiltInTableCountAtMost = 7;

bool IsServerOnly(std::string_view className) {
    return List<std::string_view>{"DesignA1", "DesignA2", "DesignA3", "DesignARange"}.Contains(className);
}

std::string ClassNameOf(std::string_view assetName) { return Replace(assetName, TableLoader::kAssetPrefix, ""); }

}  // namespace

bool TableLoader::Step() {
    if (_stage == Stage::Ended) return false;
    // Asked only at the start, because the load itself soon takes the count past 7.
    if (_stage == Stage::Start && Tables().TableCount() > kBuiltInTableCountAtMost) {
        LoadEnd("Finish Table Load - Already");
        return false;
    }
    try {
        if (_stage == Stage::Start) {
            Start();
        } else if (_stage == Stage::Listing) {
            ListAssets();
        } else if (!LoadNextAsset()) {
            CompleteTables();
        }
    } catch (const Error& error) {
        Fail(error.what());
        return false;
    }
    // Stands outside the `try`, so an error thrown by `onLoaded` does not also call `onFailed`.
    if (_stage == Stage::Ended) LoadEnd("Finish Table Load");
    return _stage != Stage::Ended;
}

void TableLoader::LoadAll() {
    Tables().LoadCommonData();
    TableLoadCallbacks callbacks;
    // `Step` calls this from its `catch` block, so the new error leaves `Step` and reaches the
    // caller of `LoadAll`.
    callbacks.onFailed = [](const std::string& cause) { throw Error(cause); };
    for (TableLoader loader(callbacks); loader.Step();) {
    }
}

void TableLoader::Start() {
    // Must come before the first asset, since `IsPassedOver` compares names with this language.
    Tables().SetLanguage();
    ShowProgress();
    Log::Format("LoadTable() - {0} list start", _loadCount);
    _stage = Stage::Listing;
}

void TableLoader::ListAssets() {
    _assets = FindAssets<TextAsset>(kFirstFolder);
    _assets.Append(FindAssets<TextAsset>(kSecondFolder));
    ShowProgress();
    Log::Format("LoadTable() - {0} list end", _loadCount);
    _stage = Stage::Loading;
}

bool TableLoader::LoadNextAsset() {
    // The count includes assets passed over. If the second of three is skipped, the progress goes
    // from 1 to 3 of 3.
    while (_loadCount < _assets.Count()) {
        const TextAsset& asset = *_assets[_loadCount++];
        if (IsPassedOver(asset.Name())) continue;
        _loadedNames.Add(asset.Name());
        Tables().LoadTextAssetData(asset.Text(), ClassNameOf(asset.Name()));
        ShowProgress();
        Log::Format("LoadTable() - {0} end", _loadCount);
        return true;
    }
    return false;
}

bool TableLoader::IsPassedOver(const std::string& assetName) const {
    // A name found in both folders is loaded from the first; a second load would throw for most
    // classes.
    return IsServerOnly(ClassNameOf(assetName)) || Tables().IsLanguageCheck(assetName) ||
           _loadedNames.Contains(assetName);
}

void TableLoader::CompleteTables() {
    Tables().CalcGlobalData();
    _assets.clear();
    AssetSource::Instance().Release(kFirstFolder);
    AssetSource::Instance().Release(kSecondFolder);
    _stage = Stage::Ended;
}

void TableLoader::ShowProgress() const {
    if (_callbacks.onProgress)
        _callbacks.onProgress(Format(Tables().CommonString(kTextLoadingTables), _loadCount, _assets.Count()));
}

void TableLoader::LoadEnd(std::string_view logLine) {
    _stage = Stage::Ended;
    // Set before the callback, so that `onLoaded` already sees the registry as loaded.
    Tables()._isLoaded = true;
    if (_callbacks.onLoaded) _callbacks.onLoaded();
    Log::Normal(logLine);
}

void TableLoader::Fail(const std::string& cause) {
    _stage = Stage::Ended;
    if (_callbacks.onFailed) _callbacks.onFailed(cause);
}
