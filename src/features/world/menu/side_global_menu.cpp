/*
 * Turns presses on the side menu into popups, scene changes and sub-menus, and keeps its marks in
 * step with account state. Message runs Dispatch and then tells the director, while OnUpdate
 * refreshes the free-draw marks behind a one-second gate and the collection and promotion marks
 * behind a ten-second one. The two free-draw flags are the shared state: UpdateGachaFree writes
 * them, and ToggleMenu and UpdateCharacterSkinPromotion read them.
 */
#include "features/world/menu/side_global_menu.h"

#include "app/scene_director.h"
#include "design/table_manager.h"
#include "features/world/honor_gate.h"
#include "features/world/menu/global_menu.h"
#include "features/world/menu/global_sub_menu.h"
#include "features/world/world_links.h"
#include "platform/services/host.h"
#include "state/agit.h"
#include "state/game_data.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

void SideGlobalMenu::OnCreate() {
    const bool isDescent = Tables().GameConfigInt("DESCENT") == 1;
    SetSprite("Background/Background/Backbar1", isDescent ? "underbar-left" : "underbar-normal-left");
    SetSprite("Background/Background/Backbar2", isDescent ? "underbar-right" : "underbar-normal-right");
    Show("DevelopTest", _developTest == DevelopTestButton::Always || Host::Instance().Facts().isDevelopment);
    Show("Background/Menus/Friends", Tables().GameConfig("BUTTON_FRIEND") == "1");
    UpdateAgitNotice();
    UpdateBossIcon();
    UpdateCollection();
    UpdateCharacterSkinPromotion();
}

// The free draws are settled before the slower block, so when both gates pass in one frame the
// promotion balloon is decided on fresh flags.
void SideGlobalMenu::OnUpdate() {
    if (_tickGate.Pass()) {
        UpdateGachaFree();
        OnSecond();
    }
    if (_collectionGate.Pass()) {
        UpdateCollection();
        UpdateCharacterSkinPromotion();
    }
}

void SideGlobalMenu::Message(Button& button) {
    Dispatch(button);
    // Dispatch returns early on many paths; reporting out here keeps the director informed
    // whichever one it took.
    SceneDirector::Instance().ButtonMsg(button);
}

void SideGlobalMenu::Dispatch(Button& button) {
    static constexpr std::pair<std::string_view, PopupType> kPopups[] = {
        {"Dungeon", PopupType::DungeonManage},
        {"Supplier", PopupType::SupplierManage},
        {"Inventory", PopupType::CharacterInfo},
        {"Monster", PopupType::Monster},
        {"Item", PopupType::ItemInfo},
        {"Skin", PopupType::SkinInventory},
        {"Mail", PopupType::Mail},
        {"Friends", PopupType::Friends},
        {"Auction", PopupType::Auction},
        {"DevelopTest", PopupType::DevelopTest},
    };
    // The scene's own buttons come first, so a scene can take over a name that the table above
    // also holds.
    if (OwnMessage(button)) return;
    const std::string& name = button.Name();
    if (const auto entry = std::ranges::find(kPopups, name, &std::pair<std::string_view, PopupType>::first);
        entry != std::end(kPopups)) {
        return Popups().Show(entry->second);
    }
    // Either call answers true when it took the name, and the second is tried only after the first
    // declines.
    if (GlobalMenu::EnterScene(name) || GlobalMenu::OpenLockedEntry(name)) return;
    if (name == "Domain" || name == "Control" || name == "Guild" || name == "Shop") return ToggleMenu(name);
    if (name == "Menu") return GlobalMenu::OpenGameMenu();
    if (name == "Search") return WorldLinks::OpenSearch(-1);
    if (name == "GuildMenu") return WorldLinks::RequestGuild(WorldLinks::GuildPage::Guild, &button);
    if (name == "Special") return OpenSpecialShop();
}

void SideGlobalMenu::OpenSpecialShop() {
    // The side menus ask only whether a shop event runs; the world bar also asks whether it has goods.
    constexpr int kTextNoOffers = 59153;
    if (Tables().GetShopEventList().empty()) return ToastTop(kTextNoOffers);
    SceneDirector::ChangeScene("ShopSpecial", SceneDirector::LoadingType::FadeEffect);
}

void SideGlobalMenu::ToggleMenu(std::string_view menu) {
    // The free-draw flags go along as UpdateGachaFree last left them; before its first run both
    // are false.
    GlobalMenu::OpenSubMenu(Find("Background/SubMenus"), menu, _isCharGachaFree, _isItemGachaFree);
}

void SideGlobalMenu::HideToggleMenu(std::string_view menu) {
    // A name with no sub-menu behind it finds null and nothing happens; "Shop" looks up
    // Background/SubMenus/Shop.
    if (auto* sub = TryFind<GlobalSubMenu>(Format("Background/SubMenus/{0}", menu))) sub->HideMenu();
}

void SideGlobalMenu::UpdateAgitNotice() {
    const GameData& account = GameData::Instance();
    // The guild id is tested first, so _agit is not read for an account without a guild.
    const bool isShown = account._guildId > 0 && account._agit->_facilityDeactiveExist;
    ShowMark("Menus/Guild/AgitNotice", isShown);
    ShowMark("SubMenus/Guild/Agit/AgitNotice", isShown);
}

void SideGlobalMenu::UpdateBossIcon() { GlobalMenu::ShowBossIcon(Find("Background")); }

void SideGlobalMenu::UpdateCollection() { ShowMark("Menus/Menu/New", WorldLinks::HasCollectionReward()); }

void SideGlobalMenu::UpdateCharacterSkinPromotion() {
    const bool isPromotion = GlobalMenu::IsSkinPromotion();
    ShowMark("SubMenus/Shop/SkinShop/Promotion", isPromotion);
    // The balloon gives way to the Free mark: with a promotion on and one kind of draw free, this
    // update hides the balloon.
    ShowMark("Menus/Shop/Balloon_Promotion", isPromotion && !_isCharGachaFree && !_isItemGachaFree);
}

void SideGlobalMenu::UpdateGachaFree() {
    _isCharGachaFree = GlobalMenu::IsGachaFree(false);
    _isItemGachaFree = GlobalMenu::IsGachaFree(true);
    ShowMark("Menus/Shop/Free", _isCharGachaFree || _isItemGachaFree);
}

void SideGlobalMenu::checkNewStorage() { ShowMark("Menus/Mail/New", GlobalMenu::HasUnseenMail()); }

void SideGlobalMenu::checkNewIndustryPoint() {
    const bool isNew = GameData::Instance()._newIndustryPoint;
    ShowMark("Menus/Control/New", isNew);
    ShowMark("SubMenus/Control/Industry/New", isNew);
}

void SideGlobalMenu::UpdateUnionIconNew() {
    // While the gate is closed both marks stay as they were; they are not hidden.
    if (!HonorGate::IsOpen("MENUOPEN_UNION")) return;
    const bool isNew = GameData::Instance()._isEstablishUnion;
    ShowMark("Menus/Control/New", isNew);
    ShowMark("SubMenus/Control/Union/New", isNew);
}
