/*
 * Stores the monthly and premium subscriptions that the server returns; a monthly answer also
 * redraws the popups that show it.
 */
#include "features/shop/subscription_endpoints.h"

#include "features/mail/mailbox_endpoints.h"
#include "features/shop/popup_shop_monthly_confirm.h"
#include "features/shop/shop_endpoints.h"
#include "foundation/option.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/popup/popup_manager.h"

void WWWGetMonthly::OnSuccess() {
    Inventory::Instance().SetMonthly(_outputParam);
    // Set by the shop scenes' check after entry; other requests may leave it out.
    if (_inputParam._isReqChangeScene) SendRequest<WWWGetStorageCount>();
    Popups().IfOpen(&PopupShopMonthlyConfirm::UpdateMonthlyInfo);
    RefreshShopAndQuickLists();
}

void WWWGetPremiumService::OnSuccess() {
    // An answer without a service keeps the stored one, yet the option below is reset either way.
    if (const auto& premium = _outputParam._premiumService) {
        GameData::Instance()._premiumService = premium;
        premium->Init();
    }
    Option::SetOption(Option::OptionType::EndNotiPremiumService, 0);
}
