#pragma once

#include "platform/packages/asset.h"
#include "platform/runtime/runtime.h"

/// What the main load tells the screen that waits for it. Exactly one of `onLoaded` and `onFailed` is called.
struct TableLoadCallbacks {
    /// Receives the text for the status label.
    std::function<void(const std::string& status)> onProgress;
    std::function<void()> onLoaded;
    std::function<void(const std::string& cause)> onFailed;
};

/// The main load: every table of the two table packages into the registry, one for each step.
class TableLoader {
public:
    static constexpr std::string_view kFirstFolder = "XMLConvert/";
    static constexpr std::string_view kSecondFolder = "XMLCommonConvert/";
    /// An asset's name is this followed by the table's class name.
    static constexpr std::string_view kAssetPrefix = "Templet_";

    explicit TableLoader(TableLoadCallbacks callbacks) : _callbacks(std::move(callbacks)) {}

    /// Does one frame's share of the work. False once the load has ended, either way.
    bool Step();

    /// Both stages at once, for tools and tests. Throws when the load fails.
    static void LoadAll();

private:
    enum class Stage { Start, Listing, Loading, Ended };

    void Start();
    void ListAssets();
    /// False when no asset is left.
    bool LoadNextAsset();
    bool IsPassedOver(const std::string& assetName) const;
    void CompleteTables();
    void ShowProgress() const;
    void LoadEnd(std::string_view logLine);
    void Fail(const std::string& cause);

    TableLoadCallbacks _callbacks;
    Stage _stage = Stage::Start;
    List<Shared<TextAsset>> _assets;
    List<std::string> _loadedNames;
    int _loadCount = 0;
};
