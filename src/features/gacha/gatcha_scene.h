#pragma once

#include "app/scene_base.h"

class Shaking;

/// Where a pull of heroes is revealed: one hero on its own, several card by card.
class GatchaScene : public SceneBase {
public:
    void InitScene() override;
    void EnterScene() override;
    bool AndroidBackButton() override { return false; }

    /// What shakes the view while the scene runs; empty elsewhere.
    static Handle<Shaking> _shaking;
};

/// Shakes the view once as a hero of a high job grade is revealed, then goes.
class CompCharacterGachaShaking : public Component {
private:
    void OnStart() override;
    void DestorySelf() { Remove(); }
};
