/*
 * Compares the lord's stats at the present level with those at the next and sends the request for
 * the step. The design row of the next level drives the screen: without it the lord is at the top,
 * and with it the cost and the needed guard posts are known. UpdateStat picks between the level-up
 * button and the reason it is withheld, and Message checks the same conditions again before
 * sending.
 */
#include "features/other_world/popup_lord_lvup.h"

#include "design/core/heroes/design_character.h"
#include "design/core/heroes/lord/design_lord_level.h"
#include "design/table_manager.h"
#include "features/other_world/lord_endpoints.h"
#include "features/other_world/popup_lord_info.h"
#include "foundation/texts.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/controls/one_shot_effect.h"
#include "ui/costs/check_consume_lists.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/render_queue.h"

namespace {

constexpr int kTextConditionCaption = 104402;
constexpr int kTextConditionDesc = 104403;

Shared<DesignLordLevelData> NextLevel() {
    const auto lord = LordViews::Lord();
    // Null stands for both no lord and no further level, and callers treat the two alike.
    return lord ? Tables().getDesignLordLevel(lord->_lordId, lord->_level + 1) : nullptr;
}

}  // namespace

REGISTER_POPUP(PopupLordLVUP);

void PopupLordLVUP::InitPopup(int cityId) {
    _cityId = cityId;
    const auto lordIdx = LordViews::HeldLordOf(cityId);
    if (!lordIdx) return CloseNow();
    _lordIdx = *lordIdx;
    const auto design = LordViews::LordDesign();
    SetText("Info/Name", Tables().String(design->_name));
    // Must be found before UpdateStat, which uses the cost list without checking it.
    _checkConsume = Find<CheckConsumeLordLevelUp>("Condition/ConsumeCondition");
    LordViews::ShowPortrait(Find("Info/Background/RigPosition"), Find("Info/Background/Img"));
    SetText("Condition/StaticLabel", Tables().String(kTextConditionCaption));
    SetText("Condition/Desc", Tables().String(kTextConditionDesc));
    UpdateStat();
    UpdateMoneyInfo();
}

void PopupLordLVUP::UpdateMoneyInfo() { SetText("Money/Count", Format("{0:N0}", GameData::Instance()._gold())); }

bool PopupLordLVUP::HasGuardPosts() const {
    const auto next = NextLevel();
    // Also false at the top level, where there is no row to name a requirement. Holding exactly
    // the needed number is enough.
    return next && Inventory::Instance().GetGuardPostCount(GameData::Instance()._otherWorldID) >= next->_needGuardPost;
}

void PopupLordLVUP::UpdateStat() {
    const auto lord = LordViews::Lord();
    const auto design = LordViews::LordDesign();
    if (!lord || !design) return;
    const auto next = NextLevel();
    const auto now = LordViews::LordAt(lord->_level);
    // Built even when no next level exists; the rows then hide Label2, so its figures are not
    // shown.
    const auto after = LordViews::LordAt(lord->_level + 1);
    const View info(Find("Info/PromotionInfo"));
    FillText("Info/PromotionInfo/BeforeLevel", lord->_level);
    FillText("Info/PromotionInfo/AfterLevel", lord->_level + 1);
    info.Show("AfterLevel", static_cast<bool>(next));
    const auto row = [&](int n, int caption, std::int64_t nowValue, std::int64_t nextValue) {
        const View stat(info.GetNode().Find(Format("Stat{0}", n)));
        stat.SetText("StaticLabel", Tables().String(caption));
        stat.SetText("Label1", Format("{0:N0}", nowValue));
        stat.Show("Label2", static_cast<bool>(next));
        if (next) stat.SetText("Label2", Format("{0:N0}", nextValue));
    };
    row(1, Texts::kStatHp, now->getHp(), after->getHp());
    row(2, design->_attackType == 1 ? Texts::kStatAttack : Texts::kStatMagic, now->getAttack(), after->getAttack());
    row(3, Texts::kStatDefence, now->getDefense(), after->getDefense());

    _checkConsume->GetNode().SetActive(static_cast<bool>(next));
    // The cost list is filled from the next level's row, so at the top level it is hidden above
    // and left unfilled.
    if (next) _checkConsume->init(next, this);
    // From here there are three outcomes: the step is open, the lord is at the top, or posts are
    // short. If a next row exists and canRise is false, only the posts can be the cause, so
    // StaticLabel2 can name them.
    const bool canRise = next && HasGuardPosts();
    Show("LVUP", canRise);
    Show("NoLVUP", !canRise);
    Show("Condition", canRise);
    if (canRise) return;
    SetText("NoLVUP/StaticLabel1", Tables().String(Texts::kAtTopLevel));
    if (!next) Show("NoLVUP/StaticLabel1");
    Show("NoLVUP/StaticLabel2", static_cast<bool>(next));
    if (next) SetText("NoLVUP/StaticLabel2", Tables().String(Texts::kNeedsGuardPosts));
}

void PopupLordLVUP::UpdateLevel() {
    constexpr int kAboveTheLevel = 10;
    Node& effect = PlayOneShotEffect(*FindAsset<Layout>("FxData/Prefab_FxCharacter_Levelup"),
                                     Find("Info/Background/RigPosition/effect"), "FxDestroy", EffectClip::OwnOnly);
    const Handle<Widget> level = Find<Widget>("Info/PromotionInfo/BeforeLevel");
    // Every changer under the effect is tied to the level label. GetOrAdd reuses a target
    // component already on the node instead of adding a second.
    for (RenderQChanger* changer : effect.GetAllInChildren<RenderQChanger>())
        changer->GetNode().GetOrAdd<TargetRenderQChanger>().SetTarget(level, kAboveTheLevel);
}

void PopupLordLVUP::Message(Button& button) {
    if (button.Name() == "Close") {
        // PopupLordInfo hid its figure before opening this popup, so it is shown again here if
        // that popup is still open.
        Popups().IfOpen(&PopupLordInfo::ShowPortrait, true);
        return Close();
    }
    if (button.Name() != "LVUP") return;
    const auto lord = LordViews::Lord();
    if (!lord) return;
    if (!_checkConsume->CanPay()) return ToastTop(Texts::kCannotPayThat);
    if (!NextLevel()) return ToastTop(Texts::kAtTopLevel);
    // No message is needed here, since UpdateStat already hides the button and shows the reason
    // when posts are short.
    if (!HasGuardPosts()) return;
    SendRequest<WWWUpgradeLordLevel>(
        [&](auto& input) {
            input._lordId = lord->_lordId;
            input._lordIdx = _lordIdx;
            input._cityId = _cityId;
            input._worldId = GameData::Instance()._otherWorldID;
            // This is the level the lord has now, not the one asked for: a lord rising from 7 to 8
            // sends 7.
            input._lordLevel = lord->_level;
        },
        &button);
}
