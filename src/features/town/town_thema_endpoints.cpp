/*
 * Applies the server's answers about town themes and facility looks, and dresses the town scene in
 * the stored theme. Each handler writes its answer to the inventory, has the economy recalculated
 * and then refreshes the town scene if it is current. The two purchase handlers also take over the
 * changed items and update the money shown. Both town theme handlers lead to
 * TownScene::UpdateThema, which reads the inventory again and so must run after the new state is
 * in.
 */
#include "features/town/town_thema_endpoints.h"

#include "app/scene_director.h"
#include "design/feature/town/design_town_thema.h"
#include "design/table_manager.h"
#include "features/shop/popup_shop_thema.h"
#include "features/town/facility_menu.h"
#include "features/town/popup_town_stat_info.h"
#include "features/town/town_economy.h"
#include "features/town/town_scene.h"
#include "foundation/texts.h"
#include "net/content/res_manager.h"
#include "state/inventory.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/render_queue.h"

void WWWChangeTownThema::OnSuccess() {
    constexpr int kTextTownDressed = 52306;
    Inventory::Instance().GetTownState(false)->SetTownState(_outputParam._data);
    TownEconomy::Calculation();
    TownScene::IfCurrent(&TownScene::UpdateThema);
    Popups().Close(PopupType::ShopTownThema);
    ToastTop(kTextTownDressed);
}

void WWWChangeFacilityThema::OnSuccess() {
    constexpr int kTextFacilityDressed = 52315;
    Inventory::Instance().SetTown(_outputParam._data);
    TownEconomy::Calculation();
    TownScene::IfCurrent(&TownScene::UpdateFacilityList);
    Popups().IfOpen(&PopupTownStatInfo::UpdateFacility);
    Popups().IfOpen(&PopupFacilitySelect::UpdateList);
    Popups().Close(PopupType::ShopFacilityThema);
    ToastTop(kTextFacilityDressed);
}

void WWWBuyPeriodTownThema::OnSuccess() {
    Inventory& inventory = Inventory::Instance();
    inventory.changeItemListData(_outputParam._itemList);
    SceneDirector::Instance().UpdateMoneyInfo();
    inventory.SetTownThema(_outputParam._data);
    Popups().Close(PopupType::ShopTownThemaConfirm);
    MsgBox::Tell(Texts::kThankYou);
    TownEconomy::Calculation();
    TownScene::IfCurrent(&TownScene::UpdateThema);
    // Only the confirmation was closed above, so a picker that is still open is given the id of
    // the theme just paid for.
    if (auto* picker = Popups().GetPopupScript<PopupShopTownThema>())
        picker->UpdateInfo(_outputParam._data._townThemaId);
    TownScene::IfCurrent(&TownScene::UpdateMoneyInfo);
}

void WWWBuyPeriodFacilityThema::OnSuccess() {
    Inventory& inventory = Inventory::Instance();
    inventory.changeItemListData(_outputParam._itemList);
    SceneDirector::Instance().UpdateMoneyInfo();
    inventory.SetFacilityThema(_outputParam._data);
    Popups().Close(PopupType::ShopFacilityThemaConfirm);
    MsgBox::Tell(Texts::kThankYou);
    TownEconomy::Calculation();
    TownScene::IfCurrent(&TownScene::UpdateFacilityList);
    if (auto* picker = Popups().GetPopupScript<PopupShopFacilityThema>()) {
        picker->UpdateInfo(_outputParam._data._facilityThemaId);
        // UpdateSelect gets the look already selected in the picker, which need not be the one
        // just bought, so the player's choice stays.
        picker->UpdateSelect(picker->_curSelectThemaId);
    }
    TownScene::IfCurrent(&TownScene::UpdateMoneyInfo);
}

void TownScene::UpdateThema() {
    const auto state = Inventory::Instance().GetTownState(true);
    auto thema = state->GetDesignTownThema();
    // A town without a theme of its own falls back to the one the game config names. If that is
    // missing too, or the scene has no town root, the scene is left as it stands.
    if (!thema) thema = Tables().GetTownThema(Tables().GameConfigInt("TOWNTHEMA_DEFAULT"));
    if (!thema || !_townRoot) return;
    const std::string atlas = thema->_folder + thema->_atlas;
    Node& town = _townRoot->Find("BackgroundRoot/Town");
    for (Sprite* tile : town.Find("Tiles").GetAllInChildren<Sprite>()) {
        if (tile->GetNode().Name().find("Char") == std::string::npos) tile->SetAtlas(atlas);
    }
    // The land not yet opened takes the atlas too, its signs included: each atlas falls back to the frames and icons.
    for (Sprite* land : town.Find("Extend").GetAllInChildren<Sprite>()) land->SetAtlas(atlas);
    Node& effect = town.Find("effect");
    // The old effect goes before the check for a new one, so changing to a theme without an effect
    // prefab still clears it.
    effect.DestroyChildren();
    if (thema->_effectsPrefab.empty()) return;
    if (Node* added = ResManager::GetObject_Inst(thema->_effectsFolder, thema->_effectsPrefab, &effect)) {
        for (Drawable* drawable : added->GetAllInChildren<Drawable>())
            drawable->GetNode().GetOrAdd<TargetRenderQChanger>().SetTarget(Handle<Widget>(_townIcon), -5);
    }
}
