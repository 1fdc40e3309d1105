/*
 * Takes the server's answers about industries into the local state and then brings the open views
 * up to date. Each handler writes its new values before it refreshes a popup or the map, and that
 * order must stay. A change and a reset end in one shared step, while a level-up touches a single
 * industry and refreshes the views itself.
 */
#include "features/town/industry_endpoints.h"

#include "features/dungeon/dungeon_endpoints.h"
#include "features/town/popup_industry.h"
#include "features/world/map/world_manager.h"
#include "features/world/world_scene.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/industry.h"
#include "ui/popup/popup_manager.h"

namespace {

/// What both a change and a reset do once the industries are stored.
void AfterIndustriesChanged(const List<IndustryChangePramOutPutData>& entries) {
    Inventory::Instance().setIndustryListData(entries);
    WorldScene::SearchWorldChange(0);
    if (auto* popup = Popups().GetPopupScript<PopupIndustry>()) {
        popup->ResetIndustry();
        // Choosing the present tab again redraws it and leaves the player where they were.
        popup->ChangeTab(popup->CurTab());
    }
    // A dungeon's figures depend on the industries.
    SendRequest<WWWGetDungeon>();
    WorldScene::IfMap(&WorldManager::UpdateTownState);
}

}  // namespace

void WWWIndustryChange::OnSuccess() {
    GameData::Instance()._industryPoint = _outputParam._industryPoint;
    AfterIndustriesChanged(_outputParam._listData);
}

// The answer holds totals, not differences, so they replace the local figures and nothing is added
// or subtracted here.
void WWWIndustryReset::OnSuccess() {
    GameData& account = GameData::Instance();
    account.set_gold(_outputParam._gold);
    account._industryPoint = _outputParam._industryPoint;
    account._maxIndustryPoint = _outputParam._maxIndustryPoint;
    account.industryActionPoint = _outputParam._industryActionPoint;
    AfterIndustriesChanged(_outputParam._listData);
}

void WWWIndustryLevelUp::OnSuccess() {
    Inventory& inventory = Inventory::Instance();
    inventory.changeItemListData(_outputParam._itemList);
    // A held record is changed in place, and an industry not held yet is added. The level is the
    // server's figure, so taking the same answer twice does not raise it twice.
    if (const auto held = inventory.GetIndustry(_outputParam._industryIdx)) {
        held->_level = _outputParam._level;
    } else {
        GetIndustryPramOutPutData added;
        added._industryIdx = _outputParam._industryIdx;
        added._level = _outputParam._level;
        inventory.AddIndustry(added);
    }
    Popups().IfOpen(&PopupIndustry::SuccessIndustryLevelUp, _outputParam._industryIdx);
    Popups().IfOpen(&PopupIndustryDetail::InitPopup, _outputParam._industryIdx, static_cast<int>(_outputParam._level));
    Popups().Show(PopupType::FX_Industry_Complete);
    WorldScene::SearchWorldChange(0);
    WorldScene::IfMap(&WorldManager::UpdateTownState);
}
