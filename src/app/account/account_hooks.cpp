#include "app/account/account_hooks.h"

#include "app/account/account_endpoints.h"
#include "app/analytics/analytics_integration.h"
#include "app/global.h"
#include "net/scheduler.h"
#include "state/hooks.h"

namespace {

class GameReportHooks : public ReportHooks {
    void OnAccountReset() override { Global::Instance().ResetSession(); }

    void SendMissionProgress(MissionCondition, int curValue, bool isFixValue, int checkValue) override {
        NotBuilt::Quietly();
    }
    void SendMissionProgressList(const List<MissionProgressData>&) override { NotBuilt::Quietly(); }
    void SendBattlePassProgress(MissionCondition, int curValue, bool isFixValue, int checkValue) override {
        NotBuilt::Quietly();
    }
    void SendUnionProgress(const UnionCorrectionData&, const UnionDataParam& proposal) override { NotBuilt::Quietly(); }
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

    int GetExploreTurnBuff(int honorPoint, int worldId, int characterId) override { return NotBuilt::Quietly(); }
    std::optional<int> GetFreeGachaCoolTime(int gachaId, bool isItemGacha) override {
        NotBuilt::Quietly();
        return {};
    }
    bool IsActiveFacilitySpecial(const Shared<DesignFacilityData>&) override {
        NotBuilt::Quietly();
        return true;
    }
    List<Shared<Town>> GetTownStatFacilities() override {
        NotBuilt::Quietly();
        return {};
    }
};

}  // namespace

void InstallAccountHooks() {
    ProvideService<ReportHooks, GameReportHooks>();
    ProvideService<QueryHooks, GameQueryHooks>();
}
