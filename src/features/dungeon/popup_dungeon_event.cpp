/*
 * Runs the popups for an event that has struck a dungeon: an attack, a collapse or a strike. The
 * base class finds the event, shows the time left and handles the buttons. Each kind supplies its
 * constants through Describe, reads its own fields in ReadEvent and settles the event in Act, by a
 * battle or a request. An advert is the other way out for all three and ends in OnAdsResolve,
 * which removes the event and plays the kind's effect. The flag isAds locks the buttons while the
 * advert is under way.
 */
#include "features/dungeon/popup_dungeon_event.h"

#include "battle/flow/popup_battle.h"
#include "design/core/heroes/domain/design_industry.h"
#include "design/core/monsters/design_monster.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/table_manager.h"
#include "features/dungeon/dungeon_endpoints.h"
#include "features/dungeon/popup_dungeon.h"
#include "features/shop/advert_rewards.h"
#include "features/world/world_scene.h"
#include "foundation/texts.h"
#include "model/monster.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/costs/check_consume_actions.h"
#include "ui/effects/world_effects.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupDungeonEventAttacked);
REGISTER_POPUP(PopupDungeonEventCollapse);
REGISTER_POPUP(PopupDungeonEventStrike);

// Event kinds outside these three open nothing.
void PopupDungeonEventBase::Open(const DungeonEvent& event, const Shared<Dungeon>& dungeon) {
    switch (event.GetEventType()) {
    case DungeonEvent::eEventType::attacked: return Popups().Show<PopupDungeonEventAttacked>().InitPopup(dungeon);
    case DungeonEvent::eEventType::collapse: return Popups().Show<PopupDungeonEventCollapse>().InitPopup(dungeon);
    case DungeonEvent::eEventType::strike: return Popups().Show<PopupDungeonEventStrike>().InitPopup(dungeon);
    default: break;
    }
}

// The order matters: the event is found and its kind checked, ReadEvent copies the kind's fields,
// and ShowContent draws from those copies. A dungeon without an event, or with one of another
// kind, closes the popup at once.
void PopupDungeonEventBase::InitPopup(const Shared<Dungeon>& dungeon) {
    _dungeon = dungeon;
    _data = dungeon ? Inventory::Instance()._dicDungeonEvent.Get(dungeon->_idx) : nullptr;
    // The ReadEvent overrides cast the event with static_cast and no check of their own, so this
    // comparison is what makes their casts valid.
    if (!_data || _data->GetEventType() != Describe().type) return CloseNow();
    ReadEvent(_data);
    updateInfo();
    ShowContent();
}

// Shows either hours or minutes, not both: 2 hours 40 minutes gives the hours text with 2, and 35
// minutes gives the minutes text with 35. An event 5 minutes past its end shows 0 minutes, not -5.
void PopupDungeonEventBase::updateInfo() {
    const Kind& kind = Describe();
    const TimeSpan left = _data->getSpanTime();
    // Set once: the popup does not count down.
    SetText("Time", left.Hours() < 1 ? Format(Tables().String(kind.minutesTextId), std::max(0, left.Minutes()))
                                     : Format(Tables().String(kind.hoursTextId), left.Hours()));
}

void PopupDungeonEventBase::Message(Button& button) {
    // While an advert is under way even Close is ignored, so the popup is still there to take the
    // outcome.
    if (isAds) return;
    const std::string& name = button.Name();
    if (name == "Close") return Close();
    if (name == "Ads") {
        isAds = true;
        AdsIntegration::Instance().Show(AdsIntegration::eType::dungeon_event,
                                        WhileAlive([this](AdsIntegration::Outcome outcome) { OnAds(outcome); }));
        return;
    }
    if (name != Describe().action) return;
    // Tested again on the press because the popup may have stayed open past the event's end.
    if (!_data->isEventTime(true)) return ShowOver();
    Act(button);
}

void PopupDungeonEventBase::ShowOver() {
    const auto dungeon = _dungeon;
    CloseNow();
    ToastTop(Describe().overTextId);
    const auto design = dungeon->GetDesignDungeon();
    // Fortresses have a popup type of their own, so the design decides which to open. Without a
    // design row the ordinary dungeon popup is used.
    if (design && design->_type == DungeonKind::Fortress) {
        Popups().Show<PopupDungeonFortress>().InitPopup(dungeon->_idx, false, DungeonDetails::Tab::State);
    } else {
        Popups().Show<PopupDungeon>().InitPopup(dungeon->_idx, false, DungeonDetails::Tab::State);
    }
}

// The lock is lifted here only for an advert cut short. When earned, or when no advert was
// available, isAds stays set until OnAdsResolve or OnAdsFail clears it, so a second press cannot
// ask twice.
void PopupDungeonEventBase::OnAds(AdsIntegration::Outcome outcome) {
    if (outcome == AdsIntegration::Outcome::Earned) return SendAdsReward();
    if (outcome == AdsIntegration::Outcome::NoAdvert) {
        MsgBox::Tell(Texts::kNoAdvert, WhileAlive([this] { OnAdsNotShow(); }));
        return;
    }
    isAds = false;
    MsgBox::Tell(Texts::kAdvertCutShort);
}

void PopupDungeonEventBase::OnAdsNotShow() { SendAdsReward(); }

void PopupDungeonEventBase::SendAdsReward() {
    SendRequest<WWWPlayAds>([&](auto& input) {
        input._type = static_cast<int>(AdsIntegration::eType::dungeon_event);
        input._dungeonIdx = _dungeon->_idx;
    });
}

void PopupDungeonEventBase::OnAdsResolve() {
    // The index and the effect are read up front because this popup is among those closed below.
    // The code after the loop uses just these two locals.
    const std::int64_t idx = _dungeon->_idx;
    const PopupType effect = Describe().effect;
    auto& events = Inventory::Instance()._dicDungeonEvent;
    if (const auto event = events.Get(idx)) {
        // Marked completed and shown to the world scene while it is still in the map; removed
        // first, the scene's check could no longer find it there.
        event->_isCompleted = true;
        WorldScene::IfCurrent(&WorldScene::CheckDungeonEvent);
        events.Remove(idx);
    }
    isAds = false;
    using enum PopupType;
    for (const PopupType type : {PopupType::Dungeon, DungeonFortress, DungeonManage, DungeonEvent_Attacked,
                                 DungeonEvent_Strike, DungeonEvent_Collapse})
        Popups().Close(type);
    // Shown after the dungeon popups are closed, so that none of them covers the effect. Describe
    // names one effect, so at most one of the three tests matches.
    if (effect == FX_DungeonEvent_Attacked)
        Popups().Show<PopupFXDungeonEventAttacked>(PopupAnimation::None, false).InitPopup(idx);
    if (effect == FX_DungeonEvent_Collapse)
        Popups().Show<PopupFXDungeonEventCollapse>(PopupAnimation::None, false).InitPopup(idx);
    if (effect == FX_DungeonEvent_Strike)
        Popups().Show<PopupFXDungeonEventStrike>(PopupAnimation::None, false).InitPopup(idx);
}

const PopupDungeonEventBase::Kind& PopupDungeonEventAttacked::Describe() const {
    // The three text ids are, in order, for hours, minutes and an event already over. Swapping the
    // first two would put a number of hours into the minutes text. The action must equal the
    // button's name, or Message ignores the press.
    static const Kind kind{DungeonEvent::eEventType::attacked, "Fight", 60704, 60705, 60708,
                           PopupType::FX_DungeonEvent_Attacked};
    return kind;
}

void PopupDungeonEventAttacked::ReadEvent(const Shared<DungeonEvent>& event) {
    const auto& attack = static_cast<const DungeonEventAttacked&>(*event);
    // Emptied first, since a popup set up again would otherwise add the new attackers to the old
    // ones.
    _monsterList.clear();
    for (const int id :
         {attack._monster1Id, attack._monster2Id, attack._monster3Id, attack._monster4Id, attack._monster5Id}) {
        // Empty slots and ids without a design row are left out, so the list has no gaps: ids 12,
        // 0, 7, 0, 0 give two monsters if both rows exist.
        const auto row = id >= 1 ? TableManager::Get<DesignMonster>().GetMonster(id) : nullptr;
        if (row) _monsterList.Add(DisplayMonster(row->_index));
    }
}

void PopupDungeonEventAttacked::updateMonster() {
    Find<Grid>("Monsters/Grid").Show(_monsterList.Count(), Find("Prefab_Monster"), [&](Node& cell, int index) {
        ShowMonsterCard(cell.Find("Card"), _monsterList[index], CardType::Monster_Battle_EnemyMonster);
    });
}

// Builds the enemies from the monsters on show, so the battle is against those the player saw. The
// fourth argument is the owned dungeon's index, which ties the battle to this event.
void PopupDungeonEventAttacked::Act(Button&) {
    List<int> enemies;
    for (const auto& monster : _monsterList) {
        if (monster->_designId >= 1) enemies.Add(monster->_designId);
    }
    Popups().Show<PopupBattle>().InitPopup(0, enemies, BattleType::Battle_DungeonEventAttacked, _dungeon->_idx, 0, {},
                                           {});
}

const PopupDungeonEventBase::Kind& PopupDungeonEventCollapse::Describe() const {
    static const Kind kind{DungeonEvent::eEventType::collapse, "Repair", 60724, 60725, 60728,
                           PopupType::FX_DungeonEvent_Collapse};
    return kind;
}

void PopupDungeonEventCollapse::ReadEvent(const Shared<DungeonEvent>& event) {
    _repaireCost = static_cast<const DungeonEventCollapse&>(*event)._repaireCost;
}

// Worked out on each call from the event's raw cost, so the label and the gold check in Act follow
// the same rule and the industries held at that moment.
std::int64_t PopupDungeonEventCollapse::Cost() const {
    return Inventory::Instance().CalcIndustryValue(_repaireCost, IndustryFunctionType::Dungeon_Cost);
}

void PopupDungeonEventCollapse::ShowContent() {
    Label& label = LabelAt("Cost/Label");
    // The label's first text is the pattern and is kept before it is overwritten. With "Cost {0}"
    // and 500 the label becomes "Cost 500"; taking that as the pattern next time would leave no
    // place for a new price.
    if (_formatCost.empty()) _formatCost = label.Text();
    label.SetText(Format(_formatCost, Cost()));
}

void PopupDungeonEventCollapse::Act(Button& button) {
    if (GameData::Instance()._gold() < Cost()) return ToastTop(Texts::kCannotPay);
    // The request names the event's kind and the dungeon, not the price.
    SendRequest<WWWCompleteDungeonEvent>(
        [&](auto& input) {
            input._type = DungeonEvent::eEventType::collapse;
            input._dungeonIdx = _dungeon->_idx;
        },
        &button);
}

const PopupDungeonEventBase::Kind& PopupDungeonEventStrike::Describe() const {
    static const Kind kind{DungeonEvent::eEventType::strike, "Negotiation", 60745, 60746, 60749,
                           PopupType::FX_DungeonEvent_Strike};
    return kind;
}

void PopupDungeonEventStrike::ReadEvent(const Shared<DungeonEvent>& event) {
    const auto& strike = static_cast<const DungeonEventStrike&>(*event);
    _monsterIdList.clear();
    for (const int id : {strike._monster1Id, strike._monster2Id, strike._monster3Id}) {
        if (id > 0) _monsterIdList.Add(id);
    }
    // Sets up the cost check with the ids just read, so it must follow the loop. GetOrAdd reuses
    // the component when the popup is set up again.
    Find("Cost").GetOrAdd<CheckConsumeDungeonEventStrike>().init(_monsterIdList, this);
}

// Drops ids without a design row from the cards alone; _monsterIdList, which the cost check was
// given, stays as read.
void PopupDungeonEventStrike::updateMonster() {
    const List<int> shown =
        _monsterIdList.Where([](int id) { return TableManager::Get<DesignMonster>().GetMonster(id) != nullptr; });
    Find<Grid>("Monsters/Grid").Show(shown.Count(), Find("Prefab_Monster"), [&](Node& cell, int index) {
        ShowMonsterCard(cell.Find("Card"), shown[index], CardType::Monster_Normal);
    });
}

void PopupDungeonEventStrike::Act(Button& button) {
    // Relies on ReadEvent having added the component to the Cost node, as Get does not ask for a
    // new one.
    if (!Find("Cost").Get<CheckConsumeDungeonEventStrike>().CanPay()) return ToastTop(Texts::kCannotPay);
    SendRequest<WWWCompleteDungeonEvent>(
        [&](auto& input) {
            input._type = DungeonEvent::eEventType::strike;
            input._dungeonIdx = _dungeon->_idx;
        },
        &button);
}
