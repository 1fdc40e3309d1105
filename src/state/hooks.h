#pragma once

#include "design/core/missions/design_mission_list.h"
#include "model/check_delete_object.h"
#include "platform/runtime/runtime.h"

struct ClientSave;
struct DesignFacilityData;
struct MissionProgressData;
struct Town;
struct UnionCorrectionData;
struct UnionDataParam;

// The rules link without any scene, popup or endpoint, and reach them only through these three interfaces. The game
// installs its own with `ProvideService<ViewHooks, GameViewHooks>()`; until then each call does nothing.

/// Redraws what shows the account. Each call acts only when the scene or popup that it names is showing.
class ViewHooks {
public:
    virtual ~ViewHooks() = default;

    virtual void UpdateWorldTopInfo() {}
    virtual void UpdateOtherWorldTopInfo() {}
    virtual void UpdateMoneyInfo() {}
    /// Re-evaluates every live cost check, then redraws the dungeons on the world map.
    virtual void RefreshCosts() {}
    /// Redraws the item prices of the dungeon remodel and level-up popups.
    virtual void UpdateDungeonPrices() {}

    virtual void UpdateWorldState(int /*worldId*/) {}
    /// Redraws an area's essence and the world scene's essence count.
    virtual void UpdateWorldEssence(int /*worldId*/) {}
    /// Redraws an area's camp marker and the world scene's top bar.
    virtual void UpdateWorldCamp(int /*worldId*/) {}
    virtual void UpdateWorldSuppressor(int /*worldId*/) {}
    virtual void UpdateOtherWorldTile(int /*tileId*/) {}

    /// The marks on the current scene's mail and union buttons.
    virtual void CheckNewStorage() {}
    virtual void CheckNewUnion() {}
    /// Redraws the world menu's invitation button and the invitation list.
    virtual void UpdateSanctumInvitations() {}

    /// Shows a text at the top of the screen for a second.
    virtual void ShowToast(int /*textId*/) {}
    /// Asks the player whether valuable objects may be used up. Without a screen to ask on, nothing is answered.
    virtual void ConfirmDeleteObjects(CheckDeleteObject::ConfirmDeleage, const List<CheckDeleteObject::eCheckType>&) {}
    virtual void AddUnionNotice(int /*type*/, int /*unionId*/) {}
    /// Starts the tutorial on dungeon events unless it is complete.
    virtual void CheckDungeonEventTutorial() {}
    /// Changes to the world scene, which now shows the visited player.
    virtual void EnterVisitedWorld() {}
};

/// Tells the server, the analytics services and the features' own managers what happened to the account.
class ReportHooks {
public:
    using MissionCondition = DesignMissionListData::Condition;

    virtual ~ReportHooks() = default;

    /// A login begins: forget the battle and the exploration request in flight, and the multi-world, title, library
    /// and battle-pass state.
    virtual void OnAccountReset() {}

    virtual void SendMissionProgress(MissionCondition, int /*curValue*/, bool /*isFixValue*/, int /*checkValue*/) {}
    virtual void SendMissionProgressList(const List<MissionProgressData>&) {}
    virtual void SendBattlePassProgress(MissionCondition, int /*curValue*/, bool /*isFixValue*/, int /*checkValue*/) {}
    virtual void SendUnionProgress(const UnionCorrectionData&, const UnionDataParam& /*proposal*/) {}
    virtual void SendClientSave(const ClientSave&) {}

    virtual void LogCustomCohort(int /*category*/, const std::string& /*name*/) {}
    virtual void LogFirstTimeExperience(const std::string& /*name*/) {}
};

/// Answers what only the game knows.
class QueryHooks {
public:
    virtual ~QueryHooks() = default;

    /// The total turn of the turn clock.
    virtual std::int64_t GetTotalTurn() { return 0; }
    /// When the player entered the world scene, if that is showing.
    virtual std::optional<DateTime> GetWorldEnterTime() { return {}; }
    /// A value of the downloaded game configuration; empty when there is none.
    virtual std::string GetRemoteGameConfig(std::string_view /*key*/) { return {}; }
    /// The share, in ten-thousandths, that event buffs take off a hero's exploration of an area.
    virtual int GetExploreTurnBuff(int /*honorPoint*/, int /*worldId*/, int /*characterId*/) { return 0; }
    /// The seconds between free pulls of a gacha, or nothing when the gacha is not on offer.
    virtual std::optional<int> GetFreeGachaCoolTime(int /*gachaId*/, bool /*isItemGacha*/) { return {}; }

    /// Whether the town statistics find the visitors that a special facility needs.
    virtual bool IsActiveFacilitySpecial(const Shared<DesignFacilityData>&) { return true; }
    /// The facilities that the town statistics last counted.
    virtual List<Shared<Town>> GetTownStatFacilities() { return {}; }
    /// The demand that they last counted, by adventurer id.
    virtual OrderedMap<int, std::int64_t> GetTownStatAdventurers() { return {}; }
};

struct Hooks {
    static ViewHooks& View() { return Service<ViewHooks>(); }
    static ReportHooks& Reports() { return Service<ReportHooks>(); }
    static QueryHooks& Queries() { return Service<QueryHooks>(); }
};
