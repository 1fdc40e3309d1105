/*
 * Applies the server's answers to a purchase, a banner request and a first-purchase claim. Account
 * and inventory state is written first, and open popups and scenes are then redrawn from it. After
 * a purchase, the row's function type decides which further data is stored and which screens are
 * refreshed; some types instead send a follow-up request. The refresh functions outside the
 * classes are shared with other endpoints, such as the monthly one, and touch only popups that are
 * open.
 */
#include "features/shop/shop_endpoints.h"

#include "app/account/account_endpoints.h"
#include "app/analytics/analytics_integration.h"
#include "app/scene_director.h"
#include "design/core/heroes/design_character_skin.h"
#include "design/core/shop/design_shop.h"
#include "design/table_manager.h"
#include "features/battle_pass/popup_battle_pass.h"
#include "features/mail/mailbox_endpoints.h"
#include "features/multi_world/popup_multi_world_shop.h"
#include "features/other_world/popup_other_world_fort_clear.h"
#include "features/shop/popup_first_pay_reward.h"
#include "features/shop/popup_quick_shop_list.h"
#include "features/shop/popup_shop.h"
#include "features/shop/popup_shop_confirm.h"
#include "features/shop/popup_shop_lists.h"
#include "features/shop/popup_shop_thema.h"
#include "features/shop/subscription_endpoints.h"
#include "features/skins/popup_skin_shop.h"
#include "features/skins/skin_manager.h"
#include "features/town/town_scene.h"
#include "features/world/camp/camp_endpoints.h"
#include "features/world/menu/global_top.h"
#include "features/world/world_scene.h"
#include "foundation/option.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextFirstBuyClaimed = 53594;

// Nothing here records which confirmation started the purchase, so each candidate type is closed
// in turn. The advert flag is cleared first, while the plain confirmation's script can still be
// reached.
void CloseConfirmations() {
    if (auto* confirm = Popups().GetPopupScript<PopupShopConfirm>()) confirm->setIsAds(false);
    for (const PopupType type :
         {PopupType::ShopConfirm, PopupType::ShopPackageConfirm, PopupType::ShopMonthlyConfirm,
          PopupType::ShopTownThemaConfirm, PopupType::ShopFacilityThemaConfirm, PopupType::ShopTownThemaCashConfirm,
          PopupType::ShopFacilitySetConfirm, PopupType::SkinShopConfirm})
        Popups().Close(type);
    if (auto* npc = Popups().GetPopupScript<PopupShopNPC>()) {
        // Must come before Close, as the flag is read from the popup's own script.
        if (npc->_isNextWorldSceneShowEffect) WorldScene::IfCurrent(&WorldScene::NextShowEffect);
        npc->Close();
    }
}

// A skin row records the skin and no count, even when its limit type is Count and the answer
// carries one. The step count is independent of that choice and is stored whenever it is present.
void StoreCounts(const DesignShopData& shop, const Shared<GetShopBuyCountData>& count,
                 const Shared<GetShopBuyCountForStepData>& step) {
    using enum DesignShopData::LimitedType;
    Shared<DesignCharacterSkinData> skin;
    // The test also hands the skin back through its argument, so `skin` may be read only inside
    // this branch.
    if (shop.IsSkinItem(skin)) {
        SkinManager::Instance().AddSkin(skin->_id);
        Popups().IfOpen(&PopupSkinShop::UpdateShopList);
    } else if ((shop._limitedType == Count || shop._limitedType == TimeCount) && count) {
        Inventory::Instance().SetShopBuyCount(count);
    }
    if (step) Inventory::Instance().SetShopBuyCountForStep(step);
}

}  // namespace

void RefreshMainShops() {
    Popups().IfOpen(&PopupShop::UpdateList, false);
    Popups().IfOpen(&PopupShopSpecial::UpdateList, false);
}

void RefreshShopAndQuickLists() {
    RefreshMainShops();
    Popups().IfOpen(&PopupQuickShopList::UpdateList);
}

void RefreshShopLists() {
    RefreshMainShops();
    if (auto* agit = Popups().GetPopupScript<PopupShopAgit>()) {
        agit->UpdateMoneyInfo();
        agit->UpdateList(false);
    }
    Popups().IfOpen(&PopupQuickShopList::UpdateList);
}

// The order matters: holdings are written before the money line and the lists are redrawn, since
// those draw from the state set here. The amounts in the answer are new totals that replace the
// old ones; they are not added.
void WWWBuyItem::OnSuccess() {
    const BuyItemParamOutput& out = _outputParam;
    const Shared<DesignShopData> shop = Tables().getShop(out._shopId);
    if (shop) Analytics().LogRetention(Format("shop_buy_{0}", shop->_category), std::to_string(out._shopId));
    // Logged even for a row that the tables do not know, with the count taken from the request and
    // not from the answer.
    Analytics().BuyShop(out._shopId, _inputParam._buyCount);
    GameData& account = GameData::Instance();
    account.set_gold(out._gold);
    account.set_cash(out._cash);
    account.set_eventCash(out._eventCash);
    account.set_actionPoint(out._actionPoint);
    account.set_accumRealMoney(out._accumRealMoney);
    Inventory::Instance().changeItemListData(out._itemList);
    SceneDirector::Instance().UpdateMoneyInfo();
    MsgBox::Tell(Texts::kThankYou);
    CloseConfirmations();
    // A row that the tables do not know is treated as one without a function: the holdings are applied, and the
    // confirmations and lists are brought up to date all the same.
    if (shop) {
        // Counts go in before the function is applied, because the lists redrawn there place
        // sold-out rows by them. The other way round, a row whose limit was just spent would still
        // be drawn as on sale.
        StoreCounts(*shop, out._dataShopBuyCount, out._dataShopBuyCountForStep);
        ApplyFunction(*shop);
    } else {
        RefreshShopLists();
    }
    SendRequest<WWWGetStorageCount>();
    Popups().updateCount();
}

// Montyly and AddCamp redraw nothing here: they ask the server for the new state, and the answer
// to WWWGetMonthly redraws the lists itself. The other cases store what this answer carried and
// refresh at once.
void WWWBuyItem::ApplyFunction(const DesignShopData& shop) {
    Inventory& inventory = Inventory::Instance();
    const BuyItemParamOutput& out = _outputParam;
    switch (shop._functionType) {
    case DesignShopData::FunctionType::Montyly: SendRequest<WWWGetMonthly>(); break;
    case DesignShopData::FunctionType::AddCamp: SendRequest<WWWGetTicketWorldCamp>(); break;
    case DesignShopData::FunctionType::TownThema:
        for (const auto& theme : out._buyTownThemadata) inventory.SetTownThema(*theme);
        // Every theme in the answer is stored, but the picker is told of the first alone. An
        // answer without themes leaves the picker and the town as they are, while the shop lists
        // are still redrawn.
        if (!out._buyTownThemadata.empty()) {
            if (auto* picker = Popups().GetPopupScript<PopupShopTownThema>())
                picker->UpdateInfo(out._buyTownThemadata[0]->_townThemaId);
            TownScene::IfCurrent(&TownScene::UpdateMoneyInfo);
        }
        RefreshMainShops();
        break;
    case DesignShopData::FunctionType::FacilityThema:
        for (const auto& theme : out._buyFacilityThemadata) inventory.SetFacilityThema(*theme);
        if (!out._buyFacilityThemadata.empty()) {
            if (auto* picker = Popups().GetPopupScript<PopupShopFacilityThema>()) {
                picker->UpdateInfo(out._buyFacilityThemadata[0]->_facilityThemaId);
                // Runs after UpdateInfo and passes back the picker's own current selection, so the
                // purchase itself picks no other theme.
                picker->UpdateSelect(picker->_curSelectThemaId);
            }
            TownScene::IfCurrent(&TownScene::UpdateMoneyInfo);
        }
        RefreshMainShops();
        break;
    case DesignShopData::FunctionType::Npc:
        for (const auto& npc : out._buyNpcData) inventory.SetNpc(*npc);
        Popups().IfOpen(&PopupShop::UpdateList, false);
        // The popup is given the NPC it already has selected: the selection stays, but its lock
        // may have changed with the purchase.
        if (auto* setting = Popups().GetPopupScript<PopupNpcSetting>()) {
            setting->UpdateSelect(setting->_curSelectNpcId);
            setting->UpdateLock(setting->_curSelectNpcId);
        }
        break;
    case DesignShopData::FunctionType::PremiumService: {
        auto& premium = GameData::Instance()._premiumService;
        // The record is created only when there is none; a renewal changes the existing object in
        // place, so other holders of the same pointer see the new end date.
        if (!premium) premium = MakeShared<PremiumServiceData>();
        premium->_endDateString = out._premiumServiceEndDate;
        premium->_shopId = out._shopId;
        // Comes after the end date and shop id are set, so that Init works on this purchase's
        // values and not on the previous ones.
        premium->Init();
        Option::SetOption(Option::OptionType::EndNotiPremiumService, 0);
        Popups().IfOpen(&PopupShop::UpdateList, false);
        break;
    }
    // Every function type without a case of its own ends here, so a new type that brings its own
    // data needs a case above to store it.
    default:
        RefreshShopLists();
        Popups().IfOpen(&PopupOtherWorldFortClear::UpdateTicket);
        Popups().IfOpen(&PopupMultiWorldShop::UpdateShopList);
        Popups().IfOpen(&PopupBattlePass::UpdateRewardList);
    }
}

// True means that the failure is fully dealt with here, which holds for the purchase limit alone.
// Any other result returns false and goes on to the common handling.
bool WWWBuyItem::OnFailure(STATE result) {
    if (result == STATE::STATE_SHOP_BUYLIMIT) {
        MsgBox::Tell(Texts::kOfferLimit);
        return true;
    }
    // The clock mismatch has its own popup, from the common handling of answers.
    if (result != STATE::STATE_TIME_INTERVAL_ABNORMAL_BUY_ITEM)
        MsgBox::Tell(Format("WWWBuyITem Error: {0}", EnumName(result)));
    return false;
}

// OnFailure leaves the clock mismatch unhandled, so without this exception it would be logged as
// an error too.
bool WWWBuyItem::LogsUnhandledFailure(STATE result) const {
    return result != STATE::STATE_TIME_INTERVAL_ABNORMAL_BUY_ITEM;
}

void WWWGetShopBanner::OnSuccess() {
    auto& banners = GameData::Instance()._shopBannerList;
    banners = _outputParam._listData;
    // CompShopPromotion shows entry 0 alone, so this order decides which banner the player sees:
    // order numbers 2, 7 and 5 become 7, 5 and 2.
    banners.SortByDescending([](const Shared<ShopBanner>& banner) { return banner->_orderNumber; });
}

void WWWGetFirstBuyReward::OnSuccess() { Settle(); }

bool WWWGetFirstBuyReward::OnFailure(STATE) {
    // The goods granted say whether the claim went through, whatever the result; the result is left to the request
    // layer all the same.
    Settle();
    return false;
}

// Both outcomes end here. The claim is recorded before the top bar is updated, so that the redraw
// already finds it in the saved state.
void WWWGetFirstBuyReward::Settle() {
    if (!_outputParam._rewardList.empty()) Claimed();
    WorldScene::IfCurrent(&WorldScene::UpdateTopInfo);
    WorldScene::IfTop(&GlobalTop::UpdateFirstPay);
    Popups().Close(PopupType::FirstpayReward);
}

// The claim is put into the local state at once, which covers the time until the two requests at
// the end are answered.
void WWWGetFirstBuyReward::Claimed() {
    ToastTop(kTextFirstBuyClaimed);
    const auto claim = MakeShared<ClientSave>();
    claim->_type = ToInt(ClientSave::eType::FirstBuyReward);
    claim->_value = "1";
    claim->_updateTime = Util::GetCurrentTime();
    GameData::Instance().SetClientSave(claim);
    SendRequest<WWWGetStorageCount>();
    SendRequest<WWWClientSaveGet>();
}
