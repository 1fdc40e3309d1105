/*
 * Applies the server's answers about facilities, crafting, alchemy and the town to the account,
 * then to the screens. Handlers store the returned items, balances and town records first, because
 * refreshes such as UpdateInfo are handed nothing from the answer and can only read stored state.
 * After that come the effect popups and the mission reports. Screens are reached through helpers
 * that act only when the popup or scene is open, so an answer may arrive after the player has left
 * the town.
 */
#include "features/town/facility_endpoints.h"

#include "app/analytics/analytics_integration.h"
#include "app/scene_director.h"
#include "design/core/items/design_item.h"
#include "design/feature/town/design_facility.h"
#include "design/feature/town/design_production.h"
#include "design/feature/town/design_town.h"
#include "design/table_manager.h"
#include "features/celebrations/popup_level_up.h"
#include "features/missions/mission_endpoints.h"
#include "features/town/facility_menu.h"
#include "features/town/popup_alchemy_fuel.h"
#include "features/town/popup_facility.h"
#include "features/town/popup_facility_shop.h"
#include "features/town/popup_pub.h"
#include "features/town/popup_town_level_up.h"
#include "features/town/popup_town_stat_info.h"
#include "features/town/town_economy.h"
#include "features/town/town_kinds.h"
#include "features/town/town_scene.h"
#include "features/world/map/world_manager.h"
#include "features/world/world_scene.h"
#include "foundation/texts.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/mission_progress.h"
#include "state/records/town.h"
#include "state/union_manager.h"
#include "ui/effects/town_effects.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

using Condition = WWWMissionProgress::Condition;

constexpr int kTextCollected = 64561;
constexpr int kAccessoryCategory = 20;
constexpr int kEquipmentType = 1;
constexpr int kScrollType = 6;
constexpr int kLevelForTen = 10;

// Takes the new balances as the server gives them, not as differences.
void SetCurrencies(std::int64_t gold, int cash, int eventCash) {
    GameData& account = GameData::Instance();
    account.set_gold(gold);
    account.set_cash(cash);
    account.set_eventCash(eventCash);
}

/// What every change of a facility's records is followed by.
void RecountTown() {
    // These calls take no arguments and work from the stored records, so AddTown, SetTown or
    // RemoveTown has to come first.
    TownEconomy::Calculation();
    UnionManager::Instance().CheckFacilitySpecial();
    TownScene::IfCurrent(&TownScene::UpdateFacilityList);
}

void RefreshFacilityLists() {
    Popups().IfOpen(&PopupTownStatInfo::UpdateFacility);
    Popups().IfOpen(&PopupFacilitySelect::UpdateList);
}

/// The open workshops of both kinds.
template <class Action>
void ForEachWorkshop(Action action) {
    // Both kinds are passed on as a PopupFacility, so one action serves the two.
    if (auto* workshop = Popups().GetPopupScript<PopupFacility>()) action(*workshop);
    if (auto* workshop = Popups().GetPopupScript<PopupFacility2>()) action(*workshop);
}

/// One of the three conditions of a kind of production, by the recipe's production type 1, 2 or 3.
std::optional<Condition> ByProductionType(int productionType, Condition battle, Condition explore, Condition manage) {
    switch (productionType) {
    case 1: return battle;
    case 2: return explore;
    case 3: return manage;
    default: return std::nullopt;
    }
}

}  // namespace

void WWWBuildFacility::OnSuccess() {
    const auto& answer = _outputParam;
    Inventory::Instance().changeItemListData(answer._itemList);
    SetCurrencies(answer._gold, answer._cash, answer._eventCash);
    GameData::Instance().set_actionPoint(answer._actionPoint);
    // A new building is added, while an upgrade or a move overwrites its record through SetTown.
    Inventory::Instance().AddTown(answer._data);
    RecountTown();
    SceneDirector::Instance().UpdateMoneyInfo();
    Popups().Close(PopupType::FacilityShop);
    // The facility's effects, of a build, an upgrade or a demolition, come over no backdrop: the town stays lit.
    Popups().Show<PopupFXFacilityBuildComplete>(PopupAnimation::None, false).InitPopup(answer._data);
    WWWMissionProgress::SendProgress(Condition::Town_Facility);
    const auto design = Tables().GetFacility(answer._data._facilityId);
    // A production building counts for two missions: the general one above and this one.
    if (design && (design->_type == TownKinds::kProduction || design->_type == TownKinds::kCountedProduction))
        WWWMissionProgress::SendProgress(Condition::Town_Facility_Production);
    WorldScene::IfMap(&WorldManager::UpdateTownState);
}

void WWWUpgradeFacility::OnSuccess() {
    const auto& answer = _outputParam;
    Inventory::Instance().changeItemListData(answer._itemList);
    SetCurrencies(answer._gold, answer._cash, answer._eventCash);
    GameData::Instance().set_actionPoint(answer._actionPoint);
    // Stored before the popups below refresh, so that they show the new level.
    Inventory::Instance().SetTown(answer._data);
    RecountTown();
    Popups().IfOpen(&PopupFacilityUpgrade::UpdateInformation);
    Popups().IfOpen(&PopupAlchemy::UpdateInfo);
    Popups().IfOpen(&PopupAlchemyUpgrade::UpdateInformation);
    Popups().IfOpen(&PopupPub::OnPubLevelUp);
    ForEachWorkshop([](PopupFacility& workshop) { workshop.OnFacilityLevelUp(); });
    Popups().IfOpen(&PopupFacilityInfo::OnFacilityInfoLevelUp);
    RefreshFacilityLists();
    SceneDirector::Instance().UpdateMoneyInfo();
    Popups().Show<PopupFXFacilityUpgrade>(PopupAnimation::None, false).InitPopup(answer._data);
    WorldScene::IfMap(&WorldManager::UpdateTownState);
    WWWMissionProgress::SendProgress(Condition::Facility_Upgrade);
    WWWMissionProgress::SendProgress(Condition::Facility_Upgrade_Level, answer._data._level, true);
    // Compared for equality, so the mission counts on the upgrade that arrives at level 10 and not
    // again at 11.
    if (answer._data._level == kLevelForTen) WWWMissionProgress::SendProgress(Condition::Facility_Upgrade_Up_10);
}

void WWWDestroyFacility::OnSuccess() {
    const auto& answer = _outputParam;
    Inventory::Instance().RemoveTown(answer._data._idx);
    RecountTown();
    RefreshFacilityLists();
    // These popups may be showing the building that is gone, so they are closed and not refreshed.
    for (const PopupType type : {PopupType::Pub, PopupType::Facility, PopupType::Facility2, PopupType::FacilityInfo,
                                 PopupType::FacilityInfo_Special, PopupType::Alchemy})
        Popups().Close(type);
    // Takes the record from the answer, since the inventory no longer has it.
    Popups().Show<PopupFXFacilityDemolish>(PopupAnimation::None, false).InitPopup(answer._data);
    WorldScene::IfMap(&WorldManager::UpdateTownState);
}

void WWWFacilityMove::OnSuccess() {
    const auto& answer = _outputParam;
    // A filled-in "before" record means that two facilities changed places; otherwise one moved to
    // a free slot.
    const bool isSwap = answer._beforeData._idx > 0;
    if (isSwap) Inventory::Instance().SetTown(answer._beforeData);
    Inventory::Instance().SetTown(answer._afterData);
    TownScene* town = TownScene::Current();
    // The records are already stored, so outside the town there is nothing left to do.
    if (!town) return;
    town->UpdateFacilityList();
    List<std::int16_t> slots;
    // A swap from slot 2 to slot 5 passes both slots on, and a plain move only the new one.
    if (isSwap) slots.Add(answer._beforeData._slot);
    slots.Add(answer._afterData._slot);
    town->FacilityMove(slots);
}

void WWWFacilityRotate::OnSuccess() {
    const auto facility = Inventory::Instance().GetTownFacility(_outputParam._slot);
    // An index below 1 marks a slot without a facility.
    if (facility->_idx < 1) return;
    // Changes the held record in place, so no SetTown is needed before the scene turns the
    // building.
    facility->_direction = _outputParam._direction;
    TownScene::IfCurrent(&TownScene::FacilityRotate, _outputParam._slot);
}

void WWWProfitFacility::OnSuccess() {
    const auto& answer = _outputParam;
    // Adds up only the gold lines, for the union's progress: gold lines of 300 and 200 with an
    // item line between them report 500. The sum is not added to the account here.
    std::int64_t gold = 0;
    for (const auto& line : answer._rewardFacilitySpecialList) {
        if (line._rewardId == CurrencyId::kGold) gold += line._rewardCount;
    }
    UnionManager::Instance().SendProgress(UnionManager::Condition::Get_Gold_FacilitySpecial, 0, gold, false);
    Inventory::Instance().changeItemListData(answer._itemList);
    Inventory::Instance().SetTown(answer._data);
    TownScene::IfCurrent(&TownScene::UpdateMoneyInfo);
    ToastTop(kTextCollected);
}

void WWWProductionTown::Req() {
    // Raises a count of 0 or less to 1. OnSuccess reads the same field for the effect and the
    // missions, so they see the corrected number.
    _inputParam._craftCount = std::max(_inputParam._craftCount, 1);
    Endpoint::Req();
}

void WWWProductionTown::OnSuccess() {
    const auto& answer = _outputParam;
    Inventory::Instance().changeItemListData(answer._itemList);
    SetCurrencies(answer._gold, answer._cash, answer._eventCash);
    ForEachWorkshop([](PopupFacility& workshop) { workshop.UpdateInformation(); });
    TownScene::IfCurrent(&TownScene::UpdateExtendAble);
    SceneDirector::Instance().UpdateMoneyInfo();

    const auto recipe = Tables().GetProduction(answer._productionId);
    const auto product = recipe ? Tables().GetDesignItem(recipe->_productionItem) : nullptr;
    // The items and balances are already applied; without a recipe or product only the effect, the
    // missions and the analytics are left out.
    if (!recipe || !product) return;
    const int count = _inputParam._craftCount;
    // Only detail types 3 and 4 get the scroll effect; a scroll of type 2 goes on to the item
    // effect, though it still counts as a scroll for the mission below.
    const bool isScroll = product->_type == kScrollType && (product->_detailType == 3 || product->_detailType == 4);
    if (isScroll) {
        Popups().Show<PopupFXScrollCrafting>().InitPopup();
    } else if (recipe->_luckyEnchantList.empty()) {
        Popups().Show<PopupFXItemCrafting>().InitPopup();
    } else {
        Popups().Show<PopupFXItemCrafting>().InitPopup(product->_index, count, recipe->_index,
                                                       answer._resultLuckyEnchant);
    }

    // Gathers the conditions that one craft meets, which may be several. Three grade 6 accessories
    // from a recipe of production type 1 add four, each with a count of 3: grade 6, battle grade
    // 6, accessory of grade 6 and battle accessory.
    MissionProgress progress;
    const int grade = product->_grade;
    if (grade == 6 || grade == 7) {
        const bool six = grade == 6;
        // The range check matches the cases of ByProductionType, so another type adds neither the
        // general nor the specific condition.
        if (recipe->_productionType >= 1 && recipe->_productionType <= 3)
            progress.Add_SendProgress(six ? Condition::Make_Production_Grade_6 : Condition::Make_Production_Grade_7,
                                      count);
        if (const auto kind = ByProductionType(
                recipe->_productionType,
                six ? Condition::Make_BattleProduction_Grade_6 : Condition::Make_BattleProduction_Grade_7,
                six ? Condition::Make_ExploreProduction_Grade_6 : Condition::Make_ExploreProduction_Grade_7,
                six ? Condition::Make_ManageProduction_Grade_6 : Condition::Make_ManageProduction_Grade_7))
            progress.Add_SendProgress(*kind, count);
    }
    if (recipe->_category == kAccessoryCategory) {
        // Relies on eight consecutive Condition values, grades 1 to 8 in order: grade 4 is the
        // first value plus 3. The range check keeps other grades from landing on an unrelated
        // condition.
        if (grade >= 1 && grade <= 8)
            progress.Add_SendProgress(
                static_cast<Condition>(static_cast<int>(Condition::Make_Production_Accessories_grade_1) + grade - 1),
                count);
        if (const auto kind = ByProductionType(recipe->_productionType, Condition::Make_Production_BattleAccessories,
                                               Condition::Make_Production_ExploreAccessories,
                                               Condition::Make_Production_ManageAccessories))
            progress.Add_SendProgress(*kind, count);
    }
    // Called once, after the conditions have been added. The missions below are reported
    // separately.
    progress.Req();
    if (product->_type == kEquipmentType) WWWMissionProgress::SendProgress(Condition::EquipItem_Make, count);
    if (product->_type == kScrollType && product->_detailType >= 2 && product->_detailType <= 4)
        WWWMissionProgress::SendProgress(Condition::Scroll_Make, count);
    WWWMissionProgress::SendProgress(Condition::Item_Make, count);
    Analytics().ProductionItem(recipe, count);
}

void WWWChangeTownName::Req() {
    // Prohibited words are replaced before sending; the server can still refuse the name, which
    // OnFailure handles.
    _inputParam._townName = Tables().ChangeProhibitedWords(_inputParam._townName);
    Endpoint::Req();
}

void WWWChangeTownName::OnSuccess() {
    // Stores the name from the answer, not the one typed.
    Inventory::Instance().GetTownState(false)->_townName = _outputParam._townName;
    TownScene::IfCurrent(&TownScene::UpdateTownInfo);
    WWWMissionProgress::SendProgress(Condition::Town_Change_Name);
}

// Returns true only for a prohibited name, after telling the player; other results return false
// and are not handled here.
bool WWWChangeTownName::OnFailure(STATE result) {
    if (result != STATE::STATE_USERNAME_PROHIBITION) return false;
    MsgBox::Tell(Texts::kNameProhibited);
    return true;
}

void WWWExtendTown::OnSuccess() {
    const auto& answer = _outputParam;
    Inventory::Instance().changeItemListData(answer._itemList);
    SetCurrencies(answer._gold, answer._cash, answer._eventCash);
    // Updated before the scene and the popups, which then show the enlarged town.
    Inventory::Instance().GetTownState(false)->SetTownState(answer._data);
    if (TownScene* town = TownScene::Current()) {
        town->UpdateTownInfo();
        town->UpdateFacilityList();
        town->UpdateExtendAble();
    }
    Popups().IfOpen(&PopupTownLevelUp::UpdateInformation);
    PopupLevelUp::Open().TownLevelUp();
    SceneDirector::Instance().UpdateMoneyInfo();
    const auto row = Tables().GetTown(answer._data._townId);
    // Reports the grade of the new town row, or 0 when the row has no design.
    WWWMissionProgress::SendProgress(Condition::Town_LevelUp, row ? row->_grade : 0, true);
}

void WWWChangeItemAlchemyFacility::OnSuccess() {
    Inventory::Instance().SetTown(_outputParam._data);
    // The facility and the items change together, so both are stored before PopupAlchemy redraws.
    Inventory::Instance().changeItemListData(_outputParam._itemList);
    SceneDirector::Instance().UpdateMoneyInfo();
    Popups().Close(PopupType::AlchemySelectItem);
    Popups().IfOpen(&PopupAlchemy::UpdateInfo);
    TownScene::IfCurrent(&TownScene::UpdateFacilityList);
}

void WWWAddFuelAlchemyFacility::OnSuccess() {
    Inventory::Instance().SetTown(_outputParam._data);
    // The request's own list tells which items were burnt. Equipment among them also has its
    // failed-enchant record dropped, so that none stays behind for an item that is gone; other
    // kinds of item are passed over.
    for (const Shared<Item>& item : _inputParam._itemList) {
        const auto design = item->getDesignData();
        if (design && design->_type == kEquipmentType) GameData::Instance().removeEnchantItemFail(item->_idx);
    }
    Inventory::Instance().changeItemListData(_outputParam._itemList);
    SceneDirector::Instance().UpdateMoneyInfo();
    Popups().Close(PopupType::AlchemyFuel);
    Popups().IfOpen(&PopupAlchemy::UpdateInfo);
    TownScene::IfCurrent(&TownScene::UpdateFacilityList);
}
