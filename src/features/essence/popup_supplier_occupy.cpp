/*
 * Shows an attacker what an essence holds and how it is defended, and celebrates one that was
 * taken. InitPopup fills the panel once, and OnUpdate then redraws the two remaining times about
 * once a second. Occupy checks the shield and the stock before it hands the essence to the battle
 * popup. PopupSupplierGet stands apart: it plays its animation and, when that ends, asks for the
 * essence by the index it was given.
 */
#include "features/essence/popup_supplier_occupy.h"

#include <cmath>

#include "battle/flow/popup_battle.h"
#include "design/core/items/design_item.h"
#include "design/feature/essence/design_essence_production.h"
#include "design/table_manager.h"
#include "features/essence/essence_endpoints.h"
#include "features/essence/essence_texts.h"
#include "features/essence/essence_views.h"
#include "features/essence/popup_supplier.h"
#include "features/tutorial/tutorial.h"
#include "foundation/util.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/essence.h"
#include "state/records/world.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/skill_card_tool_tip.h"
#include "ui/design_icons.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextHolder = 102103;
constexpr int kTextProducing = 102203;
constexpr int kTextIdle = 102204;
constexpr int kTextShielded = 102308;
constexpr int kTextNothingKept = 53705;
constexpr int kTextChangedHolder = 102654;
/// A shield is still honoured for a few seconds after its end, as the server's clock may lag.
constexpr int kShieldMarginSeconds = 5;

}  // namespace

REGISTER_POPUP_WITH(PopupSupplierOccupy,
                    [](PopupSupplierOccupy& popup, const auto& words) { popup.InitPopup(EssenceOnArea(words)); });
REGISTER_POPUP(PopupSupplierGet);

// The fraction is dropped: 1,001 kept at a rate of 0.5 gives 500.5, so 500. A float cannot hold
// every whole number above 16,777,216, so 16,777,217 at a rate of 1 gives 16,777,216. Working in
// double would change such results.
std::int64_t PopupSupplierOccupy::PlunderOf(std::int64_t kept, float rate) {
    return static_cast<std::int64_t>(std::floor(rate * static_cast<float>(kept)));
}

void PopupSupplierOccupy::InitPopup(Shared<Essence> essence, Shared<Essence> before, Shared<World> area) {
    _essence = std::move(essence);
    // Without an essence `_initialize` stays false, so OnUpdate draws nothing, and Message answers
    // only the closing buttons.
    if (!_essence) return;
    BaseCardToolTip::AddAbove<SkillCardToolTip>(GetNode());
    const int userId = GameData::Instance()._userId;
    // The toast needs a last owner who is known, is not the player and differs from the owner in
    // the earlier record. With player 3 and earlier owner 7, a last owner of 9 shows it, while 7,
    // 3 or 0 does not.
    if (before && area && area->_findEssenceLastOwner >= 1 && area->_findEssenceLastOwner != userId &&
        area->_findEssenceLastOwner != before->_owner._userId)
        ToastTop(kTextChangedHolder);
    ShowEssenceHeading(*this, *_essence);
    SetText("Holder", Format(EssenceTexts::Of(kTextHolder), _essence->_owner._userName));
    UpdateInformation();

    const EssenceOwner& owner = _essence->_owner;
    ShowEssenceSkill(Find("Buff"), owner._defSkill, &GetNode().Get<SkillCardToolTip>());
    ShowAttackerDefence(Find("Defence"), owner);

    const EssenceManager& manager = owner._manager;
    if (const auto item = _essence->GetDesignItem()) SetIcon(*item, Find<Sprite>("Yield/Icon"));
    // Narrowed to float before the product, as PlunderOf relies on single precision.
    const auto rate = static_cast<float>(Tables().GameConfig<double>("ESSENSPRODUCTION_PLUNDERVALUE"));
    SetText("Yield/Kept", Format("{0:N0}", manager._getEssence));
    SetText("Yield/Taken", Format("{0:N0}", PlunderOf(manager._getEssence, rate)));
    // Production takes both fuel and a producer in the first slot; with either missing the state
    // reads idle.
    const bool isProducing = manager._setMaterial >= 1 && manager._mngSlot1 >= 1;
    SetText("Yield/State", EssenceTexts::Of(isProducing ? kTextProducing : kTextIdle));
    // Set after the panel is filled, as it lets OnUpdate begin.
    _initialize = true;
    Tutorial::CheckTutorial(TutorialGroup::FindEssence);
}

void PopupSupplierOccupy::UpdateInformation() {
    if (!_essence) return;
    const DateTime now = Util::GetCurrentTime();
    _timeLabel.Show(*this, "Time", EssenceLifeWording(_essence->_limitTime - now));
    _shieldLabel.Show(*this, "Shield", EssenceShieldWording(_essence->_protectionTime - now));
}

void PopupSupplierOccupy::OnUpdate() {
    if (!_initialize) return;
    // Cutting to whole seconds makes the redraw follow the change of second, not the frame rate.
    // The -1 lets the first call through.
    const int seconds = static_cast<int>(Time().sinceStart);
    if (prevSeconds != -1 && seconds - prevSeconds < 1) return;
    prevSeconds = seconds;
    UpdateInformation();
}

// Message has already ruled out a null essence. The margin refuses longer than the label counts: a
// shield ending at 12:00:00 still blocks at 12:00:05 and no longer at 12:00:06.
void PopupSupplierOccupy::Occupy() {
    const DateTime now = Util::GetCurrentTime();
    if (_essence->_protectionTime + TimeSpan::FromSeconds(kShieldMarginSeconds) >= now) return ToastTop(kTextShielded);
    if (_essence->_owner._manager._getEssence <= 0) return ToastTop(kTextNothingKept);
    Popups().Show<PopupBattle>().InitPopupOccupyEssence(_essence);
    Close();
}

void PopupSupplierOccupy::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "No" || name == "Close") return Close();
    // Comes after the closing buttons, so that a popup without an essence can still be closed.
    if (!_essence) return;
    if (name == "Cancel") return AskGiveUpEssence(_essence->_idx, false);
    if (name == "Occupy") Occupy();
}

void PopupSupplierGet::InitPopup(int essenceId, std::int64_t count, std::int64_t essenceIdx) {
    _essenceIdx = essenceIdx;
    // With an unknown design the icon and the reward are left as they are, but the animation still
    // plays, so AnimationEnd can follow.
    if (const auto design = Tables().getEssenceProduction(essenceId)) {
        Hide("back/IconPosition");
        Node& icon = Find("back/EssenceIcon");
        UpdateIcon(*design, icon);
        Node& taken = Find("Taken/Item");
        taken.DestroyChildren();
        ShowRewardCard(taken, design->_itemType, count, CardType::Item_Normal);
        SetText("Taken/Count", Format("{0:N0}", count));
    }
    // A victory that took nothing hides the whole reward block.
    Show("Taken", count >= 1);
    Play("Ani_Dungeon_Occupy");
}

// An index of 0 or less opens nothing after the celebration.
void PopupSupplierGet::AnimationEnd() {
    if (_essenceIdx > 0) RequestEssencePopup(_essenceIdx);
}

void PopupSupplierGet::Message(Button& button) {
    if (button.Name() == "No" || button.Name() == "Close") Close();
}
