/*
 * Exercises the battle party popup through its own buttons: a test stores party lists as options,
 * opens the popup for one battle type, presses nodes by path, and then reads the party, the
 * options or the nodes. The subclasses open up protected parts of the popup, while the fixture
 * holds the shared steps for opening, pressing and storing. Options, friends, game data, inventory
 * and design tables are reached through globals, so whatever the opening reads must be set before
 * InitPopup. Settle runs after each opening or closing, so that the next step meets a finished
 * screen.
 */
#include "app/global.h"
#include "app/scene_director.h"
#include "battle/flow/party/saved_parties.h"
#include "battle/flow/popup_battle.h"
#include "battle/flow/requests/world_battles.h"
#include "design/core/config/design_game_config.h"
#include "design/core/items/design_item.h"
#include "design/table_manager.h"
#include "features/world/expedition/popup_expedition_dungeon.h"
#include "foundation/option.h"
#include "state/expedition_info.h"
#include "state/records/agit.h"
#include "state/records/dungeon.h"
#include "state/records/leader_object.h"
#include "support/game/waiting_step.h"
#include "ui/cards/card_fixture.h"
#include "ui/cards/lists/object_list_bottom.h"
#include "ui/cards/tool_tips/tool_tips.h"
#include "ui/hud/auto_currency.h"
#include "ui/popup/modal.h"
#include "ui/popup/popup_manager.h"

namespace {

using enum BattleType;
using OptionType = Option::OptionType;

/// The popup, with the saving that its start does and the arena's popups call.
class PartyPopup : public PopupBattle {
public:
    using PopupBattle::OnPartySlotModify;
    using PopupBattle::SaveParty;
    // Keeps the order of the selection, so a comparison checks where each unit stands as well as
    // who takes part.
    List<std::int64_t> Party() const {
        return _selectList.Map([](const auto& unit) { return unit->_idx; });
    }
    /// The party size, the most heroes and the most monsters.
    std::tuple<int, int, int> Counts() const { return {_battleMaxCount, _battleCharacterCount, _battleMonsterCount}; }
    /// Builds the strips again for at most so many heroes and monsters.
    void BuildStrips(int heroes, int monsters) {
        // The limits have to be in place before InitList, which builds the strips from them.
        _battleCharacterCount = heroes;
        _battleMonsterCount = monsters;
        InitList();
    }
    // Neither strip is checked for null, so both must exist by the time they are asked for.
    ObjectListBottom& Heroes() const { return *_characterList; }
    ObjectListBottom& Monsters() const { return *_monsterList; }
};

/// How the arena's popups build on it: their own set-up, then the saved parties of an attack.
class ArenaParty : public PartyPopup {
public:
    // This overload hides the base class's InitPopup by name, so callers of an ArenaParty pass no
    // arguments. InitParty has to come first, as it sets the battle type for which
    // LoadBattleOption then looks up the stored slots.
    void InitPopup() {
        InitParty(BattleType::Battle_PVP);
        LoadBattleOption();
    }
};

class PartyPopupTest : public CardFixture {
protected:
    // Suits types that need neither a floor id nor a dungeon index; tests that do need one call
    // InitPopup themselves. The default is a single enemy, which the test of the lone boss relies
    // on.
    static PartyPopup& Open(BattleType type, List<int> enemies = {101}) {
        auto& popup = Popups().Show<PartyPopup>(PopupAnimation::None, false);
        popup.InitPopup(0, enemies, type, 0, 0, {}, {});
        Settle();
        return popup;
    }
    // Hands the button straight to the popup's Message and so passes by the click routing. Tests
    // that care about routing call Click or TapSettled instead.
    static void Press(PopupBattle& popup, std::string_view path) { popup.Message(popup.Find<Button>(path)); }
    // The fallback text keeps a key that was never stored apart from "0", which is how an empty
    // list is stored.
    static std::string Setting(std::string_view name) { return Option::GetOption(name, "unset"); }
    static void Store(std::string_view name, std::string_view value) { Option::SetOption(name, value); }
    // The lent hero is given no _idx, which is how the party and the saving tell it from an owned
    // one. A popup that is already open takes the friend into its party at once.
    static void JoinFriend(int userId, int heroDesignId) {
        LeaderInfo info;
        info._userId = userId;
        const auto leader = MakeShared<LeaderObject>();
        leader->_characterData = Character::Create(heroDesignId);
        FriendsManager::Instance().AddFriendsBattleList(info, leader);
    }
};

// Option keys count slots from 0 while the buttons count from 1, so "PartySave/2" reads the lists
// ending in "_1".
TEST_F(PartyPopupTest, ASlotLoadsItsOwnPartyAndAnUnusedOneTheLastFight) {
    for (const std::int64_t idx : {1, 2, 3}) OwnHero(idx, 1);
    OwnMonster(4, 101);
    Store("BattleBaseCharList_0", "1,2");
    Store("BattleBaseMonList_0", "0");
    Store("BattleBaseCharList_1", "0");
    Store("BattleBaseMonList_1", "0");
    // Slot 3 has no stored lists at all, which differs from a stored "0". These two options are
    // what it falls back to.
    Option::SetOption(OptionType::BattleCharList, "3");
    Option::SetOption(OptionType::BattleMonList, "4");
    Option::SetOption(OptionType::BattleBaseLastSlot, 3);  // Three slots here: the first is used.

    // The stored number also counts from 0, so 3 would mean a fourth slot and is out of range.
    // After the third button is pressed, the number saved is 2.
    auto& popup = Open(Battle_DungeonEventAttacked);
    EXPECT_EQ(popup.GetLastPartySlot(), PopupBattle::ePartySlot::slot1);
    EXPECT_EQ(popup.Party(), (List<std::int64_t>{1, 2})) << "a stored empty monster list is no fallback";
    EXPECT_FALSE(popup.IsPartySlotModify());

    Press(popup, "PartySave/2/Off");
    EXPECT_TRUE(popup.Party().empty()) << "a party saved empty stays empty";
    EXPECT_FALSE(popup.IsPartySlotModify());

    // A party taken from the fallback counts as an edit from the start. Without that mark
    // SaveParty would leave the slot unwritten.
    Press(popup, "PartySave/3/Off");
    EXPECT_EQ(popup.Party(), (List<std::int64_t>{3, 4})) << "a never-used slot takes the last party fought";
    EXPECT_TRUE(popup.IsPartySlotModify());
    popup.SaveParty();
    EXPECT_EQ(Setting("BattleBaseCharList_2"), "3");
    EXPECT_EQ(Setting("BattleBaseMonList_2"), "4");
    EXPECT_EQ(Setting("BattleLastCharList"), "3");
    EXPECT_EQ(Option::GetOption(OptionType::BattleBaseLastSlot, -1), 2);
}

TEST_F(PartyPopupTest, SwitchingSlotsKeepsAnEditAndForgetsTheFriendsWhoJoinedIt) {
    OwnHero(1, 1);
    OwnHero(2, 1);
    Store("BattleBaseCharList_0", "1");
    Store("BattleBaseMonList_0", "0");
    Store("BattleBaseCharList_1", "2");
    Store("BattleBaseMonList_1", "0");
    auto& popup = Open(Battle_Occupy_Dungeon);

    // The friend is added behind hero 1, giving {1, 0}. Since the slot is not marked as changed, a
    // later save would write nothing unless an edit is reported too.
    JoinFriend(9001, 1);
    EXPECT_EQ(popup.Party(), (List<std::int64_t>{1, 0})) << "a friend's unit has index 0";
    EXPECT_FALSE(popup.IsPartySlotModify()) << "a friend who joins is no edit of the slot";
    popup.OnPartySlotModify();  // As a card taken out of the party marks it.
    // This save also settles the edit: the switch that follows starts without a mark, so the next
    // SaveParty has nothing to write.
    popup.SaveParty();
    EXPECT_EQ(Setting("BattleBaseCharList_0"), "1") << "the friend is not stored";

    Press(popup, "PartySave/2/Off");
    EXPECT_EQ(popup.Party(), List<std::int64_t>{2});
    EXPECT_EQ(FriendsManager::Instance().GetFriendsBattleCount(), 0) << "no friend fights unseen";
    // The party is {2} now, yet the last list still reads "1" from the save before, which shows
    // that an unmarked party is not written.
    popup.SaveParty();
    EXPECT_EQ(Setting("BattleLastCharList"), "1") << "the slot that was only looked at is not written";

    Press(popup, "PartySave/1/Off");
    JoinFriend(9002, 1);
    popup.OnPartySlotModify();  // As a card taken out of the party marks it.
    // Here no save comes between the edit and the switch, so the mark survives the loading of slot
    // 2. The save that follows therefore writes {2}, the party on screen, and not the one that was
    // edited.
    Press(popup, "PartySave/2/Off");
    EXPECT_EQ(FriendsManager::Instance().GetFriendsBattleCount(), 0);
    EXPECT_TRUE(popup.IsPartySlotModify()) << "the edit before the switch is still to be saved";
    popup.SaveParty();
    EXPECT_EQ(Setting("BattleBaseCharList_1"), "2");
    EXPECT_EQ(Setting("BattleLastCharList"), "2") << "the party that the switch loaded is written";
}

// Only the guild boss shows the skip box, and only a shown box writes the skip: another battle's start leaves it as
// it stands (the battle scene clears it after every battle).
TEST_F(PartyPopupTest, OnlyTheGuildBossKeepsASkipChoice) {
    struct Case {
        BattleType type;
        std::string stored;
        bool skipsAfterStart;
    };
    // The flag starts as true in each case. Only the boss with a stored "0" has to turn it off;
    // the last case would fail if a start without the box cleared the flag.
    for (const auto& [type, stored, skips] :
         {Case{Battle_NewBossMonster, "1", true}, Case{Battle_NewBossMonster, "0", false},
          Case{Battle_DungeonEventAttacked, "1", true}}) {
        Option::SetOption(OptionType::BattleSkip_BossMonster, stored);
        GameData::Instance()._isBattleSkip = true;  // As a boss start that was not fought left it.
        auto& popup = Open(type);
        EXPECT_EQ(popup.TryFind("BattleSkip")->IsActive(), type == Battle_NewBossMonster);
        Press(popup, "Occupy");  // The party is empty, so only the options are taken.
        EXPECT_EQ(GameData::Instance()._isBattleSkip, skips) << static_cast<int>(type) << " " << stored;
        // Each case needs a popup of its own, because the box is shown or hidden by the type given
        // at opening.
        popup.CloseNow();
        Settle();
    }
}

// The dungeon's screen hands its defenders to the party screen as 32-bit indexes, which name the visited monsters.
TEST_F(PartyPopupTest, AnExpeditionAttacksTheVisitedMonstersByTheirIndexesInThirtyTwoBits) {
    constexpr std::int64_t kNearIdx = 7;
    // Adding 2^40 leaves the low 32 bits at 7, so this index cut to 32 bits equals kNearIdx. Both
    // monsters are in the visited list, so the test can tell which of them the request names.
    constexpr std::int64_t kFarIdx = (1LL << 40) + kNearIdx;
    OwnHero(1, 1);
    auto& visited = *GameData::Instance()._expeditionInfo;
    visited._isExpedition = true;
    for (const std::int64_t idx : {kNearIdx, kFarIdx}) {
        const auto guard = Monster::Create(101);
        guard->_idx = idx;
        visited._monsterList.Set(idx, guard);
    }
    const auto dungeon = MakeShared<Dungeon>();
    dungeon->_idx = 40;
    dungeon->_dungeonId = 1;
    // The first slot is cut to 7 and finds the near monster, while 5 matches no visited monster.
    // The request therefore carries just {7}.
    dungeon->_monSlot1 = kFarIdx;
    dungeon->_monSlot2 = 5;
    visited._dungeonList.Set(dungeon->_idx, dungeon);
    // No slot is stored for this attack, so the hero comes from the last party fought.
    Option::SetOption(OptionType::BattleCharList, "1");

    auto& screen = Popups().Show<PopupExpeditionDungeon>(PopupAnimation::None, false);
    screen.InitPopup(dungeon->_idx, false);
    screen.Message(screen.Find<Button>("Ready"));
    Settle();
    // The press on "Ready" is what opens the party popup; the assertion stops the test before a
    // null pointer is used.
    auto* party = Popups().GetPopupScript<PopupBattle>();
    ASSERT_NE(party, nullptr);
    Press(*party, "ExpeditionStart");
    // The start leaves its request in the global slot. The cast gives null for an empty slot as
    // well as for another kind of request, and the assertion catches both.
    auto* request = dynamic_cast<WWWBattleExpedition*>(Global::Instance()._battleWWWData.Get());
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->_inputParam._enemyMonsterIDList, List<std::int64_t>{kNearIdx}) << "a missing one is skipped";
    EXPECT_EQ(request->_inputParam._charIdxList, List<std::int64_t>{1});
}

TEST_F(PartyPopupTest, HeroesStandInFrontAndMonstersFromTheBack) {
    // The last argument grows with the index (10, 20, 30), so hero 3 ranks first although the
    // stored list names it last.
    for (const std::int64_t idx : {1, 2, 3}) OwnHero(idx, 1, 1, static_cast<int>(idx) * 10);
    OwnMonster(4, 101);
    OwnMonster(5, 103);
    Store("BattleBaseCharList_0", "1,2,3");
    Store("BattleBaseMonList_0", "4,5");  // More monsters than may fight, as an old save can hold.
    auto& popup = Open(Battle_DungeonEventAttacked);
    // Gives null for a place without a card as well as for a card without a unit. The checks below
    // read _idx directly, so they ask only for places that this party fills.
    const auto shown = [&](int place) -> Shared<BaseObject> {
        const auto* card = popup.Find(Format("Character/Select/Slot{0}", place)).TryGetInChildren<BaseCard>();
        return card ? card->_data : nullptr;
    };
    EXPECT_EQ(popup.Party(), (List<std::int64_t>{3, 2, 1, 4, 5})) << "heroes first, the strongest first";
    // Heroes fill the places downwards from 5 and monsters upwards from 1: heroes 3, 2 and 1 stand
    // at 5, 4 and 3, and monsters 4 and 5 at 1 and 2.
    EXPECT_EQ(shown(5)->_idx, 3) << "the first place faces the enemy, on the right";
    EXPECT_EQ(shown(3)->_idx, 1);
    EXPECT_EQ(shown(1)->_idx, 4) << "the first monster takes the last place";
    EXPECT_EQ(shown(2)->_idx, 5);
    // Works only for a place that holds a monster card, since the card is used without a null
    // check.
    const auto barred = [&](int place) {
        return popup.Find(Format("Character/Select/Slot{0}", place))
            .TryGetInChildren<MonsterCard>()
            ->Find("On/Prohibition")
            .IsActive();
    };
    EXPECT_FALSE(barred(1));
    // Both stored monsters stay in the party and on show. The limit of one is expressed by the bar
    // on the second card and by its marker staying hidden.
    EXPECT_TRUE(barred(2)) << "the second monster may not fight";
    EXPECT_TRUE(popup.Find("Character/Select/MonsterSlot1").IsActive());
    EXPECT_FALSE(popup.Find("Character/Select/MonsterSlot2").IsActive());

    // Place 5 holds hero 3, the first of the party. Taking it out moves the others up and, unlike
    // a friend who joins, marks the slot as changed.
    TapSettled(popup.Find("Character/Select/Slot5/0").GetAllInChildren<Button>().Get(0)->GetNode());
    EXPECT_EQ(popup.Party(), (List<std::int64_t>{2, 1, 4, 5})) << "pressing a placed card takes it out";
    EXPECT_TRUE(popup.IsPartySlotModify());
}

TEST_F(PartyPopupTest, EveryPlacePastAShortPartyKeepsAnEmptyCardBeneathAMonster) {
    for (const std::int64_t idx : {1, 2}) OwnHero(idx, 1, 1, static_cast<int>(idx) * 10);
    OwnMonster(4, 101);
    OwnMonster(5, 103);
    Store("BattleBaseCharList_0", "1,2");
    Store("BattleBaseMonList_0", "4,5");
    auto& popup = Open(Battle_DungeonEventAttacked);
    List<std::string> places;
    // Runs from 5 down to 1 so that the result reads from the front place to the back one.
    for (int place = 5; place >= 1; --place) {
        List<std::string> cards;
        // The children are read in order, so "empty, monster" means that the empty card comes
        // first and the monster is laid over it.
        for (const Node* holder : popup.Find(Format("Character/Select/Slot{0}", place)).Children()) {
            const auto* card = holder->TryGetInChildren<BaseCard>();
            cards.Add(!card->_data ? "empty" : card->_data.As<Monster>() ? "monster" : "hero");
        }
        places.Add(Join(cards, ", "));
    }
    // Two heroes fill places 5 and 4, and the other three get empty cards. The monsters then go on
    // top at places 1 and 2, which leaves place 3 with its empty card alone.
    EXPECT_EQ(places, (List<std::string>{"hero", "hero", "empty", "empty, monster", "empty, monster"}));
}

// Both popups get the same single enemy, so only the battle type can account for the different
// display.
TEST_F(PartyPopupTest, ALoneMonsterIsShownAsABossWhereEnemiesHaveDetail) {
    auto& event = Open(Battle_DungeonEventAttacked);
    EXPECT_TRUE(event.Find("Monster/BossPosition").IsActive());
    event.CloseNow();
    Settle();
    auto& essence = Open(Battle_Expedition);  // The visited player's monsters are not known in detail.
    EXPECT_FALSE(essence.Find("Monster/BossPosition").IsActive());
    EXPECT_TRUE(essence.Find("Monster/Select").IsActive());
}

TEST_F(PartyPopupTest, AnAttackThatIsOverShowsTheDungeonByItsKind) {
    OwnHero(1, 1);
    Store("BattleBaseCharList_0", "1");
    Store("BattleBaseMonList_0", "0");
    struct Case {
        int designId;
        PopupType shown;
    };
    // Row 9 is a fortress whose number on the dungeon screens is 5.
    for (const auto& [designId, shown] :
         {Case{1, PopupType::Dungeon}, Case{12, PopupType::Dungeon}, Case{9, PopupType::DungeonFortress}}) {
        auto dungeon = MakeShared<Dungeon>();
        // Each case gets an index of its own (71, 82, 79), so a dungeon added by an earlier case
        // cannot be mistaken for the current one.
        dungeon->_idx = 70 + designId;
        dungeon->_dungeonId = designId;
        Inventory::Instance().AddDungeon(dungeon);
        auto over = MakeShared<DungeonEventAttacked>();
        over->_dungeonIdx = dungeon->_idx;
        over->_strStartTime = over->_strEndTime = "2026-06-10 12:00:00";
        // The event points at the dungeon by index, and the same index goes to InitPopup below,
        // which is how the popup can find the finished event.
        over->_isCompleted = true;
        Inventory::Instance().setDungeonEventListData({over});

        auto& popup = Popups().Show<PartyPopup>(PopupAnimation::None, false);
        popup.InitPopup(0, List<int>{101}, Battle_DungeonEventAttacked, dungeon->_idx, 0, {}, {});
        Settle();
        // The start sends nothing once the event is over: the party popup gives way to the
        // dungeon's screen and the global request stays empty.
        Press(popup, "FriendJoinBtn/Occupy");
        Settle();
        EXPECT_FALSE(Popups().IsOpenPopup(PopupType::Battle)) << designId;
        EXPECT_TRUE(Popups().IsOpenPopup(shown)) << designId;
        EXPECT_FALSE(Global::Instance()._battleWWWData) << designId;
        // Two cases expect the same screen, so one left open would let the next case pass without
        // having opened anything.
        Popups().Close(shown, PopupAnimation::None);
        Settle();
    }
}

TEST_F(PartyPopupTest, TheGuildBossBarKeepsTheFractionOfItsBalance) {
    // The last entry is the one that counts here. It has a fraction on purpose: rounded down to 2,
    // the bar would stand at 0.5 instead of 0.4.
    TableOf<DesignGameConfig>()._mon_hp_balance = {1, 1, 1, 1, 1, Decimal::Parse("2.5")};
    // The reference is bound to the member in GameData, so the fields set below are the ones the
    // popup reads. Schedule and level are both 1, to match the hit points looked up next.
    auto& boss = GameData::Instance()._newBossSchedule = MakeShared<GetGuildTabNewBossPramOutPutData>();
    boss->_schedule = 1;
    boss->_lv = 1;
    const std::int64_t full = Tables().GetGuildBossHp(1, 1);
    // With zero hit points the bar's fraction would say nothing about the balance.
    ASSERT_GT(full, 0);
    boss->_hp = full;
    auto& guild = Popups().Show<PartyPopup>(PopupAnimation::None, false);
    guild.InitPopup(0, List<int>{117}, Battle_NewBossMonster, 0, 117, {}, {});
    Settle();
    // The boss has exactly the table's hit points left, while the bar's maximum is 2.5 times as
    // many, hence 1 / 2.5.
    EXPECT_FLOAT_EQ(guild.Find<Slider>("Monster/HP/Guage").Value(), 1 / 2.5f);
}

TEST_F(PartyPopupTest, ATowerFloorCountsMonstersAndFriendsAgainstItsConditions) {
    OwnHero(1, 1);
    OwnMonster(4, 101);
    Store("BattleDimensionCharList", "1");
    Store("BattleDimensionMonList", "0");
    auto& popup = Popups().Show<PartyPopup>(PopupAnimation::None, false);
    popup.InitPopup(3101, List<int>{101}, Battle_DimensionTower, 0, 0, {}, {});
    Settle();
    EXPECT_FALSE(popup.Find("PartySave").IsActive()) << "the tower keeps one party, which its answer writes";
    // A result of true means that a condition is still unmet: it holds without a monster and turns
    // false once monster 4 is in the party.
    EXPECT_TRUE(popup.CheckBattleDimensionCondition()) << "the floor asks for a monster";
    JoinFriend(9001, 1);
    JoinFriend(9002, 1);
    EXPECT_EQ(FriendsManager::Instance().GetFriendsBattleCount(), 1) << "one friend unless the floor says more";
    // The stored list is read at opening, so the popup has to be closed and opened again for the
    // monster to appear.
    Store("BattleDimensionMonList", "4");
    popup.CloseNow();
    Settle();
    auto& again = Popups().Show<PartyPopup>(PopupAnimation::None, false);
    again.InitPopup(3101, List<int>{101}, Battle_DimensionTower, 0, 0, {}, {});
    Settle();
    // The friend from the first popup is gone as well, otherwise the list would hold a 0.
    EXPECT_EQ(again.Party(), (List<std::int64_t>{1, 4}));
    EXPECT_FALSE(again.CheckBattleDimensionCondition());
}

// The start button of the tower, a fragment and the library shows the round picture of the ticket it takes.
TEST_F(PartyPopupTest, ASideModesStartButtonShowsItsTicketsRoundPicture) {
    const struct {
        BattleType type;
        int id;
        int ticket;
    } cases[] = {{Battle_DimensionTower, 3101, 5}, {Battle_DimensionFragment, 1101, 11}, {Battle_Library, 101, 10}};
    for (const auto& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.type));
        // The pointer leads to the shared table row, so the picture must be set before the popup
        // opens and reads it.
        const auto ticket = Tables().GetDesignItem(test.ticket);
        ticket->_roundFolder = "Icon/";
        ticket->_roundAtlas = "RoundItems";
        // The name contains the ticket's number, so a button that took another ticket's picture
        // would fail the comparison.
        ticket->_roundImage = Format("round-{0}", test.ticket);
        auto& popup = Popups().Show<PartyPopup>(PopupAnimation::None, false);
        popup.InitPopup(test.id, List<int>{101}, test.type, 0, 0, {}, {});
        Settle();
        const auto& icon = popup.Find<Sprite>("DimensionTower/DimensionTowerStart/ButtonImg/Icon");
        EXPECT_EQ(icon.AtlasPath(), "Icon/RoundItems");
        EXPECT_EQ(icon.SpriteName(), ticket->_roundImage);
        popup.CloseNow();
        Settle();
    }
}

// The money refreshes every few moments and on every change of the account; the side modes' ticket counter stays one,
// with the timer of its points, and its buy button offers the ticket.
TEST_F(PartyPopupTest, ASideModesTicketCounterStaysOneThroughRefreshes) {
    const struct {
        BattleType type;
        int id;
        int ticket;
    } cases[] = {{Battle_DimensionTower, 3101, 5}, {Battle_DimensionFragment, 1101, 11}, {Battle_Library, 101, 10}};
    for (const auto& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.type));
        auto& popup = Popups().Show<PartyPopup>(PopupAnimation::None, false);
        popup.InitPopup(test.id, List<int>{101}, test.type, 0, 0, {}, {});
        Settle();
        // Two refreshes on demand and three seconds of running time cover both ways the counter is
        // updated. Each has to reuse the counter that is there and not add another.
        SceneDirector::Instance().UpdateMoneyInfo();
        SceneDirector::Instance().UpdateMoneyInfo();
        RunSeconds(3);
        const Node& place = popup.Find("DimensionTower/DimensionTowerTicket");
        // Counting the components at any depth finds a counter nested in another, while the child
        // count finds a second one beside it. The latter is an assertion because Child(0) needs a
        // child to exist.
        EXPECT_EQ(place.GetAllInChildren<AutoCurrency>().Count(), 1);
        ASSERT_EQ(place.ChildCount(), 1);
        const Node& counter = place.Child(0);
        EXPECT_EQ(counter.Name(), Format("Prefab_Money {0}", test.ticket));
        EXPECT_TRUE(counter.Find("AnchorsOff/TimeOnBuyOn").IsActiveInHierarchy());
        popup.CloseNow();
        Settle();
    }
    // The tower's ticket is on sale: its buy button offers it.
    auto& tower = Popups().Show<PartyPopup>(PopupAnimation::None, false);
    tower.InitPopup(3101, List<int>{101}, Battle_DimensionTower, 0, 0, {}, {});
    Settle();
    SceneDirector::Instance().UpdateMoneyInfo();
    RunSeconds(3);
    // The path contains the counter's own name, which ends in the ticket's number, 5 for the
    // tower.
    tower.Find<Button>("DimensionTower/DimensionTowerTicket/Prefab_Money 5/AnchorsOff/TimeOnBuyOn/Buy/On").Click();
    Settle();
    EXPECT_TRUE(Popups().IsOpenPopup(PopupType::ShopConfirm));
}

// The strip that shows first and the switch labels of each follow the first of the counts' cases that holds, and both
// strips draw just above the popup.
TEST_F(PartyPopupTest, TheStripsShowByTheCountsAndDrawAboveThePopup) {
    auto& popup = Open(Battle_Open_Region);
    /// The strip's switch labels that show.
    const auto labels = [](const ObjectListBottom& strip) {
        List<std::string> shown;
        for (const char* label : {"Character", "Monster"}) {
            if (strip.GetNode().Find("Button").Find(label).IsActive()) shown.Add(label);
        }
        return shown;
    };
    // With both kinds allowed, each strip's label names the other strip. With one kind, the strip
    // that shows is labelled with its own name, and with none the hero strip stands in.
    const struct {
        int heroes, monsters;
        bool showsHeroes;
        List<std::string> heroLabels, monsterLabels;
    } cases[] = {{5, 1, true, {"Monster"}, {"Character"}},
                 {5, 0, true, {"Character"}, {}},
                 {0, 1, false, {}, {"Monster"}},
                 {0, 0, true, {"Character"}, {}}};
    // One popup is built again for each case, so a label left showing by the case before would be
    // caught: "Monster" on the hero strip has to go between the first two.
    for (const auto& test : cases) {
        SCOPED_TRACE(Format("{0} heroes, {1} monsters", test.heroes, test.monsters));
        popup.BuildStrips(test.heroes, test.monsters);
        EXPECT_EQ(popup.Heroes().GetNode().IsActive(), test.showsHeroes);
        EXPECT_EQ(popup.Monsters().GetNode().IsActive(), !test.showsHeroes);
        EXPECT_EQ(labels(popup.Heroes()), test.heroLabels);
        EXPECT_EQ(labels(popup.Monsters()), test.monsterLabels);
        for (const ObjectListBottom* strip : {&popup.Heroes(), &popup.Monsters()})
            EXPECT_EQ(strip->Find<Panel>("ScrollView").Depth(), Modal::DepthOf(popup.GetNode()) + 1);
    }
}

// A strip's switches are routed to the popup after its wiring, not by the director: a press shows the other strip and
// leaves a waiting tutorial step where it is. A party card, which the director wires, moves the step on once.
TEST_F(PartyPopupTest, AStripsSwitchShowsTheOtherStripWithoutReportingAndAPartyCardReports) {
    OwnHero(1, 1, 1, 10);
    Store("BattleBaseCharList_0", "1");
    auto& popup = Open(Battle_Open_Region);
    ASSERT_EQ(popup.Party(), List<std::int64_t>{1});
    WaitingStep step;
    // The order matters: the hero strip shows first, and its switch brings up the monster strip
    // whose switch is pressed next.
    const struct {
        ObjectListBottom& strip;
        const char* button;
        bool showsHeroes;
    } switches[] = {{popup.Heroes(), "Monster", false}, {popup.Monsters(), "Character", true}};
    for (const auto& [strip, button, showsHeroes] : switches) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(step.Start());
        // A real click, because Press would skip the routing that this test is about.
        strip.Find<Button>(Format("Button/{0}", button)).Click();
        EXPECT_TRUE(step.StillWaits());
        EXPECT_EQ(popup.Heroes().GetNode().IsActive(), showsHeroes);
        EXPECT_EQ(popup.Monsters().GetNode().IsActive(), !showsHeroes);
    }
    Settle();  // The hero strip's fly-in holds the party's presses.
    ASSERT_TRUE(step.Start());
    // Hero 1 is the whole party and stands at place 5, so taking it out leaves the party empty.
    popup.Find("Character/Select/Slot5/0").GetAllInChildren<Button>().Get(0)->Click();
    EXPECT_TRUE(step.MovedOnOnce());
    EXPECT_TRUE(popup.Party().empty());
}

// Every build of the strips, a slot's party included, raises the hero and monster tool tips by the strips' depth, and
// the tool tips draw at the sum as it stands.
TEST_F(PartyPopupTest, EachBuildOfTheStripsRaisesTheirToolTipsByTheStripsDepth) {
    auto& popup = Open(Battle_DungeonEventAttacked);
    const int strip = Modal::DepthOf(popup.GetNode()) + 1;
    // Both tool tips are components of the popup's own node, so the same two objects last through
    // every build.
    const List<const BaseCardToolTip*> toolTips{&popup.GetNode().Get<CharacterCardToolTip>(),
                                                &popup.GetNode().Get<MonsterCardToolTip>()};
    for (const BaseCardToolTip* toolTip : toolTips) {
        // Opening builds the strips once and adds their depth to the base of 10. Pressing a slot
        // builds them again and adds it a second time, so with a depth of 21 the values would be
        // 31 and then 52.
        EXPECT_EQ(toolTip->_panelDepth, 10 + strip);
    }
    Press(popup, "PartySave/2/Off");
    for (const BaseCardToolTip* toolTip : toolTips) EXPECT_EQ(toolTip->_panelDepth, 10 + 2 * strip);
}

TEST_F(PartyPopupTest, EachTypeSetsItsPartySize) {
    // The triples are in the order of Counts: party size, most heroes, most monsters. Only the
    // open region admits a monster, and it shares the five places with the heroes.
    const std::pair<BattleType, std::tuple<int, int, int>> cases[] = {{Battle_Open_Region, {5, 5, 1}},
                                                                      {Battle_DimensionCube, {8, 8, 0}},
                                                                      {Battle_DimensionCorridor, {8, 8, 0}},
                                                                      {Battle_Raid_Boss, {10, 10, 0}}};
    for (const auto& [type, counts] : cases) {
        auto& popup = Open(type);
        EXPECT_EQ(popup.Counts(), counts) << static_cast<int>(type);
        popup.CloseNow();
        Settle();
    }
}

TEST_F(PartyPopupTest, ATypeWithoutAStartOfItsOwnSavesThePartyAndCloses) {
    OwnHero(1, 1);
    // The hero comes in through the fallback for an unused slot, which counts as an edit, so the
    // start has a party to write. The empty monster list is written as "0".
    Option::SetOption(OptionType::BattleCharList, "1");
    auto& popup = Open(Battle_DimensionCube);
    Press(popup, "FriendJoinBtn/Occupy");  // Friends may join it, so their panel holds the start.
    Settle();
    EXPECT_FALSE(Popups().IsOpenPopup(PopupType::Battle));
    EXPECT_EQ(Setting("BattleBaseCharList_0"), "1");
    EXPECT_EQ(Setting("BattleBaseMonList_0"), "0");
}

TEST_F(PartyPopupTest, AnArenaAttackHasFiveSlotsOfItsOwnAndNoFallback) {
    OwnHero(1, 1);
    OwnHero(2, 1);
    // This is bait: if an attack used the fallback, the unused first slot would load hero 1.
    Option::SetOption(OptionType::BattleCharList, "1");
    // Index 4 is the fifth slot and is valid here, whereas a screen with three slots would go back
    // to its first.
    Option::SetOption(OptionType::BattlePvpAttackLastSlot, 4);
    Store("BattlePvpAttackCharList_4", "2");
    auto& popup = Popups().Show<ArenaParty>(PopupAnimation::None, false);
    popup.InitPopup();
    Settle();
    EXPECT_TRUE(popup.Find("PartySave/5").IsActive());
    EXPECT_EQ(popup.Party(), List<std::int64_t>{2});
    Press(popup, "PartySave/1/Off");
    EXPECT_TRUE(popup.Party().empty()) << "an attack never takes the last party fought";
}

TEST(SavedParties, FriendsAreLeftOutAndAnEmptyListIsStoredAsZero) {
    const auto hero = Character::Create(1);
    hero->_idx = 12;
    // Keeps its default index of 0, which marks it as a friend's unit.
    const auto lent = Character::Create(1);
    const auto monster = Monster::Create(101);
    // 2^40 does not fit in 32 bits, so the text shows whether the index is written in full.
    monster->_idx = 1LL << 40;
    const PartyText party = PartyText::Of({hero, lent, monster});
    EXPECT_EQ(party.heroes, "12");
    EXPECT_EQ(party.monsters, "1099511627776");
    EXPECT_EQ(PartyText::Of({lent}).heroes, "0");
    // Empty pieces and pieces that are not numbers are dropped, so four pieces give two indexes.
    EXPECT_EQ(PartyText::Split("3,,x,1099511627776"), (List<std::int64_t>{3, 1099511627776}));
}

}  // namespace
