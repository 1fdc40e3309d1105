#pragma once

#include "platform/engine/component.h"

/// Shows a short effect wherever the player touches. Every scene's root has one.
class InputMark : public Component {
    void OnUpdate() override;
};
