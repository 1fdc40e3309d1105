/*
 * Fills the bar and passes its buttons on to popups and the director. OnCreate attaches the helper
 * components to nodes of the bar, then runs InitTop for what is set up once and UpdateTop for what
 * can change. The update methods redraw one part each from GameData or WorldLinks, so they can run
 * again when that state changes. Buttons of the events row go through ShowEvent, while the panel
 * and the dial are driven through _honorInfo and _scheduleTimer.
 */
#include "features/world/menu/global_top.h"

#include "app/scene_director.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/table_manager.h"
#include "features/world/honor_gate.h"
#include "features/world/menu/honor_info.h"
#include "features/world/world_links.h"
#include "foundation/util.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "ui/hud/auto_currency.h"
#include "ui/popup/popup_manager.h"

void GlobalTop::OnCreate() {
    AutoCurrency::AddPurse(Find("Background"));
    Find("Background/TicketPosition")
        .Add<AutoCurrency>()
        .init(AutoCurrency::eAnchors::AnchorsOff, AutoCurrency::eTime::TimeOff, AutoCurrency::eBuy::BuyOn,
              AutoCurrency::eTicket::none, CurrencyId::kActionPoint);
    // Must be set before UpdateTop runs, since UpdateTitle and UpdateTitleNew use the handle
    // without a check.
    _honorInfo = Find("Background/Mark").Add<HonorInfo>();
    _scheduleTimer = GetNode().Add<ScheduleTimer>();
    _scheduleTimer->InitScheduleTimer(Find<Widget>("Background/Mark"));
    InitTop();
    UpdateTop();
}

void GlobalTop::InitTop() {
    SetText("Background/Name", GameData::Instance()._userName);
    InitBattlePassInfo();
}

void GlobalTop::InitBattlePassInfo() {
    // A text that does not parse resets the date to its default, so nothing from a failed read is
    // compared later.
    if (!Util::StringToDateTime(Tables().GameConfig("battlePassEndDate"), _battlePassEndDate, Util::kDesignDateFormat))
        _battlePassEndDate = {};
}

bool GlobalTop::IsBattlePassSeason() const { return Util::GetCurrentTime() < _battlePassEndDate; }

void GlobalTop::UpdateTop() {
    UpdateHonor();
    // Passes hide = false on, so a full update also brings back buttons that
    // SetEventsActive(false) had hidden.
    SetEventsActive(true);
    UpdateTitle();
    UpdateTitleNew();
    UpdateFirstPay();
    UpdateBattlePass();
}

void GlobalTop::UpdateHonor() {
    // The panel is optional. Without it the grade is not drawn either, and _honorInfo ignores the
    // title calls because it never received a panel.
    Node* panel = TryFind("HonorInfo");
    if (!panel) return;
    HonorGate::ShowGrade(Find("Background"), *HonorGate::PlayerGrade());
    // Also closes the panel, so a refresh while the player has it open shuts it.
    _honorInfo->init(*panel);
}

bool GlobalTop::ShowEvent(std::string_view name, bool isShown) {
    auto& row = Find<Grid>("Background/Events");
    // A missing button answers false, which keeps callers from writing to labels beneath it.
    Node* button = row.TryFind(name);
    if (!button) return false;
    button->SetActive(isShown);
    row.Reposition();
    return isShown;
}

void GlobalTop::UpdateHotTime(bool hide) {
    // Hiding is treated as zero buffs: with 2 running, hide = false shows the button with a 2,
    // while hide = true hides it and leaves the label alone.
    const int count = hide ? 0 : WorldLinks::CountHotTimeBuffs();
    if (ShowEvent("HotTime", count > 0)) SetText("Background/Events/HotTime/CountLabel", count);
}

void GlobalTop::UpdateNewEvent(bool hide) {
    if (ShowEvent("EventList", !hide && WorldLinks::HasEvents() && !WorldLinks::HidesEventList())) {
        Show("Background/Events/EventList/Icon/New", WorldLinks::HasNewEvent());
    }
}

void GlobalTop::UpdateFirstPay() {
    // Offered while the save entry is empty; once anything is stored there, the next call hides
    // the button.
    ShowEvent("FirstpayReward", GameData::Instance().GetClientSave(ClientSave::eType::FirstBuyReward).empty());
}

void GlobalTop::UpdateBattlePass() {
    if (ShowEvent("BattlePass", IsBattlePassSeason()))
        Show("Background/Events/BattlePass/New", WorldLinks::HasBattlePassNews());
}

void GlobalTop::UpdateTitle() {
    SetText("Background/TitleName", GameData::Instance().GetTitleName());
    _honorInfo->UpdateTitle();
}

void GlobalTop::UpdateTitleNew() {
    Show("Background/Mark/New", !GameData::Instance()._newTitleList.empty());
    _honorInfo->UpdateTitleNew();
}

void GlobalTop::SetEventsActive(bool isActive) {
    // The flag flips on the way. Active only permits the buttons: each still needs a running buff
    // or an event to appear.
    UpdateHotTime(!isActive);
    UpdateNewEvent(!isActive);
}

void GlobalTop::UpdateEssenceCount() { _honorInfo->UpdateEssenceCount(); }
void GlobalTop::SetScheduleTimer(float elapsedSeconds) { _scheduleTimer->SetScheduleTimer(elapsedSeconds); }
void GlobalTop::HideHonorInfo() { _honorInfo->HideInfo(); }

void GlobalTop::Message(Button& button) {
    Dispatch(button);
    SceneDirector::Instance().ButtonMsg(button);
}

void GlobalTop::Dispatch(Button& button) {
    // Some entries are known by the button's own name, others by the name of the node that holds
    // it, so a pressed button must have a parent. A name that matches nothing opens nothing here.
    const std::string& parent = button.GetNode().Parent()->Name();
    if (button.Name() == "HotTime") Popups().Show(PopupType::HotTimeList);
    if (button.Name() == "BattlePass") WorldLinks::OpenBattlePass();
    if (parent == "EventList") Popups().Show(PopupType::EventList);
    if (parent == "FirstpayReward") Popups().Show(PopupType::FirstpayReward);
}
