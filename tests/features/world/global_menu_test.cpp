/*
 * Checks the menu and the top bar that frame the world screen, at home and in their other-world
 * forms. The first test needs only a shop table and two config strings, and asks a static rule for
 * a yes or no. The others hang a prefab under the scene root, add the component that drives it,
 * call that component directly, and then read the outcome from the nodes. What the components show
 * comes from shared tables, connection settings and GameData, so the order in which a test sets
 * these and adds its component matters.
 */
#include <gtest/gtest.h>

#include "app/global.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/table_manager.h"
#include "features/other_world/other_world_menu.h"
#include "features/world/menu/global_menu.h"
#include "features/world/menu/global_top.h"
#include "state/game_data.h"
#include "support/game/screens.h"
#include "support/rules/tables.h"
#include "ui/popup/popup_manager.h"

TEST(GlobalMenuMarks, ASkinPromotionPairsTheTwoListsWithoutTheirEmptyEntries) {
    // Mid-January puts category 5 on sale and leaves category 7 waiting for February, so a pair
    // counts only with category 5 and type 1.
    SetServerTime(DateTime(2020, 1, 15));
    LoadTable("DesignShop",
              "<Row id='1' category='5' saleStartDate='2020-01-01 00:00' saleEndDate='2020-01-31 23:59'/>"
              "<Row id='2' category='7' saleStartDate='2020-02-01 00:00' saleEndDate='2020-02-28 23:59'/>");
    // With the empty entry dropped, "7,,5" and "0,1" pair as 7-0 and 5-1, a promotion; kept, it
    // would take the 1 and leave 5 without a type. In the reverse case "7,5" and ",1,0" pair as
    // 7-1 and 5-0, which is none, whereas a kept empty entry would wrongly give 5-1.
    const struct {
        const char* categories;
        const char* types;
        bool isPromotion;
    } cases[] = {
        {"5", "1", true},
        {"5", "0", false},
        {"7", "1", false},
        // An empty entry in one list must not shift the other's entries onto the wrong category.
        {"7,,5", "0,1", true},
        {"7,5", ",1,0", false},
        {",5,", "1", true},
        {"", "", false},
    };
    for (const auto& [categories, types, isPromotion] : cases) {
        SetGameConfig("SkinShopCategory", categories);
        SetGameConfig("SkinShopType", types);
        EXPECT_EQ(GlobalMenu::IsSkinPromotion(), isPromotion) << categories << " / " << types;
    }
}

namespace {

class MenuBars : public ScreenTest {};

// The guild hall's entry says by its colour, at home and away, whether the player has a hall to enter.
TEST_F(MenuBars, TheGuildHallEntryIsWhiteForAMemberAndGreyOtherwise) {
    Node& root = Engine::Instance().SceneRoot();
    Node& home = Instantiate("World/Prefab_GlobalMenu", &root);
    Node& away = Instantiate("OtherWorld/Prefab_OtherWorldGlobalMenu", &root);
    const std::pair<Node*, ButtonHandler*> menus[] = {
        {&home, &home.Add<GlobalMenu>()},
        {&away, &away.Add<OtherWorldGlobalMenu>()},
    };
    for (const auto& [bar, menu] : menus) {
        Button& guild = bar->Find<Button>("Background/Menus/Guild");
        const Button& entry = bar->Find<Button>("Background/SubMenus/Guild/Agit");
        // Joining after leaving must whiten it again.
        for (const int guildId : {7, 0, 7}) {
            // Set while the panel is closed, so the press that opens it has to bring the entry up
            // to date.
            GameData::Instance()._guildId = guildId;
            menu->Message(guild);
            const bool isMember = guildId > 0;
            EXPECT_EQ(entry.IsEnabled(), isMember) << bar->Name() << " in guild " << guildId;
            EXPECT_EQ(entry.Find<Label>("Label").GetColor(), isMember ? Color::White() : Color::Grey())
                << bar->Name() << " in guild " << guildId;
            menu->Message(guild);  // closes the panel again
        }
    }
}

class TopBar : public ScreenTest {
protected:
    // Returns the bare prefab, so a test can change tables or remove nodes before GlobalTop is
    // added.
    static Node& Build() { return Instantiate("World/Prefab_GlobalTop", &Engine::Instance().SceneRoot()); }
};

TEST_F(TopBar, EachHonourLevelIsNamedByItsFirstGrade) {
    const auto& grades = Tables().GetDictionDesignHonor();
    const Shared<DesignHonorData> first = grades.Values().front();
    const int firstName = first->_name;
    for (const auto& [id, grade] : grades) {
        // The other grades of the first one's level get a different name, so a label taken from
        // any of them would fail the last check.
        if (grade != first && grade->_honorLevel == first->_honorLevel) grade->_name = first->_subName;
    }
    Node& top = Build();
    top.Add<GlobalTop>();
    const Node& slot = top.Find(Format("HonorInfo/CurTitle/List/{0}", first->_honorLevel));
    // Several grades may share a level, yet its slot holds a single label.
    ASSERT_EQ(slot.ChildCount(), 1);
    EXPECT_EQ(slot.Child(0).Get<Label>().Text(), Tables().String(firstName));
}

// A new title is marked on the honour mark at home; away, only the honour panel's title button marks it.
TEST_F(TopBar, ANewTitleIsMarkedOnTheHonourMarkOnlyAtHome) {
    Node& root = Engine::Instance().SceneRoot();
    Node& home = Instantiate("World/Prefab_GlobalTop", &root);
    Node& away = Instantiate("OtherWorld/Prefab_OtherWorldGlobalTop", &root);
    GlobalTop& homeBar = home.Add<GlobalTop>();
    OtherWorldGlobalTop& awayBar = away.Add<OtherWorldGlobalTop>();
    const auto isMarked = [](const Node& bar, std::string_view path) {
        // A missing mark counts as unmarked, and only the node's own switch is read, so a hidden
        // parent does not matter.
        const Node* mark = bar.TryFind(path);
        return mark && mark->IsActive();
    };
    // The second round shows that a mark already lit goes out once the list is empty.
    for (const bool hasNewTitle : {true, false}) {
        GameData::Instance()._newTitleList = hasNewTitle ? List<int>{3} : List<int>{};
        homeBar.UpdateTitleNew();
        awayBar.UpdateTitleNew();
        EXPECT_EQ(isMarked(home, "Background/Mark/New"), hasNewTitle);
        EXPECT_FALSE(isMarked(away, "Background/Mark/New"));
        for (const Node* bar : {&home, &away}) {
            EXPECT_EQ(isMarked(*bar, "HonorInfo/TitleNameSetting/New"), hasNewTitle) << bar->Name();
        }
    }
}

// Away, too, only the one-line chat goes without the chat server: the see-through button where it stands still opens
// the chat.
TEST_F(TopBar, AwayWithoutTheChatServerOnlyTheChatLineIsHidden) {
    // Has to come before the bar is added, so that the bar finds the chat server switched off from
    // the start.
    Global::Instance().InitConnectConfig("<Root><Row Name='SOCKET_IO_CHAT_FLAG' Value='0'/></Root>");
    Node& away = Instantiate("OtherWorld/Prefab_OtherWorldGlobalTop", &Engine::Instance().SceneRoot());
    OtherWorldGlobalTop& bar = away.Add<OtherWorldGlobalTop>();
    EXPECT_FALSE(away.Find("Background/TransparencyButton/Chatting").IsActiveInHierarchy());
    Button& see = away.Find<Button>("Background/TransparencyButton");
    ASSERT_TRUE(see.GetNode().IsActiveInHierarchy());
    bar.Message(see);
    Settle();
    EXPECT_TRUE(Popups().IsOpenPopup(PopupType::Chatting));
}

TEST_F(TopBar, MissingButtonsPanelAndTimerLeaveTheirOperationsIdle) {
    Node& top = Build();
    for (const char* part : {"HonorInfo", "Background/Events/HotTime", "Background/Events/EventList"}) {
        top.Find(part).DestroyNow();
    }
    auto& bar = top.Add<GlobalTop>();
    // Removed only after the bar is added, unlike the three parts above, so the bar also meets a
    // node that disappears during its life.
    top.Find("TimerRig").DestroyNow();
    bar.UpdateTop();
    bar.SetEventsActive(false);
    bar.UpdateEssenceCount();
    bar.HideHonorInfo();
    bar.SetScheduleTimer(5);
    // Gives work put off by the calls above a chance to run without its nodes.
    RunFrames(2);
    // Without the panel the grade is not shown either.
    EXPECT_EQ(top.Find<Label>("Background/Honor/HonorLabel").Text(), "");
}

}  // namespace
