/*
 * Shows one mission group and the window of a claimed reward. InitPopup loads the group, picks the
 * layout with or without steps and ends in ChangeStep, which fetches the missions of a step and
 * lets the scroll view fill its rows through UpdateStepMission. After a claim, RefreshMission
 * redraws either the group reward or the current step from the Inventory. The group, the scroll
 * view and the step grid are set by InitPopup, so it has to run before a step can be changed.
 */
#include "features/missions/popup_mission.h"

#include "design/core/items/design_item.h"
#include "design/core/missions/design_mission.h"
#include "design/core/missions/design_mission_list.h"
#include "design/table_manager.h"
#include "features/missions/comp_mission.h"
#include "features/missions/mission_endpoints.h"
#include "foundation/log.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "platform/engine/engine.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/scroll_view.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/quick_notice.h"
#include "ui/motion/animation_sequence.h"
#include "ui/popup/popup_manager.h"
#include "ui/util_lists.h"
#include "ui/util_nodes.h"

namespace {

using MissionType = DesignMissionData::MissionType;

// These texts are filled by position: the group reward takes an amount, the item reward a name and
// an amount. The time texts take days, hours and minutes, then hours and minutes, then minutes
// alone; the reset text takes hours and minutes.
constexpr int kTextGroupReward = 100021, kTextItemReward = 100022;
constexpr int kTextDaysLeft = 100018, kTextHoursLeft = 100019, kTextMinutesLeft = 100020, kTextResetsIn = 100023;

/// For scripts: the group's id.
constexpr auto kInitWithGroup = [](PopupMission& popup, const auto& words) { popup.InitPopup(ParseInt(words[0])); };

}  // namespace

REGISTER_POPUP_WITH(PopupMission, kInitWithGroup);

// Returns null for an item that the tables do not know, and InitPopup then leaves the card and its
// label as they are.
Shared<Item> PopupMission::RewardItem(int rewardId, int rewardValue) {
    using Function = DesignItemData::functionType;
    const auto design = Tables().GetDesignItem(rewardId);
    if (!design) return nullptr;
    const bool grantsUnit =
        design->_useFunctionType == Function::character || design->_useFunctionType == Function::monster;
    // The enchant level is entry 1 of the condition list, read only for a character or monster
    // item whose function value is not 0. Other rewards get 0.
    const int enchant = grantsUnit && design->_useFunctionValue != 0 ? design->_useFunctionConditionList.Get(1) : 0;
    return DisplayItem(rewardId, rewardValue, enchant);
}

std::string PopupMission::RewardText(int rewardId, int rewardValue) {
    const auto design = Tables().GetDesignItem(rewardId);
    if (!design) return "";
    // Gold needs no name, so its text receives the amount alone; other items pass their name first
    // and the amount second.
    const bool isGold = design->_type == 99 && design->_detailType == 1;
    return isGold ? Format(Tables().String(kTextGroupReward), rewardValue)
                  : Format(Tables().String(kTextItemReward), Tables().String(design->_name), rewardValue);
}
// The first word is the id and the second tells the kind: "12" with "group" shows the reward of
// group 12, while another second word makes 12 a mission.
REGISTER_POPUP_WITH(PopupMissionRewardGet, [](PopupMissionRewardGet& popup, const auto& words) {
    popup.InitPopup(ParseInt(words[0]), words.Get(1) == "group");
});

// Goes by _isDailyMission, not by _type, and must agree with the two Show calls in InitPopup, or
// the hidden layout would be filled.
View PopupMission::LayoutInUse() const {
    return View(Find(_designMissionGroup && _designMissionGroup->_isDailyMission ? "MissionStepList" : "NoStepList"));
}

void PopupMission::InitPopup(int missionGroupId) {
    _isGuideLatched = false;
    QuickNotice::RemoveALL();
    _designMissionGroup = Tables().GetMissionGroup(missionGroupId);
    // With an unknown id the group stays null, which makes UpdateResetTime and
    // UpdateCompleteReward return without drawing.
    if (!_designMissionGroup) return;
    const DesignMissionData& group = *_designMissionGroup;
    Log::Normal(Format("MissionPopupGroupID: {0}", missionGroupId));
    Inventory& inventory = Inventory::Instance();
    // Only the window of a daily group starts the day's missions again, all the daily records at once, before it draws
    // them. The window of a beginner's or a normal group shows none of them and leaves them as they stand: the day's
    // first report of a daily mission starts that mission again, and the daily window the rest.
    if (group._type == MissionType::Daily) inventory.ResetRepeatMission();
    // Read after the daily reset above, so that the step reflects the records as they stand now.
    _lastStep = inventory.GetMissionGroupLastStep(missionGroupId);
    SetText("Name/Label", Tables().String(group._title));
    // A daily group counts down to its reset, other groups show their description. The cast to
    // void gives both branches of the conditional the same type.
    group._type == MissionType::Daily ? UpdateResetTime()
                                      : void(SetText("ResetNotice/Label", Tables().String(group._desc)));

    Show("CompleteReward", group._rewardID != 0);
    if (group._rewardID != 0) {
        if (const auto item = RewardItem(group._rewardID, group._rewardValue)) {
            Node& holder = Find("CompleteReward/ItemPosition");
            // Clears the card of an earlier opening, which would otherwise stay beside the new
            // one.
            holder.DestroyChildren();
            AddCard<ItemCard>(holder).setCard(item, CardType::Item_Normal);
            SetText("CompleteReward/RewardLabel", RewardText(group._rewardID, group._rewardValue));
        }
    }
    UpdateCompleteReward();

    Show("MissionStepList", group._isDailyMission);
    Show("NoStepList", !group._isDailyMission);
    View layout = LayoutInUse();
    // Worked out once per opening; OnUpdate renews the daily reset text but not this one.
    layout.SetText("Date/Label", TimeLeftText(group._endTime - Util::GetCurrentTime()));
    layout.Show("Date", group._isDateShow);
    _scrollView = &layout.GetNode().Find<ScrollView>("ScrollView");
    // A null grid tells ChangeStep and UpdateStepNewMark that there are no step buttons to draw.
    _stepGrid = group._isDailyMission ? &Find("MissionStepList/Step/StepGrid") : nullptr;
    _curStep = 0;
    // Opens on the furthest step reached. This has to follow the lines above, because ChangeStep
    // uses the scroll view, the grid and _lastStep.
    ChangeStep(_lastStep);
}

std::string PopupMission::TimeLeftText(TimeSpan left) {
    const auto minutes = ToInt64(left.TotalMinutes());
    // For 1505 minutes this gives 1 day, 25 % 24 = 1 hour and 5 minutes. At 65 minutes the days
    // are 0 and the text with 1 hour and 5 minutes is chosen; 60 minutes still counts as 1 hour
    // and 0 minutes.
    const std::int64_t days = minutes / 1440, hours = minutes / 60 % 24, rest = minutes % 60;
    if (days >= 1) return Format(Tables().String(kTextDaysLeft), days, hours, rest);
    if (minutes >= 60) return Format(Tables().String(kTextHoursLeft), hours, rest);
    return Format(Tables().String(kTextMinutesLeft), rest);
}

std::string PopupMission::ResetText(DateTime now) {
    // At 22:30 there are 90 minutes left, shown as 1 and 30. The hours are not wrapped at 24, so
    // exactly at midnight the text gets 24 and 0.
    const auto minutes = ToInt64((now.Date().AddDays(1) - now).TotalMinutes());
    return Format(Tables().String(kTextResetsIn), minutes / 60, minutes % 60);
}

void PopupMission::UpdateResetTime() {
    // OnUpdate calls this for every kind of group, and without the check the countdown would
    // overwrite the description of the others.
    if (_designMissionGroup && _designMissionGroup->_type == MissionType::Daily) {
        SetText("ResetNotice/Label", ResetText(Util::GetCurrentTime()));
    }
}

void PopupMission::OnUpdate() {
    // Counted on the game's clock: the device's may be set back.
    const int seconds = ToInt32(Time().sinceStart);
    // The value -1 means that nothing has been drawn yet, so the first call passes at once. After
    // that the text is renewed when the whole second has moved on, not on every frame.
    if (prevSeconds != -1 && seconds - prevSeconds < 1) return;
    prevSeconds = seconds;
    UpdateResetTime();
}

void PopupMission::UpdateCompleteReward() {
    if (!_designMissionGroup || _designMissionGroup->_rewardID <= 0) return;
    const Inventory& inventory = Inventory::Instance();
    const float progress = inventory.GetMissionGroupProgress(_designMissionGroup->_id);
    SetValue("CompleteReward/Progress", progress);
    const auto record = inventory.GetMission(_designMissionGroup->_id, true);
    const bool isComplete = progress >= 1;
    // Requiring completion here keeps the three states apart, so exactly one of the nodes below is
    // shown. Progress 0.5 shows "Ing", progress 1 without a claimed record shows "GetReward", and
    // progress 1 with one shows "RewardClear".
    const bool isClaimed = isComplete && record && record->_isReward;
    Show("CompleteReward/Ing", !isComplete);
    Show("CompleteReward/GetReward", isComplete && !isClaimed);
    Show("CompleteReward/RewardClear", isClaimed);
}

void PopupMission::ChangeStep(int step) {
    const DesignMissionData& group = *_designMissionGroup;
    _curStep = step;
    // Fetched before the scroll view is set up, because the row callback reads this list by index.
    _curMissionList = Inventory::Instance().GetMissionListFromStepSort(_designMissionGroup, step);
    if (_stepGrid) {
        const bool isNormal = group._type == MissionType::Normal;
        for (int n = 1; n <= _stepGrid->ChildCount(); ++n) {
            // Step buttons are found by their names "1", "2" and so on, so a number missing from
            // the grid is skipped.
            Node* child = _stepGrid->TryFind(ToString(n));
            if (!child) continue;
            // A grid of 7 buttons serves a group of 5 steps by hiding 6 and 7.
            child->SetActive(n <= group._lastStep);
            if (n > group._lastStep) continue;
            auto& button = child->Get<Button>();
            Label& label = child->Find<Label>("Label");
            const bool isReached = n <= _lastStep, isShown = n == step;
            button.SetEnabled(isReached);
            View(*child).Show("Lock", !isReached);
            // A locked step gets its grey look here and skips the colours below, which belong to
            // reached steps.
            if (!isReached) {
                button.SetNormalSprite("mission_btn_03");
                label.SetEffect(TextEffect::None);
                label.SetColor(Util::GetColor(196, 196, 196));
                continue;
            }
            const char* sprite = isNormal ? (isShown ? "mission_btn_02" : "mission_btn_01")
                                          : (isShown ? "mission_btn_blue_02" : "mission_btn_blue_01");
            // Sprite, colour and outline are all set again, since a button drawn as locked earlier
            // may have been reached in the meantime.
            button.SetNormalSprite(sprite);
            label.SetColor(!isNormal && isShown ? Util::GetColor(155, 255, 25) : Util::GetColor(255, 255, 255));
            label.SetEffect(TextEffect::Outline, isNormal ? Util::GetColor(14, 78, 107) : Util::GetColor(107, 14, 14));
        }
    }
    const std::string row = group._type == MissionType::Normal ? "Prefab/Object/Prefab_MissionSet"
                                                               : "Prefab/Object/Prefab_MissionSetBeginner";
    Util::SetupWrapContentItem(
        *_scrollView, *FindAsset<Layout>(row), _curMissionList.Count(),
        [this](Node& item, int index, int realIndex) { UpdateStepMission(item, index, realIndex); });
    UpdateStepNewMark();
}

void PopupMission::UpdateStepNewMark() {
    if (!_stepGrid) return;
    for (int n = 1; n <= _stepGrid->ChildCount(); ++n) {
        Node* child = _stepGrid->TryFind(ToString(n));
        if (!child) continue;
        // Uses the same limits as the buttons: in a group of 5 steps with 3 reached, steps 4 and 5
        // show no mark whatever the Inventory says.
        const bool isNew = n <= _designMissionGroup->_lastStep && n <= _lastStep &&
                           Inventory::Instance().CheckMissionGroupReward(_designMissionGroup->_id, n);
        View(*child).Show("New", isNew);
    }
}

void PopupMission::UpdateStepMission(Node& row, int index, int realIndex) {
    // The scroll view may hand over negative indices, so -2 means entry 2 of the list.
    const int i = std::abs(realIndex);
    // Surplus rows are hidden: with 3 missions, index 3 has no entry. A reused row must be
    // switched on again below, as it may have been hidden before.
    if (i >= _curMissionList.Count()) return row.SetActive(false);
    row.SetActive(true);
    row.SetName(ToString(_curMissionList[i]->_id));
    // A reused row keeps its CompMission and is only given new data.
    row.GetOrAdd<CompMission>().InitData(i, _curMissionList[i]);
}

void PopupMission::RefreshMission(int missionID, bool isGroup) {
    if (isGroup) return UpdateCompleteReward();
    // Claiming a mission may open a further step, so the last step is read again before the
    // buttons are drawn. The step on view stays the same.
    _lastStep = Inventory::Instance().GetMissionGroupLastStep(_designMissionGroup->_id);
    ChangeStep(_curStep);
}

// An unknown item and the function types not listed here count as having room. In the full cases
// the comma expression shows the message first and then returns false.
bool PopupMission::HasRoomFor(int rewardId, int rewardValue) {
    using Function = DesignItemData::functionType;
    const auto design = Tables().GetDesignItem(rewardId);
    if (!design) return true;
    const GameData& account = GameData::Instance();
    switch (design->_useFunctionType) {
    case Function::character:
    case Function::gachaCharacter:
        if (account.isCharacterFull(0)) return ToastCenter(Texts::kNoHeroRoom), false;
        break;
    case Function::monster:
    case Function::gachaMonster:
        if (account.isMonsterFull(rewardValue)) return ToastCenter(Texts::kNoMonsterRoom), false;
        break;
    case Function::randomItemSingleMail:
    case Function::randomItemSingleOpen:
        if (account.isItemFull(rewardValue)) return ToastCenter(Texts::kItemsFull), false;
        break;
    default: break;
    }
    return true;
}

void PopupMission::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return Close();
    if (name == "GetReward" && _designMissionGroup && _designMissionGroup->_rewardID > 0) {
        // Checked before the claim, so that with full storage no request is sent and the reward
        // stays claimable.
        if (!HasRoomFor(_designMissionGroup->_rewardID, _designMissionGroup->_rewardValue)) return;
        return WWWMissionReward::Claim(_designMissionGroup->_id, true, &button);
    }
    const Node* parent = button.GetNode().Parent();
    // Step buttons are recognised by their parent, and their name is the step number; a name that
    // is not a number does nothing.
    if (parent && parent->Name() == "StepGrid") {
        if (const auto step = TryParseInt(name)) ChangeStep(*step);
    }
}

void PopupMissionRewardGet::InitPopup(int missionID, bool isGroup) {
    constexpr int kTextGroupComplete = 100011;
    Node& holder = Find("ItemPosition");
    holder.DestroyChildren();
    ItemCard& card = AddCard<ItemCard>(holder);
    // These stay 0 and the label stays empty when the id is unknown, so the window opens with a
    // card that has no item set.
    int rewardId = 0, rewardValue = 0;
    std::string label;
    if (isGroup) {
        if (const auto group = Tables().GetMissionGroup(missionID)) {
            rewardId = group->_rewardID;
            rewardValue = group->_rewardValue;
            label = Tables().String(kTextGroupComplete);
        }
    } else if (const auto mission = Tables().GetMission(missionID)) {
        rewardId = mission->_rewardID;
        rewardValue = mission->_rewardValue;
        label = mission->GetDesc();
    }
    if (rewardId > 0 && Tables().GetDesignItem(rewardId))
        card.setCard(DisplayItem(rewardId, rewardValue), CardType::Item_Normal);
    SetText("Label", label);
    GetNode().Add<AnimationSequence>().PlaySequence("Ani_GetMail", [](Node&) {});
}

void PopupMissionRewardGet::Message(Button& button) {
    if (button.Name() == "Close") Close();
}
