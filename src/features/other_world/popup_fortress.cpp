/*
 * Shows one held fortress and turns its buttons into a battle, a siege purchase, a clear or an
 * abandonment. `InitPopup` copies the held record into `_fortressData`, and the drawing methods
 * and the siege purchase read that copy. Fighting and abandoning go back to the holdings through
 * `LiveFortress` instead, because the fortress may have gone or run out while the popup stood
 * open. Abandonment and purchase each pass through a question first and end in a web request.
 */
#include "features/other_world/popup_fortress.h"

#include "design/core/monsters/design_monster.h"
#include "design/feature/other_world/design_fort.h"
#include "design/table_manager.h"
#include "features/events/event_buff_manager.h"
#include "features/other_world/fortress_endpoints.h"
#include "features/other_world/popup_other_world_battle.h"
#include "features/other_world/popup_other_world_fort_clear.h"
#include "features/shop/popup_quick_shop_list.h"
#include "features/tutorial/tutorial.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/server_time.h"
#include "ui/cards/cards.h"
#include "ui/common/popup_buy_sell.h"
#include "ui/costs/check_consume_production.h"
#include "ui/design_icons.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextHoursLeft = 106211;
constexpr int kTextMinutesLeft = 106212;
constexpr int kTextMomentsLeft = 106213;
constexpr int kTextAbandon = 106210;
constexpr int kTextClearNeeds = 106224;
constexpr int kStages = 5;

}  // namespace

REGISTER_POPUP(PopupFortress);

// The largest unit that reaches 1 wins: 2 h 30 min gives the hours text with 2, 45 min gives the
// minutes text with 45, and 30 s gives the last text with 0. A span of zero or less takes the last
// text too, so an expired fortress shows no negative number.
std::pair<int, int> PopupFortress::LimitText(TimeSpan remain) {
    if (remain.Ticks() > 0 && remain.Hours() >= 1) return {kTextHoursLeft, remain.Hours()};
    if (remain.Ticks() > 0 && remain.Minutes() >= 1) return {kTextMinutesLeft, remain.Minutes()};
    return {kTextMomentsLeft, 0};
}

// A buff of zero or less means no event, and the price then passes through unchanged.
std::int64_t PopupFortress::SiegePrice(std::int64_t price, int buff) {
    return buff > 0 ? CheckConsumeTradeCenter::Discounted(static_cast<int>(price), buff) : price;
}

void PopupFortress::InitPopup(std::int64_t fortIdx) {
    _fortIdx = fortIdx;
    const auto held = Inventory::Instance().GetFortress(fortIdx);
    // Without a held record there is nothing to draw, so the popup closes before a design row is
    // looked up or dereferenced.
    if (!held) return Close();
    *_fortressData = *held;
    _fortId = held->_fortId;
    _designFort = Tables().getFort(_fortId);
    const DesignFortData& row = *_designFort;
    SetIcon(row, Find<Sprite>("FortressIcon"));
    SetText("ClearLabel", Format(Tables().String(kTextClearNeeds), row._clearNeedLv, row._clearItemValue));
    // Has to follow the copy into `_fortressData`, since `SiegeBuff` takes the world id from
    // there.
    _isEventBuff = SiegeBuff() > 0;
    Show("CatchMonsterBtn/HotTime", _isEventBuff);

    Grid& monsters = Find<Grid>("Monster/MonsterCard");
    // Old cards are removed first, so that a second call does not append to them. The reward grid
    // below is treated alike.
    monsters.GetNode().DestroyChildren();
    for (const int id : row._monster) {
        // An id without a design row is skipped and leaves no empty card.
        if (const auto design = TableManager::Get<DesignMonster>().GetMonster(id))
            AddCard<MonsterCard>(monsters.GetNode()).setCard(design, CardType::Monster_Normal);
    }
    monsters.Reposition();
    Grid& rewards = Find<Grid>("Reward/ItemCard");
    rewards.GetNode().DestroyChildren();
    for (const auto& reward : row._rewardItemList) {
        if (const auto design = Tables().GetDesignItem(reward._rewardItemType))
            AddCard<ItemCard>(rewards.GetNode()).setCard(design, CardType::Item_Normal);
    }
    rewards.Reposition();
    for (int n = 1; n <= kStages; ++n) {
        // `_stageLevel` is the first stage not yet cleared. With `row._stage` 3 and `_stageLevel`
        // 2, stage 1 shows as cleared, stages 2 and 3 as still to do, and stages 4 and 5 are
        // hidden.
        const View stage = Show(Format("Stage/Stage{0}", n), n <= row._stage);
        stage.Show("BeforeClear", n >= held->_stageLevel);
        stage.Show("AfterClear", n < held->_stageLevel);
    }
    // The label is optional: when it is absent the handle stays empty and `UpdateLimitTime`
    // returns at once.
    _limitTimeLabel = TryFind<Label>("TimeLabel");
    UpdateLimitTime();
    UpdateSiegeState();
    Tutorial::CheckTutorial(TutorialGroup::FirstFortress);
    // The mark is taken off before the save on the next line, so that what is saved already
    // reflects it.
    GameData::Instance().DisableFortressNew(fortIdx);
    GameData::Instance().SaveNewObjectData();
}

// Asks the buff manager anew on each call, for the world of this fortress, so the answer can
// differ between opening the popup and pressing the siege button.
int PopupFortress::SiegeBuff() const {
    return EventBuffManager::Instance().GetPlayerBuffValue(EventBuff::type::down_otherworld_siege_price,
                                                           {._otherWorldId = _fortressData->_worldId});
}

void PopupFortress::UpdateSiegeState() {
    // The button and the caught sign are opposites of one flag, so at most one of them shows.
    // Either node may be absent.
    if (Node* button = TryFind("CatchMonsterBtn")) button->SetActive(!_fortressData->_isSiege);
    if (Node* caught = TryFind("CatchMonsterUI")) caught->SetActive(_fortressData->_isSiege);
}

void PopupFortress::UpdateLimitTime() {
    if (!_limitTimeLabel) return;
    const auto [textId, value] = LimitText(_fortressData->_fortRemain());
    _limitTimeLabel->SetText(Format(Tables().String(textId), value));
}

void PopupFortress::OnUpdate() {
    constexpr int kSecondsBetweenRefreshes = 10;
    const int seconds = static_cast<int>(Time().sinceStart);
    // -1 marks that no refresh has happened yet, so the first update goes through at once. After a
    // refresh at second 12 the next one comes at second 22.
    if (_prevSeconds != -1 && seconds - _prevSeconds < kSecondsBetweenRefreshes) return;
    _prevSeconds = seconds;
    UpdateLimitTime();
}

// Looks the fortress up by `_fortIdx` at the moment of the press and leaves the `_fortressData`
// copy alone. Callers must handle null, which covers both a missing and an expired fortress.
Shared<FortressData> PopupFortress::LiveFortress() {
    Inventory& inventory = Inventory::Instance();
    auto held = inventory.GetFortress(_fortIdx);
    if (held && HasExpired(held->_timeLimit)) {
        inventory.RemoveFortress(_fortIdx);
        return nullptr;
    }
    return held;
}

void PopupFortress::Message(Button& button) {
    // Buttons are told apart by node name, so renaming one in the prefab cuts it off here without
    // an error.
    const std::string& name = button.Name();
    if (name == "Close") return Close();
    if (name == "Cancel") return AskAbandon();
    if (name == "Occupy") return Fight();
    if (name == "CatchMonsterBtn") return OfferSiege();
    if (name == "ClearBtn") Popups().Show<PopupOtherWorldFortClear>().InitPopup(_fortIdx, _fortId);
}

void PopupFortress::Fight() {
    const auto fortress = LiveFortress();
    if (!fortress) return Close();
    _fortId = fortress->_fortId;
    // The boss flag picks both the popup and the battle type, and the two have to match. The
    // battle is addressed by tile id, not by fortress index.
    if (fortress->_isBoss) {
        Popups().Show<PopupOtherWorldBattleBoss>().InitPopup(BattleType::Battle_Other_Fortress_Boss, fortress->_tileId);
    } else {
        Popups().Show<PopupOtherWorldBattle>().InitPopup(BattleType::Battle_Other_Fortress, fortress->_tileId);
    }
}

void PopupFortress::AskAbandon() {
    MsgBox::Instance().Show(
        MsgBox::MSGBOXTYPE::MsgBox_Two, kTextAbandon,
        [yes = WhileAlive([this](Button& button) { Abandon(button); })](Node& box, Button& button) mutable {
            // `Abandon` runs before the box closes because it hands the box's own button on to the
            // request. Any other button just closes the box.
            if (button.Name() == "Yes") yes(button);
            MsgBox::Instance().Close(box);
        });
}

void PopupFortress::Abandon(Button& yes) {
    // The popup stays open: the reply closes it, and a fortress whose time ran out simply leaves the holdings.
    const auto fortress = LiveFortress();
    if (!fortress) return;
    _fortId = fortress->_fortId;
    // The lambda captures the local `fortress` by reference, so it is valid only while this
    // function runs and must not be kept for later.
    SendRequest<WWWCancelFortress>(
        [&](auto& input) {
            input._worldId = fortress->_worldId;
            input._cityId = fortress->_cityId;
            input._tileIdx = fortress->_tileIdx;
            input._tileId = fortress->_tileId;
            input._fortressIdx = fortress->_fortIdx;
            input._fortressId = fortress->_fortId;
        },
        &yes);
}

void PopupFortress::OfferSiege() {
    const int buff = SiegeBuff();
    // An event may have begun since the popup opened, so the flag that goes out with the purchase
    // is raised here as well.
    if (buff > 0) _isEventBuff = true;
    const std::int64_t price = SiegePrice(_designFort->_helpPrice, buff);
    auto& buySell = Popups().Show<PopupBuySell>();
    buySell.InitPopup(PopupBuySell::eType::Siege_Fortress, price, CurrencyId::kEventCash);
    // The price comes back from the purchase popup and is not worked out again, so the sum checked
    // in `BuySiege` is the one the player was offered, even if the buff changes in between.
    buySell._callBackScript = WhileAlive([this](Button& pressed, PopupBuySell& popup) {
        if (pressed.Name() == "Ok") BuySiege(pressed, popup.getPrice());
    });
}

void PopupFortress::BuySiege(Button& ok, std::int64_t price) {
    const GameData& account = GameData::Instance();
    // Both balances count together: 300 and 200 cover a price of 500, while 501 leads to the
    // question that opens the quick shop.
    if (account._cash() + account._eventCash() < price) {
        MsgBox::Ask(Texts::kGemsShort, [] { PopupQuickShopList::QuickShop(CurrencyId::kEventCash); });
        return;
    }
    // No price is sent, just the ids and whether an event buff was counted in.
    SendRequest<WWWSetFortressSiegeState>(
        [&](auto& input) {
            input._worldId = _fortressData->_worldId;
            input._cityId = _fortressData->_cityId;
            input._fortressIdx = _fortIdx;
            input._fortressId = _fortId;
            input._isEventBuff = _isEventBuff;
        },
        &ok);
}
