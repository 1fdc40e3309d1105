// The popups that follow a fortress battle or clear, each handing the scene's effect queue on when it closes.
#include "design/table_manager.h"
#include "features/other_world/other_world_scene.h"
#include "features/other_world/popup_fortress.h"
#include "features/other_world/popup_fortress_get_monster.h"
#include "features/other_world/popup_other_fort_all_skip_reward.h"
#include "state/game_data.h"
#include "state/records/rewards.h"
#include "ui/popup/popup_manager.h"

namespace {

/// The effects that the answer left due are queued, and the queue goes on once.
void ContinueEffects() {
    // Order matters: `CheckEffect` first adds what the account still has due, and then the queue
    // is told that the popup is done. Outside the other world scene both calls do nothing.
    OtherWorldScene::IfCurrent(&OtherWorldScene::CheckEffect);
    OtherWorldScene::IfCurrent(&OtherWorldScene::NextShowEffect);
}

/// A scenario names the reward lines as `item:count` and the honour gained.
SweepFortressMultiParamOutput ClearFromWords(const List<std::string>& words) {
    // The words `50`, `101:3` and `102` give 50 honour, three of item 101 and one of item 102, as
    // a missing count means 1. An empty list gives 0 honour and no lines.
    SweepFortressMultiParamOutput out;
    const GameData& account = GameData::Instance();
    out._getHonorPoint = ParseInt(words.Get(0, "0"));
    out._curHonorPoint = account._honorPoint();
    // Starts at 1 because word 0 is the honour.
    for (std::size_t i = 1; i < words.size(); ++i) {
        const auto parts = Split(words[i], ':');
        auto& line = *out._rewardList.emplace_back(MakeShared<FortressReward>());
        line._itemId = ParseInt(parts.Get(0, "0"));
        line._itemCount = ParseInt(parts.Get(1, "1"));
    }
    return out;
}

}  // namespace

REGISTER_POPUP(PopupFortressBattleReward);
REGISTER_POPUP_WITH(PopupFortressBattleSkipReward, [](PopupFortressBattleSkipReward& popup, const auto& words) {
    SweepFortressParamOutput out;
    // Just the shared base part is assigned; whatever `SweepFortressParamOutput` adds to it keeps
    // its default.
    static_cast<SweepResultParamOutput&>(out) = ClearFromWords(words);
    popup.InitPopup(out);
});
// Opened without a callback, so closing it moves the scene's effect queue on.
REGISTER_POPUP_WITH(PopupFortressGetMonster, [](PopupFortressGetMonster& popup, const auto&) { popup.InitPopup(); });
REGISTER_POPUP_WITH(PopupOtherFortAllSkipReward, [](PopupOtherFortAllSkipReward& popup, const auto& words) {
    popup.InitPopup(ClearFromWords(words));
});

void PopupFortressBattleReward::InitPopup() {
    GameData& account = GameData::Instance();
    ShowRewardLines(GetNode(), account._fortressRewardList);
    // `CheckEffect` queues this popup for as long as the list has entries, so it is emptied once
    // the lines are drawn; otherwise the same rewards would come up again.
    account._fortressRewardList.clear();
}

void PopupFortressBattleReward::Message(Button& button) {
    if (button.Name() != "Close") return;
    GameData::Instance()._fortressNeutralizationID = 0;
    OtherWorldScene::IfCurrent(&OtherWorldScene::NextShowEffect);
    Close();
}

void PopupFortressBattleSkipReward::InitPopup(const SweepFortressParamOutput& out) {
    // Drawn from the reply passed in, so the account's own reward list is neither read nor emptied
    // here.
    ShowRewardLines(GetNode(), out._rewardList);
    ShowClearHonor(Find("Exp"), out._curHonorPoint, out._getHonorPoint, out._getEventBonusHonorPoint);
}

void PopupFortressBattleSkipReward::Message(Button& button) {
    if (button.Name() != "Close") return;
    // Unlike the battle reward, this popup gathers the account's due effects again before the
    // queue goes on.
    ContinueEffects();
    Close();
}

void PopupFortressGetMonster::InitPopup(Del del) {
    callback = std::move(del);
    _caught.Show(Find<Grid>("Reward/Grid"));
    // Emptied after the cards are shown, for the same reason as the reward list: entries left
    // behind would queue this popup again.
    GameData::Instance()._fortressGetMonsterList.clear();
}

void PopupFortressGetMonster::Message(Button& button) {
    if (button.Name() == "Sell") return _caught.OfferSale();
    if (button.Name() != "Close") return;
    // The callback may open the next popup, so it runs once this one is on its way out.
    const Del then = std::move(callback);
    CloseNow();
    // A callback replaces the queue step, so whoever passes one takes over what happens next.
    if (then) return then();
    OtherWorldScene::IfCurrent(&OtherWorldScene::NextShowEffect);
}

void PopupFortressGetMonster::OnSell() {
    // The closing steps are handed to the sale as a callback, and `WhileAlive` ties them to this
    // popup's lifetime.
    _caught.Sell(WhileAlive([this] {
        OtherWorldScene::IfCurrent(&OtherWorldScene::NextShowEffect);
        CloseNow();
    }));
}

void PopupOtherFortAllSkipReward::InitPopup(const SweepFortressMultiParamOutput& out) {
    Grid& items = Find<Grid>("Item/ScrollView/Grid");
    // Lines of the same item are summed into one card, so 101 won three times in one fortress and
    // twice in another shows as 5.
    for (const auto& [designId, count] : SumByItem(out._rewardList)) AddGotItemCard(items, designId, count);
    items.Reposition();
    _caught.Show(Find<Grid>("Monster/ScrollView/Grid"));
    ShowClearHonor(Find("Exp"), out._curHonorPoint, out._getHonorPoint, out._getEventBonusHonorPoint);
}

void PopupOtherFortAllSkipReward::Message(Button& button) {
    if (button.Name() == "Sell") return _caught.OfferSale();
    if (button.Name() != "Close" && button.Name() != "OK") return;
    // Must come before `ContinueEffects`: its `CheckEffect` would find the list filled and queue
    // the caught-monsters popup for monsters already shown here.
    GameData::Instance()._fortressGetMonsterList.clear();
    ContinueEffects();
    Close();
}

void PopupOtherFortAllSkipReward::OnSell() {
    _caught.Sell(WhileAlive([this] {
                     OtherWorldScene::IfCurrent(&OtherWorldScene::NextShowEffect);
                     CloseNow();
                 }),
                 [] { GameData::Instance()._fortressGetMonsterList.clear(); });
}
