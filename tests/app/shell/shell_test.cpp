#include "app/account/login_query_endpoints.h"
#include "app/account/player_files.h"
#include "app/analytics/analytics_integration.h"
#include "app/analytics/crash_report_integration.h"
#include "app/global.h"
#include "app/letter_box.h"
#include "app/login/login_manager.h"
#include "app/providers/game_services_manager.h"
#include "app/providers/web_view.h"
#include "app/scene_director.h"
#include "app/scenes/loading_scene.h"
#include "app/scenes/login_scene.h"
#include "app/settings/popup_option.h"
#include "battle/flow/popup_battle.h"
#include "design/table_manager.h"
#include "features/heroes/popup_character_upgrade.h"
#include "features/heroes/popup_enchant_skill.h"
#include "features/modes/cube/cube_party.h"
#include "features/town/popup_town_character.h"
#include "features/town/town_scene.h"
#include "features/tutorial/tutorial.h"
#include "features/world/explore/popup_fast_search.h"
#include "foundation/option.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "model/character.h"
#include "net/chains/feature_requests.h"
#include "net/web/popup_check_net.h"
#include "net/web/web_connector.h"
#include "platform/runtime/clock.h"
#include "platform/services/host.h"
#include "platform/services/settings.h"
#include "state/expedition_info.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/new_essence.h"
#include "support/game/online.h"
#include "support/game/providers.h"
#include "support/game/screens.h"
#include "support/game/staged_battle.h"
#include "ui/account/popup_licence_agreement.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/cards/tool_tips/skill_card_tool_tip.h"
#include "ui/messages/instance_input.h"
#include "ui/messages/loading.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_lock.h"
#include "ui/popup/popup_manager.h"
#include "ui/util_nodes.h"

namespace {

using LoadingType = SceneDirector::LoadingType;

struct MeadowScene : SceneBase {
    bool AndroidBackButton() override {
        ++backPresses;
        return true;
    }
    static inline int backPresses = 0;
};
struct MarshScene : SceneBase {};
/// Counts how often it is entered.
struct HeathScene : SceneBase {
    void EnterScene() override {
        ++entries;
        SceneBase::EnterScene();
    }
    static inline int entries = 0;
};
REGISTER_SCENE("Meadow", MeadowScene);
REGISTER_SCENE("Marsh", MarshScene);
REGISTER_SCENE("Heath", HeathScene);

/// A scene whose entry ends `entryMilliseconds` after its set-up began, and which knows when it was left.
struct SlowScene : SceneBase {
    void InitScene() override { setUpAt = Util::gettimeof64bit(); }
    void EnterScene() override {
        dynamic_cast<ManualClock&>(Clock::Instance())
            .Advance(
                TimeSpan::FromMilliseconds(static_cast<double>(setUpAt + entryMilliseconds - Util::gettimeof64bit())));
    }
    void ExitScene() override {
        leftAt = Util::gettimeof64bit();
        SceneBase::ExitScene();
    }

    static inline std::int64_t entryMilliseconds = 0;
    static inline std::int64_t setUpAt = 0;
    static inline std::int64_t leftAt = 0;
};
/// Times itself: its clock starts with its set-up, and its entry ends by reporting a slow load.
struct TimedScene : SlowScene {
    void InitScene() override {
        InitSceneStart();
        SlowScene::InitScene();
    }
    void EnterScene() override {
        SlowScene::EnterScene();
        EnterSceneEnd();
    }
};
/// Does neither, so that its clock runs from nought.
struct UntimedScene : SlowScene {};
REGISTER_SCENE("Timed", TimedScene);
REGISTER_SCENE("Untimed", UntimedScene);

/// A scene whose screens cannot be built while it is broken, as when their content did not come.
template <int>
struct BrokenScene : SceneBase {
    void EnterScene() override {
        if (isBroken) throw Error("There is no layout \"Bog/Reeds\"");
        SceneBase::EnterScene();
    }
    static inline bool isBroken = false;
};
using BogScene = BrokenScene<1>;
using FenScene = BrokenScene<2>;
REGISTER_SCENE("Bog", BogScene);
REGISTER_SCENE("Fen", FenScene);

/// Knows the frame in which it was entered.
struct CountedScene : SceneBase {
    void EnterScene() override { enteredAt = Time().frame; }
    static inline std::int64_t enteredAt = -1;
};
REGISTER_SCENE("Counted", CountedScene);

/// Keeps the scene timings that reach the analytics, as "SceneLoading interval=3001 name=Timed".
struct TimingCloud : CloudService {
    void Start(std::function<void(const std::string&)> done) override { done(""); }
    void LogEvent(std::string_view name, const List<EventParameter>& parameters) override {
        if (!name.starts_with("Scene")) return;
        std::string line(name);
        for (const auto& [key, value] : parameters)
            line += std::visit([&](const auto& held) { return Format(" {0}={1}", key, held); }, value);
        timings.Add(line);
    }
    List<std::string> timings;
};

class Shell : public OnlineTest {
protected:
    Shell() {
        Engine::Instance().LoadScene("Meadow");
        Run(0.1f);
    }

    void TapIn(PopupType popup, std::string_view button) {
        Run(1);
        Tap(Popups().GetPopup(popup)->Find(button));
        Run(1);
    }

    CapturedLog _log;
};

TEST(Global, ReadsItsConfigurations) {
    Global& global = Global::Instance();
    global.InitConnectConfig("<Root><Row Name='A' Value='1'/><Row Name='B' Value='2'/></Root>");
    global.InitParticialConnectConfig("<Root><Row Name='A' Value=''/></Root>");
    EXPECT_EQ(global.GetConnectConfig("A"), "");
    EXPECT_EQ(global.GetConnectConfig("B"), "2");
    EXPECT_THROW(global.InitConnectConfig("<Root><Row Name='A'/><Row Name='A'/></Root>"), Error);
    EXPECT_THROW(global.InitConnectConfig("<html/>"), Error);

    global.InitAssetCRCConfig("<Root><R platform='1' Key='a' Value='7'/><R platform='1' Key='a' Value='8'/></Root>");
    PatchManager::Instance().SetCRC(global._dicAssetCRCConfig);
    EXPECT_EQ(PatchManager::Instance().GetAssetBundleCRC("a.zip"), 7u);
}

TEST(Global, TheLastTimedEntryThatHoldsNowWins) {
    SetServerTime(DateTime(2026, 6, 10, 12));
    for (const char* end : {"2026-06-11 00:00", "2026-06-10 12:00", "2026-06-10 11:59"}) {
        GameConfig& entry = Global::Instance()._dicGameConfig.GetOrAdd("KEY").emplace_back();
        entry._strStartTime = "2026-06-01 00:00";
        entry._strEndTime = entry._value = end;
    }
    EXPECT_EQ(Global::Instance().GetGameConfig("KEY"), "2026-06-10 12:00");
}

TEST(LoginScene, ThePatchQuestionRoundsDown) {
    Tables().LoadCommonData();
    const List<std::tuple<int, int, const char*, const char*>> cases{
        {1023, 60, " 0 KB", "less than"}, {1048575, 61, " 1,023 KB", "about 1 "}, {1048576, 120, " 1 MB", "about 2 "}};
    for (const auto& [bytes, seconds, size, time] : cases) {
        const std::string question = LoginScene::PatchQuestion(bytes, seconds);
        EXPECT_TRUE(Contains(question, size) && Contains(question, time)) << question;
    }
}

TEST_F(Shell, TheBarsFillWhatThePictureLeaves) {
    LetterBox& bars = *SceneDirector::GetCurScene()->GetLetterBox();
    EXPECT_FALSE(bars.IsLeftRightLetterBox() || bars.IsTopBottomLetterBox());
    for (const auto [width, height, pixels] : {std::array{2340, 1080, 210}, {2436, 1125, 217}, {2048, 1536, 192}}) {
        Option::SetOption(Option::OptionType::Original_Screen_Width, width);
        Option::SetOption(Option::OptionType::Original_Screen_Height, height);
        bars.UpdateLetterBox();
        EXPECT_EQ(bars.IsTopBottomLetterBox(), width == 2048);
        EXPECT_EQ(LetterBox::GetLetterBoxSizeDevicePixel(), pixels);
    }
    const Rect top = bars.Find<Widget>("Root/Top").WorldBounds();
    EXPECT_FLOAT_EQ(top.min.y, 360);
    EXPECT_FLOAT_EQ(top.max.y, 480);
}

TEST_F(Shell, EitherScreenModeFillsTheScreen) {
    struct Screen : Host {
        std::pair<int, int> ScreenSize() const override { return {2340, 1080}; }
    };
    Screen& screen = ProvideService<Host, Screen>();
    LetterBox& bars = *SceneDirector::GetCurScene()->GetLetterBox();
    ASSERT_FALSE(bars.IsLeftRightLetterBox());

    // Full screen at the picture's own size. The first start stores the screen's size, and the bars follow it.
    Option::SetOption(Option::OptionType::FullScreen, 1);
    SceneDirector::Instance().InitSceneDirector();
    EXPECT_EQ(Option::GetOption(Option::OptionType::Original_Screen_Width, 0), 2340);
    EXPECT_EQ(Option::GetOption(Option::OptionType::Original_Screen_Height, 0), 1080);
    EXPECT_TRUE(screen.IsFullScreen());
    EXPECT_EQ(screen.Resolution(), std::pair(1280, 720));
    EXPECT_TRUE(bars.IsLeftRightLetterBox());

    // The letterbox: full screen too, at the stored size, with its bars.
    Option::SetOption(Option::OptionType::FullScreen, 0);
    Option::SetOption(Option::OptionType::Original_Screen_Width, 2048);
    Option::SetOption(Option::OptionType::Original_Screen_Height, 1536);
    SceneDirector::Instance().ChangeScreen();
    EXPECT_TRUE(screen.IsFullScreen());
    EXPECT_EQ(screen.Resolution(), std::pair(2048, 1536));
    EXPECT_TRUE(bars.IsTopBottomLetterBox());
}

TEST_F(Shell, AWebPageLiesOverItsFrameInScreenPixels) {
    struct Framed : WebPage {
        void Load(const std::string&) override {}
        void SetFrame(Frame frame) override { frames.Add(frame); }
        List<Frame> frames;
    };
    struct Pages : WebPages {
        Shared<WebPage> Create() override { return page; }
        Shared<Framed> page = MakeShared<Framed>();
    };
    struct Screen : Host {
        std::pair<int, int> ScreenSize() const override { return size; }
        std::pair<int, int> size;
    };
    Framed& page = *ProvideService<WebPages, Pages>().page;
    Screen& screen = ProvideService<Host, Screen>();
    LetterBox& bars = *SceneDirector::GetCurScene()->GetLetterBox();
    const struct {
        std::pair<int, int> size;
        Vec2 frame;
        Vec2 position;
        bool isFullScreen;
        WebPage::Frame page;
    } cases[] = {
        {{1920, 1080}, {1000, 600}, {0, 0}, false, {210, 90, 1500, 900}},
        // Only the distance from the centre counts, and the halves are whole.
        {{1920, 1080}, {1000, 600}, {-100, 30}, false, {360, 135, 1500, 900}},
        {{1920, 1080}, {1001, 601}, {0, 0}, false, {210, 90, 1501, 901}},
        // Bars above and below: the screen is 960 high in the picture's units, unless it is set to full screen.
        {{2048, 1536}, {1000, 600}, {0, 0}, false, {224, 288, 1600, 960}},
        {{2048, 1536}, {1000, 600}, {0, 0}, true, {224, 128, 1600, 1280}},
    };
    for (const auto& c : cases) {
        screen.size = c.size;
        Option::SetOption(Option::OptionType::Original_Screen_Width, c.size.first);
        Option::SetOption(Option::OptionType::Original_Screen_Height, c.size.second);
        Option::SetOption(Option::OptionType::FullScreen, c.isFullScreen ? 1 : 0);
        bars.UpdateLetterBox();
        auto& popup = Popups().Show<PopupEmbeddedWebView>(PopupAnimation::None);
        Node& frame = popup.GetNode().Find("BG/White");
        frame.Get<Widget>().SetSize(c.frame);
        frame.SetPosition({c.position.x, c.position.y, 0});
        popup.InitPopup("https://example.org");
        ASSERT_FALSE(page.frames.empty());
        const WebPage::Frame& placed = page.frames.back();
        EXPECT_EQ(std::tuple(placed.x, placed.y, placed.width, placed.height),
                  std::tuple(c.page.x, c.page.y, c.page.width, c.page.height))
            << c.size.first << " " << c.frame.x << " " << c.position.x << " " << c.isFullScreen;
        popup.CloseWithAll();
    }
}

// A scene's load and life are timed from the start of its set-up only where the scene marks it; one that does not
// measures from nought, so that leaving it always reports, and only a scene that ends its entry so reports its load.
TEST_F(Shell, AScenesTimingsRunFromTheStartThatItMarks) {
    TimingCloud& cloud = ProvideService<CloudService, TimingCloud>();
    Analytics().Initialize();
    FirebaseManager::Init();
    const struct {
        const char* scene;
        std::int64_t entryMilliseconds;
        bool isLoadReported;
    } cases[] = {{"Timed", 3000, false}, {"Timed", 3001, true}, {"Untimed", 3001, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Format("{0} {1}", c.scene, c.entryMilliseconds));
        SlowScene::entryMilliseconds = c.entryMilliseconds;
        cloud.timings.clear();
        SceneDirector::ChangeScene(c.scene, LoadingType::FadeEffect);
        Run(2);
        ASSERT_EQ(Engine::Instance().SceneName(), c.scene);
        SceneDirector::ChangeScene("Meadow", LoadingType::FadeEffect);
        Run(2);
        const std::int64_t origin = std::string_view(c.scene) == "Timed" ? SlowScene::setUpAt : 0;
        List<std::string> expected;
        if (c.isLoadReported) expected.Add(Format("SceneLoading interval={0} name={1}", c.entryMilliseconds, c.scene));
        expected.Add(Format("SceneDuration interval={0} name={1}", SlowScene::leftAt - origin, c.scene));
        const std::string ofTheScene = Format(" name={0}", c.scene);
        EXPECT_EQ(cloud.timings.Where([&](const std::string& line) { return line.ends_with(ofTheScene); }), expected);
    }
}

// Under either fade the new scene is entered, and the fade back begins two frames later.
TEST_F(Shell, TheFadeBackBeginsTwoFramesAfterTheNewSceneIsEntered) {
    const Texture& overlay = SceneDirector::Instance().GetNode().Find<Texture>("Fade");
    for (const LoadingType type : {LoadingType::Fade, LoadingType::FadeEffect}) {
        SCOPED_TRACE(ToInt(type));
        CountedScene::enteredAt = -1;
        SceneDirector::ChangeScene("Counted", type);
        std::int64_t fadingAt = -1;
        for (int frame = 0; frame < 100 && fadingAt < 0; ++frame) {
            Engine::Instance().RunFrame(1 / 30.0f);
            if (CountedScene::enteredAt >= 0 && overlay.Alpha() < 1) fadingAt = Time().frame;
        }
        ASSERT_GE(CountedScene::enteredAt, 0);
        EXPECT_EQ(fadingAt - CountedScene::enteredAt, 2);
        Run(1);
        EXPECT_FALSE(SceneDirector::Instance().IsChangeScene());
        SceneDirector::ChangeScene("Meadow", LoadingType::FadeEffect);
        Run(1);
    }
}

TEST_F(Shell, ASecondChangeDuringAFadeIsDropped) {
    SceneDirector::ChangeScene("Marsh", LoadingType::FadeEffect);
    SceneDirector::ChangeScene("Meadow", LoadingType::Normal);
    Run(2);
    EXPECT_TRUE(SceneDirector::GetCurScene<MarshScene>());
    EXPECT_FALSE(SceneDirector::Instance().IsChangeScene());
}

TEST_F(Shell, TheNewScenesTouchLockKeepsItsOwnTimeHoweverLongTheFrames) {
    SceneDirector::ChangeScene("Marsh", LoadingType::Normal);
    bool isLockGoneBeforeTheEnd = false;
    for (int frame = 0; frame < 40; ++frame) {
        Engine::Instance().RunFrame(0.3f);
        isLockGoneBeforeTheEnd |= SceneDirector::GetCurScene<MarshScene>() && !Popups().IsOpenPopup(PopupType::Lock) &&
                                  SceneDirector::Instance().IsChangeScene();
    }
    // A frame longer than the lock's 0.2 s ends it, though the change has a frame to go.
    EXPECT_TRUE(isLockGoneBeforeTheEnd);
    EXPECT_FALSE(SceneDirector::Instance().IsChangeScene());
    EXPECT_FALSE(Popups().IsOpenPopup(PopupType::Lock));
}

TEST_F(Shell, AForcedChangeWinsAtEveryMomentOfAnother) {
    for (const LoadingType type : {LoadingType::Normal, LoadingType::Fade, LoadingType::FadeEffect}) {
        for (int frames = 0; frames < 18; ++frames) {
            SceneDirector::ChangeScene("Marsh", type);
            RunFrames(frames);
            SceneDirector::Instance().ForceChangeScene("Meadow");
            Run(1);
            ASSERT_TRUE(SceneDirector::GetCurScene<MeadowScene>()) << frames;
            ASSERT_FALSE(SceneDirector::Instance().IsChangeScene()) << frames;
        }
    }
}

// A pass given up for a forced change finishes its steps, and however long the frames, the end it reports for its own
// destination ends nothing.
TEST_F(Shell, AnAbandonedLoadingEndsNoChange) {
    SceneDirector::ChangeScene("Heath", LoadingType::Normal);
    for (int frame = 0; frame < 60 && !SceneDirector::GetCurScene<LoadingScene>(); ++frame) RunFrames();
    ASSERT_TRUE(SceneDirector::GetCurScene<LoadingScene>());
    HeathScene::entries = 0;
    SceneDirector::Instance().ForceChangeScene("Meadow");
    for (int frame = 0; frame < 20; ++frame) Engine::Instance().RunFrame(0.3f);
    EXPECT_TRUE(SceneDirector::GetCurScene<MeadowScene>());
    EXPECT_EQ(HeathScene::entries, 0);
    EXPECT_FALSE(SceneDirector::Instance().IsChangeScene());
}

TEST_F(Shell, TheArenaReadyPopupRefusesOnlyAnUnforcedChange) {
    AssetSource::Instance().Add("Popup/Popup_PvpReady", FindAsset<Layout>("Popup/Popup_Lock"));
    Popups().Show<PopupLock>(PopupType::PvpReady);
    SceneDirector::ChangeScene("Marsh", LoadingType::Normal);
    EXPECT_FALSE(SceneDirector::Instance().IsChangeScene());
    SceneDirector::Instance().ForceChangeScene("Marsh");
    Run(2);
    EXPECT_TRUE(SceneDirector::GetCurScene<MarshScene>());
}

// The refusal of a request still under way when a change of scene begins stops the queues: its popup must stand over
// whatever scene the change brings, saying the same, for only its button leads on.
TEST_F(Shell, ARefusalDuringAChangeOfSceneStaysToBeAnswered) {
    const std::pair<std::string, std::string> faults[] = {{"result", "0"}, {"block", "7"}};
    for (const LoadingType type : {LoadingType::Normal, LoadingType::Fade}) {
        for (const auto& [fault, value] : faults) {
            SCOPED_TRACE(Format("{0} {1} {2}", ToInt(type), fault, value));
            LogIn();
            _standIn.Tell({"fail-once", "getTutorial", fault, value});
            SendRequest<WWWGetTutorial>();
            SceneDirector::ChangeScene("Marsh", type);
            Run(3);
            const auto* popup = Popups().GetPopupScript<PopupCheckNet>();
            ASSERT_TRUE(popup);
            const std::string expected = fault == "block"
                                             ? Format(Tables().String(53592), "Unfair play", "2030-01-01 12:00")
                                             : Tables().String(53591) + "\n ErrorCode : 2222";
            EXPECT_EQ(popup->LabelAt("ChangeScene/Desc").Text(), expected);
            Tap(popup->Find("ChangeScene/ChangeScene"));
            Run(3);
            EXPECT_EQ(Engine::Instance().SceneName(), "Title");
            EXPECT_FALSE(Popups().GetPopupScript<PopupCheckNet>());
        }
    }
}

// What waits for the popup's check of the connection (a queue's request, a loading chain) waits for ever if the popup
// goes with the scene that fades out while it stands: it comes with the change, and its check still answers.
TEST_F(Shell, ACheckOfferedDuringAChangeOfSceneStaysToBeAnswered) {
    LogIn();
    SceneDirector::ChangeScene("Marsh", LoadingType::Fade);
    RunFrames(2);
    _standIn.Tell({"down"});
    bool isAnswered = false;
    PopupCheckNet::OfferRetry({.callBack = [&](bool) { isAnswered = true; }});
    Run(3);
    ASSERT_TRUE(SceneDirector::GetCurScene<MarshScene>());
    const auto* popup = Popups().GetPopupScript<PopupCheckNet>();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->getState(), PopupCheckNet::eState::CheckNet);
    EXPECT_FALSE(isAnswered);
    _standIn.Tell({"up"});
    Run(3);
    EXPECT_TRUE(isAnswered);
    EXPECT_FALSE(Popups().GetPopupScript<PopupCheckNet>());
}

// The network popup has no way back of its own. Over queues that a failed request stopped, a scene's way back into a
// change that fades out and runs a request chain under the fade would wait for ever behind them, the popup covered by
// the fade: the back key closes what stands above the popup, and goes no further. That holds for a chain with nothing
// to send too, as the town's back to the world: every chain first asks whether the server can be reached, and a
// failed check is not offered over that popup. Any other way back comes as ever: one that stays, as the world's
// question whether to quit, the battle's pause or the end of the town's picking of a slot; one into a change without a
// chain, as a visit from the income ranking back to the town; and one into a change under the loading overlay, as a
// visit's back to the world, which the popup stands above, its button still the way to the title. While the popup
// only checks the connection, every scene's way back is the scene's.
TEST_F(Shell, TheBackKeyOverTheNetworkPopupOfStoppedQueuesHoldsOnlyAWayBackThatFadesIntoARequestChain) {
    using Visit = ExpeditionInfo::eType;
    const auto wayBack = [](std::string_view scene, bool wasPicking) {
        const Node* box = Util::FindChildRecursive(MsgBox::Instance().GetNode(), "Msg_MsgBox_Two");
        if (box && box->Find<Label>("Msg").Text() == Tables().CommonString(100008)) return "quit";
        if (Popups().IsOpenPopup(PopupType::GamePause)) return "pause";
        if (const std::string& shown = Engine::Instance().SceneName(); shown != scene) {
            if (shown == "Loading") return "loading";
            return shown == "Town" ? "to the town" : "changed";
        }
        if (const TownScene* town = TownScene::Current())
            return wasPicking && town->GetSelectMode() == FacilityMapScene::SelectMode::None ? "picking ended" : "none";
        return MeadowScene::backPresses > 0 ? "scene's" : "none";
    };
    // A return to the world then has nothing to send.
    const auto nothingDue = [] {
        const DateTime now = Util::GetCurrentTime();
        FeatureRequests::LastGetTimes& last = FeatureRequests::LastGetTimes::Instance();
        last.storageCount = last.eventList = last.eventPvpInfo = last.raidSchedule = now;
        GameData& account = GameData::Instance();
        account._curRumor._RecvDate = account._eventEssenceInviteRequestTime = now;
        account._lastLogoutTime = account._dimensionCubeCheckTime = account._dimensionEventCubeCheckTime = now;
        Inventory::Instance()._monthlyCheckTime = now;
        account._guildId = 0;
    };
    struct Case {
        bool isStopped;
        const char* scene;
        Visit visit;
        const char* expected;
        /// The town's picking of a slot is under way.
        bool isPicking = false;
    };
    const List<Case> cases{{false, "Meadow", Visit::none, "scene's"},
                           {true, "Meadow", Visit::none, "scene's"},
                           {true, "World", Visit::none, "quit"},
                           {true, "Battle", Visit::none, "pause"},
                           {true, "Town", Visit::none, "picking ended", true},
                           {true, "Town", Visit::none, "none"},
                           {true, "World", Visit::friend_, "loading"},
                           {true, "World", Visit::incomeRanking, "to the town"}};
    LogIn();
    // The town's tutorial of a slot to extend clears the screen as it starts; this account has yet to see it.
    Inventory::Instance().AddTutorial(ToInt(TutorialGroup::TownExtendAble));
    for (const auto& [isStopped, scene, visitType, expected, isPicking] : cases) {
        SCOPED_TRACE(Format("{0} {1} {2} {3}", scene, isStopped, ToInt(visitType), isPicking));
        if (std::string_view(scene) == "Battle") StagedBattle().Stage();
        ExpeditionInfo& visit = *GameData::Instance()._expeditionInfo;
        visit._isExpedition = visitType != Visit::none;
        visit._isExpeditionChange = false;
        visit._type = visitType;
        visit._worldList = Inventory::Instance()._worldList;
        visit._dungeonList = Inventory::Instance()._dungeonList;
        Engine::Instance().LoadScene(scene);
        RunFrames(3);
        SceneDirector::GetCurScene()->EnterScene();
        Run(3);
        if (isPicking) TownScene::Current()->SetSelectMode(TownScene::SelectMode::BuildSelect, 0);
        _standIn.Tell({"down"});
        if (isStopped) {
            WebConnector::Stop();
            PopupCheckNet::ReturnToTitle();
        } else {
            PopupCheckNet::OfferRetry({.callBack = [](bool) {}});
        }
        Run(3);
        ASSERT_TRUE(Popups().GetPopupScript<PopupCheckNet>());
        Popups().Show<PopupEmbeddedWebView>(PopupAnimation::None).InitPopup("https://example.org");
        Run(1);
        MeadowScene::backPresses = 0;
        InputState::Instance().Post({.kind = InputEvent::Kind::KeyDown, .key = Key::Back});
        Run(1);
        EXPECT_FALSE(Popups().GetPopupScript<PopupEmbeddedWebView>());
        EXPECT_STREQ(wayBack(scene, isPicking), "none");
        nothingDue();
        InputState::Instance().Post({.kind = InputEvent::Kind::KeyDown, .key = Key::Back});
        Run(3);
        const auto* popup = Popups().GetPopupScript<PopupCheckNet>();
        ASSERT_TRUE(popup);
        EXPECT_STREQ(wayBack(scene, isPicking), expected);
        const bool isLoading = std::string_view(expected) == "loading";
        EXPECT_EQ(SceneDirector::Instance().IsChangeScene(), isLoading);
        if (isLoading) {
            // The popup lies over the loading overlay: a press on its button reaches the button.
            EXPECT_TRUE(Loading::Instance().GetNode().IsActive());
            const Node& button = popup->Find("ChangeScene/ChangeScene");
            EXPECT_EQ(Pointer::HitTest(button.WorldPosition().Flat()), &button);
        }
        // The queues run again, so that closing everything closes the way back of stopped queues too; a change that
        // waits in the loading scene is ended.
        while (MsgBox::Instance().CloseTopMsg()) Run(1);
        _standIn.Tell({"up"});
        LogIn();
        if (SceneDirector::Instance().IsChangeScene()) {
            SceneDirector::Instance().ForceChangeScene("Meadow");
            Run(3);
        }
        Popups().CloseAllPopup();
        Run(1);
        ASSERT_FALSE(Popups().GetPopupScript<PopupCheckNet>());
    }
    GameData::Instance()._expeditionInfo->_isExpedition = false;
}

// A tutorial that clears the screen as it starts closes every popup, but not the network popup that queues stopped by
// a failed request leave: it is the only way back to the title, and the stopped queues drop every request after it.
// Shown again as the town is set up, its buttons stay its own when the town wires its buttons as it is entered. Over
// running queues the clearing closes it as any other.
TEST_F(Shell, ATutorialThatClearsTheScreenLeavesTheWayBackOfStoppedQueues) {
    for (const bool isStopped : {false, true}) {
        SCOPED_TRACE(isStopped);
        LogIn();
        // The town's guide, which would come first, has been seen; the tutorial of a slot to extend has not.
        Inventory::Instance().AddTutorial(ToInt(TutorialGroup::TownGuide));
        ASSERT_FALSE(Tutorial::IsTutorialComplete(TutorialGroup::TownExtendAble));
        if (isStopped) WebConnector::Stop();
        PopupCheckNet::ReturnToTitle();
        // The town shows it again as it is entered, and starts its tutorial of a slot to extend, which clears the
        // screen half a second later.
        Engine::Instance().LoadScene("Town");
        RunFrames(3);
        ASSERT_TRUE(Popups().GetPopupScript<PopupCheckNet>());
        SceneDirector::GetCurScene()->EnterScene();
        Popups().Show<PopupEmbeddedWebView>(PopupAnimation::None).InitPopup("https://example.org");
        Run(3);
        EXPECT_FALSE(Popups().GetPopupScript<PopupEmbeddedWebView>());
        const auto* popup = Popups().GetPopupScript<PopupCheckNet>();
        ASSERT_EQ(static_cast<bool>(popup), isStopped);
        if (!popup) continue;
        EXPECT_EQ(popup->getState(), PopupCheckNet::eState::ChangeScene);
        Tap(popup->Find("ChangeScene/ChangeScene"));
        Run(3);
        EXPECT_EQ(Engine::Instance().SceneName(), "Title");
    }
}

// A scene that cannot be built leaves the player where he was, and says why there; where the way back cannot be built
// either, the start-up begins anew.
TEST_F(Shell, AnUnbuiltSceneLeadsBackToWhereThePlayerWas) {
    const auto toldText = [] {
        const Node* box = Util::FindChildRecursive(MsgBox::Instance().GetNode(), "Msg_MsgBox_One");
        return box ? box->Find<Label>("Msg").Text() : "";
    };
    const ExpectedFaults faults;
    BogScene::isBroken = true;
    for (const LoadingType type : {LoadingType::Normal, LoadingType::Fade, LoadingType::FadeEffect}) {
        SCOPED_TRACE(ToInt(type));
        SceneDirector::ChangeScene("Bog", type);
        Run(3);
        EXPECT_TRUE(SceneDirector::GetCurScene<MeadowScene>());
        EXPECT_FALSE(SceneDirector::Instance().IsChangeScene());
        EXPECT_EQ(toldText(), Tables().CommonString(Texts::kContentFailed));
        while (MsgBox::Instance().CloseTopMsg()) Run(1);
    }

    SceneDirector::ChangeScene("Fen", LoadingType::FadeEffect);
    Run(2);
    FenScene::isBroken = true;
    SceneDirector::ChangeScene("Bog", LoadingType::Normal);
    Run(4);
    EXPECT_EQ(Engine::Instance().SceneName(), "Title");
    EXPECT_EQ(toldText(), Tables().CommonString(Texts::kContentFailed));
    EXPECT_EQ(faults.faults.Count(), 5);
    BogScene::isBroken = FenScene::isBroken = false;
}

// The back key on a field that has the keyboard closes the keyboard, as a device's does, and goes no further: the
// screen that holds the field stays open with what was typed, and the scene stays. The next press goes back as ever.
TEST_F(Shell, TheBackKeyOnAFieldClosesOnlyItsKeyboard) {
    const auto pressBack = [&] {
        InputState::Instance().Post({.kind = InputEvent::Kind::KeyDown, .key = Key::Back});
        Run(1);
    };
    for (const bool isOverAScreen : {true, false}) {
        if (isOverAScreen) Popups().Show<PopupEmbeddedWebView>(PopupAnimation::None).InitPopup("https://example.org");
        InstanceInput& input = InstanceInput::Instance();
        input.Reset();
        input.Select();
        InputState::Instance().Post({.kind = InputEvent::Kind::Text, .text = "Mira"});
        Run(1);
        MeadowScene::backPresses = 0;
        pressBack();
        EXPECT_FALSE(input.GetInput().HasFocus()) << isOverAScreen;
        EXPECT_EQ(input.GetString(), "Mira") << isOverAScreen;
        EXPECT_EQ(Popups().GetPopupScript<PopupEmbeddedWebView>() != nullptr, isOverAScreen);
        EXPECT_EQ(MeadowScene::backPresses, 0) << isOverAScreen;
        pressBack();
        EXPECT_FALSE(Popups().GetPopupScript<PopupEmbeddedWebView>());
        EXPECT_EQ(MeadowScene::backPresses, isOverAScreen ? 0 : 1);
    }
}

// A failure of the player's files is told once a run, so its box stands until the player closes it: one told while
// the scene changes, as when the world's loading writes on a disk that filled since the start, or just before a change
// takes the box away, stands in the scene that the change brings.
TEST_F(Shell, ANoticeOfThePlayersFilesOutlivesAChangeOfScene) {
    const auto toldTexts = [] {
        List<std::string> texts;
        for (Node* modal : MsgBox::Instance().GetNode().Children()) {
            if (const Node* box = Util::FindChildRecursive(*modal, "Msg_MsgBox_One"))
                texts.Add(box->Find<Label>("Msg").Text());
        }
        return texts;
    };
    PlayerFiles::Watch();
    Settings& settings = Settings::Instance();
    const std::string folder = settings.Folder();
    enum class Moment { BeforeTheChange, AsItBegins, InTheLoadingScene };
    const struct {
        Moment moment;
        LoadingType type;
        std::function<void()> fail;
        std::string told;
    } cases[] = {
        {Moment::InTheLoadingScene, LoadingType::Normal, [&] { settings.onWriteFailed("database or disk is full"); },
         Format(Tables().CommonString(9610005), folder)},
        {Moment::AsItBegins, LoadingType::FadeEffect, [&] { settings.onWriteFailed("disk I/O error"); },
         Format(Tables().CommonString(9610007), folder, "disk I/O error")},
        {Moment::BeforeTheChange, LoadingType::Fade, [&] { settings.onSetAside(); },
         Format(Tables().CommonString(9610011), settings.DamagedPath())},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.told);
        const char* next = SceneDirector::GetCurScene<MarshScene>() ? "Meadow" : "Marsh";
        if (test.moment == Moment::BeforeTheChange) test.fail();
        SceneDirector::ChangeScene(next, test.type);
        while (test.moment == Moment::InTheLoadingScene && !SceneDirector::GetCurScene<LoadingScene>()) RunFrames(1);
        if (test.moment != Moment::BeforeTheChange) test.fail();
        Run(3);
        EXPECT_EQ(Engine::Instance().SceneName(), next);
        EXPECT_EQ(toldTexts(), List<std::string>{test.told});
        // Closed by the player, it is not shown again.
        MsgBox::Instance().CloseTopMsg();
        SceneDirector::ChangeScene("Heath", LoadingType::FadeEffect);
        Run(2);
        EXPECT_EQ(toldTexts(), List<std::string>{});
    }
    // Each kind of failure is told once a run.
    settings.onWriteFailed("database or disk is full");
    settings.onWriteFailed("disk I/O error");
    Run(1);
    EXPECT_EQ(toldTexts(), List<std::string>{});
}

TEST_F(Shell, TheOtherWorldIsEnteredOnlyWithAWorldChosen) {
    // None chosen, and one that the tables do not know: the scene would have no map to show.
    for (const int worldId : {0, 99}) {
        GameData::Instance()._otherWorldID = worldId;
        SceneDirector::ChangeScene("OtherWorld", LoadingType::Normal);
        Run(1);
        EXPECT_TRUE(SceneDirector::GetCurScene<MeadowScene>()) << worldId;
        EXPECT_FALSE(SceneDirector::Instance().IsChangeScene()) << worldId;
        EXPECT_THAT(_log.lines, testing::Contains(testing::HasSubstr("no other world is chosen"))) << worldId;
    }
    GameData::Instance()._otherWorldID = 1;
    SceneDirector::ChangeScene("OtherWorld", LoadingType::Normal);
    EXPECT_TRUE(SceneDirector::Instance().IsChangeScene());
}

TEST_F(Shell, AChangedHeroReopensThePartyAndHeroScreensThatShowHim) {
    LogIn();
    const auto reopens = [&](PopupType type, auto open) {
        open();
        Run(1);
        const Node* before = Popups().GetPopup(type);
        SceneDirector::Instance().UpdateCharacterInfo(0);
        Run(1);
        const Node* after = Popups().GetPopup(type);
        EXPECT_TRUE(after && after != before) << EnumName(type);
        Popups().CloseAllPopup();
        Run(1);
    };
    reopens(PopupType::TownCharacter, [] { Popups().Show<PopupTownCharacter>().InitPopup(); });
    reopens(PopupType::FastSearch, [] { Popups().Show<PopupFastSearch>().InitPopup(); });
    reopens(PopupType::DimensionCubeBattle, [] { Popups().Show<PopupCorridorBattle>().InitPopup(nullptr); });
    reopens(PopupType::DimensionCubeBattle,
            [] { Popups().Show<PopupDimensionCubeBattle>().InitPopup(1, 1, 0, false, nullptr); });
}

// The hero upgrade and the skill enchant are brought back over a popup that a changed hero reopened, both to the one
// next free depth, the skill enchant's tool tip ten above it; their cost tool tips, built or not, stay above them.
TEST_F(Shell, TheHeroScreensComeBackOverAReopenedPopupAtOneDepth) {
    LogIn();
    Popups().Show<PopupTownCharacter>().InitPopup();
    Run(1);
    const auto hero = Character::Create(1);
    hero->_idx = 1;
    Inventory::Instance()._characterList.Set(hero->_idx, hero);
    auto& upgrade = Popups().Show<PopupCharacterUpgrade>();
    upgrade.InitPopup(hero);
    auto& skills = Popups().Show<PopupEnchantSkill>();
    skills.InitPopup(hero, 1);
    Run(1);
    auto& toolTip = skills.GetNode().Get<SkillCardToolTip>();
    EXPECT_EQ(toolTip._panelDepth, 10 + skills.GetNode().Get<Panel>().Depth() + 25);
    toolTip.OpenSkill(hero->getDesignSkill(1, false));
    // A long press on a cost has built the skill enchant's item tool tip; the upgrade's has not been built yet.
    auto* builtCostTip = skills.GetNode().TryGet<ItemCardDropToolTip>();
    auto* laterCostTip = upgrade.GetNode().TryGet<ItemCardDropToolTip>();
    ASSERT_TRUE(builtCostTip && laterCostTip);
    builtCostTip->Open(DisplayItem(1009));
    SceneDirector::Instance().UpdateCharacterInfo(0);
    Run(1);
    laterCostTip->Open(DisplayItem(1009));
    for (const PopupBase* popup : {static_cast<PopupBase*>(&upgrade), static_cast<PopupBase*>(&skills)}) {
        for (const Panel* panel : popup->GetNode().GetAllInChildren<Panel>())
            EXPECT_GE(panel->Depth(), popup->GetNode().Get<Panel>().Depth()) << panel->GetNode().Path();
    }
    const int depth = skills.GetNode().Get<Panel>().Depth();
    EXPECT_GT(depth, Popups().GetPopup(PopupType::TownCharacter)->Get<Panel>().Depth());
    EXPECT_EQ(upgrade.GetNode().Get<Panel>().Depth(), depth);
    EXPECT_EQ(upgrade.GetNode().Parent()->Get<Panel>().Depth(), depth - 1);
    EXPECT_EQ(toolTip._panelDepth, depth + 10);
    EXPECT_EQ(skills.Find("Prefab_SkillToolTip").Get<Panel>().Depth(), depth + 11);
    Popups().CloseAllPopup();
    Run(1);
}

// A changed hero sets the battle of an invitation up again from the invitation as the player holds it then: its
// index and its row's defenders, whatever the first set-up was given. An invitation that has left meanwhile (refused,
// or gone from a new list of invitations) opens nothing again.
TEST_F(Shell, AChangedHeroReopensTheBattleOfAnInvitationFromTheInvitationHeldOrNotAtAll) {
    LogIn();
    const auto enemies = [](const PopupBattle& popup) {
        List<int> ids;
        for (const MonsterCard* card : popup.Find("Monster/Select").GetAllInChildren<MonsterCard>())
            if (const auto monster = card->GetMonster()) ids.Add(monster->_designId);
        ids.Sort();
        return ids;
    };
    for (const bool isGone : {false, true}) {
        auto request = MakeShared<EventEssenceRequestData>();
        request->_idx = 5;
        request->_eseenceIdx = 77;
        auto essence = MakeShared<NewEssenceData>();
        essence->_idx = 77;
        essence->_essenceId = 1;
        GameData::Instance().SetEventEssenceInviteRequest(request, essence);
        Popups().Show<PopupBattle>().InitPopupEventEssence(77, {101, 101}, {});
        Run(1);
        if (isGone) GameData::Instance().RemoveEventEssenceInviteRequest(request->_idx);
        SceneDirector::Instance().UpdateCharacterInfo(0);
        Run(1);
        const auto* reopened = Popups().GetPopupScript<PopupBattle>();
        if (isGone) {
            EXPECT_FALSE(reopened && reopened->IsOpen());
            continue;
        }
        ASSERT_TRUE(reopened && reopened->IsOpen());
        EXPECT_EQ(reopened->GetBattleType(), BattleType::Battle_Occupy_EventEssence);
        EXPECT_EQ(enemies(*reopened), (List<int>{106, 107, 108})) << "the invitation's row's defenders";
        TapIn(PopupType::Battle, "Close");
        EXPECT_FALSE(Popups().IsOpenPopup(PopupType::Battle));
    }
}

TEST_F(Shell, TheSystemLocaleIsTheLanguageCodeOfTheDevice) {
    const std::pair<const char*, const char*> cases[] = {
        {"ko_KR", "ko"}, {"en", "en"}, {"zh-Hant", "zh"}, {"", "Editor"}};
    for (const auto& [locale, kept] : cases) {
        Host::Instance().Facts().locale = locale;
        Global::Instance().InitSystemLocale();
        EXPECT_EQ(Global::Instance()._systemLocale, kept) << locale;
    }
}

TEST_F(Shell, BothLanguageButtonsOfTheSettingsOpenTheLanguageChoice) {
    for (const char* name : {"DropDown", "LanguageSetting_GLB"}) {
        PopupOption& settings = Popups().Show<PopupOption>();
        settings.InitPopup();
        Run(1);
        settings.Message(settings.GetNode().AddChild(name).Add<Button>());
        Run(1);
        EXPECT_TRUE(Popups().IsOpenPopup(PopupType::LanguageSetting)) << name;
        Popups().CloseAllPopup();
        Run(1);
    }
}

// A configuration of the login refused for its certificate, whether by a stranger authority or for its dates, is told
// as any other that did not come.
TEST_F(Shell, TheLoginTellsOfARefusedCertificateAsOfAFailedDownload) {
    for (const StandInTransport transport : {StandInTransport::untrusted, StandInTransport::expired}) {
        const StandInProcess server("", false, transport);
        Host::Instance().Facts().serverConfig = server.ConfigPath();
        SceneDirector::ChangeScene("Login", LoadingType::FadeEffect);
        Run(3);
        const Node* box = Util::FindChildRecursive(MsgBox::Instance().GetNode(), "Msg_MsgBox_One");
        ASSERT_NE(box, nullptr) << static_cast<int>(transport);
        EXPECT_EQ(box->Find<Label>("Msg").Text(), Tables().CommonString(100022)) << static_cast<int>(transport);
    }
}

TEST_F(Shell, TheSettingsHideTheirLanguageDropDownAndShowTheGlobalButton) {
    PopupOption& settings = Popups().Show<PopupOption>();
    settings.InitPopup();
    Run(1);
    const Node& page = settings.GetNode().Find("TabCommon/On");
    EXPECT_FALSE(page.Find("LanguageSetting").IsActive());
    EXPECT_TRUE(page.Find("LanguageSetting_GLB").IsActive());
    EXPECT_NO_THROW(page.Find<Label>("LanguageSetting/List/DropDown/Label"));
}

TEST_F(Shell, TheSupportMailFromTheSettingsGivesTheApplicationsOwnVersion) {
    const std::string before = Host::Instance().Facts().applicationVersion;
    Host::Instance().Facts().applicationVersion = "1.68.2";
    PopupOption& settings = Popups().Show<PopupOption>();
    settings.InitPopup();
    Run(1);
    settings.Message(settings.GetNode().AddChild("Help").Add<Button>());
    const std::string link = Host::Instance().LastLink();
    EXPECT_TRUE(link.starts_with("mailto:")) << link;
    EXPECT_NE(link.find(Util::EscapeURL("Version: 1.68.2\n")), link.npos) << link;
    Host::Instance().Facts().applicationVersion = before;
}

// Where no mail program could be started, the support mail says so, as the community page does of a browser.
TEST_F(Shell, TheSupportMailSaysSoWhenNoMailProgramCouldBeStarted) {
    struct NoMail : Host {
        bool Launch(const std::string& url) override { return !url.starts_with("mailto:"); }
    };
    ProvideService<Host, NoMail>();
    PopupOption& settings = Popups().Show<PopupOption>();
    settings.InitPopup();
    Run(1);
    settings.Message(settings.GetNode().AddChild("Help").Add<Button>());
    Run(1);
    const Node* box = Util::FindChildRecursive(MsgBox::Instance().GetNode(), "Msg_MsgBox_One");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Find<Label>("Msg").Text(), "No mail program could be started to write the message.");
}

TEST_F(Shell, WhenEveryProviderFailsThePlayerEndsAsAGuest) {
    Host::Instance().Facts().platform = HostPlatform::Android;
    LoginManager::Instance().InitLoginManager();
    LoginManager::Instance().Login(LoginType::GooglePlay);
    Run(1);
    while (MsgBox::Instance().CloseTopMsg()) Run(1);
    TapIn(PopupType::PlatformLogin_Start, "GoogleLogin");
    EXPECT_FALSE(Popups().CheckOpenPopup());
    EXPECT_EQ(Global::LastLoginID(), "");

    while (MsgBox::Instance().CloseTopMsg()) Run(1);
    EXPECT_EQ(Global::LastLoginID(), Global::GuestID());
    EXPECT_EQ(Global::GuestID().size(), 36u);
}

// Starting over forgets the stored account and leaves the last login's type alone: with no id stored, the login chain
// starts from nothing.
TEST_F(Shell, StartingOverForgetsTheStoredAccount) {
    Global::SetLastLoginID("old-account");
    Global::SetGuestID("old-account");
    Global::SetLastLoginType(LoginType::Facebook);
    Popups().Show(PopupType::AccountMovePWInput);
    TapIn(PopupType::AccountMovePWInput, "GuestBtn");
    Node* question = Engine::Instance().SceneRoot().TryFindDeep("Msg_MsgBox_Two");
    ASSERT_NE(question, nullptr);
    question->GetAllInChildren<Button>().Find([](Button* button) { return button->Name() == "Yes"; })->Click();
    EXPECT_EQ(Global::LastLoginID(), "");
    EXPECT_EQ(Global::GuestID(), "");
    EXPECT_EQ(Global::LastLoginType(), LoginType::Facebook);
    Run(2);
}

// Only the old device's two password fields hint at what to type; the new device's code and password and the other
// platform's password show nothing while they are empty.
TEST_F(Shell, OnlyTheOldDevicesPasswordFieldsHintAtWhatToType) {
    constexpr int kTextTypeHere = 54815;
    GameData::Instance()._userInfo = MakeShared<UserInfoPramOutPutData>();
    const struct {
        PopupType popup;
        List<std::string> fields;
        bool isHinted;
    } cases[] = {
        {PopupType::AccountMove, {"BottomInfo/PWSetup/Input", "BottomInfo/PWConfirm/Input"}, true},
        {PopupType::AccountMoveInput, {"BottomInfo/PWSetup/Input", "BottomInfo/PWConfirm/Input"}, false},
        {PopupType::AccountMovePWInput, {"BottomInfo/PWConfirm/Input"}, false},
    };
    for (const auto& [popup, fields, isHinted] : cases) {
        Popups().Show(popup);
        for (const std::string& path : fields) {
            const Input& field = Popups().GetPopup(popup)->Find<Input>(path);
            EXPECT_EQ(field.GetLabel().Text(), isHinted ? Tables().String(kTextTypeHere) : "") << ToInt(popup) << path;
        }
        Popups().Close(popup, PopupAnimation::None);
    }
}

TEST_F(Shell, ADeviceThatUsedGameServicesPrefersThemToFacebook) {
    Host::Instance().Facts().platform = HostPlatform::Android;
    auto& facebook = ProvideService<SocialNetwork, FriendlyNetwork>();
    facebook.isLoggedIn = true;
    ProvideService<GameServices, FriendlyGameServices>();
    GameServicesManager::SetLoginID("someone-else");
    LoginManager::Instance().Login(LoginType::GooglePlay);
    Run(2);
    EXPECT_EQ(Global::LastLoginID(), "player-1");
    EXPECT_EQ(Global::LastLoginType(), LoginType::GooglePlay);
    EXPECT_FALSE(facebook.isLoggedIn);
}

TEST_F(Shell, TheTermsAreReadOnTheBoardOfAMobileDeviceOnly) {
    const HostPlatform before = Host::Instance().Facts().platform;
    for (const auto [platform, opensBoard] :
         {std::pair(HostPlatform::Desktop, false), std::pair(HostPlatform::Android, true)}) {
        Host::Instance().Facts().platform = platform;
        for (const auto [button, article] : {std::pair("Button1", "gid=terms"), std::pair("Button2", "gid=privacy")}) {
            Popups().Show<PopupLicenceAgreement>().InitPopup(1);
            TapIn(PopupType::LicenceAgreement, button);
            EXPECT_EQ(Popups().IsOpenPopup(PopupType::WebView), opensBoard) << button;
            if (opensBoard) EXPECT_TRUE(Host::Instance().LastLink().ends_with(article)) << Host::Instance().LastLink();
            Popups().CloseAllPopup();
            Run(1);
        }
    }
    Host::Instance().Facts().platform = before;
}

}  // namespace
