/*
 * Opens the skill enchant popup on a hero or monster placed in the shared inventory and drives it
 * by its buttons, then reads the scene to see which message box, pane or card came up. Owner, held
 * stacks and table rows have to be in place before the popup opens, since the tests prepare them
 * in that order. The re-roll tests hand their results straight to the popup, so each case picks
 * the skill that comes out. What a case leaves open is closed before the next one, because the
 * scene is searched by name.
 */
#include "features/heroes/popup_enchant_skill.h"

#include "design/core/config/design_game_config.h"
#include "design/core/heroes/design_character_job.h"
#include "model/character.h"
#include "model/item.h"
#include "model/monster.h"
#include "state/inventory.h"
#include "support/game/screens.h"
#include "ui/cards/skill_card.h"
#include "ui/cards/tool_tips/skill_card_tool_tip.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

class SkillEnchantTest : public ScreenTest {
protected:
    static constexpr int kBattleStone = 201;

    // Registers under index 1 each time, so a second call in one test puts a new hero under the
    // same index.
    static Shared<Character> Hero(int specialSkillId = 0) {
        auto hero = Character::Create(1);
        hero->_idx = 1;
        hero->_specialSkillId = specialSkillId;
        Inventory::Instance()._characterList.Set(hero->_idx, hero);
        return hero;
    }
    // The design id doubles as the stack's index, so stacks of different designs cannot collide.
    static void Hold(int designId, int count) {
        auto stack = MakeShared<Item>();
        stack->_idx = designId;
        stack->_designId = designId;
        stack->_count = count;
        Inventory::Instance().AddItem(stack);
    }
    // Hands the button straight to the popup's message handler, so neither its place on the screen
    // nor the input path plays a part.
    static void Press(PopupEnchantSkill& popup, std::string_view path) { popup.Message(popup.Find<Button>(path)); }
    static bool Shows(std::string_view name) { return Engine::Instance().SceneRoot().TryFindDeep(name) != nullptr; }
    /// Whether the tool tip opened on the card steps through the skill's levels.
    static bool StepsThroughLevels(Component& owner, SkillCard& card) {
        // The tip is opened on the owner's own component with the card's skill, without pressing
        // the card. An active right arrow is the sign that there are further levels to step to.
        owner.GetNode().Get<SkillCardToolTip>().OpenSkill(card._designSkill);
        return owner.Find("Prefab_SkillToolTip/RightArrow").IsActiveInHierarchy();
    }
};

// The owner picks the key: job type 1 reads the battle list, type 2 the search list, a monster its
// own, and type 4, which has no suffix, the bare prefix.
TEST_F(SkillEnchantTest, ATicketIsReadFromTheTextOfItsOwnKindsKeyWhenItIsAsked) {
    constexpr int kTicket = 6002;
    constexpr int kOtherTicket = 6001;
    struct Case {
        std::string_view key;
        bool isMonster;
        int jobType;
    };
    for (const Case& c : {Case{"skillTicket_battle", false, 1}, Case{"skillTicket_search", false, 2},
                          Case{"skillTicket_monster", true, 0}, Case{"skillTicket_", false, 4}}) {
        SCOPED_TRACE(c.key);
        // Drops the ticket and the owner of the case before, which would otherwise still be held.
        Inventory::Instance().Clear();
        // Every other key names another ticket, and one is empty: the lists parsed at load are then all empty.
        for (const char* key : {"skillTicket_battle", "skillTicket_search", "skillTicket_monster", "skillTicket_"})
            SetGameConfig(key, Format("{0},{0}", kOtherTicket));
        SetGameConfig("skillTicket_place", "");
        // Has to run before the case's own key is written: the ticket set next is then missing
        // from the parsed lists, and code that relied on them would not offer it.
        TableOf<DesignGameConfig>().CalcData();
        // The first entry is for the first level, so the single 6002 held below is the one to be
        // offered; 6001 is not held.
        SetGameConfig(c.key, Format("{0},{1}", kTicket, kOtherTicket));
        Hold(kTicket, 1);

        Shared<BaseObject> owner;
        if (c.isMonster) {
            owner = Monster::Create(101);
            owner->_idx = 1;
        } else {
            const auto hero = Hero();
            // The getter gives a const row; the cast sets the job type in place, so one hero
            // design can serve for each of the job types.
            const_cast<DesignCharacterJobData&>(*hero->getDesignCharacterJob())._type = c.jobType;
            owner = hero;
        }
        auto& popup = Popups().Show<PopupEnchantSkill>(PopupAnimation::None);
        popup.InitPopup(owner, 1);
        // Starts after the popup has opened, so just the lines logged by the press are searched.
        const CapturedLog log;
        Press(popup, "NormalInfo/SkillEnchant/TicketEnchant");
        EXPECT_TRUE(Shows("Msg_MsgBox_Two_Item")) << "the held ticket of the first level is offered";
        EXPECT_FALSE(Shows("Msg_MsgBox_One"));
        EXPECT_FALSE(log.lines.Contains("Error CheckExistFacilityTicket"));
        // Both kinds are tried, so a case that failed with the wrong box does not leave it for the
        // next case to find.
        for (const char* kind : {"Msg_MsgBox_One", "Msg_MsgBox_Two_Item"}) {
            if (Node* box = Engine::Instance().SceneRoot().TryFindDeep(kind))
                MsgBox::Instance().Close(*box, true, PopupAnimation::None);
        }
        Popups().CloseAllPopup();
        Settle();
    }
}

TEST_F(SkillEnchantTest, TheRerollListStartsFromTheTopAndItsToolTipsStepThroughTheLevels) {
    // More skills than either view shows at once.
    std::string refines;
    // The remainder spreads the 24 rows over three skills, eight rows each: id 1 gives 38, id 2
    // gives 39 and id 3 gives 37.
    for (int id = 1; id <= 24; ++id)
        refines += Format(R"(<Row id="{0}" type="1" skillId="{1}" seed="100" levelSeed="100"/>)", id, 37 + id % 3);
    LoadTable("DesignSkillRefine", refines);
    Hold(kBattleStone, 99);
    auto& popup = Popups().Show<PopupEnchantSkill>(PopupAnimation::None);
    popup.InitPopup(Hero(37), 6);
    Press(popup, "SpecialLVUpInfo/SkillGrantBtn");
    ASSERT_TRUE(popup.Find("SpecialLVUpInfo_2").IsActive());

    // Each view, scrolled and then shown again, starts from its top. Either switch flips the view.
    const auto flip = [&] { Press(popup, "SpecialLVUpInfo_2/TopInfo/ViewList_List/Off"); };
    // The icon view comes first because it is the one showing when the pane opens; the flip at the
    // end of each pass brings up the other.
    for (const char* view : {"ViewList_Icon", "ViewList_List"}) {
        SCOPED_TRACE(view);
        auto& scroll = popup.Find<ScrollView>(Format("SpecialLVUpInfo_2/{0}/ScrollView", view));
        ASSERT_TRUE(scroll.GetNode().IsActiveInHierarchy());
        scroll.SetScrollAmount({0, 0.5f});
        // The first flip hides the scrolled view and the second shows it again, which is when it
        // has to return to its top.
        flip();
        flip();
        EXPECT_EQ(scroll.ScrollAmount(), Vec2{});
        auto* card = popup.Find(Format("SpecialLVUpInfo_2/{0}/ScrollView/Grid", view)).TryGetInChildren<SkillCard>();
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(StepsThroughLevels(popup, *card));
        flip();
    }

    auto& list = Popups().Show<PopupSkillGrantInfo>(PopupAnimation::None);
    list.InitPopup(Hero(37));
    // The list's tool tip lies ten above the list.
    EXPECT_EQ(list.GetNode().Get<SkillCardToolTip>()._panelDepth, 10 + list.GetNode().Get<Panel>().Depth() + 10);
    auto* card = list.Find("List/ScrollView/Grid").TryGetInChildren<SkillCard>();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(StepsThroughLevels(list, *card));
}

// A result that ends the re-roll closes its pane and shows the special skill's own panes at once; any other keeps
// the pane for the next re-roll.
TEST_F(SkillEnchantTest, AResultThatEndsTheRerollClosesItsPaneAtOnce) {
    // The hero holds 37, so either row would change its skill.
    LoadTable("DesignSkillRefine", R"(<Row id="1" type="1" skillId="38" seed="100" levelSeed="100"/>
                                      <Row id="2" type="1" skillId="39" seed="100" levelSeed="100"/>)");
    Hold(kBattleStone, 99);
    struct Case {
        std::string_view mode;
        int result;
        bool ends;
    };
    // Skill 38 is tapped in each case. A final grant ends on 39 all the same, while a reservation
    // ends on 38 and goes on after 39.
    for (const Case& c : {Case{"FinalGrant_Btn", 39, true}, Case{"CloseReservation_Btn", 38, true},
                          Case{"CloseReservation_Btn", 39, false}}) {
        SCOPED_TRACE(Format("{0} {1}", c.mode, c.result));
        auto& popup = Popups().Show<PopupEnchantSkill>(PopupAnimation::None);
        popup.InitPopup(Hero(37), 6);
        Press(popup, "SpecialLVUpInfo/SkillGrantBtn");
        Press(popup, Format("SpecialLVUpInfo_2/TopInfo/{0}", c.mode));
        // The reserved or chosen skill.
        Tap(popup.Find("SpecialLVUpInfo_2/ViewList_Icon/ScrollView/Grid/38"));
        RunSeconds(0.1f);
        ASSERT_TRUE(popup.Find("SpecialLVUpInfo_2").IsActive());

        popup.resultAttachSepcialSkill(1, c.result, 1);
        // Read with no frame run in between, so a pane that closes after a delay fails here. The
        // same check half a second later catches one that changes back.
        EXPECT_EQ(popup.Find("SpecialLVUpInfo_2").IsActive(), !c.ends);
        EXPECT_EQ(popup.Find("SpecialLVUpInfo").IsActive(), c.ends);
        RunSeconds(0.5f);
        EXPECT_EQ(popup.Find("SpecialLVUpInfo_2").IsActive(), !c.ends);
        Popups().CloseAllPopup();
        Settle();
    }
}

// The slot is reselected after a re-roll; the pane that stays open for the next one keeps its list where the player
// scrolled it, with the same cards and their reservations.
TEST_F(SkillEnchantTest, ARerollThatKeepsThePaneLeavesItsListAsItStood) {
    std::string refines;
    for (int id = 1; id <= 24; ++id)
        refines += Format(R"(<Row id="{0}" type="1" skillId="{1}" seed="100" levelSeed="100"/>)", id, 37 + id % 3);
    LoadTable("DesignSkillRefine", refines);
    Hold(kBattleStone, 99);
    auto& popup = Popups().Show<PopupEnchantSkill>(PopupAnimation::None);
    popup.InitPopup(Hero(37), 6);
    Press(popup, "SpecialLVUpInfo/SkillGrantBtn");
    Press(popup, "SpecialLVUpInfo_2/TopInfo/CloseReservation_Btn");
    // This reference and the scroll view's are used again after the result, which relies on the
    // pane keeping its nodes.
    Node& grid = popup.Find("SpecialLVUpInfo_2/ViewList_Icon/ScrollView/Grid");
    Tap(grid.Find("38"));
    RunSeconds(0.1f);
    auto& scroll = popup.Find<ScrollView>("SpecialLVUpInfo_2/ViewList_Icon/ScrollView");
    scroll.SetScrollAmount({0, 0.5f});
    // Read back instead of assuming 0.5, since the view decides where it really stands; the
    // assertion after it makes sure that it has left the top.
    const Vec2 scrolled = scroll.ScrollAmount();
    ASSERT_NE(scrolled, Vec2{});
    // Compared by address later: cards built anew would be other nodes even if they looked the
    // same.
    const Node* firstCard = grid.Children().front();

    // 39 is not the reserved skill, so the re-roll goes on and the pane stays.
    popup.resultAttachSepcialSkill(1, 39, 1);
    RunSeconds(0.5f);
    ASSERT_TRUE(popup.Find("SpecialLVUpInfo_2").IsActive());
    EXPECT_EQ(scroll.ScrollAmount(), scrolled);
    EXPECT_EQ(grid.Children().front(), firstCard) << "the list was built again";
    // A reservation shows as the lock on the card, so this reads what the player sees, not the
    // popup's own list.
    const auto isReserved = [&](std::string_view skill) {
        return grid.Find(skill).TryGetInChildren<SkillCard>()->GetNode().Find("On/Lock").IsActive();
    };
    EXPECT_TRUE(isReserved("38"));
    EXPECT_FALSE(isReserved("39"));
}

}  // namespace
