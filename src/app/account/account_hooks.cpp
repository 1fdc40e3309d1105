/*
 * Gives the game's side of two service interfaces, so that code which knows only ReportHooks and
 * QueryHooks can send progress and ask for live values. Reports go out as server requests, through
 * BattlePassManager, or to the analytics. Queries read the singletons and scenes at the moment of
 * the call, and neither class holds state of its own. InstallAccountHooks registers both, so it
 * has to run before anything relies on these implementations.
 */
#include "app/account/account_hooks.h"

#include "app/account/account_endpoints.h"
#include "app/analytics/analytics_integration.h"
#include "app/global.h"
#include "features/battle_pass/battle_pass_manager.h"
#include "features/events/event_buff_manager.h"
#include "features/gacha/gacha_manager.h"
#include "features/missions/mission_endpoints.h"
#include "features/modes/library_manager.h"
#include "features/multi_world/multi_world_manager.h"
#include "features/titles/title_manager.h"
#include "features/town/town_economy.h"
#include "features/union/union_endpoints.h"
#include "features/world/world_scene.h"
#include "net/scheduler.h"
#include "state/hooks.h"

namespace {

class GameReportHooks : public ReportHooks {
    // These singletons outlive a login, so whatever they hold of one account would carry over into
    // the next unless it is emptied here. A manager that starts to keep data per account needs its
    // own line in this list.
    void OnAccountReset() override {
        Global::Instance().ResetSession();
        TitleManager::Instance().Clear();
        LibraryManager::Instance().Destroy();
        BattlePassManager::Instance().Clear();
        MultiWorldManager::Instance().Clear();
    }

    void SendMissionProgress(MissionCondition condition, int curValue, bool isFixValue, int checkValue) override {
        WWWMissionProgress::SendProgress(condition, curValue, isFixValue, checkValue);
    }
    void SendMissionProgressList(const List<MissionProgressData>& list) override {
        SendRequest<WWWMissionProgressList>([&](auto& input) { input._dataList = list; });
    }
    // Unlike the other progress reports, this one goes through BattlePassManager, which makes the
    // request itself.
    void SendBattlePassProgress(MissionCondition condition, int curValue, bool isFixValue, int checkValue) override {
        BattlePassManager::Instance().ReqMissionProgress(condition, curValue, isFixValue, checkValue);
    }
    void SendUnionProgress(const UnionCorrectionData& event, const UnionDataParam& proposal) override {
        SendRequest<WWWUnionProgress>([&](auto& input) {
            input._data = event;
            input._dataParam = proposal;
        });
    }
    void SendClientSave(const ClientSave& save) override {
        SendRequest<WWWClientSave>([&](auto& input) { input._clientSave = save; });
    }

    void LogCustomCohort(int category, const std::string& name) override {
        AnalyticsIntegration::Instance().LogCustomCohort(category, name);
    }
    void LogFirstTimeExperience(const std::string& name) override {
        AnalyticsIntegration::Instance().LogFirstTimeExperience(name);
    }
};

class GameQueryHooks : public QueryHooks {
    std::int64_t GetTotalTurn() override { return Scheduler::Instance()._data._totalTurn; }
    std::string GetRemoteGameConfig(std::string_view key) override { return Global::Instance().GetGameConfig(key); }

    // The three ids are all plain ints, so they are named at the call to keep them from being
    // swapped. Designated initialisers must follow the order in which the fields are declared.
    int GetExploreTurnBuff(int honorPoint, int worldId, int characterId) override {
        return EventBuffs().GetBuffValue(EventBuff::type::down_explore_turn_amount,
                                         {._honorPoint = honorPoint, ._worldId = worldId, ._characterId = characterId});
    }
    // Empty when no world scene is current, so a caller can tell "not in a world" from a real
    // time.
    std::optional<DateTime> GetWorldEnterTime() override {
        const WorldScene* world = WorldScene::Current();
        return world ? std::optional(world->EnterTime()) : std::nullopt;
    }
    // The flag picks which catalogue is searched, so the same id can mean a different group in
    // each. An unknown id gives an empty result, which is not the same as a cool time of 0.
    std::optional<int> GetFreeGachaCoolTime(int gachaId, bool isItemGacha) override {
        const auto gacha = CurrentGachaCatalogue(isItemGacha).GetGachaGroup(gachaId);
        if (!gacha) return {};
        return gacha->_freeSaleCoolTime;
    }
    // The facility is dereferenced without a check, so the caller must pass one that exists.
    bool IsActiveFacilitySpecial(const Shared<DesignFacilityData>& facility) override {
        return TownEconomy::MyTown::IsActiveFacilitySpecial(*facility);
    }
    // Reduces each adventurer entry to its demand, still keyed by kind. The map is built anew for
    // each call, so changing it leaves the town untouched.
    OrderedMap<int, std::int64_t> GetTownStatAdventurers() override {
        OrderedMap<int, std::int64_t> demand;
        for (const auto& [kind, adventurer] : TownEconomy::GetTown()->_adventurer) demand.Set(kind, adventurer._demand);
        return demand;
    }
    List<Shared<Town>> GetTownStatFacilities() override { return TownEconomy::GetTown()->_data; }
};

}  // namespace

void InstallAccountHooks() {
    ProvideService<ReportHooks, GameReportHooks>();
    ProvideService<QueryHooks, GameQueryHooks>();
}
