#pragma once

#include "app/scene_base.h"

/// The waiting room between two scenes: it runs the request chain that the destination needs.
class LoadingScene : public SceneBase {
public:
    void InitScene() override;
    /// Stops the chain; the pass finishes its steps as if it had ended.
    void Abandon();

private:
    Routine Load(std::string destination);

    Handle<Node> _Loader;
};
