#pragma once

#include "app/scene_base.h"

/// A developer's scene outside the game's chain: a made-up account of one dungeon and one hero, buttons that open the
/// celebrations and effects with made-up data, a story by its group, and a load test of skeletal figures. It sends
/// nothing, and the story and tutorial services report nothing while it is shown.
class TestScene : public SceneBase {
public:
    static constexpr int kRigLoadTestCount = 10000;

    void InitScene() override;
    void EnterScene() override { EnterSceneEnd(); }
    void Message(Button& button);
    void TableLoadEnd();
    /// Makes `_rigLoadTestCount` figures one a frame, keeping at most twenty at a time.
    Routine LoadRigTest();

    bool IsReady() const { return _tableLoad; }

    /// The buttons work only while it is set.
    bool _tableLoad = false;
    int _rigLoadTestCount = kRigLoadTestCount;

private:
    Routine LoadTables();

    Handle<Node> _screen;
};
