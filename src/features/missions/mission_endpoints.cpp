/*
 * Carries countable game events to the server as mission progress and brings the answers back into
 * the Inventory. SendProgress asks MissionProgress which running missions an event advances and
 * sends a report for each of them; Correction works the value of a waiting report out again from
 * the event it carries. Answers to single and list reports share ApplyMissionProgress, which
 * stores first and announces afterwards, because the notices are decided from the stored state.
 * Claims take a separate path: WWWMissionReward updates the Inventory, then the windows, the menu
 * and the money display.
 */
#include "features/missions/mission_endpoints.h"

#include "app/analytics/analytics_integration.h"
#include "app/scene_director.h"
#include "design/core/heroes/lord/design_title.h"
#include "design/core/items/design_item.h"
#include "design/core/missions/design_mission.h"
#include "design/table_manager.h"
#include "features/battle_pass/battle_pass_manager.h"
#include "features/items/item_endpoints.h"
#include "features/mail/mailbox_endpoints.h"
#include "features/missions/popup_mission.h"
#include "features/titles/title_manager.h"
#include "features/world/menu/global_menu.h"
#include "features/world/world_scene.h"
#include "foundation/util.h"
#include "state/inventory.h"
#include "state/mission_progress.h"
#include "ui/messages/quick_notice.h"
#include "ui/popup/popup_manager.h"

namespace {

/// Works a waiting report's value out afresh. False when it no longer advances its mission.
template <class Report>
bool CorrectionMission(Report& report) {
    // A mission that the tables do not know gives no value, just like one that Propose turns down.
    // In both cases the report keeps its old _curValue and the caller gets false.
    const auto mission = Tables().GetMission(report._missionID);
    const auto value = mission ? MissionProgress::Propose(*mission, report._data) : std::nullopt;
    if (value) report._curValue = *value;
    return value.has_value();
}

// Decides from the stored progress, so the Inventory must already hold the new value. The mission
// and its group are judged separately: one answer can raise both notices, one or none.
void AnnounceCompletion(const DesignMissionListData& mission, const DesignMissionData& group, bool isComplete) {
    const Inventory& inventory = Inventory::Instance();
    if (group._needMissionComplete > 0 && !inventory.CheckAllMissionGroupReward(group._needMissionComplete)) return;
    // A finished mission of a later step stays quiet: with the group's last step at 2, a mission
    // of step 3 gets no notice yet.
    if (isComplete && inventory.GetMissionGroupLastStep(group._id) >= mission._step) {
        QuickNotice::AddMission(mission._id, false);
    }
    if (group._rewardID > 0 && inventory.GetMissionGroupProgress(group._id) >= 1) {
        QuickNotice::AddMission(group._id, true);
    }
}

// Serves the answer of a single report and an entry of a list report alike, since both carry the
// same field names.
template <class Answer>
void ApplyMissionProgress(const Answer& answer) {
    Inventory::Instance().ChangeMissionProgress(answer._missionID, answer._curValue, answer._maxValue, answer._isReward,
                                                answer._rewardTime, answer._progressTime);
    const auto mission = Tables().GetMission(answer._missionID);
    const auto group = mission ? Tables().GetMissionGroup(mission->_missionGroupID) : nullptr;
    // Without a known mission and group the progress above is still stored; the notices and the
    // analytics are skipped.
    if (!group) return;
    AnnounceCompletion(*mission, *group, answer._curValue >= answer._maxValue);
    if (group->_type != DesignMissionData::MissionType::Daily) Inventory::Instance().MissionAnalytics(mission->_id);
}

}  // namespace

// One event can advance several missions, and each gets its own request. The battle pass is told
// once per call, even when no mission advances.
void WWWMissionProgress::SendProgress(Condition missionCondition, int curValue, bool isFixValue,
                                      int checkConditionValue) {
    missionCorrectionData event;
    event._missionCondition = missionCondition;
    event._curValue = curValue;
    event._isFixValue = isFixValue;
    event._checkConditionValue = checkConditionValue;
    for (const auto& mission : MissionProgress::FindRunning(missionCondition)) {
        const std::optional<int> value = MissionProgress::Propose(*mission, event);
        if (!value) continue;
        SendRequest<WWWMissionProgress>([&](auto& input) {
            // The raw event travels with the proposed value so that Correction can repeat the
            // calculation. If a mission stands at 4 of 10 and two events add 1 each, both may
            // propose 5; once the first has stored 5, the second is corrected to 6.
            input._data = event;
            input._missionID = mission->_id;
            input._curValue = *value;
        });
    }
    BattlePassManager::Instance().ReqMissionProgress(missionCondition, curValue, isFixValue, checkConditionValue);
}

void WWWMissionProgress::SendProgress_GetCharacter(
    const OrderedMap<int, List<Shared<DesignCharacterJobData>>>& jobGradeList) {
    // The default arguments make each count an amount to add, not a level reached.
    for (const auto& [condition, count] : MissionProgress::CountHeroes(jobGradeList)) SendProgress(condition, count);
}

bool WWWMissionProgress::Correction() {
    if (!CorrectionMission(_inputParam)) return false;
    // Stored at once, so that the reports waiting behind this one add to it.
    Inventory& inventory = Inventory::Instance();
    // Read after CorrectionMission, which has just rewritten _curValue in the input.
    const int id = _inputParam._missionID, value = _inputParam._curValue;
    const DateTime now = Util::GetCurrentTime();
    if (const auto held = inventory.GetMission(id)) {
        // The held record keeps its target, its claimed flag and its reward time; the value and
        // the progress time are replaced.
        inventory.ChangeMissionProgress(id, value, held->_maxValue, held->_isReward, held->_rewardTime, now);
    } else {
        // GetMission cannot return null here, because CorrectionMission succeeds only for a
        // mission found in the tables. A first record takes its target from the design and starts
        // unclaimed.
        inventory.ChangeMissionProgress(id, value, Tables().GetMission(id)->_missionValue, false, now, now);
    }
    return true;
}

void WWWMissionProgress::OnSuccess() { ApplyMissionProgress(_outputParam); }

// Drops the entries that no longer advance a mission and keeps the rest in order. Unlike the
// single report, it stores nothing in the Inventory; that waits for OnSuccess.
bool WWWMissionProgressList::Correction() {
    List<MissionProgressData> advancing;
    for (MissionProgressData& entry : _inputParam._dataList) {
        // The entry is corrected in place before it is copied, so the copy carries the fresh
        // value.
        if (CorrectionMission(entry)) advancing.Add(entry);
    }
    _inputParam._dataList = std::move(advancing);
    return true;
}

void WWWMissionProgressList::OnSuccess() {
    for (const MissionProgressData& entry : _outputParam._dataList) ApplyMissionProgress(entry);
}

void WWWGetMission::OnSuccess() { Inventory::Instance().AddMission(_outputParam._listData); }

void WWWMissionReward::Claim(int missionID, bool isGroup, Button* button) {
    SendRequest<WWWMissionReward>(
        [&](auto& input) {
            input._missionID = missionID;
            input._isGroup = isGroup;
            input._completedDailyMissionCount = Inventory::Instance().GetCompletedDailyMissionCount();
        },
        button);
}

void WWWMissionReward::Req() {
    // The callers (mission rows, the group reward button, the quick notice) set only what is claimed and leave the
    // date unset: the request itself stamps the year and day of sending on the server clock, for every way of claiming.
    const DateTime now = Util::GetCurrentTime();
    _inputParam._rewardYear = now.Year();
    _inputParam._rewardDayOfYear = now.DayOfYear();
    // Comes last, so that the date is already in the input when the request goes on.
    Endpoint::Req();
}

void WWWMissionReward::OnSuccess() {
    const int id = _outputParam._missionID;
    const bool isGroup = _outputParam._isGroup;
    Analytics().MissionReward(id, isGroup);
    Inventory::Instance().MissionReward(id, isGroup, _outputParam._rewardTime);
    Inventory::Instance().changeItemListData(_outputParam._itemList);
    // Shown before UseFirstActiveItem runs, because that method closes this window again when it
    // uses a reward at once.
    if (!_outputParam._itemList.empty()) Popups().Show<PopupMissionRewardGet>().InitPopup(id, isGroup);
    RefreshMissionScreen();
    UseFirstActiveItem();
    WorldScene::IfMenu(&GlobalMenu::InitMissionInfo);
    WorldScene::IfMenu(&GlobalMenu::UpdateMissionIconNew);
    SceneDirector::Instance().UpdateMoneyInfo();
    if (_outputParam._isStorageReward) SendRequest<WWWGetStorageCount>();
    if (!isGroup) TitleManager::AnnounceGranted(TitleType::Mission, id);
}

void WWWMissionReward::RefreshMissionScreen() const {
    // The three window types share the PopupMission class. The first one found is refreshed and
    // the search ends there.
    for (const PopupType type : {PopupType::Mission, PopupType::MissionBeginner, PopupType::MissionDaily}) {
        if (auto* screen = Popups().GetPopupScript<PopupMission>(type)) {
            return screen->RefreshMission(_outputParam._missionID, _outputParam._isGroup);
        }
    }
}

void WWWMissionReward::UseFirstActiveItem() const {
    const auto usable = _outputParam._itemList.Find([](const Shared<Item>& reward) {
        const auto design = Tables().GetDesignItem(reward->_designId);
        return design && design->isActive();
    });
    if (!usable) return;
    // Only the first usable reward is used. One that went to the mailbox, as rewards do when the holdings are full, has
    // no held item whose count could be read: reading it would end this answer before the mission button, the money
    // and the mailbox count are brought up to date, so such a reward is left for the mailbox.
    const auto held = Inventory::Instance().GetItemData(usable->_idx);
    // Leaving here also keeps the reward window open, so the player still sees what was given.
    if (!held) return;
    RequestUseWholeStack(held);
    Popups().Close(PopupType::MissionRewardGet, PopupAnimation::None);
}
