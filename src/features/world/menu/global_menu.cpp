/*
 * Sets up the bar of the player's own world and turns presses on it into popups, scene changes,
 * requests and sub-menu toggles. A press enters at Message and goes on to Dispatch, which tries
 * the button's node name against a popup table, then the scenes, then a chain of names. OnCreate
 * fills the parts that depend on configuration and honour, and runs RefreshOwnMarks when the
 * player is not on an expedition. The static helpers work on the nodes they are given, so another
 * menu with the same layout can use them. State for the next scene travels through GameData,
 * written before the change.
 */
#include "features/world/menu/global_menu.h"

#include "app/global.h"
#include "app/providers/web_view.h"
#include "app/scene_director.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/core/shop/design_shop_event_list.h"
#include "design/table_manager.h"
#include "features/shop/popup_quick_shop_list.h"
#include "features/tutorial/tutorial.h"
#include "features/world/honor_gate.h"
#include "features/world/map/world_endpoints.h"
#include "features/world/menu/global_sub_menu.h"
#include "features/world/menu/popup_menu.h"
#include "features/world/world_links.h"
#include "features/world/world_scene.h"
#include "foundation/option.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "platform/services/host.h"
#include "state/agit.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/records/arena.h"
#include "state/union_manager.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/motion/animation_sequence.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr std::string_view kIndustryKey = "MENUOPEN_INDUSTRY";
constexpr std::string_view kUnionKey = "MENUOPEN_UNION";

// Reached from OpenSearchReport when less than one explore point is left. The minutes fill the
// first place of the text and the interval, already adjusted for the union, the second. The quick
// shop opens only from the callback given to the box.
void OfferReportTickets() {
    constexpr int kTextNoTickets = 51508;
    const auto interval = UnionManager::CalcUnionValue(Tables().GameConfigInt("EXPLORE_GETREPORT"),
                                                       UnionManager::FunctionType::SearchReport_Ticket_Time);
    const int minutes = GameData::Instance()._exploreActionPointRemainTime().Minutes();
    MsgBox::Ask(Format(Tables().String(kTextNoTickets), minutes, interval),
                [] { PopupQuickShopList::QuickShop(CurrencyId::kExploreActionPoint); });
}

}  // namespace

void GlobalMenu::OnCreate() {
    GameData& account = GameData::Instance();
    const bool isDescent = Tables().GameConfigInt("DESCENT") == 1;
    SetSprite("Background/Background/Backbar1", isDescent ? "underbar-left" : "underbar-normal-left");
    SetSprite("Background/Background/Backbar2", isDescent ? "underbar-right" : "underbar-normal-right");
    const bool isDevelopment = Host::Instance().Facts().isDevelopment;
    Show("DevelopTest", isDevelopment);
    Show("Background/Schedule", isDevelopment);
    Show("Background/Menus/Friends", Tables().GameConfig("BUTTON_FRIEND") == "1");
    ShowCell("Notices/EventScheduler", Global::Instance().IsStaff());
    ShowCell("Notices/Google", Host::Instance().Facts().IsMobile());
    // Needed on a visit too, where RefreshOwnMarks is skipped: OnUpdate compares this date with
    // today's, and Dispatch hands the time to the event box.
    _checkBoxEventTime = Util::GetCurrentTime();
    // Must be set before RefreshOwnMarks, because UpdateSearchReport reads it to decide whether
    // finished camps count. With nothing stored the default 0 gives false, and the camps are
    // counted.
    account._isCheckCampReport = Option::GetOption(Option::OptionType::CheckCampReport, 0) == 1;
    InitPvp();
    InitMissionInfo();
    InitChatLine();
    InitHelp();
    UpdateNoLeader();
    UpdateNewFriends();
    if (!account.IsExpedition()) RefreshOwnMarks();
}

// The lock and the button state come from the same answer, so they cannot disagree. The event mark
// follows the arena event alone and may show on a locked button as well.
void GlobalMenu::InitPvp() {
    const bool isOpen = HonorGate::IsOpen("MENUOPEN_PVP");
    SetButtonEnabled("Background/Pvp", isOpen);
    Show("Background/Pvp/Event", GameData::Instance()._eventPvp->IsActive());
    Show("Background/Pvp/Lock", !isOpen);
    SetText("Background/Pvp/Lock/Label", HonorGate::LockText("MENUOPEN_PVP"));
}

void GlobalMenu::InitChatLine() {
    // Only the line goes without the chat server; the see-through button where it stands still opens the chat.
    const bool hasChat = Global::Instance().GetConnectConfig("SOCKET_IO_CHAT_FLAG") == "1";
    Node& line = Find("Background/TransparencyButton/Chatting");
    // Attached whether or not the line will be visible; only the active flag below depends on the
    // chat setting, and a value other than "1" turns it off.
    WorldLinks::AttachChatLine(line, line.Find<Label>("Chatting_Text"));
    line.SetActive(hasChat);
}

void GlobalMenu::InitHelp() {
    // The newer limit wins when it is above 0, otherwise the older one holds. With limits 0 and 5,
    // a player of grade 5 is still offered help and one of grade 6 is not. If neither is above 0,
    // nobody is.
    const int newLimit = Tables().GameConfigInt("BUTTON_GUIDELEVEL_NEW");
    const int lastGrade = newLimit > 0 ? newLimit : Tables().GameConfigInt("BUTTON_GUIDELEVEL");
    const bool offersHelp = lastGrade > 0 && HonorGate::PlayerGrade()->_index <= lastGrade;
    ShowCell("Offers/Help", offersHelp);
    // The banner is a new node on each call, so this belongs to the one-time setup.
    // UpdateBannerNew later searches below the same position.
    if (!offersHelp && Tables().GameConfigInt("DESCENT") == 1)
        Instantiate("Hud/Banner", &Find("Background/BannerPosition"));
}

void GlobalMenu::RefreshOwnMarks() {
    // Has to come before UpdateMonsterReport, which keeps its notice hidden while the sudden event
    // notice is showing.
    checkSuddenDungeon();
    UpdateSearchReport();
    UpdateMonsterReport();
    UpdateExpeditionQuick();
    UpdateBoxEvent();
    UpdateAgitNotice();
    UpdateBossIcon();
    UpdateEventEssenceRequest();
    UpdateExpeditionEvent();
    UpdateCollection();
    UpdateRaidBoss();
    UpdateCharacterSkinPromotion();
}

// Dispatch gives no result, so the director hears of the press even when the name was unknown, or
// a lock or a running effect left it without an answer.
void GlobalMenu::Message(Button& button) {
    Dispatch(button);
    SceneDirector::Instance().ButtonMsg(button);
}

// The first match ends the search. OpenPlainPopup and EnterScene answer true once they have dealt
// with the name, so the tests below see only what they left. A name that matches nothing falls
// through without effect.
void GlobalMenu::Dispatch(Button& button) {
    const std::string name = button.Name();
    if (OpenPlainPopup(name) || EnterScene(name)) return;
    // Each of these buttons shares its name with the panel it opens, which is how OpenSubMenu
    // finds the one to toggle.
    if (name == "Domain" || name == "Control" || name == "Guild" || name == "Shop") return ToggleMenu(name);
    if (name == "Menu") return OpenGameMenu();
    if (name == "Search") return WorldLinks::OpenSearch(WorldScene::kEveryArea);
    if (name == "FastSearch") return WorldLinks::OpenFastSearch();
    if (name == "SearchReport") return OpenSearchReport();
    if (name == "Pvp") return WorldLinks::OpenArena();
    if (name == "TransparencyButton") return WorldLinks::OpenChat();
    if (name == "QuickExpedition") return PressQuickExpedition(button);
    if (name == "ExpeditionChange") return ChangeExpeditionMode();
    if (name == "BoxEvent") return WorldLinks::OpenEventBox(_checkBoxEventTime);
    if (name == "GuildMenu") return WorldLinks::RequestGuild(WorldLinks::GuildPage::Guild, &button);
    if (name == "RaidBoss") return WorldLinks::RequestGuild(WorldLinks::GuildPage::Raid, &button);
    if (name == "Special") return OpenSpecialShop();
    if (OpenLockedEntry(name)) return;
    // Does nothing while the change effect plays or the quick mode is on. PressQuickExpedition
    // holds the opposite condition on the mode, so only one of the two buttons can act at a time.
    if (name == "Expedition" && !_showFxExpeditionChange && !GameData::Instance()._isQuickExpedition) {
        return Popups().Show(PopupType::Expedition);
    }
    if (name == "Rumor") {
        return SendRequest<WWWGetRumor>([](auto& input) { input._type = GetRumorParamInput::eType::eOpen; }, &button);
    }
    if (name == "Help") {
        Popups().Show<PopupEmbeddedWebView>(PopupAnimation::None).InitPopup(Tables().GameConfig("LINK_GUIDE"));
    }
}

// True means that the name was recognised, not that a popup opened, so Dispatch stops here for a
// locked entry too.
bool GlobalMenu::OpenLockedEntry(std::string_view name) {
    // Below the honour that opens them, they answer nothing: their lock says why.
    if (name == "Industry") {
        if (HonorGate::IsOpen(kIndustryKey)) Popups().Show(PopupType::Industry);
        return true;
    }
    if (name == "Union") {
        if (HonorGate::IsOpen(kUnionKey)) Popups().Show(PopupType::Union_New);
        return true;
    }
    return false;
}

bool GlobalMenu::OpenPlainPopup(std::string_view name) {
    static constexpr std::pair<std::string_view, PopupType> kPopups[] = {
        {"Auction", PopupType::Auction},
        {"Friends", PopupType::Friends},
        {"EventScheduler", PopupType::EventScheduler},
        {"Setting", PopupType::ExpeditionQuickSetting},
        {"Dungeon", PopupType::DungeonManage},
        {"Supplier", PopupType::SupplierManage},
        {"Inventory", PopupType::CharacterInfo},
        {"Monster", PopupType::Monster},
        {"Item", PopupType::ItemInfo},
        {"Skin", PopupType::SkinInventory},
        {"Mail", PopupType::Mail},
        {"SuddenEvent", PopupType::DungeonManage},
        {"Seller", PopupType::GeneralStore},
        {"CampIcon", PopupType::CampVisit},
        {"DevelopTest", PopupType::DevelopTest},
        {"MonsterReport", PopupType::MonsterReport},
        {"InviteSacntum", PopupType::InviteSanctumList},
    };
    const auto entry = std::ranges::find(kPopups, name, &std::pair<std::string_view, PopupType>::first);
    if (entry == std::end(kPopups)) return false;
    // These three bring their notice up to date at the press, since the event, merchant or camp
    // may have changed since the last look. The popup opens whatever they find.
    if (name == "SuddenEvent") checkSuddenDungeon();
    if (name == "Seller") checkGeneralStore();
    if (name == "CampIcon") checkCamp();
    Popups().Show(entry->second);
    return true;
}

bool GlobalMenu::EnterScene(std::string_view name) {
    using enum SceneDirector::LoadingType;
    GameData& account = GameData::Instance();
    if (name == "Town") {
        SceneDirector::ChangeScene("Town", Fade);
    } else if (name == "Agit") {
        // The guild hall gets the player's own guild id and the shop gets 0; both are written
        // before the scene changes.
        account._agit->_curGuildID = account._guildId;
        SceneDirector::ChangeScene("GuildAgit", Normal);
    } else if (name == "AgitShop") {
        account._agit->_curGuildID = 0;
        SceneDirector::ChangeScene("ShopAgit", FadeEffect);
    } else if (name == "Normal" || name == "SkinShop") {
        SceneDirector::ChangeScene(name == "Normal" ? "Shop" : "ShopSkin", FadeEffect);
    } else if (name == "Gatcha" || name == "ItemGatcha") {
        // Both draws load the same scene as "Normal", so these fields carry the difference. The
        // two ids are set back to 0 so that no earlier choice goes along.
        account._isItemGacha = name == "ItemGatcha";
        account._isGotoGatcha = true;
        account._gachaId = 0;
        account._gachaToMailIdx = 0;
        SceneDirector::ChangeScene("Shop", Fade);
    } else {
        return false;
    }
    return true;
}

// Passes on the free-draw flags as UpdateGachaFree last left them, without going through the
// offers again.
void GlobalMenu::ToggleMenu(std::string_view panel) {
    OpenSubMenu(Find("Background/SubMenus"), panel, _isCharGachaFree, _isItemGachaFree);
}

void GlobalMenu::OpenSubMenu(const View& panels, std::string_view panel, bool isCharGachaFree, bool isItemGachaFree) {
    for (GlobalSubMenu* menu : panels.GetNode().GetAllInChildren<GlobalSubMenu>()) {
        // With "Shop" open, a press on "Guild" hides the first and toggles the second; a second
        // press on "Guild" closes it again.
        menu->Name() == panel ? menu->ToggleMenu() : menu->HideMenu();
    }
    constexpr int kTextUnions = 50038;
    UpdateLockedEntry(panels, "Industry", kIndustryKey);
    UpdateLockedEntry(panels, "Union", kUnionKey);
    panels.SetText("Control/Union/Lock/StaticLabel", Tables().String(kTextUnions));
    // A guild id above 0 counts as membership. Without it the hall's button is disabled and its
    // label turns grey.
    const bool isMember = GameData::Instance()._guildId > 0;
    panels.SetButtonEnabled("Guild/Agit", isMember);
    panels.SetColor("Guild/Agit/Label", isMember ? Color::White() : Color::Grey());
    panels.Show("Shop/Gatcha/Free", isCharGachaFree);
    panels.Show("Shop/ItemGatcha/Free", isItemGachaFree);
}

bool GlobalMenu::HideSubMenus() { return HideSubMenusIn(Find("Background/SubMenus")); }

bool GlobalMenu::HideSubMenusIn(Node& panels) {
    bool wasOpen = false;
    for (GlobalSubMenu* menu : panels.GetAllInChildren<GlobalSubMenu>()) {
        // The state is read before HideMenu changes it. The loop does not stop at the first open
        // panel, so all of them end up hidden.
        wasOpen = wasOpen || menu->GetNode().IsActive();
        menu->HideMenu();
    }
    return wasOpen;
}

void GlobalMenu::UpdateLockedEntry(const View& panels, std::string_view entry, std::string_view gradeKey) {
    constexpr int kTextOpensAt = 50046;
    const View button = panels.GetNode().Find("Control").Find(entry);
    // Without the grade's row there is nothing to name, and the entry shows as open.
    const auto grade = HonorGate::GradeOf(gradeKey);
    // The grade is tested first, so a missing row is not read. If the entry needs index 5, a
    // player at 4 sees the lock and one at 5 sees the label.
    const bool isLocked = grade && HonorGate::PlayerGrade()->_index < grade->_index;
    if (grade) button.SetText("Lock/Label", Format(Tables().String(kTextOpensAt), HonorGate::NameOf(*grade)));
    button.Show("Lock", isLocked);
    button.Show("Label", !isLocked);
}

void GlobalMenu::OpenSearchReport() {
    constexpr int kTextStorageFull = 51506;
    const Inventory& inventory = Inventory::Instance();
    // The tests run in order and the first that applies gives the answer: full storage, then the
    // tutorial, then the points. One point is enough to go on.
    if (GameData::Instance().isItemFull()) return ToastTop(kTextStorageFull);
    if (!Tutorial::IsTutorialComplete(TutorialGroup::SearchReport)) {
        // Also while another tutorial runs and this one cannot start: the reports wait for it.
        StartTutorial(TutorialGroup::SearchReport, "Background/Notices/SearchReport/Tutorial");
        return;
    }
    if (GameData::Instance()._exploreActionPoint() < 1) return OfferReportTickets();
    if (inventory.GetSearchWorldCount() > inventory.GetMaxSearchWorldCount()) return ToastTop(Texts::kTooManyExplorers);
    WorldLinks::ClearSearchReports();
    Popups().Show(PopupType::SearchReport);
}

void GlobalMenu::StartTutorial(TutorialGroup group, std::string hint) {
    // The callback runs when the tutorial ends, perhaps long after this call, so it owns its copy
    // of the path, and WhileAlive ties it to the life of the menu.
    Tutorial::CheckTutorial(group, WhileAlive([this, hint = std::move(hint)](TutorialGroup) { Hide(hint); }));
}

void GlobalMenu::OpenSpecialShop() {
    constexpr int kTextNoOffers = 59153;
    // A tab counts when its category holds at least one article. An empty list of tabs gives false
    // and so leads to the toast.
    const auto hasGoods = [](const auto& tab) { return Tables().getShopListCategoryCount(tab->_shopCategory) > 0; };
    if (!Tables().GetShopEventList().Any(hasGoods)) return ToastTop(kTextNoOffers);
    SceneDirector::ChangeScene("ShopSpecial", SceneDirector::LoadingType::FadeEffect);
}

void GlobalMenu::OpenGameMenu() { Popups().Show<PopupMenu>(PopupAnimation::Open, false).InitPopup(); }

void GlobalMenu::ShowPVPOpen() {
    Popups().SetCloseAllPopup();
    Node& effect = Instantiate("World/Prefab_FX_LockOpen", &Find("Background/Pvp"));
    effect.SetName("PVPOpenEffect");
    // The played effect stays where it ended; its clip leaves nothing to see.
    effect.Add<AnimationSequence>().PlaySequence("Ani_FX_RankingOpen", [](Node&) {
        const auto goOn = [](TutorialGroup) { WorldScene::IfCurrent(&WorldScene::NextShowEffect); };
        // CheckTutorial answers false when it did not start, and then the callback is called by
        // hand. Without that the scene's queue of effects would stop here. The callback captures
        // nothing of the menu.
        if (!Tutorial::CheckTutorial(TutorialGroup::PVP_Open, goOn)) goOn(TutorialGroup::PVP_Open);
    });
}
