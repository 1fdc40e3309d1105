/*
 * Presents the answer to a quick catch: the honour won or lost with its gauge, the books and
 * monsters as cards, and the bonus items. While drawing, it gathers the caught monsters that the
 * inventory holds in _monsterDatas, and the sale works on that list alone. "Sell" prices them and
 * opens PopupBuySell, OnSell has them checked, and OnSellConfirm sends their ids and closes. A
 * pending change of honour rank is shown when the popup closes, and the same function is handed to
 * the gauge effect.
 */
#include "features/world/report/popup_search_report_skip_result.h"

#include "design/core/heroes/domain/design_industry.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/core/items/design_item.h"
#include "design/core/monsters/design_monster.h"
#include "design/table_manager.h"
#include "features/celebrations/popup_rank_up.h"
#include "features/monsters/monster_endpoints.h"
#include "features/world/report/report_cards.h"
#include "foundation/texts.h"
#include "model/check_delete_object.h"
#include "net/web/endpoint.h"
#include "protocol/world/report_records.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/rewards.h"
#include "ui/cards/cards.h"
#include "ui/cards/monster_card.h"
#include "ui/common/popup_buy_sell.h"
#include "ui/controls/gauges.h"
#include "ui/design_icons.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"
#include "ui/util_nodes.h"

REGISTER_POPUP(PopupSearchReportSkipResult);

void PopupSearchReportSkipResult::InitPopup(const QuickCatchMonsterParamOutput& answer) {
    ShowHonorGain(answer._getHonorPoint, answer._getEventBonusHonorPoint);
    ShowHonorGauge(answer._getHonorPoint);
    ShowCatches(answer);

    // The heroes' bonuses are shown as one sum: counts of 3, 4 and 5 appear as 12.
    std::int64_t heroBonus = 0;
    for (const auto& bonus : answer._bonusCharacterValue) heroBonus += bonus._count;
    // Both bonus nodes start hidden, and ShowBonus turns on the ones that apply.
    Util::ActiveChild(Find("ItemReward"), false);
    if (answer._bonusValue > 0) ShowBonus("ItemReward/Bonus", answer._bonusType, answer._bonusValue);
    if (!answer._bonusCharacterValue.empty()) ShowBonus("ItemReward/BonusCharacter", answer._bonusType, heroBonus);
}

void PopupSearchReportSkipResult::ShowHonorGain(int gain, int eventBonus) {
    // The gain includes the event bonus, so the two are split for display: a gain of 120 with a
    // bonus of 20 prints 100 and 20. For a loss the bonus counts as 0, so -30 prints whole, and a
    // negative bonus is also taken as 0.
    const int bonus = gain > 0 ? std::max(0, eventBonus) : 0;
    SetText("Exp/ExpTxt", Tables().String(gain < 0 ? Texts::kHonourLost : Texts::kHonourGained));
    SetText("Exp/ExpScore", Format(Tables().String(gain < 0 ? Texts::kLoss : Texts::kGain), gain - bonus));
    SetText("Exp/BonusExpTxt", Format(Tables().String(Texts::kEventBonus), bonus));
    Show("Exp/BonusExpTxt", bonus > 0);
}

void PopupSearchReportSkipResult::ShowHonorGauge(int gain) {
    const int points = GameData::Instance()._honorPoint();
    const int prevPoints = GameData::Instance()._prevHonorPoint;
    // At the highest honour the whole "Exp" node is hidden, along with the texts ShowHonorGain has
    // set beneath it, and no gauge is worked out.
    if (!Show("Exp", !Tables().IsMaxHonor(points)).IsActive()) return;
    int current = 0;
    int full = 0;
    Tables().GetDesignHonorByPoint(points)->GetExpValue(points, current, full);
    SetText("Exp/ExpGuage/Label", Format("{0} / {1}", current, full));
    // The label already shows the present points, but the gauge starts from the previous ones so
    // that the effect can move it by the gain. The previous points need their own honour design,
    // since the gain may have crossed into another rank.
    SetValue("Exp/ExpGuage/Guage", Tables().GetDesignHonorByPoint(prevPoints)->GetExpValue(prevPoints));
    SetExpGaugeEffect(Find<Slider>("Exp/ExpGuage/Guage"), prevPoints, gain);
}

void PopupSearchReportSkipResult::SetExpGaugeEffect(Slider& slider, int prevPoint, int getPoint) {
    // HonorLevelUpResult is static, so the effect holds no pointer to this popup through it.
    SetHonorGaugeEffect(slider, prevPoint, getPoint, Find("Exp/ExpGuage/Effect"), &HonorLevelUpResult);
}

void PopupSearchReportSkipResult::ShowCatches(const QuickCatchMonsterParamOutput& answer) {
    constexpr int kTextMonsterCount = 51553;
    Grid& books = Find<Grid>("Item/ScrollView/Grid");
    for (const PresentBook& book : answer._presentBookList) AddBookCard(books.GetNode(), *book._rewardItem);
    books.Reposition();

    SetText("Monster/CountLabel", Format(Tables().String(kTextMonsterCount), answer._catchMonsterDataList.Count()));
    Grid& monsters = Find<Grid>("Monster/ScrollView/Grid");
    for (const QuickCatchMonsterData& entry : answer._catchMonsterDataList) {
        MonsterCard& card = AddCard<MonsterCard>(monsters.GetNode());
        // Named after the area rather than the monster, as the cards in report_cards.cpp are.
        card.GetNode().SetName(std::to_string(entry._worldId));
        card.setCard(DisplayMonster(entry._monsterId), CardType::Monster_Catch);
    }
    monsters.Reposition();

    // The cards above are for display only; what can be sold comes from this list. The inventory
    // must already hold the catches when InitPopup runs, since a monster it does not know is left
    // out of the sale.
    for (const auto& record : answer._listMonData) {
        if (const auto owned = Inventory::Instance().GetMonsterData(record->_idx)) _monsterDatas.Add(owned);
    }
}

void PopupSearchReportSkipResult::ShowBonus(std::string_view path, int itemId, std::int64_t amount) {
    const View bonus = Show(path);
    const Shared<DesignItemData> item = Tables().GetDesignItem(itemId);
    bonus.SetText("RewardCount", Format(Tables().String(Texts::kAmount), amount));
    SetIcon(*item, bonus.GetNode().Find<Sprite>("Icon"));
}

void PopupSearchReportSkipResult::HonorLevelUpResult() {
    // Reached from both the gauge effect and the closing buttons, so the flag is tested at each
    // call.
    if (GameData::Instance()._isHonorChange) PopupRankUp::ShowPendingHonorChange();
}

void PopupSearchReportSkipResult::Message(Button& button) {
    if (button.Name() == "Sell") OnBuySell();
    if (button.Name() == "Close" || button.Name() == "OK") {
        Close();
        HonorLevelUpResult();
    }
}

void PopupSearchReportSkipResult::OnBuySell() {
    constexpr int kMonsterSaleCurrency = 204;
    // Ends here with a toast instead of offering a sale for a price of 0.
    if (_monsterDatas.empty()) return ToastTop(Texts::kNothingToSell);
    std::int64_t price = 0;
    // CalcIndustryValue is applied to each monster's price before adding, not to the total. A
    // monster without a design adds nothing.
    for (const auto& monster : _monsterDatas) {
        if (const Shared<DesignMonsterData> design = monster->getDesignData())
            price += Inventory::Instance().CalcIndustryValue(design->_salePrice, IndustryFunctionType::Monster_Sell);
    }
    Popups().Show<PopupBuySell>().InitPopup(PopupBuySell::eType::monsterSell, price, kMonsterSaleCurrency);
}

void PopupSearchReportSkipResult::OnSell() {
    // The check answers through a callback, and WhileAlive keeps that callback from touching a
    // popup that has been destroyed meanwhile.
    CheckDeleteObject::Check(_monsterDatas, {}, WhileAlive([this](bool isConfirmed) { OnSellConfirm(isConfirmed); }));
}

void PopupSearchReportSkipResult::OnSellConfirm(bool isConfirmed) {
    // A refusal leaves the list and the popup as they are, so the player can try again.
    if (!isConfirmed) return;
    SendRequest<WWWSellMonster>([&](auto& input) {
        for (const auto& monster : _monsterDatas) input._listData.Add(monster->_idx);
    });
    Close();
}
