/*
 * Runs a series of tower battles, or skips a floor several times in one request, and shows what
 * the battles brought. The count popup takes the number and either sends the skip or writes the
 * run into GameData and opens the state popup, which readies the party and starts one battle after
 * another. The counters and summed rewards live in GameData, so the popups can come and go during
 * a run. A run ends through EndRun, which resets that state, so a report has to read it first.
 */
#include "features/modes/dimension/popup_dimension_tower_auto.h"

#include "app/scene_director.h"
#include "battle/flow/popup_battle.h"
#include "battle/flow/requests/mode_battles.h"
#include "battle/flow/scene/battle_scene.h"
#include "design/table_manager.h"
#include "features/modes/dimension/dimension_tower_scene.h"
#include "foundation/option.h"
#include "model/item.h"
#include "platform/widgets/slider.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"
#include "ui/util_nodes.h"

REGISTER_POPUP(PopupDimensionTowerAutoCount);
REGISTER_POPUP(PopupDimensionTowerAutoReward);
REGISTER_POPUP(PopupDimensionTowerAutoEnd);
REGISTER_POPUP(PopupDimensionTowerAuto);

namespace {

using Pause = PopupDimensionTowerAutoReward::PAUSE_STATE;
using Setting = Option::OptionType;

constexpr int kTextCount = 64403;
constexpr int kTextFought = 64414;
constexpr int kTextEnded = 64405;
constexpr int kTextPaused = 64406;
constexpr int kTextShortParty = 53609;
constexpr int kTextFallenNeedsParty = 53772;
/// A tower party has five places.
constexpr int kFullParty = 5;

/// One card for each summed reward.
void ShowSums(Node& grid) {
    grid.DestroyChildren();
    for (const auto& [designId, item] : GameData::Instance()._sumDimensionRewardList)
        AddCard<ItemCard>(grid).setCard(DisplayItem(designId, item->_count), CardType::Item_Normal);
    grid.Get<Grid>().Reposition();
}

/// A saved party of "0" is nobody.
std::string SavedParty(Setting setting) {
    // An option that was not saved also gives an empty string, so callers need a single test.
    const std::string party = Option::GetOption(setting, "");
    return party == "0" ? "" : party;
}

}  // namespace

// Turns the slider's position into a number of battles, at least 1. With a maximum of 10, a slider
// at 0.5 gives 5, and one at 0 gives 0, which is raised to 1.
int PopupDimensionTowerAutoCount::CountAt(float sliderValue, int maxPlayCount) {
    // The product is single precision, as the slider's own is.
    const float product = sliderValue * static_cast<float>(maxPlayCount);
    return std::max(1, ToInt32(product));
}

// Starts at the highest count, with the slider at its far end. The maximum is the smaller of
// _dimensionAP and kMostBattles. If it is 0, the popup still opens, but Yes only closes it.
void PopupDimensionTowerAutoCount::InitPopup(int dimensionID, Type type) {
    _type = type;
    _dimensionID = dimensionID;
    _maxPlayCount = std::min<int>(GameData::Instance()._dimensionAP(), kMostBattles);
    _curCount = _maxPlayCount;
    _count = Find<Label>("Background/Count/Label");
    _countSlider = Find<Slider>("Background/Count/Slider");
    _countSlider->SetSteps(_maxPlayCount);
    _countSlider->SetValueSilently(1);
    _countSlider->onChange.Set(this, &PopupDimensionTowerAutoCount::ChangeCountSlider);
    UpdateCount();
}

void PopupDimensionTowerAutoCount::UpdateCount() { _count->SetText(Format(Tables().String(kTextCount), _curCount)); }

// Runs when the player drags the slider. The maximum is taken as at least 1, so the count and the
// division below hold when nothing can be played.
void PopupDimensionTowerAutoCount::ChangeCountSlider(Slider& slider) {
    if (_sliderChangeLock) return;
    _curCount = std::min(CountAt(slider.Value(), std::max(1, _maxPlayCount)), std::max(1, _maxPlayCount));
    if (_curCount <= 1) {
        _curCount = 1;
        // Puts the slider at the place of one battle, 0.1 for a maximum of 10, so that it does not
        // rest at 0 while the label says 1. The silent setter keeps this handler from being called
        // again.
        slider.SetValueSilently(1.0f / static_cast<float>(std::max(1, _maxPlayCount)));
    }
    UpdateCount();
}

// Moves the slider to match a count set by the buttons. The lock makes ChangeCountSlider ignore
// the change; otherwise it would work the count out again from a rounded fraction and might
// replace the one just chosen.
void PopupDimensionTowerAutoCount::MoveSlider() {
    _sliderChangeLock = true;
    _countSlider->SetValue(static_cast<float>(_curCount) / static_cast<float>(std::max(1, _maxPlayCount)));
    _sliderChangeLock = false;
    UpdateCount();
}

void PopupDimensionTowerAutoCount::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return Close();
    if (name == "Minus") {
        _curCount = std::max(1, _curCount - 1);
        return MoveSlider();
    }
    if (name == "Plus") {
        _curCount = std::min(std::max(1, _maxPlayCount), _curCount + 1);
        return MoveSlider();
    }
    if (name != "Yes") return;
    Close();
    // Plus can raise the count to 1 even when the maximum is 0, so both are tested.
    if (_curCount < 1 || _maxPlayCount < 1) return;
    if (_type == Type::Skip) return SendSkip();
    GameData& account = GameData::Instance();
    // The run has to be complete in GameData before the state popup opens, since GotoBattle
    // compares these two counters.
    account._isAutoDimensionPlay = true;
    account._autoDimensionPlayCount = _curCount;
    account._autoCurDimensionPlayCount = 0;
    auto& state = Popups().Show<PopupDimensionTowerAuto>(PopupAnimation::None, false);
    state.InitPopup(PopupDimensionTowerAuto::Type::Normal);
    state.Delay(PopupDimensionTowerAuto::kStepDelay, &PopupDimensionTowerAuto::CallReady);
}

// Skips the floor _curCount times with the saved party. The tower's own party comes first. The
// general battle party replaces it only if the tower has neither heroes nor monsters saved, so a
// party of monsters alone is sent with no heroes. A fallen event's tower refuses an empty hero
// list with a message.
void PopupDimensionTowerAutoCount::SendSkip() const {
    auto* tower = DimensionTowerScene::Current();
    // CheckEndEventTower shows its own message, so nothing more is said here.
    if (tower && tower->CheckEndEventTower()) return;
    std::string heroes = SavedParty(Setting::BattleDimensionCharList);
    if (heroes.empty() && SavedParty(Setting::BattleDimensionMonList).empty())
        heroes = SavedParty(Setting::BattleCharList);
    if (heroes.empty() && tower && tower->GetTypeEventTower() == DimensionTowerScene::EventType::FallenEvent) {
        MsgBox::Tell(kTextFallenNeedsParty);
        return;
    }
    const int floorId = _dimensionID;
    const auto count = static_cast<std::int16_t>(_curCount);
    SendRequest<WWWBattleDimensionSkip>([&](auto& input) {
        input._dimensionId = floorId;
        input._skipCount = count;
        // A hero no longer held is left out.
        for (const std::string& entry : Split(heroes, ',', EmptyPieces::Drop)) {
            const auto hero = Inventory::Instance().GetCharacterDataOnlyOwner(ParseLong(entry));
            if (!hero) continue;
            // The two lists are filled together, so the same position in both means the same hero.
            input._charIdxList.Add(hero->_idx);
            input._charIdList.Add(hero->_designId);
        }
    });
}

// The children are the layouts, each named after a value of Type; one is left visible.
void PopupDimensionTowerAuto::InitPopup(Type type) {
    Util::ActiveChild(GetNode(), false);
    Show(EnumName(type), true);
}

// Close does not end the run. It opens the pause report, and the run ends only if the player
// answers Yes there.
void PopupDimensionTowerAuto::Message(Button& button) {
    if (button.Name() == "Close") return PauseAuto();
    if (button.Name() == "Boost") {
        if (auto* scene = SceneDirector::GetCurScene<BattleScene>()) scene->Boost();
    }
}

// Needs the battle popup to be open and does nothing without it. A party with fewer than five
// chosen ends the run with a message and no report.
void PopupDimensionTowerAuto::CallReady() {
    auto* party = Popups().GetPopupScript<PopupBattle>();
    if (!party) return;
    if (party->getSelectList().Count() >= kFullParty) return party->OnAutoPlayDimension();
    CancelAuto(false, Pause::None);
    MsgBox::Tell(kTextShortParty);
}

// Starts the next battle while _dimensionAP is left and fewer have been fought than asked for.
// With 3 asked, counts of 0, 1 and 2 start a battle and 3 ends the run. The count is not raised
// here.
void PopupDimensionTowerAuto::GotoBattle() {
    const GameData& account = GameData::Instance();
    if (account._dimensionAP() > 0 && account._autoCurDimensionPlayCount < account._autoDimensionPlayCount) {
        if (auto* tower = DimensionTowerScene::Current()) tower->BattleStart();
        return;
    }
    CancelAuto(true, Pause::CANCEL);
}

// The report comes first because it reads the count and the rewards from GameData, which EndRun
// resets.
void PopupDimensionTowerAuto::CancelAuto(bool showMsg, Pause pause_state) {
    if (showMsg) Popups().Show<PopupDimensionTowerAutoReward>().InitPopup(pause_state);
    EndRun();
}

// Finds the state popup through the manager, so other popups can call this without holding it,
// even when it is not open.
void PopupDimensionTowerAuto::EndRun() {
    GameData::Instance().ResetAutoDimensionPlay();
    Popups().IfOpen(&PopupBattle::HideAutoCheck);
    if (auto* popup = Popups().GetPopupScript<PopupDimensionTowerAuto>()) {
        // A CallReady still waiting would otherwise go on with a run that has ended.
        popup->CancelAllDelayed();
        popup->CloseNow();
    }
}

void PopupDimensionTowerAuto::PauseAuto() { Popups().Show<PopupDimensionTowerAutoReward>().InitPopup(Pause::PAUSE); }

void PopupDimensionTowerAuto::ChangeBoostLabel(float boost) {
    SetText("Battle/Boost/Label", Format("x {0}", ToInt32(boost)));
}

// Both panels are hidden first, and the state then decides which one returns. With None only the
// total and the rewards show.
void PopupDimensionTowerAutoReward::InitPopup(PAUSE_STATE pauseState) {
    const int fought = GameData::Instance()._autoCurDimensionPlayCount;
    SetText("TotalLabel", Format(Tables().String(kTextFought), fought));
    Show("TotalLabel", true);
    ShowSums(Find("ScrollView/Grid"));
    Hide("Autofail");
    Hide("AutoStop");
    switch (pauseState) {
    case PAUSE_STATE::CANCEL:
    case PAUSE_STATE::LOSE:
    case PAUSE_STATE::LAST_FLOOR:
    case PAUSE_STATE::ITEM_FULL: {
        // CANCEL matches none of the three labels, so the panel appears without a reason.
        Node& fail = Show("Autofail");
        View(fail).Show("LoseLabel", pauseState == PAUSE_STATE::LOSE);
        View(fail).Show("NoFloorLabel", pauseState == PAUSE_STATE::LAST_FLOOR);
        View(fail).Show("ItemFullLabel", pauseState == PAUSE_STATE::ITEM_FULL);
        break;
    }
    case PAUSE_STATE::PAUSE:
        Show("AutoStop");
        // The pause text already holds the number of battles, so the total is hidden.
        Hide("TotalLabel");
        SetText("AutoStop/AutoStopLabel", Format(Tables().String(kTextPaused), fought));
        break;
    default: break;
    }
}

// Close leaves the run as it is, which lets a paused one go on. Yes ends it; after CancelAuto the
// run has already been reset.
void PopupDimensionTowerAutoReward::Message(Button& button) {
    if (button.Name() == "Close") return Close();
    if (button.Name() != "Yes") return;
    Close();
    PopupDimensionTowerAuto::EndRun();
}

// One popup serves both the pause and the end: isPause picks the text and which of the two nodes
// shows. ItemPosition must carry a Grid, as ShowSums lays it out.
void PopupDimensionTowerAutoEnd::InitPopup(bool isPause) {
    const int fought = GameData::Instance()._autoCurDimensionPlayCount;
    SetText("Label", Format(Tables().String(isPause ? kTextPaused : kTextEnded), fought));
    ShowSums(Find("ItemPosition"));
    Show("AutoEnd", !isPause);
    Show("Pause", isPause);
}

// As in the reward popup, only Yes ends the run.
void PopupDimensionTowerAutoEnd::Message(Button& button) {
    if (button.Name() == "Close") return Close();
    if (button.Name() != "Yes") return;
    Close();
    PopupDimensionTowerAuto::EndRun();
}
