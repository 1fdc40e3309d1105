#pragma once

#include "app/scene_base.h"

/// The map of the player's realm.
class WorldScene : public SceneBase {
public:
    static constexpr int kEveryArea = -1;

    void InitScene() override;
    void EnterScene() override;
    bool AndroidBackButton() override { return false; }
    void UpdateMoneyInfo() override { UpdateTopInfo(); }

    void UpdateTopInfo();
    /// Asks the server for the essences of an area.
    void UpdateWorldEssence(int worldId) { NotBuilt::Quietly(); }

    // These redraw what the account already knows.
    void UpdateWorldState(int worldId) { NotBuilt::Quietly(); }
    void UpdateWorldEssenceState(int worldId) { NotBuilt::Quietly(); }
    void UpdateWorldDungeonState() { NotBuilt::Quietly(); }
    void UpdateCamp(int worldId) { NotBuilt::Quietly(); }
    void UpdateSuppressor(int worldId) { NotBuilt::Quietly(); }
    void UpdateEventEssenceRequest() { NotBuilt::Quietly(); }

private:
    Handle<Node> _screen;
};
