#pragma once

#include "app/scene_base.h"

class SideGlobalMenu;

/// A scene away from the home world (the other world, the fragment world, the library) whose side menu takes the
/// refreshes that the world's own menu takes there.
class SideMenuScene : public SceneBase {
public:
    void CheckNewStorage() override;
    void CheckNewUnion() override;
    void UpdateCollection() override;
    void CheckNewIndustryPoint();

protected:
    /// Null until the scene has put its menu up.
    virtual SideGlobalMenu* SideMenu() const = 0;
};
