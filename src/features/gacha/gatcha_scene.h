#pragma once

#include "app/scene_base.h"

/// Where a pull of heroes is revealed: one hero on its own, several card by card.
class GatchaScene : public SceneBase {
public:
    void InitScene() override;
    void EnterScene() override;
    bool AndroidBackButton() override { return false; }
};
