#include "features/shop/advert_rewards.h"

#include "battle/flow/popup_battle_result.h"
#include "features/missions/mission_endpoints.h"
#include "features/world/expedition/popup_expedition_battle_result.h"
#include "features/world/merchant/popup_general_store.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/shop.h"
#include "state/records/world.h"
#include "state/union_manager.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

void WatchAdvertFor(AdsIntegration::eType type, std::function<void()> onCutShort) {
    static constexpr int kTextAdvertCutShort = 53603;
    static constexpr int kTextNoAdvert = 53604;
    const auto claim = [type] { SendRequest<WWWPlayAds>([&](auto& input) { input._type = static_cast<int>(type); }); };
    AdsIntegration::Instance().Show(type, [=](AdsIntegration::Outcome outcome) {
        if (outcome == AdsIntegration::Outcome::Earned) return claim();
        if (outcome == AdsIntegration::Outcome::NoAdvert) {
            MsgBox::Tell(kTextNoAdvert, claim);
        } else {
            onCutShort();
            MsgBox::Tell(kTextAdvertCutShort);
        }
    });
}

void WWWPlayAds::OnSuccess() {
    Inventory& inventory = Inventory::Instance();
    switch (static_cast<AdsIntegration::eType>(_outputParam._type)) {
    case AdsIntegration::eType::generalstore_refresh_all:
        GameData::Instance()._isGeneralStoreRefresh = true;
        inventory._generalStore->Restock();
        Popups().IfOpen(&PopupGeneralStore::OnAdsRefresh);
        break;
    case AdsIntegration::eType::expedition:
        inventory.changeItemListData(_outputParam._itemList);
        inventory._expeditionRewardList = _outputParam._rewardList;
        inventory._expeditionIsAds = false;
        Popups().IfOpen(&PopupExpeditionBattleResult::OnAdsReward);
        break;
    case AdsIntegration::eType::world_intimacy:
        if (const auto area = inventory.GetWorld(_outputParam._intimacyWorld))
            area->_intimacy = std::max(area->_intimacy, _outputParam._intimacy);
        Popups().IfOpen(&PopupBattleResult::OnAdsIntimacy);
        break;
    default: NotBuilt();
    }
    WWWMissionProgress::SendProgress(WWWMissionProgress::Condition::Show_Ads);
    UnionManager::Instance().SendProgress(UnionManager::Condition::Show_Ads, 0, 1, false);
}

bool WWWPlayAds::OnFailure(STATE result) {
    constexpr int kTextNoBonusNow = 53583;
    Popups().IfOpen(&PopupGeneralStore::OnAdsFail);
    Popups().IfOpen(&PopupExpeditionBattleResult::OnAdsFail);
    Popups().IfOpen(&PopupBattleResult::OnAdsFail);
    if (result != STATE::STATE_ADS_SHOP_COUNTPERDAY && result != STATE::STATE_SHOP_BUYLIMIT) return false;
    ToastTop(kTextNoBonusNow);
    return true;
}
