#pragma once

#include "app/scene_base.h"
#include "devtools/simulator/simulator_run.h"
#include "ui/popup/popup_base.h"

/// The offline battle simulator: it loads the tables and the simulator's inputs, asks for a play count, fights every
/// pair of teams that many times with the client's own engine and writes the tallies under the data folder. Nothing is
/// sent to a server, and the account is not touched.
class SimulatorScene : public SceneBase {
public:
    void InitScene() override;
    void EnterScene() override { EnterSceneEnd(); }
    void Message(Button& button);
    /// Starts a run of `playCount` battles for each pairing.
    void Simulator(int playCount);
    /// Writes the current UTC+9 time and the text to the platform's log, whatever the game's log switch says.
    void Log(std::string_view text);

    bool IsReady() const { return _tableLoad && !_isSimulator; }
    const std::string& ResultFolder() const { return _xmlFilePath; }

private:
    Routine LoadTables();
    void TableLoadEnd();
    Routine StartSimulator();
    void EndSimulator();

    bool _tableLoad = false;
    bool _isSimulator = false;
    int _playCount = 0;
    std::string _xmlFilePath;
    std::optional<SimulatorRun> _run;
    Handle<Node> _screen;
};

/// Asks for the play count of a simulator run.
class PopupSimulatorInput : public Popup<PopupType::SimulatorInput> {
public:
    static constexpr int MAX_PLAY_COUNT = 100;

    void InitPopup();
    void Message(Button& button) override;
    /// A whole number, clamped to 1 … `MAX_PLAY_COUNT`; nothing for any other text.
    static std::optional<int> ReadPlayCount(std::string_view text);

private:
    Handle<Node> _inputSet;
    Handle<Input> _playCount;
};
