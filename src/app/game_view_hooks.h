/*
 * Declares the screen's side of `ViewHooks`, the interface through which the rules ask for redraws
 * without including scenes or popups. The class has no fields, so a request has its effect at once
 * or not at all.
 */
#pragma once

#include "state/hooks.h"

/// Passes the rules' requests to redraw on to the scene and the popups that are showing.
class GameViewHooks : public ViewHooks {
public:
    void UpdateWorldTopInfo() override;
    void UpdateOtherWorldTopInfo() override;
    void UpdateMoneyInfo() override;
    // Besides the displayed costs, this refreshes the dungeons on the world map.
    void RefreshCosts() override;
    void UpdateDungeonPrices() override;
    void UpdateWorldState(int worldId) override;
    void UpdateWorldEssence(int worldId) override;
    void UpdateWorldCamp(int worldId) override;
    void UpdateWorldSuppressor(int worldId) override;
    // Takes the id of a tile, unlike its neighbours, which take a world's.
    void UpdateOtherWorldTile(int tileId) override;
    void CheckNewStorage() override;
    void CheckNewUnion() override;
    void UpdateSanctumInvitations() override;
    void ShowToast(int textId) override;
    void ConfirmDeleteObjects(CheckDeleteObject::ConfirmDeleage del,
                              const List<CheckDeleteObject::eCheckType>& warnings) override;
    void AddUnionNotice(int type, int unionId) override;
    void CheckDungeonEventTutorial() override;
    void EnterVisitedWorld() override;
};
