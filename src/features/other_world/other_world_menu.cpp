#include "features/other_world/other_world_menu.h"

#include "app/global.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/feature/other_world/design_other_world.h"
#include "design/table_manager.h"
#include "features/other_world/other_world_endpoints.h"
#include "features/other_world/other_world_scene.h"
#include "features/other_world/popup_world_map.h"
#include "features/shop/popup_quick_shop_list.h"
#include "features/world/honor_gate.h"
#include "features/world/menu/global_menu.h"
#include "features/world/menu/global_sub_menu.h"
#include "features/world/menu/honor_info.h"
#include "features/world/world_links.h"
#include "platform/services/host.h"
#include "state/agit.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/hud/auto_currency.h"
#include "ui/messages/instance_msg.h"
#include "ui/motion/animation_widgets.h"
#include "ui/popup/popup_manager.h"

REGISTER_COMPONENT(OtherWorldGlobalMenu);
REGISTER_COMPONENT(OtherWorldGlobalTop);

namespace {

constexpr int kTicketItemId = 1551;
constexpr int kQuickShopTicketId = 3;

}  // namespace

// ---- The menu.

void OtherWorldGlobalMenu::OnCreate() {
    const bool isDescent = Tables().GameConfigInt("DESCENT") == 1;
    SetSprite("Background/Background/Backbar1", isDescent ? "underbar-left" : "underbar-normal-left");
    SetSprite("Background/Background/Backbar2", isDescent ? "underbar-right" : "underbar-normal-right");
    const bool isDevelopment = Host::Instance().Facts().isDevelopment;
    Show("DevelopTest", isDevelopment);
    Show("Background/Schedule", isDevelopment);
    Show("Background/Menus/Friends", Tables().GameConfig("BUTTON_FRIEND") == "1");
    UpdateAgitNotice();
    UpdateBossIcon();
    UpdateCollection();
    UpdateCharacterSkinPromotion();
}

void OtherWorldGlobalMenu::OnUpdate() {
    if (_tickGate.Pass()) {
        UpdateGachaFree();
        UpdateSchedule();
    }
    if (_collectionGate.Pass()) {
        UpdateCollection();
        UpdateCharacterSkinPromotion();
    }
}

void OtherWorldGlobalMenu::Message(Button& button) {
    static constexpr std::pair<std::string_view, PopupType> kPopups[] = {
        {"Menu", PopupType::Menu},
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
    const std::string& name = button.Name();
    if (const auto entry = std::ranges::find(kPopups, name, &std::pair<std::string_view, PopupType>::first);
        entry != std::end(kPopups)) {
        return Popups().Show(entry->second);
    }
    if (GlobalMenu::EnterScene(name) || GlobalMenu::OpenLockedEntry(name)) return;
    if (name == "Domain" || name == "Control" || name == "Guild" || name == "Shop") return ToggleMenu(name);
    if (name == "Search") return WorldLinks::OpenSearch(-1);
    if (name == "WorldMap") return Popups().Show<PopupWorldMap>(PopupAnimation::None).InitPopup();
    if (name == "GuildMenu") return WorldLinks::RequestGuild(WorldLinks::GuildPage::Guild, &button);
    if (name == "Special") return GlobalMenu::OpenSpecialShop();
    if (name == "Close") return OtherWorldScene::LeaveOtherWorld();
}

void OtherWorldGlobalMenu::ToggleMenu(std::string_view menu) {
    GlobalMenu::OpenSubMenu(Find("Background/SubMenus"), menu, _isCharGachaFree, _isItemGachaFree);
}

void OtherWorldGlobalMenu::HideToggleMenu(std::string_view menu) {
    if (auto* sub = TryFind<GlobalSubMenu>(Format("Background/SubMenus/{0}", menu))) sub->HideMenu();
}

void OtherWorldGlobalMenu::UpdateAgitNotice() {
    const GameData& account = GameData::Instance();
    const bool isShown = account._guildId > 0 && account._agit->_facilityDeactiveExist;
    ShowMark("Menus/Guild/AgitNotice", isShown);
    ShowMark("SubMenus/Guild/Agit/AgitNotice", isShown);
}

void OtherWorldGlobalMenu::UpdateBossIcon() { GlobalMenu::ShowBossIcon(Find("Background")); }

void OtherWorldGlobalMenu::UpdateCollection() { ShowMark("Menus/Menu/New", WorldLinks::HasCollectionReward()); }

void OtherWorldGlobalMenu::UpdateCharacterSkinPromotion() {
    const bool isPromotion = GlobalMenu::IsSkinPromotion();
    ShowMark("SubMenus/Shop/SkinShop/Promotion", isPromotion);
    ShowMark("Menus/Shop/Balloon_Promotion", isPromotion && !_isCharGachaFree && !_isItemGachaFree);
}

void OtherWorldGlobalMenu::UpdateGachaFree() {
    _isCharGachaFree = GlobalMenu::IsGachaFree(false);
    _isItemGachaFree = GlobalMenu::IsGachaFree(true);
    ShowMark("Menus/Shop/Free", _isCharGachaFree || _isItemGachaFree);
}

void OtherWorldGlobalMenu::UpdateSchedule() { GlobalMenu::ShowSchedule(Find("Background")); }

void OtherWorldGlobalMenu::checkNewStorage() { ShowMark("Menus/Mail/New", GlobalMenu::HasUnseenMail()); }

void OtherWorldGlobalMenu::checkNewIndustryPoint() {
    const bool isNew = GameData::Instance()._newIndustryPoint;
    ShowMark("Menus/Control/New", isNew);
    ShowMark("SubMenus/Control/Industry/New", isNew);
}

void OtherWorldGlobalMenu::UpdateUnionIconNew() {
    if (!HonorGate::IsOpen("MENUOPEN_UNION")) return;
    const bool isNew = GameData::Instance()._isEstablishUnion;
    ShowMark("Menus/Control/New", isNew);
    ShowMark("SubMenus/Control/Union/New", isNew);
}

// ---- The top bar.

void OtherWorldGlobalTop::OnCreate() {
    const auto addCounter = [this](std::string_view place, AutoCurrency::eAnchors anchors, int itemId) {
        Find(place).Add<AutoCurrency>().init(anchors, AutoCurrency::eTime::TimeOff, AutoCurrency::eBuy::BuyOn,
                                             AutoCurrency::eTicket::none, itemId);
    };
    addCounter("Background/MoneyPosition", AutoCurrency::eAnchors::AnchorsOn, CurrencyId::kGold);
    addCounter("Background/CashPosition", AutoCurrency::eAnchors::AnchorsOff, CurrencyId::kEventCash);
    addCounter("Background/TicketPosition", AutoCurrency::eAnchors::AnchorsOff, kTicketItemId);
    _honorInfo = Find("Background/Mark").Add<HonorInfo>();
    _scheduleTimer = GetNode().Add<ScheduleTimer>();
    _scheduleTimer->InitScheduleTimer(Find<Widget>("Background/Dial"));
    Node& chat = Find("Background/TransparencyButton");
    chat.SetActive(Global::Instance().GetConnectConfig("SOCKET_IO_CHAT_FLAG") == "1");
    Node& line = chat.Find("Chatting");
    WorldLinks::AttachChatLine(line, line.Find<Label>("Chatting_Text"));
    line.Find<Label>("Chatting_Text").SetText("");
    InitTop();
    UpdateTop();
}

void OtherWorldGlobalTop::InitTop() {
    SetText("Background/Name", GameData::Instance()._userName);
    if (const auto world = Tables().getOtherWorld(GameData::Instance()._otherWorldID)) {
        SetText("Background/CountryName/CountryName", Tables().String(world->_nationName));
        SetText("Background/CountryName/CityName", Tables().String(world->_name));
    }
    Find("Background/AllBtn").GetOrAdd<ShowCloseAnimation>();
}

void OtherWorldGlobalTop::UpdateTop() {
    UpdateHonor();
    UpdateHotTime();
    UpdateTitle();
    UpdateTitleNew();
}

void OtherWorldGlobalTop::UpdateHonor() {
    HonorGate::ShowGrade(Find("Background"), *HonorGate::PlayerGrade());
    _honorInfo->init(Find("HonorInfo"));
}

void OtherWorldGlobalTop::UpdateHotTime() {
    const int count = WorldLinks::CountHotTimeBuffs();
    Show("Background/HotTime", count > 0);
    if (count > 0) SetText("Background/HotTime/CountLabel", count);
}

void OtherWorldGlobalTop::UpdateTitle() {
    SetText("Background/TitleName", GameData::Instance().GetTitleName());
    _honorInfo->UpdateTitle();
}

void OtherWorldGlobalTop::UpdateTitleNew() {
    Show("Background/Mark/New", !GameData::Instance()._newTitleList.empty());
    _honorInfo->UpdateTitleNew();
}

void OtherWorldGlobalTop::SetScheduleTimer(float time) { _scheduleTimer->SetScheduleTimer(time); }
void OtherWorldGlobalTop::HideHonorInfo() { _honorInfo->HideInfo(); }

void OtherWorldGlobalTop::RollSideButtons(bool isShown) {
    GameData::Instance()._isShowOtherSildeBtn = isShown ? GameData::BannerState::Show : GameData::BannerState::Close;
    Find<ShowCloseAnimation>("Background/AllBtn").Roll();
}

void OtherWorldGlobalTop::Message(Button& button) {
    constexpr int kTextNoSanctum = 106295;
    constexpr int kTextNoFortress = 106269;
    const std::string& name = button.Name();
    const int worldId = Inventory::Instance().GetOtherTownParam()->_worldId;
    if (name == "Ticket") return PopupQuickShopList::QuickShop(kQuickShopTicketId);
    if (name == "HotTime") return Popups().Show(PopupType::HotTimeList);
    if (name == "TransparencyButton") return WorldLinks::OpenChat();
    if (name == "Arrow2") return RollSideButtons(true);
    if (name == "Arrow") return RollSideButtons(false);
    if (name == "BtnSanctumAbandon") {
        if (Inventory::Instance().GetNewEssenceList(worldId).empty()) return ToastTop(kTextNoSanctum);
        return SendRequest<WWWGetNewEssence>([&](auto& input) { input._selectWorld = worldId; }, &button);
    }
    if (name == "BtnFortAbandon") {
        if (Inventory::Instance().GetFortressList(worldId).empty()) return ToastTop(kTextNoFortress);
        return Popups().Show(PopupType::OtherFortAbandon);
    }
    if (name == "BtnFortClear") return Popups().Show(PopupType::OtherWorldFortClearSetting);
}
