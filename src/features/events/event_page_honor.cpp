/*
 * Shows the rewards for reaching given honour ranks, one row for each step, and claims them.
 * CompEventHonor builds the rows and keeps them by honour index, so that a granted claim finds its
 * row and the list can scroll to the next step. Each CompHonorSet row looks the event up again
 * when it redraws and compares the player's points and record with its own step. The record has to
 * be updated before SetDataReawrd is called, because the row redraws from it.
 */
#include "design/core/heroes/lord/design_honor.h"
#include "design/table_manager.h"
#include "features/events/event_endpoints.h"
#include "features/events/event_manager.h"
#include "features/events/event_pages.h"
#include "foundation/util.h"
#include "net/content/down_load_texture.h"
#include "state/game_data.h"
#include "ui/motion/animation_sequence.h"
#include "ui/util_lists.h"

REGISTER_COMPONENT(CompEventHonor);
REGISTER_COMPONENT(CompHonorSet);

namespace {

constexpr int kTextTarget = 100931;
constexpr int kTextStep = 100932;

std::pair<std::string, std::string> NamesOf(const Shared<DesignHonorData>& honor) {
    if (!honor) return {"", ""};
    return {Tables().String(honor->_name), Tables().String(honor->_subName)};
}

// Gives 0 when the player's points match no honour, which is below any step numbered from 1.
int ReachedHonour() {
    const auto reached = Tables().GetDesignHonorByPoint(GameData::Instance()._honorPoint());
    return reached ? reached->_index : 0;
}

}  // namespace

// Steps and results are matched by position, as far as the shorter list goes. With steps for
// honours 1, 2 and 3 and the first one taken, the highest is 1 and the key is 2; with all taken, 4
// is cut back to 3. The cut relies on the last step having the highest honour. An empty list gives
// 0.
int CompEventHonor::NextStepKey(const EventHonor& event, const EventHonorUserData* progress) {
    if (event._honorRewardList.empty()) return 0;
    int highest = 0;
    if (progress) {
        const int both = std::min(event._honorRewardList.Count(), progress->_rewardList.Count());
        for (int step = 0; step < both; ++step) {
            if (progress->_rewardList[step]._result)
                highest = std::max(highest, event._honorRewardList[step]._rewardHonor);
        }
    }
    return std::min(highest + 1, event._honorRewardList.back()._rewardHonor);
}

void CompEventHonor::AttachPrefab(int eventIdx, ItemCardToolTip* toolTip) {
    CompEvent::AttachPrefab(eventIdx, toolTip);
    if (!EventAs<EventHonor>()) return ClosePopup();
    SetEventObj(Instantiate("Event/Prefab_EventHonor", &GetNode()), eventIdx);
}

void CompEventHonor::init() {
    const auto event = EventAs<EventHonor>();
    if (!event) return ClosePopup();
    const View page = Page();
    const auto [lowName, lowSub] = NamesOf(Tables().GetDesignHonorByPoint(event->_honorMin));
    const auto [highName, highSub] = NamesOf(Tables().GetDesignHonorByPoint(event->_honorMax));
    page.SetText("Labels/EventTarget", Format(Tables().String(kTextTarget), lowName, lowSub, highName, highSub));
    page.SetText("Labels/EventDay", EventTimeLeftText(event->_endTime() - Util::GetCurrentTime()));
    ShowBackground(*_eventObj, event->_imgUrl);
    RaiseScrollView();
    Node& grid = _eventObj->Find("ScrollView/Grid");
    for (int slot = 1; slot <= event->_honorRewardList.Count(); ++slot) {
        const auto& step = event->_honorRewardList[slot - 1];
        Node& row = Instantiate("Prefab/Object/Prefab_HonorEventStep", &grid);
        row.SetName(ToString(slot));
        row.Add<CompHonorSet>().InitData(step, slot, _eventIdx, _itemCardToolTip.Get());
        // Keyed by the honour index and not by the slot, since SetDataReawrd and NextFocus both
        // search by honour.
        _compHonorEventList.Set(step._rewardHonor, &row);
    }
    grid.Get<Grid>().Reposition();
    _eventObj->Find<ScrollView>("ScrollView").ResetPosition();
    Delay(0.3f, &CompEventHonor::NextFocus);
}

void CompEventHonor::SetDataReawrd(int rewardHonor) {
    const auto* row = _compHonorEventList.Find(rewardHonor);
    if (row && *row) (*row)->Get<CompHonorSet>().SetReward();
}

void CompEventHonor::NextFocus() {
    const auto event = EventAs<EventHonor>();
    if (!event) return ClosePopup();
    const auto* row = _compHonorEventList.Find(NextStepKey(*event, event->UserData<EventHonorUserData>()));
    // A key without a row leaves the scroll position alone.
    if (row && *row) Util::MoveScrollView(_eventObj->Find<ScrollView>("ScrollView"), **row);
}

void CompHonorSet::InitData(const EventHonor::rewardData& rewardData, int slot, int eventIdx,
                            ItemCardToolTip* toolTip) {
    _rewardData = rewardData;
    // Counts from 1; UpdataData takes one off to find the result in the player's record.
    _slot = slot;
    _eventIdx = eventIdx;
    ShowEventReward(Find("ItemPosition"), rewardData._rewardType, rewardData._rewardValue, toolTip);
    const auto [name, subName] = NamesOf(Tables().GetDesignHonor(rewardData._rewardHonor));
    SetText("RewardInfo/Labels/RankLabel", Format(Tables().String(kTextStep), name, subName));
    UpdataData();
}

void CompHonorSet::UpdataData() {
    const auto event = EventManager::Instance().GetEvent(_eventIdx);
    if (!event) return;
    // Everything is hidden first, so that a redraw leaves nothing over from the last state. Enough
    // honour then offers the claim, and a recorded result takes that offer back and shows the step
    // as done, which is why the record is read last.
    Hide("GetRewardBtn");
    Hide("AfterRewardBtn");
    Hide("CompleteMark");
    if (ReachedHonour() >= _rewardData._rewardHonor) Show("GetRewardBtn");
    const auto* progress = event->UserData<EventHonorUserData>();
    if (progress && progress->_rewardList.HasIndex(_slot - 1) && progress->_rewardList[_slot - 1]._result) {
        Hide("GetRewardBtn");
        Show("CompleteMark");
        Show("AfterRewardBtn");
    }
}

void CompHonorSet::SetReward() {
    Show("CompleteMark");
    Node& axis = Find("CompleteMark/axis_ani");
    axis.GetOrAdd<AnimationSequence>().PlaySequence("Ani_DailyLoginEventStamp", [](Node&) {});
    // Hides the mark again unless the record already has this step as taken, so the record must be
    // changed before SetReward runs. If the event no longer runs, the row stays as it is.
    UpdataData();
}

void CompHonorSet::Message(Button& button) {
    // GetEvent finds running events only, so a press after the event's end sends nothing.
    if (button.Name() != "GetRewardBtn" || !EventManager::Instance().GetEvent(_eventIdx)) return;
    // The step's button stays pressable while the claim is on its way.
    SendRequest<WWWEventHonorReward>([&](auto& input) {
        input._eventIdx = _eventIdx;
        input._rewardHonor = _rewardData._rewardHonor;
    });
}
