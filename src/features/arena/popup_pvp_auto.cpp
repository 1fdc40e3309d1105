/*
 * Carries an automatic run from step to step: `GotoSearching` opens the search while tickets last,
 * and `CallReady` starts the battle if the party is full. Either ends the run through
 * `CancelAuto`, which works on `GameData` and on whichever popups are open, so it can be called
 * from anywhere.
 */
#include "features/arena/popup_pvp_auto.h"

#include "app/scene_director.h"
#include "battle/flow/scene/battle_scene.h"
#include "design/table_manager.h"
#include "features/arena/arena_match.h"
#include "features/arena/popup_pvp.h"
#include "features/arena/popup_pvp_ready.h"
#include "features/arena/popup_pvp_searching.h"
#include "state/game_data.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"
#include "ui/util_nodes.h"

REGISTER_POPUP(PopupPvpAuto);

namespace {

constexpr int kTextSummary = 58484;
constexpr int kTextNoTicket = 58486;
constexpr int kTextShortParty = 58487;

}  // namespace

void PopupPvpAuto::InitPopup(Type type) {
    // All children are hidden first, so a second call can switch between the two views.
    Util::ActiveChild(GetNode(), false);
    Show(type == Type::Battle ? "Battle" : "Normal", true);
}

void PopupPvpAuto::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return CancelAuto(true);
    if (name == "Boost") {
        if (auto* scene = SceneDirector::GetCurScene<BattleScene>()) scene->Boost();
    }
}

void PopupPvpAuto::GotoSearching() {
    if (GameData::Instance()._pvpActionPoint() > 0) {
        Popups().Show<PopupPvpSearching>().InitPopup(PopupPvpReady::eMatchType::pvp, PvpMatchingInput::eConsumeType::ap,
                                                     0, 0);
        return;
    }
    // This closes the popup itself, so nothing after it may touch a member.
    CancelAuto(true);
    MsgBox::Tell(kTextNoTicket);
}

void PopupPvpAuto::CallReady() {
    // A ready screen that has closed in the meantime leaves nothing to start.
    auto* ready = Popups().GetPopupScript<PopupPvpReady>();
    if (!ready) return;
    // Four chosen units end the run without a summary; five start the battle.
    if (ready->getSelectList().Count() >= ArenaMatch::kFullParty) return ready->onBattle();
    CancelAuto(false);
    MsgBox::Tell(kTextShortParty);
}

void PopupPvpAuto::CancelAuto(bool showMsg) {
    GameData& account = GameData::Instance();
    // The summary is put together before the reset, while the run's counters are still untouched.
    if (showMsg) {
        MsgBox::Tell(Format(Tables().String(kTextSummary), account._autoPVPCount, account._autoPVPWinCount,
                            account._autoPVPLoseCount, account._autoPVPDrawCount));
    }
    account.ResetAutoPVP();
    Popups().IfOpen(&PopupPvp::HideAutoCheck);
    if (auto* popup = Popups().GetPopupScript<PopupPvpAuto>()) {
        popup->CancelAllDelayed();
        popup->CloseNow();
    }
}

void PopupPvpAuto::CancelPendingReady() {
    // Only this step is dropped; a waiting `GotoSearching` stays.
    if (auto* popup = Popups().GetPopupScript<PopupPvpAuto>()) popup->CancelDelayed(&PopupPvpAuto::CallReady);
}

void PopupPvpAuto::ChangeBoostLabel(float boost) {
    // The cast cuts off fractions: 1.5 shows as "x 1".
    SetText("Battle/Boost/Label", Format("x {0}", static_cast<int>(boost)));
}
