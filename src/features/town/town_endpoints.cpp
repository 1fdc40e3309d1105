#include "features/town/town_endpoints.h"

#include "app/account/account_screens.h"
#include "features/town/popup_pub.h"
#include "foundation/util.h"
#include "state/inventory.h"
#include "ui/popup/popup_manager.h"

void WWWGetTown::OnSuccess() { Inventory::Instance().setTownListData(_outputParam._listData); }

void WWWGetTownThema::OnSuccess() { Inventory::Instance().SetTownThema(_outputParam._data); }

void WWWGetFacilityThema::OnSuccess() { Inventory::Instance().SetFacilityThema(_outputParam._data); }

void WWWGetNpc::OnSuccess() { Inventory::Instance().SetNpc(_outputParam._data); }

void WWWGetPub::OnSuccess() {
    Inventory& inventory = Inventory::Instance();
    inventory.setPubUpdateTime(Util::gettimeof64bit(_outputParam._updateTimeDouble), _outputParam._updateTimeDouble);
    inventory.setPubListData(_outputParam._charList);
    Popups().IfOpen(&PopupPub::PubUpdate, true);
    AccountScreens::UpdatePubNew();
}

void WWWGetIndustry::OnSuccess() { Inventory::Instance().setIndustryListData(_outputParam._listData); }
