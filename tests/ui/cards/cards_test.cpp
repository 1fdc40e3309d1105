/*
 * Tests what cards, tool tips and item sources show, and how they answer a finger. A test puts its
 * units in the inventory, shows them on a stand and reads labels, pictures and marks back by node
 * path. Showing a card again on the same stand sets the same card anew, so a reference from the
 * first show stays good, and many tests look for what a reuse leaves behind. Time passes through
 * RunSeconds, RunFrames and Settle, so a check on timed behaviour has to come after one of them.
 */
#include "app/scene_director.h"
#include "design/core/battle/design_skill.h"
#include "design/core/items/design_item.h"
#include "design/core/items/design_item_grade.h"
#include "design/core/monsters/design_monster.h"
#include "design/feature/essence/design_essence_production.h"
#include "design/feature/world/design_world.h"
#include "design/table_manager.h"
#include "foundation/option.h"
#include "foundation/util.h"
#include "platform/engine/trigger_box.h"
#include "platform/widgets/slider.h"
#include "state/records/essence.h"
#include "state/records/town.h"
#include "state/records/world.h"
#include "support/game/waiting_step.h"
#include "support/rules/tables.h"
#include "ui/cards/card_fixture.h"
#include "ui/cards/item_sell_drag.h"
#include "ui/cards/lists/item_list.h"
#include "ui/cards/skill_card.h"
#include "ui/cards/tool_tips/item_sources.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/cards/tool_tips/skill_card_tool_tip.h"
#include "ui/cards/tool_tips/stat_tool_tips.h"
#include "ui/cards/tool_tips/tool_tips.h"
#include "ui/cards/tool_tips/unit_tool_tips.h"
#include "ui/popup/popup_guide.h"
#include "ui/popup/popup_manager.h"

using CardTest = CardFixture;

TEST_F(CardTest, KeepsNoBadgeFromItsLastUse) {
    Node& stand = NewStand();
    const auto hero = OwnHero(7, 1);
    hero->_isNew = true;
    // A word, an empty entry and another index stand before the hero's 7, so the busy badge
    // appears only if the lookup gets past entries that are no number.
    Option::SetOption(Option::OptionType::BattleCharList, "x,,17,7");
    auto& card = ShowHeroCard(stand, hero, CardType::Character_Inventory_SelectItem);
    card.Select(true);
    EXPECT_TRUE(Shows(card, "On/New") && Shows(card, "On/Select") && Shows(card, "On/Ing"));

    // The hero is still new, busy and selected. It is the default card type that admits none of
    // the three badges, so a mark left on here comes from the use before.
    ShowHeroCard(stand, hero).Select(true);
    EXPECT_FALSE(Shows(card, "On/New") || Shows(card, "On/Select") || Shows(card, "On/Ing"));

    ShowHeroCard(stand, Character::Create(1), CardType::Character_Dungeon_Selected);
    EXPECT_TRUE(Shows(card, "Off/Choose")) << "a hero that nobody owns is an empty slot";
}

// A hero's or a monster's picture takes the size of its own art, whatever the card's box was left at.
TEST_F(CardTest, AHeroOrMonsterPictureTakesTheSizeOfItsArt) {
    Node& heroes = NewStand();
    Node& monsters = heroes.AddChild("Monsters");
    const auto shown = [](BaseCard& card) -> Sprite& {
        Sprite& picture = card.Find<Sprite>("On/Image");
        // Spoils the size on purpose. The second show has to bring the natural size back; without
        // this line the check would pass even if that show resized nothing.
        picture.SetSize({10, 10});
        return picture;
    };
    Sprite& hero = shown(ShowHeroCard(heroes, OwnHero(7, 1)));
    ShowHeroCard(heroes, OwnHero(7, 1));
    Sprite& monster = shown(ShowMonsterCard(monsters, 101));
    ShowMonsterCard(monsters, 101);
    for (const Sprite* picture : {&hero, &monster}) {
        // An empty picture could agree with its natural size for no good reason, so there has to
        // be art before the sizes are compared.
        ASSERT_FALSE(picture->SpriteName().empty());
        EXPECT_EQ(picture->Size(), picture->NaturalSize()) << picture->GetNode().Path();
    }
}

TEST_F(CardTest, TheBusyBadgeLooksUpEveryIndexItIsGiven) {
    // Every list that admits the badge holds the player's own units; whatever index a unit carries is looked up.
    Option::SetOption(Option::OptionType::BattleMonList, "0");
    // Index 0 is the edge case: a card that took it for "no index" would hide the badge, though
    // the option names it.
    const auto& card = ShowMonsterCard(NewStand(), OwnMonster(0, 101), CardType::Monster_Inventory_SelectItem);
    EXPECT_TRUE(card.Find("On/Ing").IsActive());
    EXPECT_EQ(TextAt(card, "On/Ing/Label"), Tables().String(53004));
}

TEST_F(CardTest, ACardSetAgainHidesOnlyTheMarksOfItsOwnKind) {
    // No badge of the card is named after any of these marks, and its type shows none of them: whatever shows one
    // looks after it.
    const struct {
        const char* otherMark;
        // Owns its unit anew at both calls. The same index is used, so the second object takes the
        // first one's place in the inventory while the card on the stand stays the same.
        std::function<BaseCard&(Node&)> show;
    } cases[] = {
        {"On/Prohibition", [](Node& stand) -> BaseCard& { return ShowHeroCard(stand, OwnHero(7, 1)); }},
        {"On/Prohibition", [](Node& stand) -> BaseCard& { return ShowMonsterCard(stand, OwnMonster(8, 101)); }},
        {"On/Hidden", [](Node& stand) -> BaseCard& { return ShowItemCard(stand, OwnItem(9, 1001)); }},
        {"On/GreenPromotion", [](Node& stand) -> BaseCard& { return ShowHeroCard(stand, OwnHero(7, 1)); }},
        {"On/SelectCheck", [](Node& stand) -> BaseCard& { return ShowMonsterCard(stand, OwnMonster(8, 101)); }},
        {"On/GuildBossCount", [](Node& stand) -> BaseCard& { return ShowMonsterCard(stand, OwnMonster(8, 101)); }},
        {"On/HP", [](Node& stand) -> BaseCard& { return ShowMonsterCard(stand, OwnMonster(8, 101)); }},
    };
    for (const auto& [otherMark, show] : cases) {
        Node& stand = NewStand();
        BaseCard& card = show(stand);
        // Both marks are switched on by hand between two shows. The second show has to leave the
        // foreign mark on and switch New off, as the unit is not new.
        card.Find(otherMark).SetActive(true);
        card.Find("On/New").SetActive(true);
        show(stand);
        EXPECT_TRUE(Shows(card, otherMark)) << card.ClassName() << " " << otherMark;
        EXPECT_FALSE(Shows(card, "On/New")) << card.ClassName() << ": a mark of its own";
        stand.DestroyNow();
    }
}

// The health bar shows on the type that admits it, and only while the monster stands; a fallen one is a tombstone,
// and a blind one shows no bar and keeps its picture.
TEST_F(CardTest, AHealthCardShowsTheBarOrTheTombstone) {
    const auto monster = OwnMonster(8, 105);
    // Taken while the monster is unhurt, before the cases change its health, so that it can serve
    // as the picture of a monster that is no tombstone.
    const std::string picture = ShowMonsterCard(NewStand(), monster).Find<Sprite>("On/Image").SpriteName();
    const struct {
        std::int64_t hp;
        bool isBlind;
        bool showsBar;
        bool isTombstone;
    } cases[] = {{monster->getBattleHp() / 2, false, true, false}, {0, false, false, true}, {0, true, false, false}};
    for (const auto& c : cases) {
        Node& stand = NewStand();
        monster->_hp = c.hp;
        monster->_isBlind = c.isBlind;
        auto& card = ShowMonsterCard(stand, monster, CardType::Monster_Battle_HpMonster);
        EXPECT_EQ(Shows(card, "On/HP"), c.showsBar) << c.hp << " " << c.isBlind;
        // Halving a whole number can lose half a point: full health of 101 would give 50, which is
        // 0.495 of the bar. The tolerance of 0.01 lets that pass.
        if (c.showsBar) EXPECT_NEAR(card.Find<Slider>("On/HP/Guage").Value(), 0.5f, 0.01f);
        EXPECT_EQ(card.Find<Sprite>("On/Image").SpriteName() == "Tombstone_2", c.isTombstone) << c.hp;
        if (!c.isTombstone) EXPECT_EQ(card.Find<Sprite>("On/Image").SpriteName(), picture);
        stand.DestroyNow();
    }
}

TEST_F(CardTest, AKillCountTakesTheTextThatItsLabelHoldsAsItsFormat) {
    Node& stand = NewStand();
    const auto boss = OwnMonster(8, 101);
    boss->_count = 1234;
    auto& card = ShowMonsterCard(stand, boss, CardType::Monster_BossKill);
    EXPECT_EQ(TextAt(card, "On/GuildBossCount/Label"), "Slain 1,234");
    // The first show has replaced the placeholder by the count, so a new format has to be written
    // before the next one. The thousands comma belonged to the first format and not to the count:
    // a plain {0} turns the same 1234 into "Kills 1234".
    card.Find<Label>("On/GuildBossCount/Label").SetText("Kills {0}");
    ShowMonsterCard(stand, boss, CardType::Monster_BossKill);
    EXPECT_EQ(TextAt(card, "On/GuildBossCount/Label"), "Kills 1234");
}

TEST_F(CardTest, WaitingTimeShowsItsLargestUnit) {
    Node& stand = NewStand();
    const auto hero = OwnHero(1, 1);
    // Remainders are dropped: 90 seconds read as one minute and 3630 as one hour. Both lie 30
    // seconds above their limit, so a moment that passes between setting the time and showing the
    // card cannot tip them into the smaller unit.
    for (const auto& [seconds, text] : {std::pair{59, "Under a minute"}, {90, "1 min"}, {3630, "1 h"}}) {
        hero->_waitBattleTime = Util::GetCurrentTime().AddSeconds(seconds);
        EXPECT_EQ(TextAt(ShowHeroCard(stand, hero, CardType::Character_Registration_Selected), "On/Dead/Label"), text);
    }
}

TEST_F(CardTest, ItemShowsCountLevelOrNeed) {
    Node& stand = NewStand();
    auto& card = ShowRewardCard(stand, 2001, 1234567);
    EXPECT_EQ(TextAt(card, "On/StackLabel"), "1,234,567");
    // For this item the 3 goes in front of the count of 5, in red, and no prohibition mark
    // appears. Item 1 below gets the same call but keeps its plain 5 and shows the mark instead.
    ShowRewardCard(stand, 2001, 5).setProhibition(true, 3);
    EXPECT_EQ(TextAt(card, "On/StackLabel"), "[FF0000]3 / 5[-]");
    EXPECT_FALSE(Shows(card, "On/Prohibition"));
    ShowRewardCard(stand, 1, 5).setProhibition(true, 3);
    EXPECT_EQ(TextAt(card, "On/StackLabel"), "5");
    EXPECT_TRUE(Shows(card, "On/Prohibition"));

    // Still the same card as above, now with an item at enchant level 4. The level label takes
    // over and the stack label has to go, or the 5 from the last use would stay beside it.
    ShowItemCard(stand, DisplayItem(1001, 1, 4));
    EXPECT_EQ(TextAt(card, "On/UpgradeCount"), "+4");
    EXPECT_FALSE(Shows(card, "On/StackLabel"));
    // An empty item leaves the slot's own picture, chosen by the card type: the ring with the
    // accessory plus, and not the earring.
    ShowItemCard(stand, {}, CardType::Item_Character_Inventory_Ring);
    EXPECT_TRUE(Shows(card, "Off/Ring") && Shows(card, "Off/AccessoryPlus") && !Shows(card, "Off/Earring"));
}

// Set again with a type that has no stack label, an item card clears the level it showed; a hero shown as an item
// writes its level only in its stack label, and leaves the label as it stands.
TEST_F(CardTest, OnlyAnItemCardClearsItsLevelWhereItsTypeHasNoStackLabel) {
    const struct {
        const char* kind;
        std::function<BaseCard&(Node&, CardType)> show;
        const char* levelAfter;
    } cases[] = {
        {"item",
         [](Node& stand, CardType type) -> BaseCard& { return ShowItemCard(stand, DisplayItem(1001, 1, 4), type); },
         ""},
        {"hero",
         [](Node& stand, CardType type) -> BaseCard& {
             // CardIn gives back the card that is already on the stand, so the second show reaches
             // the label that the first one wrote.
             auto& card = CardIn<ItemCharacterCard>(stand);
             card.setCard(DisplayHeroItem(1, 1, 4), type, 0, false, nullptr);
             return card;
         },
         "+4"},
    };
    for (const auto& [kind, show, levelAfter] : cases) {
        Node& stand = NewStand();
        const BaseCard& card = show(stand, CardType::Item_Normal);
        EXPECT_EQ(TextAt(card, "On/UpgradeCount"), "+4") << kind;
        // Nothing but the card type changes between the two shows. The item of level 4 is the
        // same, so what the label says now depends on whether the card clears it.
        show(stand, CardType::Item_Character_Dimension);
        EXPECT_EQ(TextAt(card, "On/UpgradeCount"), levelAfter) << kind;
        stand.DestroyNow();
    }
}

TEST_F(CardTest, AnItemsNameIsCutByTheLanguageAndAHerosToFourCharacters) {
    Node& stand = NewStand();
    const auto labelOf = [](int designId, std::string_view name) {
        // The grade's label text opens the name and [-] closes it. Both are added after the cut,
        // so they take nothing from the number of characters allowed.
        return Tables().GetDesignItem(designId)->GetDesignItemGrade()->_nameLabel + std::string(name) + "[-]";
    };
    // The cut counts characters and not bytes. English keeps seven, Japanese and Chinese_Simple
    // five, and a hero four in all three. Halberd with its seven letters and 長い剣の鞘 with its five
    // characters are the longest that pass whole; one character more brings the two dots.
    const struct {
        const char* language;
        const char* name;
        const char* item;
        const char* hero;
    } cases[] = {
        {"English", "Longsword", "Longswo..", "Long.."},
        {"English", "Halberd", "Halberd", "Halb.."},
        {"English", "Mace", "Mace", "Mace"},
        {"Japanese", "長い剣の鞘", "長い剣の鞘", "長い剣の.."},
        {"Japanese", "長い剣の鞘だ", "長い剣の鞘..", "長い剣の.."},
        {"Chinese_Simple", "Longsword", "Longs..", "Long.."},
    };
    const auto heroItem = DisplayHeroItem(1, 1);
    for (const auto& [language, name, item, hero] : cases) {
        // Language and texts have to be in place before the cards are shown, since the cut name is
        // written into the label at that moment.
        Option::SetLanguage(language);
        SetText(Tables().GetDesignItem(2001)->_name, name);
        SetText(heroItem->getDesignData()->_name, name);
        EXPECT_EQ(TextAt(ShowRewardCard(stand, 2001, 1), "On/NameLabel"), labelOf(2001, item)) << language << name;
        auto& heroCard = CardIn<ItemCharacterCard>(stand);
        heroCard.setCard(heroItem, CardType::Item_Normal, 0, 0, false, nullptr);
        EXPECT_EQ(TextAt(heroCard, "On/NameLabel"), labelOf(heroItem->_designId, hero)) << language << name;
    }
}

TEST_F(CardTest, LongPressFiresOnceUnlessThePointerMoves) {
    auto& card = ShowRewardCard(NewStand(), 2001, 1);
    int presses = 0;
    card._cardCallbackDelegate = [&](auto) { ++presses; };
    // Half a second is too short for this card. The two seconds that follow, with the finger still
    // down, are long enough for several presses, yet the count has to stop at one.
    Hold(card.GetNode(), 0.5f);
    EXPECT_EQ(presses, 0);
    RunSeconds(2);
    EXPECT_EQ(presses, 1);
    Release();

    Hold(card.GetNode(), 0.2f);
    // The finger goes 30 aside and comes back while the press is still young. Having moved at all
    // ends the press: the second that follows would otherwise bring the count to two.
    MoveTo({30, 0});
    MoveTo({0, 0});
    RunSeconds(1);
    EXPECT_EQ(presses, 1);
    Release();

    const Handle<ItemCard> handle(&card);
    // The callback destroys the card that is calling it. The press and the release after it have
    // to survive that, and the handle has to read as empty instead of pointing at the dead card.
    card._cardCallbackDelegate = [&](auto) { card.GetNode().DestroyNow(); };
    Hold(card.GetNode(), 1);
    Release();
    EXPECT_FALSE(handle);
}

TEST_F(CardTest, ALongPressWaitsAsLongAsTheCardTypeSays) {
    using enum CardType;
    // No value means that the type sets no time. The times given here run from 0.325 to 0.8
    // seconds.
    const std::pair<CardType, std::optional<float>> cases[] = {
        {Card_None, std::nullopt},
        {Character_Normal, std::nullopt},
        {Character_FastSearch_SelectItem, 0.8f},
        {Item_GeneralStore, 0.325f},
        {Character_Battle_Selected, 0.65f},
        {Character_AgitFacility_SelectItem, std::nullopt},
        {Monster_Battle_HpMonster, 0.65f},
        {Item_Character_Inventory_Other_ToolTip_Earring, 0.65f},
        {Item_Reward, 0.65f},
        {Item_Dungeon, std::nullopt},
        {Item_Character_Dimension, 0.65f},
        {Item_Normal_Simple, std::nullopt},
        {Item_BattlePass_Reward, 0.65f},
    };
    for (const auto& [type, time] : cases) EXPECT_EQ(LongPressTime(type), time) << EnumName(type);

    // A card that is set anew with a type of no time of its own keeps the one it had.
    auto& card = ShowRewardCard(NewStand(), 2001, 1, Item_Reward);
    card.setCard(card._data, Item_Dungeon);
    EXPECT_FLOAT_EQ(card._validToolTipTime, 0.65f);
}

TEST_F(CardTest, ToolTipOutlastsThePressWhoseReleaseIsStillAClick) {
    using enum CardType;
    // One opens it after a long press, the other at the first frame of a press.
    for (const CardType type : {Item_Reward, Item_Normal}) {
        Node& stand = NewStand();
        auto& toolTip = stand.Add<ItemCardToolTip>();
        auto& card = ShowRewardCard(stand, 1001, 1, type, &toolTip);
        // Moves the card, and with it the finger, away from the centre. Otherwise a tool tip that
        // opened at the finger could not be told from one that opens at the centre.
        card.GetNode().SetX(-500);
        int clicks = 0;
        card._btn->onClick.Set(&card, [&](Button&) { ++clicks; });
        Hold(card.GetNode(), 1);
        Release();
        // The finger is already up. A second more shows that the tool tip neither closes with the
        // release nor runs out by itself.
        RunSeconds(1);
        EXPECT_EQ(clicks, 1) << EnumName(type) << ": opening it takes nothing from the card's own button";
        EXPECT_TRUE(toolTip._isActive) << "nothing counts its time down";
        const Node& panel = stand.Find("Prefab_ItemToolTip");
        EXPECT_TRUE(panel.IsActiveInHierarchy());
        EXPECT_EQ(panel.WorldPosition().Flat(), Vec2{}) << "it opens at the centre, not at the finger";
        TapAt({500, 0});
        EXPECT_FALSE(toolTip._isActive) << "a press on nothing beside it closes it";
        EXPECT_FALSE(panel.IsActiveInHierarchy());
        stand.DestroyNow();
    }
}

TEST_F(CardTest, AHeldSkillCardOpensItsToolTipThoughItHoldsNoObject) {
    Node& stand = NewStand();
    auto& toolTip = stand.Add<SkillCardToolTip>();
    const auto skill = Tables().GetSkill(37, 1);
    // Stops the test here if the sample lacks the skill, as the lines below read its name.
    ASSERT_TRUE(skill);
    auto& card = ShowSkillCard(stand, skill, CardType::Skill_Normal, &toolTip);
    card.SetToolTip(&toolTip, true);
    // The card has a skill where others have an object in their data, so a press that first asked
    // for the object would open nothing.
    Hold(card.GetNode(), 1);
    EXPECT_TRUE(stand.Find("Prefab_SkillToolTip").IsActiveInHierarchy());
    EXPECT_EQ(stand.Find<Label>("Prefab_SkillToolTip/Info/Name").Text(),
              Format("LV.1 {0}", Tables().String(skill->_name)));
    Release();
}

TEST_F(CardTest, AnItemToolTipShowsItsAuctionNoteOnlyWhenThereIsOneAndLogsAnAskedPrice) {
    Node& stand = NewStand();
    auto& toolTip = stand.Add<ItemCardToolTip>();
    const auto item = DisplayItem(1001, 1, 0);
    for (const auto& [ban, isShown] : {std::pair{0, true}, {2, true}, {1, false}, {7, false}}) {
        // The design row is const and shared by all items of this design. Writing to it directly
        // is what lets the same item open with four different values; 0 and 2 show the note, 1 and
        // 7 do not.
        const_cast<DesignItemData&>(*item->getDesignData())._banAuction = ban;
        toolTip.Open(item);
        EXPECT_EQ(Shows(toolTip, "Prefab_ItemToolTip/Info/Auction"), isShown) << ban;
    }
    // Listens from here on, so the lines of the four openings above are not among those searched.
    const CapturedLog log;
    stand.Find<Button>("Prefab_ItemToolTip/Info/AuctionBuy").Click();
    EXPECT_TRUE(log.lines.Contains("AuctionBuy"));
}

TEST_F(CardTest, AMovingFingerClosesAToolTipOverNothingOrACloseOutsideAGuideAndItRestsThen) {
    Node& stand = NewStand();
    auto& toolTip = stand.Add<ItemCardToolTip>();
    auto& card = ShowRewardCard(stand, 1001, 1, CardType::Item_Reward, &toolTip);
    card.GetNode().SetX(-500);
    auto& other = ShowRewardCard(stand.AddChild("Other"), 1002, 1, CardType::Item_Reward, &toolTip);
    // Lies 260 below the held card, so the finger can slide from one card straight onto another.
    other.GetNode().SetPosition(Vec2{-500, -260});
    AddAsset("Closes.layout",
             "<Node><Button name='Close' size='80' x='500' y='250'/>"
             "<Node name='Guide' x='500' y='-250'><Button name='Close' size='80'/></Node></Node>");
    // Both buttons have the same name. This component on the parent is what makes one of them the
    // Close of a guide.
    Instantiate("Closes", nullptr).Find("Guide").Add<PopupGuide>();

    const struct {
        Vec2 point;
        bool isOpen;
        const char* onto;
    } slides[] = {
        {other.GetNode().WorldPosition().Flat(), true, "another card"},
        {{500, -250}, true, "the Close of a guide"},
        {{500, 250}, false, "a Close elsewhere"},
    };
    // One press carries all three slides. The order matters: the tool tip has to outlast the first
    // two for the third to show that a Close elsewhere shuts it.
    Hold(card.GetNode(), 1);
    for (const auto& [point, isOpen, onto] : slides) {
        MoveTo(point);
        EXPECT_EQ(toolTip._isActive, isOpen) << onto;
    }
    RunSeconds(1);
    EXPECT_FALSE(toolTip._isActive) << "it rests until the next opening, though the held card keeps its time";
    Release();

    // The way is measured in the interface's units, of which the screen is two high.
    const Vec2 beside{-500, 300};
    MoveTo(beside);
    toolTip.Open(card._data);
    // From the point of opening this is about 5.7 units away and the next point 7, and the limit
    // lies between the two. From here to the next point it is only 5, so the way has to be
    // measured from the start and not from step to step.
    SendInput({InputEvent::Kind::PointerDown, beside + Vec2{4, 4}});
    EXPECT_TRUE(toolTip._isActive) << "a finger that moves less than 0.016 keeps it, even over nothing";
    MoveTo(beside + Vec2{0, 7});
    EXPECT_FALSE(toolTip._isActive) << "onto nothing";
    Release();

    // A first point at the very centre records no start: the way is measured from the point after it.
    MoveTo({});
    toolTip.Open(card._data);
    ASSERT_TRUE(toolTip._isActive);
    // Calls the tool tip directly, without a pointer event. The jump from the centre is far beyond
    // the limit, so the tool tip stays open only because this point becomes the start; the 7 units
    // after it then count.
    toolTip.updatePosition(beside);
    EXPECT_TRUE(toolTip._isActive) << "from the centre";
    toolTip.updatePosition(beside + Vec2{0, 7});
    EXPECT_FALSE(toolTip._isActive) << "on from the point after it, onto nothing";

    Hold(card.GetNode(), 1);
    Release();
    RunSeconds(0.2f);
    ASSERT_TRUE(toolTip._isActive) << "the next opening";
    toolTip._time = 0;
    RunFrames();
    EXPECT_FALSE(toolTip._isActive) << "an owner closes it through its time";
}

// The panels draw in their order above the given depth, but for the list of where to find the item: once filled, it
// lies ten above the tool tip.
TEST_F(CardTest, AToolTipsPanelsDrawInTheirOrderAboveTheGivenDepth) {
    auto& toolTip = NewStand().Add<ItemCardDropToolTip>();
    toolTip._panelDepth = 10;
    toolTip.Open(DisplayItem(2001, 1, 0));
    // Gives the list of sources time to be filled, as it takes its depth with that.
    RunFrames(2);
    Node& shown = toolTip.Find("Prefab_ItemDropToolTip");
    const List<Panel*> panels = shown.GetAllInChildren<Panel>();
    ASSERT_GE(panels.Count(), 2);
    const Panel* sources = shown.TryFindDeep("ScrollView")->TryGet<Panel>();
    ASSERT_NE(sources, nullptr);
    EXPECT_EQ(sources->Depth(), 20);
    // The first panel lies at 11, one above the given 10, and the next at 12. The list of sources
    // keeps its place in the count though its own depth is 20: if it comes second, the third panel
    // still lies at 13.
    for (int k = 0; k < panels.Count(); ++k) {
        if (panels[k] != sources) EXPECT_EQ(panels[k]->Depth(), 11 + k) << panels[k]->GetNode().Path();
    }
}

TEST_F(CardTest, AHeroToolTipsSkillsLeadToTheirEnchantOnlyAsFirstFilledForAnOwnHero) {
    for (const bool isFriendsFirst : {true, false}) {
        Node& stand = NewStand();
        auto& toolTip = stand.Add<CharacterCardToolTip>();
        const auto friends = Character::Create(1, 1, 1);
        friends->_friendsUserId = 9;
        const auto own = OwnHero(5, 1);
        toolTip.Open(isFriendsFirst ? Shared<BaseObject>(friends) : Shared<BaseObject>(own));
        // Both turns end with the own hero in view, so a difference between them can come only
        // from which hero filled the tool tip first.
        toolTip.Open(own);
        const List<SkillCard*> skills =
            stand.Find("Prefab_CharacterToolTip/Info/Skill/Grid").GetAllInChildren<SkillCard>();
        ASSERT_FALSE(skills.empty());
        EXPECT_EQ(static_cast<bool>(skills[0]->_cardValidDelegate), !isFriendsFirst);
        stand.DestroyNow();
    }
}

TEST_F(CardTest, AHeroToolTipRedrawsTheHeroThatItWasGiven) {
    auto& toolTip = Engine::Instance().SceneRoot().AddChild("Stand").Add<CharacterCardToolTip>();
    // The copy goes to level 30 while the hero in the inventory stays at level 1. The update names
    // index 5, which both have, so a tool tip that fetched its hero from the inventory would now
    // say LV.1.
    const auto shown = OwnHero(5, 1)->Copy();
    shown->_level = 30;
    toolTip.Open(shown);
    SceneDirector::Instance().UpdateCharacterInfo(5);
    EXPECT_THAT(TextAt(toolTip, "Prefab_CharacterToolTip/Info/TopLabel/Name"), testing::StartsWith("LV.30 "));
}

// A press on a tool tip's button does its work, and it moves a waiting tutorial step on once where the director wires
// the button: the buttons of a panel's bar, the stat details, an own hero's equipment, a monster's skills, the auction
// and shop buttons and a skill's arrows. A hero's and the lord's skills answer their choice alone, and a ticket's
// choices their preview, so the step keeps waiting. The equipment of a friend's hero answers no press until the tool
// tip has shown an own hero.
TEST_F(CardTest, AToolTipsButtonsMoveOnAWaitingStepOnceWhereTheDirectorWiresThem) {
    Node& stand = NewStand();
    // A hero's tool tip uses an ItemCardToolTip on its own node. The item tool tips under test
    // stand on another node, so the two cannot be mixed up.
    Node& itemStand = NewStand();
    const auto hero = OwnHero(5, 1);
    auto& heroTip = stand.Add<CharacterCardToolTip>();
    auto& monsterTip = stand.Add<MonsterCardToolTip>();
    auto& lordTip = stand.Add<LordCardToolTip>();
    auto& skillTip = stand.Add<SkillCardToolTip>();
    skillTip.EnableLevelChange(true);
    auto& itemTip = itemStand.Add<ItemCardToolTip>();
    auto& sourceTip = itemStand.Add<ItemCardDropToolTip>();
    const auto monster = OwnMonster(8, 105);
    const auto tradable = DisplayItem(1001, 1, 0);
    const auto ticket = DisplayItem(6014, 1, 0);
    const auto material = DisplayItem(2001, 1, 0);

    const auto isOpen = [](PopupType type) { return [type] { return Popups().IsOpenPopup(type); }; };
    const auto isClosed = [](const BaseCardToolTip& toolTip) { return [&toolTip] { return !toolTip._isActive; }; };
    // The card of the press is the one chosen, and its skill is described.
    const auto isChosen = [](const BaseCardToolTip& toolTip, std::string_view panel, std::string_view card) {
        return [&toolTip, panel, card] {
            const Node& grid = toolTip.Find(Format("{0}/Info/Skill/Grid", panel));
            for (const SkillCard* other : grid.GetAllInChildren<SkillCard>()) {
                // The mark has to be on for the pressed card and off for all others. A second
                // marked card fails the check as well as a missing mark.
                if (Shows(*other, "On/Select") != (other->Name() == card)) return false;
            }
            const SkillCard& chosen = grid.Find<SkillCard>(card);
            return chosen._designSkill && TextAt(toolTip, Format("{0}/Info/Skill/SkillDesc", panel)) ==
                                              chosen._designSkill->FunctionDescription();
        };
    };
    // The cases share their tool tips, so each one opens its own anew before the press. What the
    // button did is read from whatever it changes: an open popup, a toast, a label, the chosen
    // skill or the tool tip's own closing.
    const struct {
        const char* what;
        std::function<void()> open;
        BaseCardToolTip& toolTip;
        const char* button;
        bool movesOn;
        std::function<bool()> didItsWork;
    } cases[] = {
        {"a hero's level up", [&] { heroTip.Open(hero); }, heroTip, "Prefab_CharacterToolTip/Info/Button/Upgrade", true,
         isOpen(PopupType::CharacterUpgrade)},
        {"a hero's stat details", [&] { heroTip.Open(hero); }, heroTip, "Prefab_CharacterToolTip/StatDetail/On", true,
         [&] { return stand.Get<BattleStatToolTip>()._isActive; }},
        {"an own hero's item", [&] { heroTip.Open(hero); }, heroTip, "Prefab_CharacterToolTip/Info/Item/Grid/itemCard1",
         true, isOpen(PopupType::ItemEquip)},
        {"an own hero's accessory", [&] { heroTip.Open(hero); }, heroTip,
         "Prefab_CharacterToolTip/Info/Accessory/Grid/1", true, isOpen(PopupType::ItemEquip)},
        {"a hero's skill", [&] { heroTip.Open(hero); }, heroTip, "Prefab_CharacterToolTip/Info/Skill/Grid/2", false,
         isChosen(heroTip, "Prefab_CharacterToolTip", "2")},
        {"a monster's skill", [&] { monsterTip.Open(monster); }, monsterTip,
         "Prefab_MonsterToolTip/Info/Skill/Grid/skillCard2", true,
         isChosen(monsterTip, "Prefab_MonsterToolTip", "skillCard2")},
        {"the lord's level up", [&] { lordTip.Open(hero); }, lordTip, "Prefab_LordToolTip/Info/Button/Upgrade", true,
         [] { return NewestToastText() == Tables().String(53532); }},
        {"the lord's skill", [&] { lordTip.Open(hero); }, lordTip, "Prefab_LordToolTip/Info/Skill/Grid/skillCard2",
         false, isChosen(lordTip, "Prefab_LordToolTip", "skillCard2")},
        {"a skill's arrow", [&] { skillTip.OpenSkill(Tables().GetSkill(37, 1)); }, skillTip,
         "Prefab_SkillToolTip/RightArrow", true,
         [&] { return TextAt(skillTip, "Prefab_SkillToolTip/Info/Name").starts_with("LV.2 "); }},
        {"an item's auction", [&] { itemTip.Open(tradable); }, itemTip, "Prefab_ItemToolTip/Info/AuctionBuy", true,
         isClosed(itemTip)},
        {"a ticket's choices", [&] { itemTip.Open(ticket); }, itemTip, "Prefab_ItemToolTip/Info/GetCharInfo", false,
         isOpen(PopupType::CharacterChooseGet)},
        {"a source list's auction", [&] { sourceTip.Open(material); }, sourceTip,
         "Prefab_ItemDropToolTip/Info/AuctionBuy", true, isClosed(sourceTip)},
        {"a source list's shop", [&] { sourceTip.Open(material); }, sourceTip, "Prefab_ItemDropToolTip/Info/ShopBuy",
         true, isClosed(sourceTip)},
    };
    WaitingStep step;
    for (const auto& [what, open, toolTip, button, movesOn, didItsWork] : cases) {
        SCOPED_TRACE(what);
        open();
        RunFrames();
        ASSERT_TRUE(toolTip._isActive);
        // The step starts after the opening has had its frames, so that the click is the one thing
        // that can move it on.
        ASSERT_TRUE(step.Start());
        toolTip.Find<Button>(button).Click();
        if (movesOn) {
            EXPECT_TRUE(step.MovedOnOnce());
        } else {
            EXPECT_TRUE(step.StillWaits());
        }
        EXPECT_TRUE(didItsWork());
        // An open popup would answer for the next case too: the item and the accessory both expect
        // ItemEquip, and the second would pass without doing anything.
        Popups().CloseAllPopup();
        RunFrames();
    }
    stand.DestroyNow();
    itemStand.DestroyNow();

    // A fresh tool tip is needed, since heroTip has already shown an own hero and its equipment
    // has been wired since then.
    auto& friendsTip = NewStand().Add<CharacterCardToolTip>();
    const auto friends = Character::Create(1, 1, 1);
    friends->_friendsUserId = 9;
    const char* piece = "Prefab_CharacterToolTip/Info/Item/Grid/itemCard1";
    const auto press = [&](std::string_view path) {
        EXPECT_TRUE(step.Start());
        friendsTip.Find<Button>(path).Click();
    };
    friendsTip.Open(friends);
    press(piece);
    EXPECT_TRUE(step.StillWaits()) << "a friend's hero, first";
    press("Prefab_CharacterToolTip/Info/Skill/Grid/2");
    EXPECT_TRUE(step.StillWaits()) << "its skills answer their choice alone";
    EXPECT_TRUE(isChosen(friendsTip, "Prefab_CharacterToolTip", "2")());
    friendsTip.Open(hero);
    // The friend's hero is in view again, yet the same piece that kept the step waiting before now
    // moves it on: what the own hero wired stays.
    friendsTip.Open(friends);
    press(piece);
    EXPECT_TRUE(step.MovedOnOnce()) << "once an own hero has been shown";
}

// What a hero's or a monster's tool tip opens lies above it, raised by its depth: the hero's item tool tip by ten more
// at every fill, the battle stats by two more when they are added. The two kinds on one screen share those.
TEST_F(CardTest, WhatAHeroOrMonsterToolTipOpensIsRaisedByItsDepth) {
    Node& stand = NewStand();
    auto& heroTip = BaseCardToolTip::AddRaised<CharacterCardToolTip>(stand, 500);
    auto& monsterTip = BaseCardToolTip::AddRaised<MonsterCardToolTip>(stand, 700);
    const auto hero = OwnHero(5, 1);
    heroTip.Open(hero);
    auto* itemTip = stand.TryGet<ItemCardToolTip>();
    ASSERT_NE(itemTip, nullptr);
    // A tool tip starts at depth 10, so the hero's, raised by 500, lies at 510. A fill adds that
    // and ten more to the item tool tip's own 10, which makes 530 now and 1050 after the second
    // opening.
    EXPECT_EQ(itemTip->_panelDepth, 10 + 510 + 10);
    heroTip.Open(hero);
    ASSERT_EQ(itemTip->_panelDepth, 10 + 2 * (510 + 10)) << "raised again by the next fill";
    itemTip->Open(DisplayItem(2001, 1, 0));
    EXPECT_EQ(itemTip->Find<Panel>("Prefab_ItemToolTip").Depth(), 10 + 2 * (510 + 10) + 1) << "its first layer";

    stand.Find<Button>("Prefab_CharacterToolTip/StatDetail/On").Click();
    monsterTip.Open(OwnMonster(8, 101));
    stand.Find<Button>("Prefab_MonsterToolTip/StatDetail/On").Click();
    // Counts the components instead of fetching one, as fetching would not show a second. The
    // monster's button was pressed too and had to find the stats that the hero's button added.
    const List<Component*> stats = stand.Components().Where(
        [](Component* component) { return dynamic_cast<BattleStatToolTip*>(component) != nullptr; });
    ASSERT_EQ(stats.Count(), 1);
    // 522 comes from the hero's 510, since its button was pressed first. With the monster's 710 it
    // would be 722.
    EXPECT_EQ(static_cast<BattleStatToolTip*>(stats[0])->_panelDepth, 10 + 510 + 2);
    EXPECT_EQ(stand.Find<Panel>("Prefab_BattleStatToolTip").Depth(), 10 + 510 + 2 + 1);
}

// The list stops following the finger once the copy is lifted, for that press alone.
TEST_F(CardTest, DraggedItemIsReportedOnlyInTheDropZone) {
    for (int idx = 1; idx <= 40; ++idx) OwnItem(idx, 2001);  // more than the stand shows, so that the list scrolls
    Node& stand = NewStand();
    auto& list = AddObjectList<ItemList>(stand);
    // The owned items have to exist before the list is filled here. All are of one design, so
    // their index alone tells which one was dropped.
    list.init(CardType::Item_Sell_SelectItem, 7, 1, {});
    Node& zone = stand.AddChild("PositionTrigger");
    zone.SetX(520);
    Indexes dropped;
    zone.Add<ItemSellTrigger>()._delegate = [&](Shared<Item> item) { dropped.push_back(item->_idx); };

    // How far the list has scrolled under the finger when it lets go.
    const auto drag = [&](float heldSeconds, Vec2 target) {
        ScrollView& view = list.getScrollView();
        // An earlier drag may have left the list scrolled. Starting from the top again makes the
        // distances comparable and brings the card of item 1 back under the finger's starting
        // point.
        view.ResetPosition();
        const Vec2 start = view.Position();
        Hold(list.FindBaseCard(1)->GetNode(), heldSeconds);
        MoveTo(target);
        // Read while the finger is still down, so that what the list does after the release does
        // not count.
        const Vec2 scrolled = view.Position() - start;
        Release();
        Settle();
        return scrolled;
    };
    EXPECT_NE(drag(0.2f, {0, -200}), Vec2{}) << "a press too short for a copy drags the list";
    // A hold of 0.4 seconds over the zone reports nothing, and neither does one of 0.8 outside it.
    // The two together, as below, are what it takes to drop the item.
    EXPECT_EQ(drag(0.4f, {520, 0}), Vec2{});
    EXPECT_EQ(drag(0.8f, {0, -200}), Vec2{});
    EXPECT_EQ(dropped, Indexes{});
    EXPECT_EQ(drag(0.8f, {520, 0}), Vec2{});
    EXPECT_EQ(dropped, Indexes{1});
    // The lifted copy was a child of this node, and a finished drop must not leave it behind.
    EXPECT_EQ(stand.Find("PositionDuplicate").ChildCount(), 0);
    EXPECT_NE(drag(0.2f, {0, -200}), Vec2{}) << "the next press drags the list again";
}

// What comes onto the zone and what leaves it are named in the log; something that is no card is picked by neither.
TEST_F(CardTest, DropZoneNamesWhatComesAndGoes) {
    Node& stand = NewStand();
    Node& zone = stand.AddChild("PositionTrigger");
    int picks = 0;
    zone.Add<ItemSellTrigger>()._delegate = [&](Shared<Item>) { ++picks; };
    Node& stray = stand.AddChild("Stray");
    stray.Add<TriggerBox>();
    // Starts well off the zone, which lies at 0, and settles before the log is captured. What the
    // first placing may write is therefore not counted.
    stray.SetX(400);
    Settle();
    const CapturedLog log;
    // First onto the zone and then off it again, so the name is expected once for the coming and
    // once for the going.
    for (const float x : {0.f, 400.f}) {
        stray.SetX(x);
        Settle();
    }
    EXPECT_EQ(log.lines.Where([](const std::string& line) { return line == "Stray"; }).Count(), 2);
    EXPECT_EQ(picks, 0);
}

TEST_F(CardTest, SourceToolTipEndsEverySourceWithALineBreak) {
    Node& stand = NewStand();
    auto& toolTip = stand.Add<ItemCardDropToolTip>();
    const auto keys = Tables().GetDesignItem().Keys();
    // With two sources or more, the expected text has a line break between lines as well as after
    // the last one. A single source would test the end alone.
    const auto sourced = std::ranges::find_if(keys, [](int id) { return ItemSources(id).Count() >= 2; });
    ASSERT_NE(sourced, keys.end());
    toolTip.Open(DisplayItem(*sourced, 1, 0));
    std::string expected;
    for (const std::string& line : ItemSources(*sourced)) expected += line + "\n";
    const auto labels = stand.GetAllInChildren<Label>();
    // Compares whole texts over all labels of the stand, so a missing or an extra line break
    // anywhere leaves no label that matches.
    EXPECT_TRUE(labels.Any([&](const Label* label) { return label->Text() == expected; }));
}

TEST_F(CardTest, AnEssenceSourceLeadsToTheEssenceThePlayerHolds) {
    const auto& productions = TableManager::Get<DesignEssenceProduction>()._dicDesignEssenceProduction;
    ASSERT_FALSE(productions.empty());
    const auto& production = *productions.begin()->value;
    auto essence = MakeShared<Essence>();
    // The link names the essence by the id that it shares with its production, and not by this
    // index in the inventory.
    essence->_idx = 40;
    essence->_essenceId = production._id;
    Inventory::Instance().SetEssence(essence);
    const std::string link = Format("[url=8,{0}]", production._id);
    EXPECT_TRUE(ItemSources(production._itemType).Any([&](const std::string& line) { return Contains(line, link); }));
}

TEST_F(CardTest, AnAreaSourceSaysWhetherTheAreaIsExplored) {
    // An item that the normal exploration of one area gives.
    int itemId = 0, worldId = 0;
    for (const int id : Tables().GetDesignItem().Keys()) {
        for (const std::string& line : ItemSources(id)) {
            const auto parts = Split(line, "[url=1,");
            // Keeps the first match, as itemId is no longer 0 after it. The line must hold exactly
            // one area link and begin with what text 62501 says before its placeholder, which is
            // how an unexplored area is worded.
            if (itemId == 0 && parts.Count() == 2 && line.starts_with(Split(Tables().String(62501), "{0}")[0])) {
                itemId = id;
                // The part after the opening tag begins with the number: "12]Name[/url]" gives 12.
                worldId = ParseInt(Split(parts[1], ']')[0]);
            }
        }
    }
    ASSERT_GT(itemId, 0);
    const std::string link =
        Format("[u][url=1,{0}]{1}[/url][/u]", worldId, Tables().String(Tables().GetWorld(worldId)->_name));
    // Without the area the first text is expected, and with it the second. A hero who explores the
    // area adds text 62600 to the place, but only in a normal exploration; the space after the
    // link stands in all four.
    const struct {
        bool hasArea;
        std::int64_t explorer;
        std::uint8_t exploreType;
        int text;
        std::string place;
    } cases[] = {
        {false, 0, 0, 62501, link + " "},
        {true, 0, 0, 62521, link + " "},
        {true, 1, World::eExploreType::normal, 62521, link + " " + Tables().String(62600)},
        {true, 1, World::eExploreType::detailed, 62521, link + " "},
    };
    for (const auto& [hasArea, explorer, exploreType, text, place] : cases) {
        // The areas of the case before have to go, or the first case would not be the only one
        // without any.
        Inventory::Instance()._worldList.Clear();
        if (hasArea) {
            auto area = MakeShared<World>();
            area->_idx = area->_worldId = worldId;
            area->_charIdx = explorer;
            area->_exploreType = exploreType;
            Inventory::Instance()._worldList.Set(worldId, area);
        }
        // The plus sign makes the message print the type as a number; a std::uint8_t would
        // otherwise be written as a character.
        EXPECT_TRUE(ItemSources(itemId).Contains(Format(Tables().String(text), place)))
            << hasArea << explorer << +exploreType << ": " << Join(ItemSources(itemId), " | ");
    }
}

TEST_F(CardTest, EverySampleItemHasWordedSourcesAndLinksThatCanBeFollowed) {
    Inventory::Instance().GetTownState(false)->_townId = 1;
    // Fails the test for any text id that is asked for and not found while this listener lives, so
    // it has to stand before the loop.
    const MissingTextListener missing([](int id) { ADD_FAILURE() << "no text " << id; });
    const CapturedLog unbuiltScreens;
    int links = 0;
    for (const int itemId : Tables().GetDesignItem().Keys()) {
        for (const std::string& line : ItemSources(itemId)) {
            // A brace that is left over means that a placeholder was never filled.
            EXPECT_FALSE(Contains(line, "{")) << line;
            const auto parts = Split(line, "[url=");
            if (parts.Count() < 2) continue;
            // Hands on what stands between "[url=" and the bracket: the kind of link and its
            // number, such as "8,3".
            FollowSourceLink(Split(parts[1], ']')[0], itemId);
            ++links;
        }
    }
    // Without this the test would pass if no source had a link at all.
    EXPECT_GT(links, 0);
}
