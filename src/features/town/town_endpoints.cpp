/*
 * Puts the server's answers about the town into the account's state. The plain getters hand their
 * data straight to the inventory, while both tavern answers go through `TakePubOffer`, which
 * stores the offer and then redraws. `WWWChangePub` first applies the cost and the changed items,
 * so the account is up to date before the new offer is drawn.
 */
#include "features/town/town_endpoints.h"

#include "app/account/account_screens.h"
#include "app/analytics/analytics_integration.h"
#include "app/scene_director.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/table_manager.h"
#include "features/missions/mission_endpoints.h"
#include "features/town/popup_pub.h"
#include "foundation/util.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/union_manager.h"
#include "ui/popup/popup_manager.h"

void WWWGetTown::OnSuccess() { Inventory::Instance().setTownListData(_outputParam._listData); }

void WWWGetTownThema::OnSuccess() { Inventory::Instance().SetTownThema(_outputParam._data); }

void WWWGetFacilityThema::OnSuccess() { Inventory::Instance().SetFacilityThema(_outputParam._data); }

void WWWGetNpc::OnSuccess() { Inventory::Instance().SetNpc(_outputParam._data); }

void StorePubOffer(double updateTimeDouble, const List<GetPubPramOutPutData>& offer) {
    Inventory& inventory = Inventory::Instance();
    // A time below 1 counts as none: 0 is stored as a default `DateTime` instead of being
    // converted. The raw number is kept beside it.
    inventory.setPubUpdateTime(updateTimeDouble < 1 ? DateTime() : Util::gettimeof64bit(updateTimeDouble),
                               updateTimeDouble);
    inventory.setPubListData(offer);
}

void TakePubOffer(double updateTimeDouble, const List<GetPubPramOutPutData>& offer) {
    // Storing comes first, because the redraw calls below are not given the offer.
    StorePubOffer(updateTimeDouble, offer);
    Popups().IfOpen(&PopupPub::PubUpdate, true);
    AccountScreens::UpdatePubNew();
}

void WWWGetPub::OnSuccess() { TakePubOffer(_outputParam._updateTimeDouble, _outputParam._charList); }

void WWWChangePub::OnSuccess() {
    const auto& answer = _outputParam;
    GameData& account = GameData::Instance();
    // Balances are taken from the answer only when cash was spent, and only such a refresh counts
    // towards the mission and the union.
    if (answer._useCash) {
        const auto honor = Tables().GetDesignHonorByPoint(account.honorPoint);
        Analytics().LogRetention("pub_change_usecash", honor ? honor->GetFullName() : "");
        account.set_cash(answer._cash);
        account.set_eventCash(answer._eventCash);
        WWWMissionProgress::SendProgress(WWWMissionProgress::Condition::Pub_Refresh);
        UnionManager::Instance().SendProgress(UnionManager::Condition::Pub_Refresh, 0, 1, false);
    }
    Inventory::Instance().changeItemListData(answer._itemList);
    TakePubOffer(answer._updateTimeDouble, answer._charList);
    // A ticket takes precedence: 2 for a ticket, even if cash is also set, 1 for cash, 0 for the
    // rest.
    const int kind = _inputParam._useTicketId >= 1 ? 2 : _inputParam._useCash ? 1 : 0;
    Analytics().RefreshPub(static_cast<std::uint8_t>(kind));
    SceneDirector::Instance().UpdateMoneyInfo();
}

void WWWGetIndustry::OnSuccess() { Inventory::Instance().setIndustryListData(_outputParam._listData); }
