#include "app/global.h"
#include "foundation/option.h"
#include "net/content/data_container.h"
#include "net/content/down_load_texture.h"
#include "net/content/patch_manager.h"
#include "net/content/qx_notice.h"
#include "net/content/res_manager.h"
#include "net/content/web_config_manager.h"
#include "platform/graphics/image.h"
#include "platform/packages/manifest.h"
#include "platform/packages/package_cache.h"
#include "platform/services/host.h"
#include "support/assets.h"
#include "support/game/online.h"

namespace {

using PatchState = PatchManager::PATCH_STATE;

/// Takes any bytes for a one-pixel image.
struct AnyBytesCodec : ImageCodec {
    // The fixed pixels let a test tell a decoded download from whatever a Texture shows without
    // one.
    Shared<Image> Decode(std::string_view) const override { return MakeShared<Image>(1, 1, "RGBA"); }
    std::string EncodePng(const Image&) const override { return "png"; }
};

class ContentDelivery : public OnlineTest {
protected:
    ContentDelivery() {
        DeviceFacts& device = Host::Instance().Facts();
        device.cacheFolder = device.dataFolder = _folder.Path();
        device.serverConfig = _standIn.ConfigPath();
        ProvideService<ImageCodec, AnyBytesCodec>();
    }

    std::string Address(std::string_view path) const {
        return Format("http://127.0.0.1:{0}/{1}", _standIn.Port(), path);
    }
    int Count(const std::string& part) const { return ParseInt(_standIn.Tell({"count", part})); }
    // Runs a patch check and returns the states reported within three seconds. The callback goes
    // on writing to _states afterwards, which is how tests read the outcome of a later UpdatePatch
    // from the same list.
    List<PatchState> CheckPatch() {
        _states.clear();
        DataContainer::Instance().InitAssetBundleURL(Address("patch/"), "desktop/", "manifest", false);
        PatchManager::Instance().CheckPatchInfo([this](PatchState state) { _states.Add(state); });
        Run(3);
        return _states;
    }

    CapturedLog _log;
    TemporaryFolder _folder;
    List<PatchState> _states;
};

TEST(PackageManifest, RefusesNamesAndHashesThatCouldSteerAPath) {
    const std::string hash = PackageManifest::HashOf("bytes");
    const auto read = [](const std::string& rows) {
        return PackageManifest::Read(Package::Write({{"AssetBundleManifest.xml", "<Root>" + rows + "</Root>"}}));
    };
    const auto row = [](std::string_view name, std::string_view hash) {
        return Format("<Package name='{0}' hash='{1}'/>", name, hash);
    };
    EXPECT_EQ(read(row("a.zip", hash)).hashes.At("a.zip"), hash);
    // Each entry breaks one rule: a slash, a backslash, a parent folder, an empty name, a hash
    // with a path in it, a name given twice. The altered hash swaps its first three characters for
    // "../" and so keeps its length, which means a check of length alone would let it through.
    for (const std::string& rows : {row("x/a.zip", hash), row("x\\a.zip", hash), row("..", hash), row("", hash),
                                    row("a.zip", "../" + hash.substr(3)), row("a.zip", hash) + row("a.zip", hash)}) {
        EXPECT_THROW(read(rows), Error) << rows;
    }
}

TEST_F(ContentDelivery, ABuildWithoutAnEntryIsToldOfTheFailureOfItsEnvironmentAndStartsNoConnectConfiguration) {
    Host::Instance().Facts().serverConfig = _folder.Path() + "/Config.xml";
    // The file itself is readable and well formed; it just has no entry under this build's name.
    WriteFile(Host::Instance().Facts().serverConfig, "<Root><Config ConfigName='OTHER' ConfigURL='http://x/'/></Root>");
    List<int> results;
    WebConfigManager::Instance().GetDownLoadEnvironment([&](bool isResult) { results.Add(isResult); });
    // Adding 10 keeps the two callbacks apart: this one would record 10 or 11, so a list holding
    // only false shows that it was not called.
    WebConfigManager::Instance().GetDownLoadConnectConfig([&](bool isResult) { results.Add(isResult + 10); });
    Run(1);
    EXPECT_EQ(results, (List<int>{false}));
    EXPECT_FALSE(_log.lines.Any([](const std::string& line) { return Contains(line, "connectConfig"); }));
}

TEST_F(ContentDelivery, ADevelopersChoiceThatIsNoLongerOfferedGivesWayToTheBuildsOwnEntry) {
    Host::Instance().Facts().isDevelopment = true;
    Option::SetOption(Option::OptionType::SelectedConfig, "GLOBAL_AOS_GONE");
    List<int> results;
    WebConfigManager::Instance().GetDownLoadEnvironment([&](bool isResult) { results.Add(isResult); });
    Run(1);
    Host::Instance().Facts().isDevelopment = false;
    EXPECT_EQ(results, List<int>{true});
    EXPECT_EQ(Option::GetOption(Option::OptionType::SelectedConfig, "unread"), "");
    // The build's own entry is found without first spending a failed download on the old choice.
    EXPECT_EQ(Count("Environment"), 1);
}

TEST_F(ContentDelivery, ARefusedCertificateIsTriedAgainAndCountedAsAnyFailedDownloadIs) {
    const auto download = [&] {
        List<int> results;
        WebConfigManager::Instance().GetDownLoadEnvironment([&](bool isResult) { results.Add(isResult); });
        Run(3);
        return results;
    };
    // Empties the log as it counts, so each call covers only the downloads since the previous one.
    // Lines are compared whole, so the text must match the logged one letter for letter.
    const auto failures = [&] {
        return std::ranges::count(std::exchange(_log.lines, {}), "End() Envrionment : False");
    };
    {
        // A second server whose certificate is not accepted. It lives only to the end of this
        // block, and its requests do not enter the counts of _standIn.
        const StandInProcess stranger("", false, StandInTransport::untrusted);
        Host::Instance().Facts().serverConfig = stranger.ConfigPath();
        _log.lines.clear();
        EXPECT_EQ(download(), List<int>{false});
        EXPECT_TRUE(WebConfigManager::Instance().IsUntrusted());
        EXPECT_EQ(failures(), 21) << "the first try and twenty more";
    }
    // The count of the same file goes on from there, so its next failure is reported at once; a failure of another
    // file between starts it again.
    _standIn.Tell({"fail", "Environment", "status", "500"});
    Host::Instance().Facts().serverConfig = _standIn.ConfigPath();
    EXPECT_EQ(download(), List<int>{false});
    // The mark belongs to the latest download: an ordinary status 500 clears what the refused
    // certificate had set.
    EXPECT_FALSE(WebConfigManager::Instance().IsUntrusted());
    EXPECT_EQ(failures(), 1);
    _standIn.Tell({"fail-once", "config/Connect", "status", "500"});
    WebConfigManager::Instance().GetDownLoadConnectConfig([](bool) {});
    Run(1);
    EXPECT_EQ(download(), List<int>{false});
    EXPECT_EQ(failures(), 21);
    // One request from the download that was reported at once and 21 from the one after the count
    // began again.
    EXPECT_EQ(Count("Environment"), 22);
}

TEST_F(ContentDelivery, ANoticeIdGoesIntoTheBoardsAddressAsItIsGiven) {
    // The id is not escaped, so the part after "&" arrives as a parameter of its own.
    QXNotice::Show("12&kind=event");
    Run(0.1f);
    EXPECT_EQ(Host::Instance().LastLink(),
              Format("https://thornmarch.example/board/a/?ppk=sample&l={0}&gid=12&kind=event",
                     Global::Instance()._systemLocale));
}

TEST_F(ContentDelivery, OnlyTheThirtyFirstManifestFailureIsReported) {
    _standIn.Tell({"fail", "manifest", "status", "404"});
    // The thirty failures before it are retried silently; a screen listening to the states sees a
    // single error.
    EXPECT_EQ(CheckPatch().Where(&PatchManager::IsError), List<PatchState>{PatchState::ERROR_PATCHINFO});
    EXPECT_EQ(Count("manifest"), 31);
}

TEST_F(ContentDelivery, APackageDamagedOnTheDeviceIsNotLoadedAndTheOthersAre) {
    // UpdatePatch works from what the check found, so the check has to end well first.
    ASSERT_EQ(CheckPatch().back(), PatchState::GET_PATCH_CHECK);
    PatchManager::Instance().UpdatePatch();
    Run(3);
    ASSERT_EQ(_states.back(), PatchState::END);
    // The replacement is itself a well-formed package with other content, so noticing the damage
    // takes more than seeing whether the file opens.
    WriteFile(ListFiles(_folder.Path() + "/packages/intro.zip").front(), Package::Write({{"Intro/Planted.txt", ""}}));

    List<std::string> failed;
    DataContainer::Instance().PreLoadAssetBundleStart([&](const List<std::string>& names) { failed = names; });
    Run(3);
    // One bad package is named in the callback and the preload still goes on to the rest, which
    // intro2.zip shows below.
    EXPECT_EQ(failed, List<std::string>{"intro.zip"});
    EXPECT_FALSE(ResManager::Get("Intro/", "Planted"));
    EXPECT_TRUE(ResManager::GetObject("Intro2/", "Prefab_Intro2"));

    // With its stored versions gone, intro.zip is the one package the next check finds missing;
    // the others are still in the cache and are not counted.
    PackageCache::ClearAllCachedVersions("intro.zip");
    CheckPatch();
    EXPECT_EQ(PatchManager::Instance().GetPatchCount(), 1);
}

TEST_F(ContentDelivery, APackageThatCannotBeKeptIsDownloadedAgainAsAnyFailedOneIs) {
    ASSERT_EQ(CheckPatch().back(), PatchState::GET_PATCH_CHECK);
    const std::string first = DataContainer::Instance().GetAssetBundleDataList().Keys().front();
    // A plain file now stands where the cache path needs a folder, so every attempt to store a
    // package fails although its download succeeds.
    WriteFile(_folder.Path() + "/file", "");
    Host::Instance().Facts().cacheFolder = _folder.Path() + "/file/cache";
    PatchManager::Instance().UpdatePatch();
    Run(5);
    EXPECT_EQ(_states.Where(&PatchManager::IsError), List<PatchState>{PatchState::ERROR_PATCHDATA_DOWNLOAD_ASSET_LIST});
    // The first try and thirty more, the same allowance as for the manifest. The whole path is
    // given so that requests for other packages are not counted.
    EXPECT_EQ(Count("GET patch/desktop/" + first), 31);
    EXPECT_FALSE(_log.lines.Any([&](const std::string& line) { return Contains(line, "- " + first); }))
        << "a package that was not kept is not logged as downloaded, nor otherwise";
}

// A new patch check lets go of every package that the last login loaded, with all that was decoded from them, as it
// begins; what a screen still shows stays its own.
TEST_F(ContentDelivery, ANewPatchCheckLetsGoOfEveryLoadedPackageAtOnce) {
    ASSERT_EQ(CheckPatch().back(), PatchState::GET_PATCH_CHECK);
    PatchManager::Instance().UpdatePatch();
    Run(3);
    ASSERT_EQ(_states.back(), PatchState::END);
    DataContainer::Instance().PreLoadAssetBundleStart(
        [](const List<std::string>& failed) { ASSERT_TRUE(failed.empty()); });
    Run(3);
    const Shared<Layout> shown = ResManager::GetObject("Intro2/", "Prefab_Intro2");
    ASSERT_TRUE(shown);
    ASSERT_EQ(shown.OwnerCount(), 3) << "held by the screen, the cache and its package";

    // Nothing runs between this call and the checks, so the release has to happen inside
    // CheckPatchInfo itself. Of the three owners only the local pointer is left, and the layout
    // stays usable through it.
    PatchManager::Instance().CheckPatchInfo(nullptr);
    EXPECT_EQ(shown.OwnerCount(), 1);
    EXPECT_FALSE(DataContainer::Instance().GetAssetBundle("intro2.zip"));
}

TEST(WebConfigManager, EachPlayerAsksForTheContentOfItsOwnPlatform) {
    Global::Instance().InitEnvironmentConfig(
        "<Root><Row Environment='PATH_ANDROID' Value='android/'/><Row Environment='PATH_IOS' Value='ios/'/>"
        "<Row Environment='PATH_WIN' Value='win/'/><Row Environment='PATH_MAC' Value='mac/'/></Root>");
    struct Case {
        HostPlatform platform;
        DesktopSystem desktop;
        const char* path;
    };
    for (const Case& test : {Case{HostPlatform::Android, DesktopSystem::Windows, "android/"},
                             Case{HostPlatform::IPhone, DesktopSystem::MacOS, "ios/"},
                             Case{HostPlatform::Desktop, DesktopSystem::Windows, "win/"},
                             Case{HostPlatform::Desktop, DesktopSystem::MacOS, "mac/"},
                             Case{HostPlatform::Desktop, DesktopSystem::Other, "android/"}}) {
        SCOPED_TRACE(test.path);
        Host::Instance().Facts().platform = test.platform;
        Host::Instance().Facts().desktopSystem = test.desktop;
        EXPECT_EQ(WebConfigManager::GetTargetPlatformDownLoadURL(), test.path);
    }
}

TEST(PatchManager, TheDownloadTimeDividesTheSizeTakenAsA32BitNumber) {
    constexpr std::int64_t kRate = 6'750'000;
    // One second per 6,750,000 bytes, fraction dropped. A size of 2^32 + 13,500,000 keeps only its
    // low 32 bits, 13,500,000, and gives 2. A size of 3 * 2^30 reads as -1,073,741,824 and gives
    // -159.
    const List<std::pair<std::int64_t, int>> cases{{0, 0},
                                                   {-5, 0},
                                                   {kRate - 1, 0},
                                                   {2 * kRate, 2},
                                                   {(std::int64_t{1} << 32) + 2 * kRate, 2},
                                                   {std::int64_t{3} << 30, -159}};
    PatchManager& patch = PatchManager::Instance();
    for (const auto& [bytes, seconds] : cases) {
        patch._downloadSize = bytes;
        EXPECT_EQ(patch.GetDownLoadTime(), seconds) << bytes;
    }
    // The manager is shared, so the last size must not stay behind for later tests.
    patch._downloadSize = 0;
}

TEST(ResManager, LooksInThePackageBeforeTheBuiltInFolders) {
    ResManager::Instance();
    // Each asset's text is its own path, so the text that comes back tells which folder answered.
    for (const char* path : {"Shop/A.txt", "ExcludeResource/Shop/A.txt", "Shop/B.txt"}) AddAsset(path, path);
    DataContainer::Instance().AddAssetBundleLocal(
        "shop.zip", MakeShared<Package>(Package::Write({{"Shop/B.txt", "packed"}}), "shop"));
    // Of the two built-in copies, the one under ExcludeResource wins over the plain path.
    EXPECT_EQ(ResManager::GetText("Shop/", "A")->Text(), "ExcludeResource/Shop/A.txt");
    EXPECT_EQ(ResManager::GetText("Shop/", "B")->Text(), "packed");
    // The name exists only as a text, and a lookup for a texture must not hand it out.
    EXPECT_FALSE(ResManager::GetTexture2D("Shop/", "B"));
}

TEST_F(ContentDelivery, AWebImageIsFetchedOnceAndKeptUntilItsTermIsOver) {
    Texture& picture = Node::Create("Picture").Add<Texture>();
    const std::string url = Address("ping");
    // Both requests are queued before anything runs. The first names no Texture and only fills the
    // cache; the second is served from the same download.
    DownLoadTexture::Instance().Add(url, nullptr, true);
    DownLoadTexture::Instance().Add(url, &picture, false);
    Run(1);
    EXPECT_EQ(picture.GetImage()->Pixels(), "RGBA");
    EXPECT_EQ(Count("ping"), 1);
    EXPECT_TRUE(DownLoadTexture::Instance().LoadTexture(url));

    // A term of 0 makes the image fetched a moment ago already due, so Remove has to drop it from
    // memory and from disk.
    Global::Instance().InitEnvironmentConfig("<Root><Row Environment='REMOVE_DOWNLOADTEXTURE_TERM' Value='0'/></Root>");
    DownLoadTexture::Remove();
    EXPECT_FALSE(DownLoadTexture::Instance().LoadTexture(url));
    EXPECT_FALSE(FileExists(DownLoadTexture::GetFullFileUrl(url)));
}

TEST_F(ContentDelivery, AFailedImageOrAFailedWriteDoesNotHoldUpTheQueue) {
    // Makes the image folder impossible to create, so each write to the cache fails while the
    // downloads themselves still work.
    WriteFile(_folder.Path() + "/downloadTexture", "a file where the folder should be");
    Texture& missing = Node::Create("Missing").Add<Texture>();
    Texture& last = Node::Create("Last").Add<Texture>();
    DownLoadTexture::Instance().Add(Address("missing.png"), &missing, true);
    DownLoadTexture::Instance().Add(Address("ping"), nullptr, true);
    // Not an image, but AnyBytesCodec decodes it all the same; what matters is that the last in
    // the queue gets its turn.
    DownLoadTexture::Instance().Add(Address("config/Connect.xml"), &last, false);
    Run(2);
    EXPECT_NE(missing.GetImage()->Pixels(), "RGBA");
    EXPECT_EQ(last.GetImage()->Pixels(), "RGBA");
}

TEST(WebImages, EveryImageIsKeptUntilTheNextLoginHoweverManyThereAre) {
    // Four pictures of 16 MB each, and the first address given again.
    const int side = 2048;
    // 2048 * 2048 pixels of 4 bytes are 16,777,216 bytes, so a cache with a modest size limit
    // would have dropped one of the first pictures.
    const auto picture = [&] { return MakeShared<Image>(side, side, std::string(std::size_t{4} * side * side, 'x')); };
    DataContainer& memory = DataContainer::Instance();
    const auto first = picture();
    memory.AddWebImage("a", first);
    for (const char* url : {"b", "c", "d", "a"}) memory.AddWebImage(url, picture());
    for (const char* url : {"b", "c", "d"}) EXPECT_TRUE(memory.GetWebImage(url)) << url;
    // Compares the pointers, not the pixels: adding an address again keeps the image already held
    // and ignores the new one.
    EXPECT_EQ(memory.GetWebImage("a"), first);

    memory.ClearData();
    EXPECT_FALSE(memory.GetWebImage("a"));
    ShutDownServices();
}

TEST(DownLoadTexture, AnAddressCannotSteerTheCachePath) {
    EXPECT_EQ(EndingOf(DownLoadTexture::GetFullFileUrl("http://a.example/b.jpg")), ".jpg");
    // No dot at all, a dot in a folder's name, and an ending followed by a query: none yields a
    // usable ending, so the file name is 64 characters with nothing after them.
    for (const char* url : {"http://a.example/x/y", "http://a/b./x/y", "http://a/b.png?size=1"}) {
        EXPECT_EQ(Split(DownLoadTexture::GetFullFileUrl(url), "/downloadTexture/").back().size(), 64u) << url;
    }
}

}  // namespace

TEST(ResManager, AnUnloadAskedForComesFiveSecondsLaterUnlessAPopupCallsItOff) {
    struct Case {
        const char* name;
        HostPlatform platform;
        bool isCalledOff;
        bool isUnloaded;
    };
    // The phone row is neither called off nor unloaded: there the request leads to no unload
    // within the 5.2 seconds.
    for (const Case& test : {Case{"a desktop", HostPlatform::Desktop, false, true},
                             Case{"called off by a popup", HostPlatform::Desktop, true, false},
                             Case{"an ordinary phone", HostPlatform::Android, false, false}}) {
        SCOPED_TRACE(test.name);
        Host::Instance().Facts().platform = test.platform;
        ResManager::UnloadUnusedAssets();
        // Stops just short of five seconds, and the 0.4 further on passes it, so the two checks
        // bracket the moment of the unload.
        RunSeconds(4.8f);
        EXPECT_FALSE(Engine::Instance().TakeUnloadRequest());
        if (test.isCalledOff) ResManager::CancelUnloadUnusedAssets();
        RunSeconds(0.4f);
        EXPECT_EQ(Engine::Instance().TakeUnloadRequest(), test.isUnloaded);
    }
}

// The unload of a change of scene calls off the one that a closed popup had scheduled, and its caller goes on only
// once the host has let go.
TEST(ResManager, AChangeOfScenesUnloadCallsOffTheScheduledOneAndCallsBackOnceItIsDone) {
    Host::Instance().Facts().platform = HostPlatform::Desktop;
    ResManager::UnloadUnusedAssets();
    RunSeconds(4.8f);
    int calls = 0;
    ResManager::ClearResource([&] { ++calls; });
    // ClearResource asks the host at once, without the five seconds' wait. Taking the request here
    // plays the host's part, and the callback follows on the next frame.
    EXPECT_TRUE(Engine::Instance().TakeUnloadRequest());
    EXPECT_EQ(calls, 0) << "called back before the host let go";
    RunFrames(1);
    EXPECT_EQ(calls, 1);
    // Carries the clock past five seconds from the first call, when the scheduled unload would
    // have come.
    RunSeconds(0.4f);
    EXPECT_FALSE(Engine::Instance().TakeUnloadRequest()) << "the scheduled unload still came";
    EXPECT_EQ(calls, 1);
}
