/*
 * Drives the battle pass screen: a track of levels with a free and a paid reward each, mission
 * slots, a bar of points, and a second popup that spends point items. What is shown is read from
 * BattlePassManager, the design tables and the inventory; a press checks that state and sends a
 * request, and the pass data itself is not altered here. InitPopup has to fill the level group
 * before it builds the rows, because each row keeps a pointer to it, and has to create the mission
 * slots before BindMissions looks them up by name. The Update methods then redraw the existing
 * rows, slots and bar.
 */
#include "features/battle_pass/popup_battle_pass.h"

#include "app/scene_director.h"
#include "design/core/items/design_item.h"
#include "design/core/missions/design_battle_pass_mission_list.h"
#include "design/table_manager.h"
#include "features/battle_pass/battle_pass_endpoints.h"
#include "features/battle_pass/battle_pass_manager.h"
#include "features/shop/popup_quick_shop_list.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/server_time.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/common/popup_buy_sell.h"
#include "ui/controls/gauges.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"
#include "ui/util_lists.h"

REGISTER_POPUP(PopupBattlePass);
REGISTER_POPUP(PopupBattlePass_BuyPoint);

namespace {

// Ids in the string table. kTextPoints serves both the bar towards the next level and the bonus
// bar, with the points held and the points needed as its two values.
constexpr int kTextPassPoints = 7000798;
constexpr int kTextPoints = 60954;
constexpr int kTextSeasonEnd = 60953;
constexpr int kTextFreeReset = 60955;
constexpr int kTextNeedPass = 7000824;
constexpr int kTextAskFreeReset = 7000843;
constexpr int kTextHours = 53798;
constexpr int kTextMinutes = 53799;

const BattlePassData& PassData() { return BattlePassManager::Instance().GetBattlePassData(); }

/// The bonus reward past the last level, when the configuration names one as an id and a count.
std::optional<std::pair<int, int>> RepeatReward() {
    // A value such as "1001,5" gives id 1001 and count 5. Another number of parts, or a part that
    // std::stoi cannot read or that overflows an int, gives nothing.
    const auto parts = Split(Tables().GameConfig("battlePassRepeatReward"), ',');
    if (parts.Count() != 2) return std::nullopt;
    try {
        return std::pair{std::stoi(parts[0]), std::stoi(parts[1])};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// A share for a gauge, held between 0 and 1: 30 of 120 gives 0.25 and 150 of 120 gives 1. A whole
// of zero or less gives 0 and avoids the division.
float Ratio(std::int64_t part, std::int64_t whole) {
    return whole <= 0 ? 0.0f : std::clamp(static_cast<float>(part) / static_cast<float>(whole), 0.0f, 1.0f);
}

}  // namespace

// Binds the row to one mission design, which must not be null. It runs again on the same component
// when a reset deals another mission to the slot, so every text that depends on the design is
// written here and the progress is left to UpdateState.
void BattlePassMission::Init(Shared<DesignBattlePassMissionListData> data) {
    _data = std::move(data);
    FillText("Desc", Format(Tables().String(_data->_description), _data->_missionValue));
    SetText("PassPoint", Format(Tables().String(kTextPassPoints), _data->_rewardValue));
    // The row is made after the pass has wired its buttons; a reset sets the same wiring again.
    SceneDirector::BuildButtonMessage(Find("GetReward"), this, &BattlePassMission::Message);
    UpdateState();
}

int BattlePassMission::MissionId() const { return _data ? _data->_id : 0; }

// Works out the state from the manager's record; a mission without a record counts as 0 done. With
// a target of 10, a value of 7 gives Ing, 10 gives GetReward, and 10 with _isReward set gives
// RewardClear.
void BattlePassMission::UpdateState() {
    const auto held = _data ? BattlePassManager::Instance().GetMissionData(_data->_id) : nullptr;
    const int value = held ? held->_val : 0;
    const int target = _data ? _data->_missionValue : 0;
    SetValue("Progress", Ratio(value, target));
    SetText("ProgressLabel", Format("{0}/{1}", value, target));
    // All three marks go off first, so that the branch below leaves a single one showing whatever
    // the row showed before.
    Hide("GetReward");
    Hide("RewardClear");
    Hide("Ing");
    if (value < target) {
        _state = State::Ing;
        Show("Ing");
    } else if (held && held->_isReward) {
        _state = State::RewardClear;
        Show("RewardClear");
    } else {
        _state = State::GetReward;
        Show("GetReward");
    }
}

// Sends a claim only if the last UpdateState found the mission done and unclaimed. The state does
// not change here; it follows the manager's record when UpdateState next runs.
void BattlePassMission::Message(Button& button) {
    if (button.Name() != "GetReward" || _state != State::GetReward) return;
    SendRequest<WWWRewardBattlePassMission>([&](auto& input) { input._missionId = _data->_id; }, &button);
}

// Keeps its own copy of the group, so the bar does not depend on the caller's. It has to run
// before SetTotalPoint, which does nothing while there are no levels.
void BattlePassProgress::Init(const DesignBattlePass::BattlePassGroup& battlePassGroup) {
    _battlePassGroup = battlePassGroup;
    _hasGroup = !_battlePassGroup.GetList().empty();
}

// Below the last level the bar sets the points left over from the reached level against the next
// level's need: 40 left of 100 puts the gauge at 0.4. At the last level there is no next row, and
// _bonusPoint is set against the reached level's own need instead.
void BattlePassProgress::SetTotalPoint(int totalPoint) {
    if (!_hasGroup) return;
    int level = 0, left = 0;
    _battlePassGroup.GetLevel(totalPoint, level, left);
    const auto next = _battlePassGroup.GetNextLevel(level);
    const auto reached = _battlePassGroup.GetDataFromLevel(level);
    const int bonus = PassData()._bonusPoint;
    SetText("Level_Before", level);
    Show("Label_After", next != nullptr);
    Show("MaxLevelRewardLabel", next == nullptr);
    Show("ProgressLabel/On", next != nullptr);
    if (next) {
        SetText("Label_After", next->_rewardLevel);
        SetValue("Progress", left < 1 ? 0.0f : Ratio(left, next->_needPoint));
        SetText("ProgressLabel", Format(Tables().String(kTextPoints), left, next->_needPoint));
        return;
    }
    const int need = reached ? reached->_needPoint : 0;
    SetValue("Progress", bonus >= need ? 1.0f : Ratio(bonus, need));
    SetText("ProgressLabel", Format(Tables().String(kTextPoints), bonus, need));
    // The card is made once and its handle kept, so later calls only switch its mark. Returning
    // without a reward skips that switch too, as there is no card to mark.
    if (!_bonusItemCard) {
        // A bonus that does not read as an item and a count has no card to show.
        const auto reward = RepeatReward();
        if (!reward) return;
        Node& holder = Find<Node>("ItemIconPosition");
        _bonusItemCard = &ShowRewardCard(holder, reward->first, reward->second, CardType::Item_Reward);
        SetSprite("Progress/Foreground", "mini_life_my");
    }
    // With a need of 100, 99 bonus points keep the card marked and 100 clear it, the same bound
    // that GetBonusReward applies to a claim.
    _bonusItemCard->setProhibition(bonus < need);
}

// Any button wired to this component claims the bonus, whatever its name.
void BattlePassProgress::Message(Button& button) { GetBonusReward(button); }

// Recomputes the level from the current pass data instead of relying on what the bar shows. It
// goes on only when the reached level has a row, no level follows it, and the bonus points cover
// that row's need.
void BattlePassProgress::GetBonusReward(Button& button) {
    int level = 0;
    _battlePassGroup.GetLevel(PassData()._totalPoint, level);
    const auto row = _battlePassGroup.GetDataFromLevel(level);
    if (!row || _battlePassGroup.GetNextLevel(level) || PassData()._bonusPoint < row->_needPoint) return;
    SendRequest<WWWRewardBattlePassItem>(
        [&](auto& input) {
            // Reward::GetReward sends the same request for a level's own rewards. This flag tells
            // the two apart, since the last level's number is sent in either case.
            input._isBonusReward = true;
            input._rewardLv = row->_rewardLevel;
        },
        &button);
}

// The group is kept by address, so it must outlive the row; PopupBattlePass passes its own member.
// The cards are made here once and UpdateState touches only the marks around them.
void PopupBattlePass::Reward::Init(Shared<DesignBattlePassData> data,
                                   const DesignBattlePass::BattlePassGroup& battlePassGroup, ItemCardToolTip* toolTip) {
    _data = std::move(data);
    _battlePassGroup = &battlePassGroup;
    SetText("Level", _data->_rewardLevel);
    ShowRewardCard(Find<Node>("ItemL/ItemCardPosition"), _data->_rewardType, _data->_rewardValue, CardType::Item_Reward,
                   toolTip);
    ShowRewardCard(Find<Node>("ItemR/ItemCardPosition"), _data->_payedRewardType, _data->_payedRewardValue,
                   CardType::Item_Reward, toolTip);
    UpdateState();
}

// Derived from the total points on each call, so a row sees a newly reached level without being
// told of it.
int PopupBattlePass::Reward::Reached() const {
    int level = 0;
    _battlePassGroup->GetLevel(PassData()._totalPoint, level);
    return level;
}

// With level 5 reached, rows 1 to 5 are open and row 6 is locked. An open free side shows either
// its ready effect or its taken mark; the paid side does so only with the pass item and otherwise
// shows neither.
void PopupBattlePass::Reward::UpdateState() {
    const int reached = Reached();
    const int level = _data->_rewardLevel;
    const auto claims = BattlePassManager::Instance().GetBattlePassReward(level);
    const bool hasPass = BattlePassManager::HasPassItem();
    const bool isLocked = reached < level;
    const bool isLast = _battlePassGroup->GetNextLevel(level) == nullptr;
    // The last level shows no lock even while it is out of reach, and its cover over the paid side
    // follows the pass all the same.
    Show("Lock", isLocked && !isLast);
    // A level not reached before the last shows its lock alone.
    if (!isLocked || isLast) Show("ItemR/Hide", !hasPass);
    // Without a claims record for the level, neither side counts as taken.
    const bool freeTaken = claims && claims->_isNormalReward;
    const bool paidTaken = claims && claims->_isPayedReward;
    Show("ItemL/GetReady_Fx", !isLocked && !freeTaken);
    Show("ItemL/GetReward", !isLocked && freeTaken);
    Show("ItemR/GetReady_Fx", !isLocked && hasPass && !paidTaken);
    Show("ItemR/GetReward", !isLocked && hasPass && paidTaken);
}

// A paid reward left unclaimed does not count here. With levels 1 to 3 reached and the free
// rewards of 1 and 2 claimed, level 3 is the first to answer true; once 3 is claimed, it is level
// 4.
bool PopupBattlePass::Reward::IsFocus() const {
    const auto claims = BattlePassManager::Instance().GetBattlePassReward(_data->_rewardLevel);
    return Reached() < _data->_rewardLevel || !claims || !claims->_isNormalReward;
}

// Claims one side of the row. The pass is checked before the level, so a player without it is
// offered the shop on a paid reward even when the level is still out of reach.
void PopupBattlePass::Reward::GetReward(Button& button) {
    // The side is the card holder above the pressed button.
    bool isPaid = false;
    // The climb ends at the row's own node, so names outside the row have no say. A button that is
    // not under ItemR counts as the free side.
    for (const Node* node = &button.GetNode(); node && node != &GetNode(); node = node->Parent())
        if (node->Name() == "ItemR") isPaid = true;
    std::int64_t passIdx = 0;
    if (isPaid) {
        const int passId = Tables().GameConfigInt("battlePassItem");
        // A configured id of 0 or less is not looked up and counts as having no pass.
        const auto pass = passId > 0 ? Inventory::Instance().GetItemFromItemId(passId) : nullptr;
        if (!pass) {
            const auto design = Tables().GetDesignItem(passId);
            MsgBox::Ask(Format(Tables().String(kTextNeedPass), design ? Tables().String(design->_name) : ""),
                        [passId] { PopupQuickShopList::QuickShop(passId); });
            return;
        }
        // The request names the held item by its inventory index, not by its design id; a free
        // claim sends 0.
        passIdx = pass->_idx;
    }
    if (Reached() < _data->_rewardLevel) return;
    const auto claims = BattlePassManager::Instance().GetBattlePassReward(_data->_rewardLevel);
    // Each side has its own flag, so having claimed the free reward does not block the paid one.
    if (claims && (isPaid ? claims->_isPayedReward : claims->_isNormalReward)) return;
    SendRequest<WWWRewardBattlePassItem>(
        [&](auto& input) {
            input._rewardLv = _data->_rewardLevel;
            input._isPayReward = isPaid;
            input._payItemIdx = passIdx;
        },
        &button);
}

void PopupBattlePass::InitPopup() {
    const std::string endDate = Tables().GameConfig("battlePassEndDate");
    Show("RightStepList/Date", !endDate.empty());
    if (!endDate.empty()) SetText("RightStepList/Date/Label", Format(Tables().String(kTextSeasonEnd), endDate));
    _battlePassMissionResetTime = Tables().GameConfigInt("battlePassMissionResetTime");
    _battlePassMissionResetPrice = Tables().GameConfigInt("battlePassMissionResetPrice");
    // Made before the rows, because every reward card built below is handed this one tooltip.
    _itemToolTip = &BaseCardToolTip::AddAbove<ItemCardToolTip>(GetNode());

    _groupoId = Tables().GameConfigInt("battlePassGroup");
    _battlePassGroup.Init(_groupoId);
    const std::string image = Tables().GameConfig("battlePassTitleImg");
    // An image name that is empty or contains "imgimg" is not set, and the sprite stays as the
    // layout has it.
    if (!image.empty() && image.find("imgimg") == std::string::npos) SetSprite("LeftStepList/Panel/SeasonImage", image);

    Grid& grid = Find<Grid>("LeftStepList/ScrollView/Grid");
    const auto& rows = _battlePassGroup.GetList();
    _rewards.clear();
    // The last level is left out, as it has a fixed node of its own outside the grid: 30 levels
    // make 29 rows here. An empty list makes none.
    for (int i = 0; i + 1 < rows.Count(); ++i) {
        Node& row = Instantiate("Prefab/Object/Prefab_BattlePassReward", &grid.GetNode());
        row.SetName(std::to_string(rows[i]->_rewardLevel));
        Reward& reward = row.Add<Reward>();
        reward.Init(rows[i], _battlePassGroup, _itemToolTip.Get());
        _rewards.Add(&reward);
    }
    grid.Reposition();
    if (!rows.empty()) {
        // This node comes with the layout, so it may already carry the component; GetOrAdd keeps
        // it to a single one.
        Reward& last = Find<Node>("LeftStepList/LastReward").GetOrAdd<Reward>();
        last.Init(rows.back(), _battlePassGroup, _itemToolTip.Get());
        _lastReward = &last;
    }
    Show("LeftStepList/LastReward", !rows.empty());

    Grid& missions = Find<Grid>("RightStepList/ScrollView/Grid");
    // The slots are named "0" to "4", and BindMissions finds them by these names.
    for (int i = 0; i < kMissionSlots; ++i)
        Instantiate("Prefab/Object/Prefab_BattlePassSet", &missions.GetNode()).SetName(std::to_string(i));
    missions.Reposition();
    BindMissions();
    BattlePassProgress& progress = Find<Node>("LevelProgress").GetOrAdd<BattlePassProgress>();
    // The bar needs its group before the first draw below, since SetTotalPoint returns at once
    // without one.
    progress.Init(_battlePassGroup);
    _battlePassProgress = &progress;
    UpdateBattlePassProgress();
    UpdateMissionProgress();
    // Comes last, when the rows exist, the grid has placed them and their claims can be read.
    Focus();
}

// Puts the manager's mission at each index on the slot of the same number. On opening, a slot
// without a record is hidden; a record whose design is not in the table hides its slot on a reset
// as well.
void PopupBattlePass::BindMissions(bool isReset) {
    Grid& grid = Find<Grid>("RightStepList/ScrollView/Grid");
    for (int i = 0; i < kMissionSlots; ++i) {
        Node& slot = grid.GetNode().Find<Node>(std::to_string(i));
        const auto record = BattlePassManager::Instance().GetMissionDataFormIdx(i);
        // A reset binds the slots of its missions anew and leaves those beyond them as they were.
        if (!record && isReset) continue;
        const auto design =
            record ? TableManager::Get<DesignBattlePassMissionList>().GetData(record->_missionId) : nullptr;
        slot.SetActive(design != nullptr);
        // The component stays on the slot, so a reset replaces its mission and does not add a
        // second handler.
        if (design) slot.GetOrAdd<BattlePassMission>().Init(design);
    }
}

// Moves to the first row, in the order of the group's list, that answers IsFocus. The last level
// is not among these rows, so when all of them are claimed the view stays where it is.
void PopupBattlePass::Focus() {
    ScrollView& view = Find<ScrollView>("LeftStepList/ScrollView");
    for (const auto& reward : _rewards) {
        if (!reward->IsFocus()) continue;
        // The track runs across: the level is brought to the middle of the view, within its ends.
        Util::MoveScrollView(view, reward->GetNode(), false, true);
        return;
    }
}

// Redraws the rows along with the bar, because new points can open levels. The bar's handle is
// empty until InitPopup sets it, hence the test.
void PopupBattlePass::UpdateBattlePassProgress() {
    if (_battlePassProgress) _battlePassProgress->SetTotalPoint(PassData()._totalPoint);
    UpdateRewardList();
}

// The last level is kept outside _rewards, so it needs a call of its own.
void PopupBattlePass::UpdateRewardList() {
    for (const auto& reward : _rewards)
        if (reward) reward->UpdateState();
    if (_lastReward) _lastReward->UpdateState();
}

// Leaves the reward rows alone; UpdateBattlePassProgress redraws those. A slot that never held a
// mission has no component and so is not visited.
void PopupBattlePass::UpdateMissionProgress() {
    ResetMissionBtn();
    if (_battlePassProgress) _battlePassProgress->SetTotalPoint(PassData()._totalPoint);
    for (BattlePassMission* mission : GetNode().GetAllInChildren<BattlePassMission>()) mission->UpdateState();
}

// After a reset the slots may hold other missions, so they are bound again, whereas
// UpdateMissionProgress only redraws the missions already there.
void PopupBattlePass::ResetMissionList() {
    ResetMissionBtn();
    if (_battlePassProgress) _battlePassProgress->SetTotalPoint(PassData()._totalPoint);
    BindMissions(true);
}

// The time of the last reset plus the configured wait in seconds: a reset at 10:00:00 with a wait
// of 3600 allows the next free one at 11:00:00.
DateTime PopupBattlePass::FreeResetTime() const {
    return ParseServerTime(PassData()._resetMissionTimeString).AddSeconds(_battlePassMissionResetTime);
}

// Gives the refresh button one of two looks: the free offer once its time has come, a running
// countdown before that. The countdown calls this method again when it ends, which switches the
// look while the popup stays open.
void PopupBattlePass::ResetMissionBtn() {
    Node& button = Find<Node>("RightStepList/Refresh");
    if (FreeResetTime() <= Util::GetCurrentTime()) {
        // The countdown has to go before the label is set, or it could write over the text of the
        // free offer.
        if (auto* countdown = button.Find<Node>("Label").TryGet<UpdateRemainTimeLabel>()) countdown->Remove();
        Find<Button>("RightStepList/Refresh").SetNormalSprite("reward_btn_02");
        SetText("RightStepList/Refresh/Label", Tables().String(kTextFreeReset));
        return;
    }
    Find<Button>("RightStepList/Refresh").SetNormalSprite("reward_btn_03");
    auto& countdown = UpdateRemainTimeLabel::Add(button.Find<Node>("Label"), FreeResetTime(),
                                                 UpdateRemainTimeLabel::LanguageType::Hours);
    countdown.ChangeLanguageSet(0, kTextHours, kTextMinutes);
    countdown.SetEndCallbackEvent(WhileAlive([this] { ResetMissionBtn(); }));
}

// Names are tested before parents, so a button called Close, Refresh or On is dealt with here even
// if it sits inside a row. Any other button goes to the row, mission or bar found above it.
void PopupBattlePass::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return Close();
    if (name == "Refresh") return Refresh();
    if (name == "On") return Popups().Show<PopupBattlePass_BuyPoint>().InitPopup();
    // The buttons of a level's row, whichever handler they reached.
    if (auto* reward = button.GetNode().TryGetInParents<Reward>()) return reward->GetReward(button);
    if (auto* mission = button.GetNode().TryGetInParents<BattlePassMission>()) return mission->Claim(button);
    if (auto* progress = button.GetNode().TryGetInParents<BattlePassProgress>()) return progress->Claim(button);
}

// The callback runs after this method has returned, so it holds its own copy of the price.
void PopupBattlePass::AskPaidReset() {
    const int price = _battlePassMissionResetPrice;
    PopupBuySell& purchase = Popups().Show<PopupBuySell>().InitPopup(PopupBuySell::eType::Reset_BattlePassMission,
                                                                     price, CurrencyId::kEventCash);
    purchase._callBackScript = [price](Button& button, PopupBuySell&) {
        if (button.Name() != "Ok") return;
        const GameData& account = GameData::Instance();
        // Both kinds of cash count together: 300 and 250 cover a price of 500. The first is
        // widened to 64 bits so that the sum cannot overflow an int.
        if (std::int64_t{account._cash()} + account._eventCash() < price) {
            MsgBox::Ask(Texts::kGemsShort, [] { PopupQuickShopList::QuickShop(CurrencyId::kEventCash); });
            return;
        }
        SendRequest<WWWResetBattlePassMission>([](auto& input) { input._useCash = true; }, &button);
    };
}

// Before the free time a press leads straight to the purchase; from that time on the player is
// asked first. The time is tested again at the answer, because the box can stay open while the
// pass data changes.
void PopupBattlePass::Refresh() {
    if (FreeResetTime() > Util::GetCurrentTime()) return AskPaidReset();
    // A "Yes" that comes after the free reset has ceased to be due opens the purchase, and leaves the question open.
    MsgBox::Instance().Show(MsgBox::MSGBOXTYPE::MsgBox_Two, kTextAskFreeReset,
                            WhileAlive([this](Node& box, Button& button) {
                                if (button.Name() == "Yes" && FreeResetTime() > Util::GetCurrentTime())
                                    return AskPaidReset();
                                if (button.Name() == "Yes")
                                    SendRequest<WWWResetBattlePassMission>([](auto& input) { input._useCash = false; });
                                // Reached by every button except a "Yes" that was sent on to the
                                // purchase, so both a refusal and an accepted free reset close the
                                // box.
                                MsgBox::Instance().Close(box);
                            }));
}

void PopupBattlePass_BuyPoint::InitPopup() {
    // Written first, so that the label reads 0 on the paths that return early.
    ShowCountText(0);
    const int itemId = Tables().GameConfigInt("battlePassPointItem");
    if (itemId < 1) return;
    const std::int64_t held = Inventory::Instance().GetItemCount(itemId);
    ShowRewardCard(Find<Node>("ItemCardPosition"), itemId, held, CardType::Item_Reward,
                   &BaseCardToolTip::AddAbove<ItemCardToolTip>(GetNode()));
    DesignBattlePass::BattlePassGroup group;
    group.Init(Tables().GameConfigInt("battlePassGroup"));
    // One item counts as one point, and the maximum is the smaller of the points still missing and
    // the items held: a total of 1000 with 940 points and 100 items gives 60. Points beyond the
    // total would make the difference negative, which the clamp turns into 0.
    _maxCount = std::clamp<std::int64_t>(group.GetTotalPoint() - PassData()._totalPoint, 0, held);
    _isActiveBtn = _maxCount > 0;
    Show("GuideLabel", !_isActiveBtn);
    if (!_isActiveBtn) {
        Hide("CountSlider");
        SetButtonEnabled("Ok", false);
        Hide("Ok");
        return;
    }
    // A step of 1 from the initial 0 starts the choice at 1 and draws the label and the slider
    // together.
    ChangeCount(1);
    Find<Slider>("CountSlider/Slider").onChange.Set(this, &PopupBattlePass_BuyPoint::OnSlider);
}

void PopupBattlePass_BuyPoint::ShowCountText(std::int64_t count) {
    SetText("CountSlider/Label", Format(Tables().String(Texts::kNumberN0), count));
}

// The slider is set silently so that OnSlider does not run in turn, as its rounding down could
// alter the count just chosen.
void PopupBattlePass_BuyPoint::ShowCount() {
    ShowCountText(_curVal);
    Find<Slider>("CountSlider/Slider").SetValueSilently(Ratio(_curVal, _maxCount));
}

// With a maximum of 25, Plus10 takes 20 to 25; Minus10 takes 5 to 1.
void PopupBattlePass_BuyPoint::ChangeCount(std::int64_t step) {
    // Each way has its own bound: a raise stops at the maximum, a lowering at 1. Without a point item the maximum
    // stays 0, so a raise shows 0 there.
    _curVal = step > 0 ? std::min(_curVal + step, _maxCount) : std::max<std::int64_t>(_curVal + step, 1);
    ShowCount();
}

// The slider's share is cut to a whole number: 0.5 of 25 gives 12. The far left still gives 1, and
// the upper bound is kept at 1 or more because std::clamp requires it not to lie below the lower
// one.
void PopupBattlePass_BuyPoint::OnSlider(Slider& slider) {
    _curVal = std::clamp<std::int64_t>(static_cast<std::int64_t>(slider.Value() * _maxCount), 1,
                                       std::max<std::int64_t>(_maxCount, 1));
    ShowCountText(_curVal);
}

void PopupBattlePass_BuyPoint::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return Close();
    if (name == "Minus") return ChangeCount(-1);
    if (name == "Minus10") return ChangeCount(-10);
    if (name == "Plus") return ChangeCount(1);
    if (name == "Plus10") return ChangeCount(10);
    // The flag is true only if InitPopup found a maximum above 0, so with no items held or no
    // points missing nothing is sent.
    if (name == "Ok" && _isActiveBtn)
        SendRequest<WWWAddBattlePassPoint>([&](auto& input) { input._count = _curVal; }, &button);
}
