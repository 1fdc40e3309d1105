/*
 * Passes the scene's refresh calls on to its side menu; one that arrives before the menu exists is
 * dropped, not kept for later.
 */
#include "features/world/menu/side_menu_scene.h"

#include "features/world/menu/side_global_menu.h"

void SideMenuScene::CheckNewStorage() {
    if (SideGlobalMenu* menu = SideMenu()) menu->checkNewStorage();
}

void SideMenuScene::CheckNewUnion() {
    if (SideGlobalMenu* menu = SideMenu()) menu->UpdateUnionIconNew();
}

void SideMenuScene::UpdateCollection() {
    if (SideGlobalMenu* menu = SideMenu()) menu->UpdateCollection();
}

void SideMenuScene::CheckNewIndustryPoint() {
    if (SideGlobalMenu* menu = SideMenu()) menu->checkNewIndustryPoint();
}
