/*
 * Runs the two bars around the other world's map. The menu adds two buttons of its own to the side
 * menu, the world chooser and the way out. The top bar attaches its currency, honour, timer and
 * chat parts once in OnCreate, then fills them through InitTop for what depends on the world and
 * UpdateTop for what changes during play. Its presses pass through Dispatch and then go to the
 * scene director.
 */
#include "features/other_world/other_world_menu.h"

#include "app/global.h"
#include "app/scene_director.h"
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
#include "foundation/texts.h"
#include "platform/animation/clip.h"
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
// The ticket has two numbers that must not be mixed up: the currency slot takes the item id above,
// the quick shop takes this one.
constexpr int kQuickShopTicketId = 3;

}  // namespace

// ---- The menu.

void OtherWorldGlobalMenu::OnCreate() {
    SideGlobalMenu::OnCreate();
    Show("Background/Schedule", Host::Instance().Facts().isDevelopment);
}

// True means that the press was dealt with here; other names return false and are left to the side
// menu.
bool OtherWorldGlobalMenu::OwnMessage(Button& button) {
    if (button.Name() == "WorldMap") {
        Popups().Show<PopupWorldMap>(PopupAnimation::None).InitPopup();
        return true;
    }
    if (button.Name() != "Close") return false;
    OtherWorldScene::LeaveOtherWorld();
    return true;
}

void OtherWorldGlobalMenu::UpdateSchedule() { GlobalMenu::ShowSchedule(Find("Background")); }

// ---- The top bar.

void OtherWorldGlobalTop::OnCreate() {
    // The parts are attached before InitTop and UpdateTop at the end, because those use the
    // honour, animation and other handles without testing them.
    AutoCurrency::AddPurse(Find("Background"));
    Find("Background/TicketPosition")
        .Add<AutoCurrency>()
        .init(AutoCurrency::eAnchors::AnchorsOff, AutoCurrency::eTime::TimeOff, AutoCurrency::eBuy::BuyOn,
              AutoCurrency::eTicket::none, kTicketItemId);
    _honorInfo = Find("Background/Mark").Add<HonorInfo>();
    _scheduleTimer = GetNode().Add<ScheduleTimer>();
    _scheduleTimer->InitScheduleTimer(Find<Widget>("Background/Mark"));
    _markBackAnimation = Find("Background/MarkBack_axis").GetOrAdd<ClipPlayer>();
    // Only the line goes without the chat server; the see-through button where it stands still opens the chat.
    Node& line = Find("Background/TransparencyButton/Chatting");
    WorldLinks::AttachChatLine(line, line.Find<Label>("Chatting_Text"));
    line.Find<Label>("Chatting_Text").SetText("");
    // The line is attached and emptied even when the setting is off, and only its visibility
    // depends on the value being exactly "1".
    line.SetActive(Global::Instance().GetConnectConfig("SOCKET_IO_CHAT_FLAG") == "1");
    InitTop();
    UpdateTop();
}

void OtherWorldGlobalTop::InitTop() {
    SetText("Background/Name", GameData::Instance()._userName);
    // Without a row for the current world, the country and city labels keep their text and the
    // ring is not started.
    if (const auto world = Tables().getOtherWorld(GameData::Instance()._otherWorldID)) {
        SetText("Background/CountryName/CountryName", Tables().String(world->_nationName));
        SetText("Background/CountryName/CityName", Tables().String(world->_name));
        _markBackAnimation->Play(world->_turnAnimation);
    }
    // GetOrAdd keeps a repeated InitTop from adding a second animation. RollSideButtons relies on
    // finding this one here.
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

// At 0 the badge is hidden and its old number left alone, as it is rewritten before the next time
// it counts.
void OtherWorldGlobalTop::UpdateHotTime() {
    const int count = WorldLinks::CountHotTimeBuffs();
    Show("Background/HotTime", count > 0);
    if (count > 0) SetText("Background/HotTime/CountLabel", count);
}

void OtherWorldGlobalTop::UpdateTitle() {
    SetText("Background/TitleName", GameData::Instance().GetTitleName());
    _honorInfo->UpdateTitle();
}

// Unlike the home bar, this one marks a new title only on the honour panel's title button, not on the honour mark.
void OtherWorldGlobalTop::UpdateTitleNew() { _honorInfo->UpdateTitleNew(); }

void OtherWorldGlobalTop::SetScheduleTimer(float time) { _scheduleTimer->SetScheduleTimer(time); }
void OtherWorldGlobalTop::HideHonorInfo() { _honorInfo->HideInfo(); }

void OtherWorldGlobalTop::RollSideButtons(bool isShown) {
    // The new state is stored before the roll starts, as Roll itself is given no direction.
    GameData::Instance()._isShowOtherSildeBtn = isShown ? GameData::BannerState::Show : GameData::BannerState::Close;
    Find<ShowCloseAnimation>("Background/AllBtn").Roll();
}

// The report to the director stands outside Dispatch because Dispatch returns as soon as a name
// matches. Placed at its end, it would be missed by the buttons handled there.
void OtherWorldGlobalTop::Message(Button& button) {
    Dispatch(button);
    SceneDirector::Instance().ButtonMsg(button);
}

void OtherWorldGlobalTop::Dispatch(Button& button) {
    const std::string& name = button.Name();
    // The world comes from the town parameter, and both abandon buttons look only at what the
    // player holds in that world.
    const int worldId = Inventory::Instance().GetOtherTownParam()->_worldId;
    if (name == "Ticket") return PopupQuickShopList::QuickShop(kQuickShopTicketId);
    if (name == "HotTime") return Popups().Show(PopupType::HotTimeList);
    if (name == "TransparencyButton") return WorldLinks::OpenChat();
    if (name == "Arrow2") return RollSideButtons(true);
    if (name == "Arrow") return RollSideButtons(false);
    if (name == "BtnSanctumAbandon") {
        // An empty list ends in a message, so no request is sent when there is nothing to give up.
        if (Inventory::Instance().GetNewEssenceList(worldId).empty()) return ToastTop(Texts::kNoSanctum);
        // Sanctums are first asked for from the server for this world, whereas the fortress button
        // below opens its popup directly from here.
        return SendRequest<WWWGetNewEssence>([&](auto& input) { input._selectWorld = worldId; }, &button);
    }
    if (name == "BtnFortAbandon") {
        if (Inventory::Instance().GetFortressList(worldId).empty()) return ToastTop(Texts::kNoFortress);
        return Popups().Show(PopupType::OtherFortAbandon);
    }
    if (name == "BtnFortClear") return Popups().Show(PopupType::OtherWorldFortClearSetting);
}
