/*
 * Shows how an expedition ended and offers a repeat or an advert for more. Rewards arrive through
 * the inventory's list, and taking them empties it; an empty list at the start is read as a
 * defeat. "Again" leads through an optional warning to the request, and OnAgainReward then
 * replaces the cards, while OnAdsReward adds to them.
 */
#include "features/world/expedition/popup_expedition_battle_result.h"

#include "design/table_manager.h"
#include "features/shop/advert_rewards.h"
#include "features/tutorial/tutorial.h"
#include "features/world/expedition/expedition_endpoints.h"
#include "features/world/expedition/expedition_views.h"
#include "features/world/honor_gate.h"
#include "foundation/option.h"
#include "foundation/texts.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/union_manager.h"
#include "ui/effects/world_effects.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupExpeditionBattleResult);

void PopupExpeditionBattleResult::InitPopup(int addTurn) {
    // Emptied at once, because the advert's bonus is later taken from the same list and must not
    // include these rewards again.
    const auto rewards = std::exchange(Inventory::Instance()._expeditionRewardList, {});
    _isWin = !rewards.empty();
    AddRewardCards(Find<Grid>("Reward/Grid"), rewards);
    // all_of is true for an empty list, so the win is tested first; otherwise a defeat would count
    // as a win of nothing but gold.
    if (_isWin &&
        std::ranges::all_of(rewards, [](const auto& reward) { return reward->_itemId == CurrencyId::kGold; })) {
        UnionManager::Instance().SendProgress(UnionManager::Condition::Get_Expendition_Gold, 0, 1, false);
    }
    SetText("TurnLabel", Format(Tables().String(Texts::kTurnsPassed), addTurn));
    Show("Reward", _isWin);
    Show("WinLabel", _isWin);
    Show("LoseLabel", !_isWin);
    Show("Ads", Inventory::Instance()._expeditionIsAds);
    // A closed gate leaves the count at 0, which keeps "Again" hidden even after a win.
    _againRemainCount = HonorGate::IsOpen("MENUOPEN_QUICKVISIT") ? Tables().GameConfigInt("VISIT_MAXADD") : 0;
    UpdateRemainCount();
}

void PopupExpeditionBattleResult::Message(Button& button) {
    if (_isAds) return;
    if (button.Name() == "Again" && _isWin) PressAgain(button);
    if (button.Name() == "Ads") {
        // Blocks further presses until OnAdsReward or OnAdsFail clears it.
        _isAds = true;
        WatchAdvertFor(AdsIntegration::eType::expedition, WhileAlive([this] { OnAdsFail(); }));
    }
    if (button.Name() == "Close") {
        // The flag outlives this popup, and InitPopup reads it to show "Ads"; left set, it would
        // carry the offer over to the next result.
        Inventory::Instance()._expeditionIsAds = false;
        Tutorial::CheckTutorial(TutorialGroup::ExpeditionReturn);
        Close();
    }
}

void PopupExpeditionBattleResult::PressAgain(Button& button) {
    if (Option::GetOption(Option::OptionType::ExpeditionAgainWarning, 0) == 1) return OnExpeditionAgain(&button);
    Popups().Show(PopupType::ExpeditionAgainWarning);
}

// The checks stand here and not in PressAgain, because the warning's "Yes" comes straight to this
// method.
void PopupExpeditionBattleResult::OnExpeditionAgain(Button* button) {
    if (!HasExpeditionTicket()) return ToastTop(Texts::kNoActionPoints);
    if (GameData::Instance().isItemFull()) return ToastTop(Texts::kItemsFull);
    Popups().Show<PopupFXQuickExpedition>(PopupAnimation::None, false).InitPopup();
    SendRequest<WWWExpeditionAgain>(button);
}

void PopupExpeditionBattleResult::OnAgainReward(const List<Shared<ExpeditionReward>>& rewards, bool offersAdvert) {
    Find("Reward/Grid").DestroyChildren();
    for (Node* card : AddRewardCards(Find<Grid>("Reward/Grid"), rewards))
        Instantiate("FxData/Prefab_Fx_GetItem2", card);
    Hide("RewardPlus");
    Show("Ads", offersAdvert);
    // Counts down from the configured number: with 3, the third repeat brings it to 0 and hides
    // "Again".
    --_againRemainCount;
    UpdateRemainCount();
}

void PopupExpeditionBattleResult::OnAdsReward() {
    // Unlike the first rewards, the bonus cards do not count the stack of an item that has levels.
    AddRewardCards(Find<Grid>("Reward/Grid"), std::exchange(Inventory::Instance()._expeditionRewardList, {}), false);
    Inventory::Instance()._expeditionIsAds = false;
    Show("RewardPlus");
    Hide("Ads");
    _isAds = false;
}
