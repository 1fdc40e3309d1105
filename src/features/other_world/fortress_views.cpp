/*
 * Provides the pieces of a fortress result: item totals, reward cards, the honour gained, and the
 * caught monsters with their sale. CaughtMonsters is used in order: Show draws the catches kept in
 * GameData and remembers the ones held, OfferSale prices those, and Sell requests the sale once a
 * check is confirmed.
 */
#include "features/other_world/fortress_views.h"

#include "design/core/heroes/domain/design_industry.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/core/monsters/design_monster.h"
#include "design/table_manager.h"
#include "features/monsters/monster_endpoints.h"
#include "foundation/texts.h"
#include "model/check_delete_object.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/rewards.h"
#include "ui/cards/cards.h"
#include "ui/common/popup_buy_sell.h"
#include "ui/controls/gauges.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

// Merges entries of the same item: counts of 2 and 3 for item 101 and 1 for item 205 give 5 for
// 101 and 1 for 205.
OrderedMap<int, std::int64_t> SumByItem(const List<Shared<Item>>& items) {
    OrderedMap<int, std::int64_t> sums;
    for (const auto& item : items) sums.GetOrAdd(item->_designId) += item->_count;
    return sums;
}

OrderedMap<int, std::int64_t> SumByItem(const List<Shared<FortressReward>>& rewards) {
    OrderedMap<int, std::int64_t> sums;
    for (const auto& reward : rewards) sums.GetOrAdd(reward->_itemId) += reward->_itemCount;
    return sums;
}

// Does not lay out the grid; the caller repositions it once after adding its last card.
void AddGotItemCard(Grid& grid, int designId, std::int64_t count) {
    ItemCard& card = AddCard<ItemCard>(grid.GetNode());
    card.setCard(DisplayItem(designId, count), CardType::Item_Normal);
    Instantiate("FxData/Prefab_Fx_GetItem", &card.GetNode());
}

void ShowRewardLines(Node& popup, const List<Shared<FortressReward>>& rewards) {
    // Every reward gets a card whatever the count; this only decides the marker, which stays
    // hidden for 3 rewards and shows for 4.
    constexpr int kLinesWithoutMore = 3;
    Grid& grid = popup.Find<Grid>("Reward/Grid");
    grid.GetNode().DestroyChildren();
    for (const auto& reward : rewards) AddGotItemCard(grid, reward->_itemId, reward->_itemCount);
    grid.Reposition();
    View(popup).Show("Reward/RewardPlus", rewards.Count() > kLinesWithoutMore);
}

void ShowClearHonor(Node& exp, int curHonorPoint, int getHonorPoint, int eventBonusHonorPoint) {
    const View block(exp);
    block.Hide("BonusExpTxt");
    if (Tables().IsMaxHonor(curHonorPoint)) {
        for (const char* part : {"ExpScore", "ExpTxt", "ExpGuage/Label", "ExpGuage/Guage"}) block.Hide(part);
        return;
    }
    block.SetText("ExpTxt", Tables().String(Texts::kHonourGained));
    // The gain already includes the event bonus. With 120 gained and a bonus of 20, the lines show
    // 100 and 20; without a bonus the full gain stands alone.
    const bool hasBonus = getHonorPoint >= 1 && eventBonusHonorPoint >= 1;
    block.SetText("ExpScore", Format(Tables().String(Texts::kGain),
                                     hasBonus ? getHonorPoint - eventBonusHonorPoint : getHonorPoint));
    if (hasBonus) {
        block.SetText("BonusExpTxt", Format(Tables().String(Texts::kEventBonus), eventBonusHonorPoint));
        block.Show("BonusExpTxt");
    }
    const GameData& account = GameData::Instance();
    const int points = account._honorPoint();
    int current = 0;
    int span = 0;
    if (const auto row = Tables().GetDesignHonorByPoint(points)) row->GetExpValue(points, current, span);
    block.SetText("ExpGuage/Label", Format("{0} / {1}", current, span));
    Slider& slider = exp.Find<Slider>("ExpGuage/Guage");
    // The label above shows the account's present points, while the slider is first placed at the
    // previous ones.
    const int prevPoint = account._prevHonorPoint;
    const auto prevRow = Tables().GetDesignHonorByPoint(prevPoint);
    slider.SetValue(prevRow ? prevRow->GetExpValue(prevPoint) : 0);

    // The effect starts from the points before the clear: with 500 now and 120 gained, it begins
    // at 380.
    SetHonorGaugeEffect(slider, curHonorPoint - getHonorPoint, getHonorPoint, exp.Find("ExpGuage/Effect"));
}

void CaughtMonsters::Show(Grid& grid) {
    for (const auto& record : GameData::Instance()._fortressGetMonsterList) {
        // A monster without a row has no card to show, but is sold with the others, for nothing.
        if (const auto row = TableManager::Get<DesignMonster>().GetMonster(record->_monsterId))
            AddCard<MonsterCard>(grid.GetNode()).setCard(row, CardType::Monster_Catch);
        // Only monsters found in the inventory are put up for sale. The three lists are filled in
        // step and only appended to, so Show should run once per object.
        if (const auto held = Inventory::Instance().GetMonsterData(record->_idx)) {
            _monsterIdxs.Add(record->_idx);
            _monsterIds.Add(record->_monsterId);
            _monsterDatas.Add(held);
        }
    }
    grid.Reposition();
}

void CaughtMonsters::OfferSale() const {
    constexpr int kMonsterSaleCurrency = 204;
    if (_monsterIds.empty()) return ToastTop(Texts::kNothingToSell);
    // The industry value is applied to each monster's price, not to the total. Nothing is sold
    // here; the popup only gets the sum.
    std::int64_t price = 0;
    for (const int id : _monsterIds) {
        if (const auto row = TableManager::Get<DesignMonster>().GetMonster(id))
            price += Inventory::Instance().CalcIndustryValue(row->_salePrice, IndustryFunctionType::Monster_Sell);
    }
    Popups().Show<PopupBuySell>().InitPopup(PopupBuySell::eType::monsterSell, price, kMonsterSaleCurrency);
}

void CaughtMonsters::Sell(std::function<void()> then, std::function<void()> afterEither) const {
    // The callback takes its own copy of the indexes, so it does not depend on this object still
    // existing when it runs.
    CheckDeleteObject::Check(
        _monsterDatas, {},
        [indexes = _monsterIdxs, then = std::move(then), afterEither = std::move(afterEither)](bool isConfirmed) {
            if (isConfirmed) {
                SendRequest<WWWSellMonster>([&](auto& input) { input._listData = indexes; });
                // Called straight after the request is issued, not on its success, and must be
                // set. By contrast, afterEither may be empty and also runs when the check is
                // refused.
                then();
            }
            if (afterEither) afterEither();
        });
}
