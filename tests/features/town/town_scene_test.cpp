#include "features/town/town_scene.h"

#include "design/core/heroes/domain/design_adventurer.h"
#include "design/table_manager.h"
#include "features/town/facility_menu.h"
#include "features/town/guild_agit_scene.h"
#include "features/town/popup_facility.h"
#include "features/town/popup_town_stat_info.h"
#include "features/town/town_economy.h"
#include "foundation/util.h"
#include "platform/animation/clip.h"
#include "state/agit.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/town.h"
#include "support/game/screens.h"
#include "support/game/world_fixture.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/popup/popup_manager.h"

namespace {

class TownSceneTest : public ScreenTest {
protected:
    static void Enter(int townId, const List<std::pair<int, int>>& facilities) {
        Inventory& inventory = Inventory::Instance();
        inventory.GetTownState(false)->_townId = townId;
        List<GetTownPramOutPutData> records;
        for (const auto& [slot, facilityId] : facilities) {
            GetTownPramOutPutData& record = records.emplace_back();
            record._idx = 100 + slot;
            record._slot = static_cast<std::int16_t>(slot);
            record._facilityId = facilityId;
            record._level = 1;
        }
        inventory.setTownListData(records);
        Engine::Instance().LoadScene("Town");
        RunFrames(3);
        TownScene::Current()->EnterScene();
    }
    static Node& Slot(int slot) {
        return TownScene::Current()->Root().Find(
            Format("Prefab_TownScene/BackgroundRoot/Town/FacilityPosition/{0}", slot));
    }
    static bool Shows(const Node& node, std::string_view path) {
        const Node* found = node.TryFind(path);
        return found && found->IsActiveInHierarchy();
    }
    /// What stands on each of the twelve slots: a card "C", a free plot "+", a marker "M" or nothing ".".
    static std::string Land() {
        std::string land;
        for (int slot = 1; slot <= 12; ++slot) {
            const Node& position = Slot(slot);
            land += Shows(position, "PosSelect")           ? 'M'
                    : Shows(position, Format("{0}", slot)) ? 'C'
                    : Shows(position, "Empty")             ? '+'
                                                           : '.';
        }
        return land;
    }
    static List<std::string> OpenOverlays() {
        List<std::string> open;
        for (const Node* overlay :
             TownScene::Current()->Root().Find("Prefab_TownScene/BackgroundRoot/Town/Extend").Children()) {
            if (overlay->IsActive()) open.Add(overlay->Name());
        }
        return open;
    }
};

TEST_F(TownSceneTest, OnlyTheTownsSlotsGetCardsAndPlotsAndItsOwnLevelsLoseTheirOverlays) {
    Enter(1, {{2, 1}});
    EXPECT_EQ(Land(), "+C++........");
    EXPECT_EQ(OpenOverlays(), (List<std::string>{"LV2", "LV3", "LV4", "LV5"}));
    TownScene::Current()->Root().DestroyNow();

    Enter(4, {{2, 1}, {9, 3}});
    EXPECT_EQ(Land(), "+C++++++C+..");
    EXPECT_EQ(OpenOverlays(), (List<std::string>{"LV5"}));
}

TEST_F(TownSceneTest, ABuildMarksOnlyFreeSlotsAndAMoveMarksEveryUsableOne) {
    Enter(2, {{2, 1}, {5, 3}});
    TownScene& town = *TownScene::Current();
    town.SetSelectMode(TownScene::SelectMode::BuildSelect, 4);
    EXPECT_EQ(Land(), "MCMMCM......");
    town.SetSelectMode(TownScene::SelectMode::None, 0);
    RunFrames(1);
    EXPECT_EQ(Land(), "+C++C+......");
    town.SetSelectMode(TownScene::SelectMode::MoveSelect, 2);
    EXPECT_EQ(Land(), "MMMMMM......");
    // The facility's own slot sends nothing and ends the pick.
    town.SelectPosition(2);
    RunFrames(1);
    EXPECT_EQ(town.GetSelectMode(), TownScene::SelectMode::None);
    EXPECT_EQ(Land(), "+C++C+......");
}

// With facility looks on, a town card's menu offers the looks.
TEST_F(TownSceneTest, ATownCardsMenuOffersTheLooksWhileTheyAreOn) {
    ASSERT_TRUE(Tables().EnableFacilityThema());
    Enter(1, {{2, 1}});
    Slot(2).Find("2").Get<FacilityMenu>().ShowMenu(true);
    RunSeconds(1);
    EXPECT_TRUE(Slot(2).Find("2/Menu/Ring/change_thema").IsActiveInHierarchy());
}

TEST_F(TownSceneTest, ACardsMenuClipIsNotStartedAgainWhileItPlays) {
    Enter(1, {{2, 1}});
    FacilityMenu& card = Slot(2).Find("2").Get<FacilityMenu>();
    card.ShowMenu(true);
    RunSeconds(1);
    card.ShowMenu(false);
    RunFrames(3);
    const ClipPlayer& clips = Slot(2).Find("2/Menu").Get<ClipPlayer>();
    const float played = clips.NormalizedTime();
    ASSERT_GT(played, 0);
    card.ShowMenu(false);
    EXPECT_GE(clips.NormalizedTime(), played);
}

}  // namespace

namespace {

class GuildAgitSceneTest : public ScreenTest {
protected:
    /// The player leads guild 77 and looks at the hall of `guildId`, whose level is `hallRow`.
    static void Enter(int guildId, int hallRow) {
        GameData& account = GameData::Instance();
        account._guildId = 77;
        Agit& hall = *account._agit;
        hall._curGuildID = guildId;
        hall._position = GuildPosition::owner;
        hall._data->_guildId = guildId;
        hall._data->_level = hallRow;
        AgitFacilityPramOutPutData facility;
        facility._idx = 5;
        facility._guildId = guildId;
        facility._slot = 1;
        facility._facilityId = 1;
        facility._isActive = true;
        facility._timeActiveDouble = Util::gettimeof64bit(Util::GetCurrentTime().AddHours(5));
        hall.SetAgitInfo(List<AgitFacilityPramOutPutData>{facility});
        Engine::Instance().LoadScene("GuildAgit");
        RunFrames(3);
        GuildAgitScene::Current()->EnterScene();
    }
    static Node& Hall() { return GuildAgitScene::Current()->Root().Find("Prefab_GuildAgitScene"); }
    static bool Shows(std::string_view path) {
        const Node* found = Hall().TryFind(path);
        return found && found->IsActiveInHierarchy();
    }
};

TEST_F(GuildAgitSceneTest, AnotherGuildsHallHidesItsMenusAndRefusesEveryChange) {
    Enter(78, 101);
    EXPECT_FALSE(Shows("UI/EditorMode"));
    EXPECT_FALSE(Shows("UI/AgitMenus"));
    EXPECT_FALSE(Shows("UI/AgitTopInfo/Medal"));
    Tap(Hall().Find("BackgroundRoot/Agit/FacilityPosition/1/1"));
    EXPECT_EQ(ToastText(), "That is another guild's hall.");
    EXPECT_FALSE(Shows("BackgroundRoot/Agit/FacilityPosition/1/1/Menu"));
}

// The looks button shows on a hall card's menu never (nor on a town card's with facility looks off).
TEST_F(GuildAgitSceneTest, OnlyATownCardsMenuOffersTheLooks) {
    Enter(77, 103);
    Node& hallCard = Hall().Find("BackgroundRoot/Agit/FacilityPosition/1/1");
    hallCard.Get<FacilityMenu>().ShowMenu(true);
    RunSeconds(1);
    ASSERT_TRUE(hallCard.Find("Menu").IsActiveInHierarchy());
    EXPECT_FALSE(hallCard.Find("Menu/Ring/change_thema").IsActiveInHierarchy());
}

TEST_F(GuildAgitSceneTest, TheOwnHallShowsItsLeaderTheEditorAndOpensItsLand) {
    Enter(77, 103);
    EXPECT_TRUE(Shows("UI/EditorMode"));
    EXPECT_TRUE(Shows("UI/AgitMenus"));
    EXPECT_FALSE(Shows("BackgroundRoot/Agit/Extend/LV2"));
    EXPECT_FALSE(Shows("BackgroundRoot/Agit/Extend/LV3"));
    EXPECT_EQ(GuildAgitScene::BuildPercent(0.456f), "45%");
}

// The signs of the land still to open lie between the bars at the first look, where the player reads them.
TEST_F(GuildAgitSceneTest, TheLockedLandsSignsStandClearOfTheBars) {
    Enter(77, 101);
    const Rect menus = Hall().Find<Widget>("UI/AgitMenus").WorldBounds();
    const Rect top = Hall().Find<Widget>("UI/AgitTopInfo").WorldBounds();
    for (const char* level : {"LV2", "LV3"}) {
        const Node& sign = Hall().Find(Format("BackgroundRoot/Agit/Extend/{0}/Sign", level));
        ASSERT_TRUE(sign.IsActiveInHierarchy()) << level;
        const Rect bounds = sign.Get<Widget>().WorldBounds();
        EXPECT_GT(bounds.min.y, menus.max.y) << level;
        EXPECT_FALSE(bounds.Overlaps(top)) << level;
    }
}

}  // namespace

namespace {

TEST_F(TownSceneTest, TheAdvisersWarningsTakeTurnsAndSurviveALongerListShrinking) {
    Inventory::Instance().GetTownState(false)->_curNpc = 1;
    for (const int area : {1, 2, 3}) WorldFixture::AddDungeon(area);
    Enter(3, {{2, 1}});
    TownScene& town = *TownScene::Current();
    const int warnings = TownEconomy::ShortageFacilityList().Count();
    ASSERT_GE(warnings, 2);
    const Label& message = town.Root().Find<Label>("Prefab_TownScene/UI/Warning/Msg");
    // The adviser's arrival moves the cycle on at once; each warning then stands for three seconds.
    const int start = town.WarningIndex();
    const std::string shown = message.Text();
    RunSeconds(3.05f);
    EXPECT_EQ(town.WarningIndex(), (start + 1) % warnings);
    EXPECT_NE(message.Text(), shown);
    while (town.WarningIndex() != warnings - 1) RunSeconds(0.5f);

    // The last warning's facility is built large, so the list is shorter at the next frame.
    GetTownPramOutPutData built;
    built._idx = 300;
    built._slot = 3;
    built._facilityId = TownEconomy::ShortageFacilityList().AtPosition(warnings - 1).key;
    built._level = 5;
    Inventory::Instance().AddTown(built);
    TownEconomy::Calculation();
    const int left = TownEconomy::ShortageFacilityList().Count();
    ASSERT_GE(left, 1);
    ASSERT_LT(left, warnings);
    // The index now lies past the end: nothing is drawn, the bubble keeps what it showed and opens no list, and the
    // cycle starts over only when the warning's three seconds are up.
    const std::string ended = message.Text();
    RunFrames(2);
    EXPECT_EQ(town.WarningIndex(), warnings - 1);
    EXPECT_EQ(message.Text(), ended);
    town.Message(town.Root().Find<Button>("Prefab_TownScene/UI/Warning/Msg/MsgBtn"));
    EXPECT_FALSE(Popups().IsOpenPopup(PopupType::FacilitySelect));
    RunSeconds(3.05f);
    EXPECT_EQ(town.WarningIndex(), 0);
    EXPECT_NE(message.Text(), ended);

    // Once every shortage is mended the warning goes, with its bubble, and the adviser stays.
    for (int slot = 4; !TownEconomy::ShortageFacilityList().empty() && slot <= 12; ++slot) {
        built._idx = 300 + slot;
        built._slot = static_cast<std::int16_t>(slot);
        built._facilityId = TownEconomy::ShortageFacilityList().AtPosition(0).key;
        Inventory::Instance().AddTown(built);
        TownEconomy::Calculation();
    }
    ASSERT_TRUE(TownEconomy::ShortageFacilityList().empty());
    RunFrames(2);
    EXPECT_FALSE(message.GetNode().IsActive());
    EXPECT_TRUE(town.Root().Find("Prefab_TownScene/UI/Warning/NPC").IsActiveInHierarchy());
    EXPECT_EQ(town.WarningIndex(), 0);
}

}  // namespace

namespace {

// A theme dresses all of the land not yet opened in its atlas, the signs on it included.
TEST_F(TownSceneTest, AThemeDressesAllOfTheLandNotYetOpened) {
    constexpr int kHarvestTheme = 2;
    Enter(1, {{2, 1}});
    TownState& state = *Inventory::Instance().GetTownState(false);
    state._townThema = kHarvestTheme;
    TownScene::Current()->UpdateThema();
    state._townThema = 0;
    const List<Sprite*> land =
        TownScene::Current()->Root().Find("Prefab_TownScene/BackgroundRoot/Town/Extend").GetAllInChildren<Sprite>();
    ASSERT_GT(land.Count(), 8);
    for (const Sprite* sprite : land) EXPECT_EQ(sprite->AtlasPath(), "Town/Harvest") << sprite->GetNode().Path();
}

// The list of one kind's facilities keeps its own title; each card names its level and the first card's look.
TEST_F(TownSceneTest, TheListOfOneKindKeepsItsOwnTitle) {
    Enter(1, {{2, 1}, {3, 1}});
    Inventory::Instance().GetTownFacility(std::int16_t{3})->_level = 2;
    auto& list = Popups().Show<PopupFacilitySelect>(PopupAnimation::None, false);
    list.InitPopup(1);
    EXPECT_EQ(list.Find<Label>("Title").Text(), "Your buildings");
    const Node& grid = list.Find("ScrollView/Grid");
    ASSERT_EQ(grid.ChildCount(), 2);
    EXPECT_EQ(grid.Find<Label>("3/Name").Text(), "Level 2 Inn");
    EXPECT_EQ(grid.Find<Label>("2/Name").Text(), "Level 1 Inn");
}

// Each visitor entry of a facility's information names a kind that comes to it, in the entry's own wording, and
// shows nothing else of the kind.
TEST_F(TownSceneTest, TheVisitorEntriesOnlyNameTheKindsThatCome) {
    Enter(1, {{2, 1}});
    auto& popup = Popups().Show<PopupFacilityInfo>(PopupAnimation::None, false);
    popup.InitPopup(1, 2);
    const auto& kinds = Tables().GetAdventurerEachFacility(1);
    const List<Node*> entries = popup.Find("FacilityVisitor/Grid").Children();
    ASSERT_GE(kinds.Count(), 1);
    ASSERT_EQ(entries.Count(), kinds.Count());
    for (int i = 0; i < kinds.Count(); ++i) {
        EXPECT_EQ(entries[i]->Find<Label>("Label").Text(), Tables().String(kinds[i]->_name));
        for (const Sprite* sprite : entries[i]->GetAllInChildren<Sprite>())
            EXPECT_NE(sprite->SpriteName(), kinds[i]->_image) << entries[i]->Path();
    }
}

// A rebuild of the figures' graph starts from an empty grid: rows and demand lines of the last build are gone.
TEST_F(TownSceneTest, TheFiguresGraphIsBuiltAnewFromAnEmptyGrid) {
    Enter(1, {{2, 1}, {5, 3}});
    auto& figures = Popups().Show<PopupTownStatInfo>(PopupAnimation::None, false);
    figures.InitPopup();
    RunFrames(2);
    const Node& grid = figures.Find("ManageRoot/ScrollView/Grid");
    const int built = grid.ChildCount();
    figures.UpdateFacility();
    RunFrames(2);
    EXPECT_EQ(grid.ChildCount(), built);
    // More rows than the last build had: none of them is made out of an old demand line.
    List<GetTownPramOutPutData> records;
    for (const auto& [slot, facilityId] : {std::pair{2, 1}, {5, 3}, {6, 2}, {7, 4}}) {
        GetTownPramOutPutData& record = records.emplace_back();
        record._idx = 100 + slot;
        record._slot = static_cast<std::int16_t>(slot);
        record._facilityId = facilityId;
        record._level = 1;
    }
    Inventory::Instance().setTownListData(records);
    figures.Calculation();
    EXPECT_NO_THROW(figures.UpdateFacility());
}

}  // namespace

namespace {

// The product cards' tool tip is added on first need and keeps its own depth, however often the popup is drawn.
TEST_F(TownSceneTest, TheUpgradesProductToolTipKeepsItsOwnDepth) {
    constexpr int kSmithy = 6;
    Enter(1, {{5, kSmithy}});
    auto& popup = Popups().Show<PopupFacilityUpgrade>(PopupAnimation::None, false);
    popup.InitPopup(5, 0, 0);
    popup.UpdateInformation();
    ASSERT_GT(popup.Find("Production/UpgradeBenefit/ProductionFacilify/ItemPosition").ChildCount(), 0);
    EXPECT_EQ(popup.GetNode().Get<ItemCardToolTip>()._panelDepth, 10);
}

// The upgrade cards name the facility itself, whatever look it wears: an inn in the harvest look stays an inn.
TEST_F(TownSceneTest, TheUpgradeCardsNameTheFacilityNotItsLook) {
    Enter(1, {{2, 1}});
    Inventory::Instance().GetTownFacility(std::int16_t{2})->_facilityThema = 101;
    auto& popup = Popups().Show<PopupFacilityUpgrade>(PopupAnimation::None, false);
    popup.InitPopup(2, 0, 0);
    EXPECT_EQ(popup.Find<Label>("Normal/IconPosition1/icon/Name").Text(), "Level 1 Inn");
    EXPECT_EQ(popup.Find<Label>("Normal/IconPosition2/icon/Name").Text(), "Level 2 Inn");
}

}  // namespace
