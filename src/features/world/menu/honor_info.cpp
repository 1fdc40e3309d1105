/*
 * Fills the honour panel and runs the turn dial. HonorInfo does nothing visible until init hands
 * it a panel; from then on a press toggles that panel through its GlobalSubMenu, and the panel's
 * buttons come back to Message. init draws grades, points, limits and currencies but not the
 * title, which the owner sets through UpdateTitle and UpdateTitleNew. ScheduleTimer is independent
 * of the panel: InitScheduleTimer builds the rig, and each SetScheduleTimer restarts the hand at a
 * given time.
 */
#include "features/world/menu/honor_info.h"

#include "app/global.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/table_manager.h"
#include "features/world/honor_gate.h"
#include "features/world/menu/global_sub_menu.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "net/scheduler.h"
#include "platform/services/host.h"
#include "state/action_points.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/hooks.h"
#include "state/inventory.h"
#include "state/records/shop.h"
#include "state/union_manager.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_guide.h"
#include "ui/popup/popup_manager.h"

namespace {

// Text ids for a line whose count is under the limit, and for one that has met or passed it.
struct LimitTexts {
    int below;
    int reached;
};

// The limit passed in already contains the premium share, which is why it is subtracted for the
// breakdown. With count 3, limit 10 and share 4, the `below` text gets 3 and 10, and an open
// premium service appends 6 plus 4 in brackets. At count 10 the `reached` text is used. With the
// service closed the share is ignored.
std::string LimitLine(LimitTexts texts, int count, int limit, int premiumShare) {
    std::string line = Format(Tables().String(count < limit ? texts.below : texts.reached), count, limit);
    if (!GameData::Instance()._premiumService->IsOpen()) return line;
    return line + Format("({0}+[0FCE00]{1}[-])", limit - premiumShare, premiumShare);
}

}  // namespace

void HonorInfo::init(Node& panel) {
    constexpr int kTextName = 50232;
    constexpr int kTextPremiumEnd = 50236;
    constexpr std::string_view kEndFormat = "yyyy-MM-dd HH:mm";
    // init runs again on every refresh of the bar, so the component and the button routing are set
    // up only while the handle is still empty. Assigning _honorObj before this test would skip
    // them.
    if (!_honorObj) {
        panel.GetOrAdd<GlobalSubMenu>();
        Button::RouteAll(panel, this, &HonorInfo::Message);
    }
    _honorObj = panel;
    // Works only after the two steps above: it returns at once without _honorObj, and it expects
    // the GlobalSubMenu on the panel.
    HideInfo();
    const View view = panel;
    const PremiumServiceData& premium = *GameData::Instance()._premiumService;
    view.SetText("Name/Label", Format(Tables().String(kTextName), GameData::Instance()._userName));
    // Once shown, the premium days stay for as long as the panel: a service that has run out shows its end.
    if (premium.IsOpen()) {
        view.Show("PremiumDDay");
        view.SetText("PremiumDDay/PremiumDDay_Label",
                     Format(Tables().String(kTextPremiumEnd), Util::DateTimeToString(premium._endDate, kEndFormat)));
    }
    view.SetText("UserCode", Global::GetUserCode()).SetActive(Tables().GameConfig("LABEL_USERCODE") == "1");
    ShowGrades();
    ShowPoints();
    ShowLimits();
    UpdateCurrency();
}

void HonorInfo::HideInfo() {
    if (_honorObj) _honorObj->Get<GlobalSubMenu>().HideMenu();
}

// Writes one label per honour level into the slot named after the level's number, and highlights
// the player's own.
void HonorInfo::ShowGrades() {
    constexpr int kOwnFontSize = 24;
    constexpr Color kOwnColor{1, 235 / 255.0f, 4 / 255.0f};
    const Node& list = _honorObj->Find("CurTitle/List");
    const auto& plain = list.Find<Label>("Template");
    const int ownLevel = HonorGate::PlayerGrade()->_honorLevel;
    // Starts empty so that the first grade never counts as a repeat. Levels 1, 1, 2 label the
    // first and third grade; this relies on grades of one level standing next to each other in the
    // table.
    std::optional<int> previousLevel;
    for (const auto& [index, grade] : Tables().GetDictionDesignHonor()) {
        // A level is named by the first of its grades.
        if (std::exchange(previousLevel, grade->_honorLevel) == grade->_honorLevel) continue;
        // A level for which the layout has no slot is passed over.
        Node* slot = list.TryFind(Format("{0}", grade->_honorLevel));
        if (!slot) continue;
        // The template is copied only into an empty slot; later calls reuse that child, so labels
        // do not pile up.
        if (slot->ChildCount() == 0) Instantiate(plain.GetNode(), slot).SetPosition({});
        Label& label = View(slot->Child(0)).SetText("", Tables().String(grade->_name));
        const bool isOwn = grade->_honorLevel == ownLevel;
        // Both cases are written, because a reused label may still carry the highlight from a
        // level the player has since left.
        label.SetFontSize(isOwn ? kOwnFontSize : plain.FontSize());
        label.SetColor(isOwn ? kOwnColor : plain.GetColor());
    }
}

void HonorInfo::ShowPoints() {
    const View view = *_honorObj;
    const int points = GameData::Instance().honorPoint;
    const auto grade = HonorGate::PlayerGrade();
    int earned = 0, needed = 0;
    grade->GetExpValue(points, earned, needed);
    // At the highest honour the numbers give way to MAX and the bar is set full, whatever
    // GetExpValue returned.
    const bool isTop = Tables().IsMaxHonor(points);
    view.SetText("Point/Label", isTop ? std::string("MAX") : Format("{0} / {1}", earned, needed));
    view.SetValue("Point/Guage", isTop ? 1 : grade->GetExpValue(points));
    view.SetText("MaxTitle/Label", HonorGate::NameOf(*grade));
}

void HonorInfo::ShowLimits() {
    constexpr LimitTexts kExplorations{51013, 51015}, kDungeons{52077, 52078}, kCamps{50215, 50216};
    const View view = *_honorObj;
    const Inventory& own = Inventory::Instance();
    const PremiumServiceData& premium = *GameData::Instance()._premiumService;
    view.SetText("MaxSearch/Label",
                 LimitLine(kExplorations, own.GetSearchWorldCount(), own.GetMaxSearchWorldCount(), premium._searchAdd));
    view.SetText("MaxDungeon/Label",
                 LimitLine(kDungeons, own.GetDungeonCount(), own.GetMaxDungeonCount(), premium._dungeonAdd));
    view.SetText("MaxCamp/Label", LimitLine(kCamps, own.GetCampCount(), Util::getMaxCampCount(), premium._campAdd));
    // Kept as a method of its own so that the bar can refresh this one line when the essence count
    // changes.
    UpdateEssenceCount();
}

void HonorInfo::UpdateEssenceCount() {
    constexpr LimitTexts kEssences{50206, 50207};
    // The bar may call this before init has supplied a panel, or when it has none.
    if (!_honorObj) return;
    const Inventory& own = Inventory::Instance();
    View(*_honorObj)
        .SetText("MaxSupplier/Label", LimitLine(kEssences, own.GetEssenceCount(), own.GetMaxEssenceCount(),
                                                GameData::Instance()._premiumService->_essenceAdd));
}

void HonorInfo::UpdateCurrency() {
    // Currency ids follow the order of the labels: the counter is raised before each read, so the
    // first label shows currency 1 and "Medal/Label" shows 6. Moving or inserting a label shifts
    // the ids after it.
    int type = 0;
    for (const char* label : {"Essence/Red/Count", "Essence/Green/Count", "Essence/White/Count", "Essence/Pink/Count",
                              "Essence/Blue/Count", "Medal/Label"}) {
        View(*_honorObj).SetText(label, Format("{0:N0}", GameData::Instance()._currency->GetCurrency(++type)));
    }
}

void HonorInfo::UpdateTitle() {
    constexpr int kTextTitle = 50234;
    if (!_honorObj) return;
    View(*_honorObj)
        .SetText("TitleName/Label", Format(Tables().String(kTextTitle), GameData::Instance().GetTitleName()));
}

void HonorInfo::UpdateTitleNew() {
    if (!_honorObj) return;
    View(*_honorObj).Show("TitleNameSetting/New", !GameData::Instance()._newTitleList.empty());
}

void HonorInfo::OnPress(bool isDown) {
    // Acts on release, not on the press itself. ToggleMenu then starts the short delay that keeps
    // the end of this same touch from closing the panel.
    if (isDown || !_honorObj) return;
    _honorObj->Get<GlobalSubMenu>().ToggleMenu();
    Hooks::Reports().SendMissionProgress(ReportHooks::MissionCondition::HonorInfo_Show, 1, false, 0);
    UnionManager::Instance().SendProgress(UnionManager::Condition::HonorInfo_Show, 0, 1, false);
}

void HonorInfo::Message(Button& button) {
    // Guide buttons are recognised by their component, so their names do not matter.
    if (const auto* guide = button.GetNode().TryGet<AttachPopupGuide>()) Popups().Show(*guide);
    if (button.Name() == "Ranking") Popups().Show(PopupType::LevelRanking);
    if (button.Name() == "IncomeRanking") Popups().Show(PopupType::IncomeRanking);
    if (button.Name() == "TitleNameSetting") Popups().Show(PopupType::TitleNameSetting);
    if (button.Name() == "Copy") {
        Host::Instance().SetClipboard(Global::GetUserCode());
        ToastTop(Texts::kUserCodeCopied);
    }
    // Runs after any routed button, including one that matched no case above.
    HideInfo();
}

void ScheduleTimer::InitScheduleTimer(Widget& anchor) {
    Node& timer = Instantiate("World/Prefab_Timer", &GetNode());
    timer.SetName("TimerRig");
    _timerRig = timer.Get<Skeleton>();
    // Just below the honour mark, which sits in the middle of the dial.
    _timerRig->SortAt(anchor, -2);
    _timerRig->SetSkin(Tables().GameConfigInt("DESCENT") == 1 ? "fallen" : "normal");
    // The idle clip has its own track, so clearing the play or turn-end track later does not stop
    // it.
    _timerRig->ClearTrack(kIdleTrack);
    _timerRig->SetAnimation(kIdleTrack, "idle", true);
    _isInit = true;
    // Needs _isInit and the rig set first, or the call would return at its own guard and the hand
    // would not start.
    SetScheduleTimer(0);
}

void ScheduleTimer::SetScheduleTimer(float elapsedSeconds) {
    if (!_isInit || !_timerRig) return;
    _startTime = elapsedSeconds;
    _timerRig->ClearTrack(kPlayTrack);
    _timerRig->SetAnimation(kTurnEndTrack, "dead", false);
    // Drops a start that is still pending, so calls in quick succession lead to one start. With 5
    // and then 8 before it runs, the hand starts once, at 8, because StartTimer reads _startTime
    // only then.
    CancelDelayed(&ScheduleTimer::StartTimer);
    Delay(0, &ScheduleTimer::StartTimer);
}

void ScheduleTimer::StartTimer() {
    // Checked again, since the rig may have gone between the request and this delayed call.
    if (!_timerRig) return;
    _timerRig->ClearTrack(kTurnEndTrack);
    // The clip lasts one turn, so the hand stands at the part of the turn that has run.
    _timerRig->SetAnimation(kPlayTrack, "play", true);
    // Has to follow SetAnimation, which begins the clip from its start; with _startTime 12 the
    // hand is moved 12 seconds in.
    _timerRig->SetTrackTime(kPlayTrack, _startTime);
}
