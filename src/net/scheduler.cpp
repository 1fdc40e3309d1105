#include "net/scheduler.h"

#include "app/account/account_screens.h"
#include "app/account/schedule_endpoints.h"
#include "app/scene_director.h"
#include "design/table_manager.h"
#include "foundation/log.h"
#include "foundation/util.h"
#include "net/chains/feature_requests.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/other_world.h"

namespace {

constexpr int kQuickResends = 10;
constexpr float kQuickResendSeconds = 5;
constexpr float kSlowResendSeconds = 17;
constexpr int kAbnormalDelayedCount = 10;
constexpr int kDelayedToDrop = 5;

bool IsMapShowing() { return SceneDirector::IsScene("World") || SceneDirector::IsScene("OtherWorld"); }

}  // namespace

void Scheduler::LoadConfig() {
    _turnPivotTime = static_cast<float>(Tables().GameConfigInt("SCHEDULE_TURNTIME"));
    _calcOtherWorldMinTurn = Tables().GameConfigInt("CACL_WORLD_MIN_TURN");
}

bool Scheduler::init(const ScheduleParamOutput& scheduleParam) {
    if (scheduleParam._totalTurn == _data._totalTurn) return false;
    _data = {._year = scheduleParam._year,
             ._cycle = scheduleParam._cycle,
             ._month = scheduleParam._month,
             ._turn = scheduleParam._turn,
             ._totalTurn = scheduleParam._totalTurn,
             ._boost = scheduleParam._boost,
             ._lastChangeTime = Util::gettimeof64bit(scheduleParam._lastChangeTimeDouble),
             ._incomeReportWeekOfYear = scheduleParam._incomeReportWeekOfYear};
    const auto elapsed = static_cast<float>((Util::GetCurrentTime() - _data._lastChangeTime).TotalSeconds());
    _turnTime = std::max(std::min(elapsed, _turnPivotTime), 0.0f);
    if (IsMapShowing()) AccountScreens::SetScheduleTimer(_turnTime);
    _delayCustomSchedule = 0;
    _reqTime = 0;
    _reqCount = 0;
    _init = true;
    _isActive = true;
    return true;
}

void Scheduler::chageTime() {
    if (GameData::Instance().IsExpedition()) return;
    WebConnector::SendSchedule();
    _isActive = false;
    // The count stops at its top. Past 255 it would wrap to 0, and with the clock made inactive above and no request
    // counted, nothing would ever send again: a server that answers with the same turn for about 70 minutes on the
    // map (nine resends 5 seconds apart, then one every 17 seconds) would stop the turns for good.
    if (_reqCount < UINT8_MAX) ++_reqCount;
}

void Scheduler::DelayCustomSchedule() {
    if (_init) ++_delayCustomSchedule;
}

void Scheduler::chagneBoost() {
    if (GameData::Instance().IsExpedition()) return;
    SendRequest<WWWScheduleBoost>([&](auto& input) { input._boost = _data._boost; });
    _isActive = false;
}

void Scheduler::WWWResponseChangeBoost(const ScheduleBoostParamOutput& outputParam) {
    _data._boost = outputParam._boost;
    _isActive = true;
}

void Scheduler::OnUpdate() {
    if (IsMapShowing() && !GameData::Instance().IsExpedition()) {
        if (!_init) return;
        if (_delayCustomSchedule > 0 && _isActive) return SendDelayed();
        if (_reqCount > 0) return AwaitNewTotal();
        if (!_isActive) return;
        if (_turnTime >= _turnPivotTime) {
            chageTime();
            _turnTime = 0;
        }
    }
    _turnTime += Time().delta * _data._boost;
}

void Scheduler::SendDelayed() {
    if (_delayCustomSchedule > kAbnormalDelayedCount) {
        Log::Format("Scheduler.Update() - abnormal delaycustomschedule - {0}", _delayCustomSchedule);
        _delayCustomSchedule -= kDelayedToDrop;
    }
    --_delayCustomSchedule;
    // It counts as a request, or an answer with the same total would leave the clock stopped for good.
    chageTime();
}

void Scheduler::AwaitNewTotal() {
    if (_reqTime >= (_reqCount < kQuickResends ? kQuickResendSeconds : kSlowResendSeconds)) {
        chageTime();
        _reqTime = 0;
    }
    _reqTime += Time().delta;
}

void Scheduler::CheckOtherWorldScheduler() const {
    if (!IsMapShowing()) return;
    // The schedule answer itself catches up the city that the player is in.
    const int currentCityId = SceneDirector::IsScene("OtherWorld") ? GameData::Instance()._otherWorldCityID : 0;
    for (const auto& city : Inventory::Instance().GetCityInfoList()) {
        if (city->_worldId < 1 || city->_cityId < 1 || city->_cityId == currentCityId) continue;
        if (std::abs(_data._totalTurn - city->_totalTurn) < _calcOtherWorldMinTurn) continue;
        FeatureRequests::SendCalcSchedule(city->_worldId, city->_cityId, city->_worldIdx);
    }
}
