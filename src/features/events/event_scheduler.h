#pragma once

#include "platform/engine/engine.h"

/// Asks for the connection reward after every ten minutes of play, once a main scene is showing.
class eventScheduler : public Component {
public:
    static eventScheduler& Instance() { return PersistentComponent<eventScheduler>(); }
    void Init() { _isInit = true; }

private:
    void OnUpdate() override;

    bool _isInit = false;
    float _time = 0;
};
