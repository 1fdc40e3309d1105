/*
 * Runs two popups that follow a hunt: one presents the monsters just won, to be sold or viewed,
 * and the other offers a missed monster for an advert. Each takes its data from GameData and
 * clears it there while opening, so a result is not presented twice. A sale goes from OnBuySell
 * through the price popup to OnSell and OnSellConfirm. An advert goes through OnAds to Claim, and
 * OnAdsGet or OnAdsFail ends it. Both popups leave by telling the scene to show its next effect
 * and then closing.
 */
#include "features/monsters/popup_monster_get.h"

#include "app/providers/ads_integration.h"
#include "app/providers/game_services_manager.h"
#include "app/scene_director.h"
#include "design/table_manager.h"
#include "features/monsters/monster_endpoints.h"
#include "features/monsters/popup_monster.h"
#include "features/shop/advert_rewards.h"
#include "features/world/report/get_skill_book.h"
#include "features/world/world_scene.h"
#include "foundation/texts.h"
#include "model/check_delete_object.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/common/popup_buy_sell.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextStorageFull = 52069;
constexpr int kCatchSalePriceItem = 204;
constexpr int kAchievementCatching = 4;

void ShowMonsterCards(Node& grid, const List<int>& monsterIds, Node& slot) {
    grid.Get<Grid>().Show(monsterIds.Count(), slot, [&](Node& cell, int index) {
        ShowMonsterCard(cell, monsterIds[index], CardType::Monster_Catch);
    });
}

void OpenInventory() { Popups().Show<PopupMonster>().InitPopup(); }

}  // namespace

REGISTER_POPUP(PopupMonsterGet);
REGISTER_POPUP(PopupMonsterGetAds);

// The capture

void PopupMonsterGet::InitPopup() {
    GameData& account = GameData::Instance();
    // The type's number is itself the id of the text to show.
    const auto type = account._getMonsterType;
    _checkInvenFull = account.isMonsterFull();
    const int held = Inventory::Instance().GetMonsterCount();
    const int room = account.getMonsterInventoryMax();
    Show("GetRoot", !_checkInvenFull);
    Show("InvenFullRoot", _checkInvenFull);
    const View root = Find(_checkInvenFull ? "InvenFullRoot" : "GetRoot");
    if (_checkInvenFull) {
        root.SetText("Label1", Tables().String(static_cast<int>(type)));
        root.SetText("Label2", Format(Tables().String(kTextStorageFull), held, room));
    } else {
        root.SetText("Label", Format(Tables().String(static_cast<int>(type)), held, room));
    }
    const List<int> ids = account._getMonsterIDList;
    const List<std::int64_t> idxs = account._getMonsterIdxs;
    // Entry i of both lists means the same monster. Taking the shorter length keeps the pairs
    // whole: three ids with two indices give two cards.
    const int count = std::min(ids.Count(), idxs.Count());
    ShowMonsterCards(root.GetNode().Find("Monster"), List<int>(ids.begin(), ids.begin() + count), Find("Slot"));
    for (int i = 0; i < count; ++i) {
        // A card is drawn for each pair, but only monsters found in the inventory can be sold. The
        // three member lists grow together, so a position means the same monster in each.
        if (const auto monster = Inventory::Instance().GetMonsterDataOnlyOwner(idxs[i])) {
            _monsterIdxs.Add(idxs[i]);
            _monsterIds.Add(ids[i]);
            _monsterDatas.Add(monster);
        }
    }
    // Reported once per popup, however many monsters were won.
    if (!ids.empty()) GameServicesManager::Instance().ReportAchievement(kAchievementCatching, 1);
    account._getMonsterIdxs.clear();
    account._getMonsterIDList.clear();
}

void PopupMonsterGet::Message(Button& button) {
    if (button.Name() == "Sell") return OnBuySell();
    // Selling has returned above, since the popup must stay open to hear OnSell. Any other button
    // leaves, this one after opening the inventory.
    if (button.Name() == "Inventory") OpenInventory();
    Leave();
}

void PopupMonsterGet::Leave() {
    SceneDirector::GetCurScene()->NextShowEffect();
    CloseNow();
}

void PopupMonsterGet::OnBuySell() {
    if (_monsterIds.empty()) return ToastTop(Texts::kNothingToSell);
    List<Shared<Monster>> monsters;
    for (const auto& each : _monsterDatas) monsters.Add(each.As<Monster>());
    Popups().Show<PopupBuySell>().InitPopup(PopupBuySell::eType::monsterSell, PopupMonster::SalePrice(monsters),
                                            kCatchSalePriceItem);
}

void PopupMonsterGet::OnSell() {
    // A confirmed price may reach this popup when it holds no monsters; there is then nothing to
    // check or send.
    if (_monsterDatas.empty()) return;
    CheckDeleteObject::Check(_monsterDatas, nullptr, WhileAlive([this](bool yes) { OnSellConfirm(yes); }));
}

void PopupMonsterGet::OnSellConfirm(bool result) {
    if (!result) return;
    // The popup does not wait for the answer to the sale; it leaves as soon as the request is
    // made.
    SendRequest<WWWSellMonster>([&](auto& input) { input._listData = _monsterIdxs; });
    Leave();
}

// The one that got away

void PopupMonsterGetAds::InitPopup() {
    GameData& account = GameData::Instance();
    Hide("InvenFullRoot");
    Show("GetRoot");
    // The id has to be read before the next line resets it.
    ShowMonsterCards(Find("GetRoot/Monster"), {account._missMonsterId}, Find("Slot"));
    account._missMonsterId = 0;
    ToastBottom(Texts::kLeftSomethingBehind, 2);
    account._missMonster = false;
    // The exchange empties the account's book, so it is shown once. It is attached to the latest
    // message panel, which is why the toast has to come first.
    if (const auto book = std::exchange(account._presentBook, {})) {
        using enum GetSkillBook::eType;
        GetSkillBook::Attach(InstanceMsg::Instance().getLastPanel()->GetNode(),
                             book->_isResult ? missCatch : missCatch_failed, book->_rewardItem);
    }
}

void PopupMonsterGetAds::Message(Button& button) {
    if (isAds) return;
    const std::string& name = button.Name();
    if (name == "OK" && !_checkInvenFull) {
        // Set before the advert starts, so that an outcome reported at once can still clear it.
        isAds = true;
        AdsIntegration::Instance().Show(
            AdsIntegration::eType::monster_catch,
            WhileAlive([this](AdsIntegration::Outcome outcome) { OnAds(static_cast<int>(outcome)); }));
        return;
    }
    if (name == "Inventory") {
        OpenInventory();
        return Leave();
    }
    if (name == "Close") Leave();
}

void PopupMonsterGetAds::OnAds(int isShow) {
    switch (static_cast<AdsIntegration::Outcome>(isShow)) {
    // isAds stays set while the claim is under way, so no button can send a second one; OnAdsGet
    // or OnAdsFail clears it.
    case AdsIntegration::Outcome::Earned: return Claim();
    // With no advert to show, the monster is granted all the same once the player has read why.
    case AdsIntegration::Outcome::NoAdvert: MsgBox::Tell(Texts::kNoAdvert, WhileAlive([this] { Claim(); })); return;
    case AdsIntegration::Outcome::NotEarned:
        // Nothing was claimed, so the buttons are released and the player can try again or leave.
        isAds = false;
        MsgBox::Tell(Texts::kAdvertCutShort);
        return;
    }
}

void PopupMonsterGetAds::Claim() const {
    SendRequest<WWWPlayAds>([](auto& input) { input._type = static_cast<int>(AdsIntegration::eType::monster_catch); });
}

void PopupMonsterGetAds::OnAdsGet() {
    isAds = false;
    // The capture effect is added before Leave asks the scene for its next effect; in the other
    // order it would not yet be there to follow. Outside the world scene there is nothing to add.
    if (auto* world = SceneDirector::GetCurScene<WorldScene>()) world->AddEffectTop_GetMonster();
    Leave();
}

void PopupMonsterGetAds::OnAdsFail() {
    isAds = false;
    Leave();
}

void PopupMonsterGetAds::Leave() {
    SceneDirector::GetCurScene()->NextShowEffect();
    CloseNow();
}
