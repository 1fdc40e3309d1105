#include "app/scene_director.h"
#include "battle/flow/scene/battle_scene.h"
#include "design/table_loader.h"
#include "design/table_manager.h"
#include "features/modes/library_manager.h"
#include "features/other_world/other_world_scene.h"
#include "features/other_world/popup_world_map.h"
#include "features/world/expedition/expedition_endpoints.h"
#include "features/world/expedition/popup_expedition.h"
#include "platform/desktop/rasteriser.h"
#include "platform/desktop/window.h"
#include "platform/widgets/draw_order.h"
#include "platform/widgets/label.h"
#include "platform/widgets/on_screen.h"
#include "state/agit.h"
#include "state/expedition_info.h"
#include "state/game_data.h"
#include "tests/support/game/staged_battle.h"
#include "tools/drive/screen_frames.h"
#include "tools/drive/script.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

/// A scene with nothing in it, on which screens can be tried without logging in.
class StageScene : public SceneBase {
    void InitScene() override {
        Layout(XmlDocument("<Sprite name='Backdrop' style='backdrop'/>", "stage")).Instantiate(&Root());
    }
    bool AndroidBackButton() override { return false; }
};

REGISTER_SCENE("Stage", StageScene);

const DriveCommand kStage("stage", [](Driver& driver, const DriveArguments&) {
    driver.StartEmpty();
    const LogListener unheardProgress([](LogLevel, std::string_view) {});
    TableLoader::LoadAll();
    Engine::Instance().LoadScene("Stage");
    driver.Step();
});

const DriveCommand kChangeScene("scene NAME", [](Driver& driver, const DriveArguments& arguments) {
    driver.WaitUntil([] { return SceneDirector::Instance().IsChangeScene() ? "the scene is still changing" : ""; });
    SceneDirector::ChangeScene(arguments[0], SceneDirector::LoadingType::Normal);
    driver.WaitUntil([&] {
        const bool hasArrived = SceneDirector::IsScene(arguments[0]) && !SceneDirector::Instance().IsChangeScene();
        return hasArrived ? "" : "the scene is " + Engine::Instance().SceneName();
    });
});

const DriveCommand kOpenPopup("open TYPE [ARGUMENTS...]", [](Driver& driver, const DriveArguments& arguments) {
    driver.Start();
    PopupClass::Open(ParseEnum<PopupType>(arguments[0]), SplitWords(arguments.Get(1)));
    driver.Wait(0.5);
});

const DriveCommand kOpenBox("message LAYOUT TEXT...", [](Driver& driver, const DriveArguments& arguments) {
    driver.Start();
    MsgBox::Instance().Show(ParseEnum<MsgBox::MSGBOXTYPE>(arguments[0]), arguments[1]);
    driver.Wait(0.5);
});

/// A label that shows a placeholder which nothing filled, such as "{0}".
std::string RawPlaceholder(const Node& node, const std::string& text) {
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        if (open + 2 < text.size() && std::isdigit(static_cast<unsigned char>(text[open + 1]))) {
            return Format("\"{0}\" at {1}", text, node.Path());
        }
    }
    return "";
}

/// A label whose text does not fit its box even after its overflow rule; one that is told to cut may.
std::string Overflow(const Node& node, const Label& label) {
    if (label.GetOverflow() == Label::Overflow::Cut || label.Text().empty() || !label.Lines()->IsCut()) return "";
    return Format("\"{0}\" does not fit {1}", TextOf(node), node.Path());
}

/// The window sizes that every screen is drawn in: the usual, the smallest that the window allows, and one that fills
/// a large display at full resolution.
constexpr std::array kWindowSizes{Vec2{kScreenWidth, kScreenHeight}, kSmallestWindow,
                                  Vec2{kScreenWidth * 3, kScreenHeight * 3}};

/// The arguments that `open-every` opens a popup with, as `open` takes them; neutral ones for the rest.
OrderedMap<std::string, List<std::string>>& PopupWords() {
    static OrderedMap<std::string, List<std::string>> words;
    return words;
}

const DriveCommand kPopupWords("popup-words TYPE ARGUMENTS...", [](Driver&, const DriveArguments& arguments) {
    PopupWords().Set(arguments[0], SplitWords(arguments.Get(1)));
});

/// The popups that `open-every` opens over a scene of their own, such as a battle's result over a battle, by type.
OrderedMap<std::string, std::string>& PopupScenes() {
    static OrderedMap<std::string, std::string> scenes;
    return scenes;
}

const DriveCommand kPopupScene("popup-scene TYPE SCENE", [](Driver&, const DriveArguments& arguments) {
    PopupScenes().Set(arguments[0], arguments[1]);
});

/// One walk over every screen. It keeps a picture for each window size, so that the art which many screens share is
/// rasterised once.
class ScreenWalk {
    static constexpr double kSettleSeconds = 0.5;

public:
    explicit ScreenWalk(Driver& driver) : _driver(driver) {
        // What can go wrong in a picture lies in the textures that it needs, and filling the pixels takes long.
        for (const Vec2 size : kWindowSizes) _windows.emplace_back(size).Raster().SetDrawsPixels(false);
        if (ScreenFrames::Active()) {
            _driver.SetFrameProbe([](double seconds) { ScreenFrames::Active()->Add(seconds); });
            // The driver draws only while frames are timed, and a window has drawn the screen that the walk starts on
            // for as long as it stood there: so that the first screen of the walk is not charged with that first
            // picture, it is drawn first.
            _driver.Wait(kSettleSeconds);
        }
    }
    ~ScreenWalk() { _driver.SetFrameProbe(nullptr); }
    ScreenWalk(const ScreenWalk&) = delete;
    ScreenWalk& operator=(const ScreenWalk&) = delete;

    /// Those that open over a scene of their own wait for it.
    void OpenEveryPopup(const std::string& sceneName = "") {
        for (int index = 1; index < static_cast<int>(PopupType::Max); ++index) {
            const auto type = static_cast<PopupType>(index);
            const std::string name = EnumName(type);
            if (!PopupClass::IsBuilt(type)) continue;
            if (PopupScenes().Get(name) != sceneName) continue;
            Try(name, [&] { PopupClass::Open(type, PopupWords().Get(name)); });
        }
    }

    /// The scenes in the order they were registered, then the places that are a scene entered in a way of its own (a
    /// visit to another player's realm), and last those that leave the player's account: the developer's test scene,
    /// which puts a made-up one in its place, the simulator, which begins the root state afresh, and those of the
    /// start.
    void EnterEveryScene() {
        static const List<std::string> kLastScenes{"Test", "SimulatorScene", "Intro", "Loading", "Title", "Login"};
        List<std::string> names =
            Engine::SceneNames().Where([](const auto& name) { return !kLastScenes.Contains(name); });
        names.Add(kVisit);
        for (const std::string& name : kLastScenes) names.Add(name);
        for (const std::string& name : names) {
            if (name != kVisit && !Engine::HasScene(name)) continue;
            Try("scene " + name, [&] { Enter(name); });
            OpenEveryPopup(name);
            try {
                Leave(name);
            } catch (const std::exception& error) {
                _failures.Add("leaving " + name + ": " + error.what());
            }
        }
    }

    const List<std::string>& Failures() const { return _failures; }

private:
    /// A visit to the realm of the player that an expedition is matched with: the world scene, showing his.
    static constexpr const char* kVisit = "Expedition";

    void Enter(const std::string& name) {
        // A battle scene shows the battle that its loader fetched: here sample fighters, as the `battle` command has
        // them, in a live fight.
        if (name == "Battle") {
            StagedBattle{}.Stage();
            Engine::Instance().LoadScene(name);
            _driver.WaitUntil(
                [] { return SceneDirector::GetCurScene<BattleScene>() ? "" : "the battle has not opened"; });
            SceneDirector::GetCurScene<BattleScene>()->EnterScene();
            return;
        }
        if (name == kVisit) return Visit();
        if (name == "OtherWorld") return EnterOtherWorld();
        // The multi world and the fragments show what the player chose on their maps, and the library the book that
        // was opened at its entrance: here the first group, event and book.
        constexpr int kFirstFragmentEvent = 11;
        GameData& account = GameData::Instance();
        if (name == "MultiWorld" && account._multiWorldGroupId == 0) account._multiWorldGroupId = 1;
        if (name == "DimensionFragment" && account._dimensionFragmentEventID == 0)
            account._dimensionFragmentEventID = kFirstFragmentEvent;
        if (name == "Library") OpenFirstBook();
        // The guild hall shows the hall that its entrance chose: here the player's own, as the world menu chooses it.
        if (name == "GuildAgit" && account._agit->_curGuildID == 0) account._agit->_curGuildID = account._guildId;
        ChangeTo(name);
    }

    /// Takes down what `Enter` put in place that would change where the next scene leads.
    void Leave(const std::string& name) {
        if (name == kVisit) {
            GameData::Instance()._expeditionInfo->_isExpeditionChange = true;
            ChangeTo("World");
        } else if (name == "OtherWorld") {
            OtherWorldScene::LeaveOtherWorld();
            WaitForScene("World");
        }
    }

    void ChangeTo(const std::string& name) {
        SceneDirector::ChangeScene(name, SceneDirector::LoadingType::Normal);
        WaitForScene(name);
    }

    void WaitForScene(const std::string& name) {
        _driver.WaitUntil([&] {
            const bool hasArrived = SceneDirector::IsScene(name) && !SceneDirector::Instance().IsChangeScene();
            return hasArrived ? "" : "the scene is " + Engine::Instance().SceneName();
        });
    }

    /// As the expedition's search does: the answer's visit leads to the world scene.
    void Visit() {
        WWWExpeditionMatching::Send(1, PopupExpedition::Price());
        _driver.WaitUntil([] {
            const bool isVisiting = GameData::Instance().IsExpedition() && SceneDirector::IsScene("World") &&
                                    !SceneDirector::Instance().IsChangeScene();
            return isVisiting ? "" : "no visit has begun";
        });
    }

    /// As its chooser does: the first world's city, which the stand-in has founded.
    void EnterOtherWorld() {
        constexpr int kFirstWorld = 1;
        auto& chooser = Popups().Show<PopupWorldMap>(PopupAnimation::None, false);
        chooser.InitPopup();
        for (CompOtherWorld* world : chooser.GetNode().GetAllInChildren<CompOtherWorld>(Inactive::Skip)) {
            if (world->_otherworldID == kFirstWorld) world->GoOtherWorld();
        }
        WaitForScene("OtherWorld");
    }

    /// As a card of the library's entrance does for a book that has been opened.
    static void OpenFirstBook() {
        LibraryManager& library = LibraryManager::Instance();
        if (library._libraryStatusList.empty()) throw Error("no book has been opened");
        library._libraryId = library._libraryStatusList[0]._libraryId;
    }

    /// Puts a screen up with `show`, lets it settle, notes what is wrong with it, and closes every popup.
    void Try(const std::string& name, const std::function<void()>& show) {
        std::string fault;
        ScreenFrames* frames = ScreenFrames::Active();
        try {
            show();
            if (frames) frames->Begin(name);
            _driver.Wait(0.5);
            if (frames) frames->End();
            fault = Join(Faults(name), "; ");
        } catch (const std::exception& error) {
            fault = error.what();
        }
        if (frames) frames->End();
        if (!fault.empty()) _failures.Add(name + ": " + fault);
        for (int tries = 0; tries < 20 && MsgBox::Instance().CloseTopMsg(); ++tries) {
        }
        Popups().CloseAllPopup();
        try {
            _driver.Wait(0.5);
        } catch (const std::exception& error) {
            _failures.Add(name + " (closing): " + error.what());
        }
    }

    /// The texts that show a placeholder or do not fit, and, thrown, the faults of drawing the screen in every window
    /// size, such as a missing sprite or clip.
    List<std::string> Faults(const std::string& name) {
        List<std::string> faults;
        for (const Node* node : FindOnScreen("*")) {
            const Label* label = node->TryGet<Label>();
            if (!label) continue;
            for (std::string fault : {RawPlaceholder(*node, TextOf(*node)), Overflow(*node, *label)}) {
                if (!fault.empty()) faults.Add(std::move(fault));
            }
        }
        // A refusal leaves the network's box, which stops every request after it: the screen was opened wrongly.
        if (Popups().IsOpenPopup(PopupType::CheckNet) && name != EnumName(PopupType::CheckNet))
            faults.Add("the server refused it");
        DrawList picture;
        DrawScene(picture);
        for (OffscreenRasteriser& window : _windows) window.Draw(picture);
        _driver.ThrowOnFault();
        return faults;
    }

    Driver& _driver;
    std::vector<OffscreenRasteriser> _windows;
    List<std::string> _failures;
};

/// Opens every popup that is built, one after another, with the arguments given or neutral ones, and then enters every
/// scene. It fails with the list of screens that fault, leave a placeholder unfilled or a text too long for its box,
/// in any window size. Each popup is closed before the next.
const DriveCommand kOpenEvery("open-every", [](Driver& driver, const DriveArguments&) {
    driver.Start();
    ScreenWalk walk(driver);
    walk.OpenEveryPopup();
    walk.EnterEveryScene();
    const List<std::string>& failures = walk.Failures();
    if (!failures.empty()) throw Error(Format("{0} screens fail:\n{1}", failures.Count(), Join(failures, "\n")));
});

}  // namespace
