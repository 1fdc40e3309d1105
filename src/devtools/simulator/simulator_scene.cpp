#include "devtools/simulator/simulator_scene.h"

#include "app/global.h"
#include "app/scene_director.h"
#include "app/sound/sound_manager.h"
#include "design/table_loader.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "platform/services/host.h"
#include "ui/popup/popup_manager.h"

REGISTER_SCENE("SimulatorScene", SimulatorScene);
REGISTER_POPUP(PopupSimulatorInput);

namespace {

constexpr std::string_view kDashes = "---------------------------";

}  // namespace

void SimulatorScene::InitScene() {
    InitSceneStart();
    _xmlFilePath = Host::Instance().Facts().dataFolder + "/Simulator/Result/";
    _screen = Instantiate("Scene/Simulator", &Root());
    SceneDirector::BuildButtonMessage(*_screen, this, &SimulatorScene::Message);
    SceneDirector::Instance().InitSceneDirector();
    SoundManager::Instance().LoadSound();
    StartRoutine(LoadTables());
}

Routine SimulatorScene::LoadTables() {
    // The design tables are neither cleared nor read again where a scene has read them already. The login's load
    // frees the downloaded table packages once it has read them, so a scene entered from the game that cleared the
    // tables and loaded them afresh would list no table at all: the registry would keep only the built-in ones, and
    // the first fighter of a run would stop it, its hero design missing. Where no tables are loaded yet, clearing
    // first would change nothing. The simulator's own inputs are read afresh on every visit.
    bool isFailed = false;
    if (!Tables()._isLoaded) {
        Tables().LoadCommonData();
        TableLoader loader({
            .onLoaded = [] {},
            .onFailed =
                [&](const std::string& cause) {
                    Log("The tables did not load: " + cause);
                    isFailed = true;
                },
        });
        while (loader.Step()) co_await NextFrame();
    }
    if (isFailed) co_return;
    SimulatorTableManager& tables = SimulatorTableManager::Instance();
    tables.InitData();
    for (const auto& step : List(tables.GetTableLoadList())) {
        try {
            step();
        } catch (const Error& error) {
            Log(Format("The simulator's inputs are broken: {0}", error.what()));
            co_return;
        }
        co_await NextFrame();
    }
    TableLoadEnd();
}

void SimulatorScene::TableLoadEnd() {
    SimulatorTableManager::Instance().TableLoadEnd();
    Global::Instance().Init();
    _tableLoad = true;
    Log("Complete Simulator Initialize !!");
}

void SimulatorScene::Message(Button& button) {
    if (button.Name() != "Simulator" || !IsReady()) return;
    Popups().Show<PopupSimulatorInput>().InitPopup();
}

void SimulatorScene::Simulator(int playCount) {
    Log(Format("Start Simulator playCount - {0}", playCount));
    _run.reset();
    _isSimulator = true;
    _playCount = playCount;
    StartRoutine(StartSimulator());
}

Routine SimulatorScene::StartSimulator() {
    // The whole run is fought within this one step: the window does not draw until it ends.
    Log(Format("Begin {0}", kDashes));
    try {
        _run.emplace(SimulatorTableManager::Instance(), _playCount);
        const int total = _run->BattlesLeft();
        while (!_run->Step(total)) {
        }
    } catch (const Error& error) {
        Log(Format("A battle could not be fought: {0}", error.what()));
        _run.reset();
        _isSimulator = false;
        co_return;
    }
    Log(Format("End {0}", kDashes));
    co_await NextFrame();
    co_await Seconds(0.2f);
    EndSimulator();
}

void SimulatorScene::EndSimulator() {
    try {
        _run->Save(_xmlFilePath);
    } catch (const Error& error) {
        Log(Format("The results could not be saved: {0}", error.what()));
    }
    _isSimulator = false;
    _playCount = 0;
}

void SimulatorScene::Log(std::string_view text) {
    // The game's clock is the server's, nine hours ahead of UTC already.
    WriteLog(LogLevel::Normal, Format("{0}  {1}", Util::GetCurrentTime(), text));
}

void PopupSimulatorInput::InitPopup() {
    _inputSet = &GetNode().Find<Node>("InputSet");
    _playCount = &_inputSet->Find<Input>("PlayCount");
}

std::optional<int> PopupSimulatorInput::ReadPlayCount(std::string_view text) {
    try {
        return std::clamp(ParseInt(Trim(text)), 1, MAX_PLAY_COUNT);
    } catch (const Error&) {
        return std::nullopt;
    }
}

void PopupSimulatorInput::Message(Button& button) {
    if (button.Name() == "Close") return Close();
    if (button.Name() != "OK" || !_playCount) return;
    const auto count = ReadPlayCount(_playCount->Text());
    if (!count) return;
    if (auto* scene = SceneDirector::GetCurScene<SimulatorScene>()) scene->Simulator(*count);
    Close();
}
