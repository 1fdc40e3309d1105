/*
 * Exercises the hero rules at three levels. Link, promotion, upgrade, filter, ranking and tavern
 * rules are called straight on their functions, often through a table of cases with worked
 * results. The HeroGrowth tests hand answers to request objects, or exchange them whole, and then
 * look at what the inventory, the open popups and the platform services have become. Tables,
 * inventory, account data and services are reached through shared instances, so tests that depend
 * on their content load, clear or replace it first.
 */
#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_promotion.h"
#include "design/core/heroes/design_character_ranking.h"
#include "features/heroes/acquisition_endpoints.h"
#include "features/heroes/growth_endpoints.h"
#include "features/heroes/popup_character_filter.h"
#include "features/heroes/popup_character_info_links.h"
#include "features/heroes/popup_character_promotion.h"
#include "features/heroes/popup_character_ranking.h"
#include "features/heroes/popup_character_upgrade.h"
#include "features/heroes/popup_enchant_skill.h"
#include "features/heroes/roster_endpoints.h"
#include "features/town/popup_pub.h"
#include "foundation/util.h"
#include "model/character.h"
#include "net/web/www_request.h"
#include "platform/graphics/markup.h"
#include "platform/runtime/clock.h"
#include "state/agit.h"
#include "support/game/account.h"
#include "support/game/providers.h"
#include "support/rules/tables.h"
#include "ui/costs/check_consume_actions.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

namespace {

TEST(HeroLinks, NameTheirPlaceAsTextAndReadOnlyKindAndValue) {
    EXPECT_EQ(LinkMarkup(2, 1000001, "Old Barrows"), "[u][url=2,1000001]Old Barrows[/url][/u]");
    // A design name keeps its own colour inside the link.
    const List<TextSpan> spans = ParseMarkup(LinkMarkup(8, 5, "[F2C14E]Old[-] Barrows"));
    // The closing [-] ends the colour, not the link, so the text splits in two at that point. Both
    // halves must still carry "8,5", or only part of the name would answer a tap.
    ASSERT_EQ(spans.Count(), 2);
    EXPECT_EQ(spans[0].text, "Old");
    EXPECT_TRUE(spans[0].marks.color && !spans[1].marks.color);
    for (const TextSpan& span : spans) EXPECT_EQ(span.marks.link, "8,5");

    struct Case {
        std::string_view url;
        std::optional<std::pair<std::uint8_t, std::int64_t>> link;
    };
    // Empty pieces between commas are skipped and whatever follows the second piece is ignored, so
    // ",13,,5,9" reads as kind 13 and value 5. The kind must be a number that fits in eight bits,
    // which is why "300,1" gives no link. A value that is absent or unreadable becomes 0 and the
    // link still stands, as for "0" and "14,x".
    for (const Case& c : {Case{"", std::nullopt},
                          {",,", std::nullopt},
                          {"town", std::nullopt},
                          {"300,1", std::nullopt},
                          {"0", std::pair{std::uint8_t{0}, std::int64_t{0}}},
                          {"2,1000001", std::pair{std::uint8_t{2}, std::int64_t{1000001}}},
                          {",13,,5,9", std::pair{std::uint8_t{13}, std::int64_t{5}}},
                          {"14,x", std::pair{std::uint8_t{14}, std::int64_t{0}}}}) {
        EXPECT_EQ(ParseLink(c.url), c.link) << c.url;
    }
}

TEST(HeroPromotion, ChecksEachStepAloneAndListsEveryGradePassed) {
    LoadSampleTables();
    Inventory::Instance().Clear();
    // The hero stands at grade 2, so a target of 4 needs two steps, to 3 and to 4.
    const auto hero = Character::Create(1, 2, 15);
    const auto steps = PopupCharacterPromotion::PromotionList(*hero, 4);
    ASSERT_EQ(steps.Count(), 2);
    EXPECT_EQ(steps[0]->_grade, 3);
    EXPECT_EQ(steps[1]->_grade, 4);
    // A target beyond the grades that exist gives an empty list, not the steps that could still be
    // taken towards it.
    EXPECT_TRUE(PopupCharacterPromotion::PromotionList(*hero, 99).empty());

    // Without the materials the first step is short; with them for it alone, the second is.
    auto& check = Node::Create("Check").Add<CheckConsumeCharacterPromotion>();
    // The result is the grade that the first unaffordable step leads to, and 0 when each step
    // given can be paid.
    EXPECT_EQ(PopupCharacterPromotion::FirstShortStep(steps, check), 3);
    // The holdings are set to exactly the first step's cost: its second cost as an item, its first
    // as gold. That step alone then passes, and with both steps in the list the answer moves on
    // from 3 to 4.
    auto materials = MakeShared<Item>();
    materials->_idx = 1;
    materials->_designId = steps[0]->_item2;
    materials->_count = steps[0]->_itemCount2;
    Inventory::Instance().AddItem(materials);
    GameData::Instance().gold = steps[0]->_itemCount1;
    EXPECT_EQ(PopupCharacterPromotion::FirstShortStep({steps[0]}, check), 0);
    EXPECT_EQ(PopupCharacterPromotion::FirstShortStep(steps, check), 4);
}

// A step's own materials are counted as any cost is: an id named twice is needed twice over, enchanted equipment is
// not spent, and the guild's medals are read from the guild.
TEST(HeroPromotion, AStepsMaterialsAreCountedAsACost) {
    constexpr int kOre = 2001, kSword = 1001, kMedal = 207;
    LoadSampleTables();
    Inventory::Instance().Clear();
    const auto hold = [](std::int64_t idx, int designId, int count, int enchantLevel) {
        auto item = MakeShared<Item>();
        item->_idx = idx;
        item->_designId = designId;
        item->_count = count;
        item->_enchantLevel = enchantLevel;
        Inventory::Instance().AddItem(item);
    };
    hold(1, kOre, 15, 0);
    hold(2, kSword, 1, 2);
    // Medals are held here and not as an item, so the two medal cases pass or fail on this 5
    // alone.
    GameData::Instance()._agit->_dataGuild->_accumMedal = 5;
    using Row = DesignCharacterPromotionData;
    struct Case {
        Row row;
        bool isShort;
    };
    // With 15 ore held, two costs of 10 would each pass if checked apart, but together they need
    // 20 and are short. The one sword held is enchanted and counts as none. Five medals are just
    // enough and six are one too many.
    for (const Case& c : {Case{Row{._item1 = kOre, ._item2 = kOre, ._itemCount1 = 10, ._itemCount2 = 10}, true},
                          {Row{._item1 = kOre, ._itemCount1 = 15}, false},
                          {Row{._item1 = kSword, ._itemCount1 = 1}, true},
                          {Row{._item1 = kMedal, ._itemCount1 = 5}, false},
                          {Row{._item1 = kMedal, ._itemCount1 = 6}, true}}) {
        auto step = MakeShared<Row>(c.row);
        // The grade is what a short step is reported by, so 3 below means short and 0 means
        // affordable.
        step->_grade = 3;
        auto& check = Node::Create("Check").Add<CheckConsumeCharacterPromotion>();
        EXPECT_EQ(PopupCharacterPromotion::FirstShortStep({step}, check), c.isShort ? 3 : 0)
            << c.row._item1 << " x " << c.row._itemCount1 << ", " << c.row._item2 << " x " << c.row._itemCount2;
    }
}

TEST(HeroUpgrade, TakesUpToTenLevelsAndStopsAtTheGradesLast) {
    LoadSampleTables();
    struct Case {
        int level, expected;
    };
    // The count is the smaller of ten and the levels left: 35 - 34 gives 1 and 35 - 30 gives 5,
    // while level 24 has 11 left and is held to 10.
    for (const Case& c : {Case{34, 1}, {25, 10}, {24, 10}, {30, 5}}) {  // grade 6 ends at level 35
        EXPECT_EQ(PopupCharacterUpgrade::GetMultiUpgradeMaxValue(*Character::Create(1, 6, c.level)), c.expected);
    }
}

TEST(HeroFilter, OptionZeroStandsForAllAndTheLastMissingOneBringsItBack) {
    struct Case {
        int bits, option, expected;
    };
    // Bit 0 is the option for all, bits 1 to 4 the single ones. Turning option 2 off in 11111
    // drops bit 0 with it, giving 11010; turning it on again completes bits 1 to 4, so bit 0
    // returns. Option 0 itself switches the whole set on or off, and an option past the count of 5
    // changes nothing.
    for (const Case& c : {Case{0b11111, 0, 0},
                          {0, 0, 0b11111},
                          {0b11111, 2, 0b11010},
                          {0b11010, 2, 0b11111},
                          {0b00000, 3, 0b01000},
                          {0b11111, 9, 0b11111}}) {
        EXPECT_EQ(PopupCharacterFilter::EnableFilter(c.bits, 5, c.option), c.expected) << c.bits << " " << c.option;
    }
}

TEST(HeroRanking, KeepsTheRowsMostUsedFirstWithTheirTotal) {
    GetCharRecommendParamInput in;
    in._type = 2;
    in._monsterId = 301;
    List<CharRecommendData> rows;
    // The counts come in unsorted, so 9, 7, 5 must be put in order by the function, giving ids 2,
    // 3, 1. Their sum is the total of 21.
    for (const auto& [id, count] : {std::pair{1, 5}, {2, 9}, {3, 7}}) {
        CharRecommendData& row = rows.emplace_back();
        row._charId = id;
        row._count = count;
    }
    const auto rank = MakeCharacterRank(in, rows);
    EXPECT_EQ(rank->_totalCount, 21);
    EXPECT_EQ(rank->_subType, 301);
    ASSERT_EQ(rank->_recommendList.Count(), 3);
    EXPECT_EQ(rank->_recommendList[0]._charId, 2);
    EXPECT_EQ(rank->_recommendList[1]._charId, 3);
    EXPECT_EQ(rank->_recommendList[2]._charId, 1);
}

// A failed answer still replaces the kept ranking of its content with the rows it carries; others stay.
TEST(HeroRanking, AFailedAnswerStoresItsRowsAsAGoodOneDoes) {
    using ContentsType = DesignCharacterRankingData::ContentsType;
    // Rankings are kept by content and then by monster id. This reference stays in use after the
    // answer, so the checks below see what was stored in the same map.
    auto& kept = GameData::Instance()._characterRanking.GetOrAdd(ContentsType::Raid);
    kept.Clear();
    kept.Set(301, MakeShared<CharacterRankData>());
    kept.Get(301)->_totalCount = 50;
    kept.Set(302, MakeShared<CharacterRankData>());
    GetCharRecommendParamOutput answer;
    answer._result = WWWState::STATE_NOT_SYNC;
    answer._ranking.emplace_back()._count = 4;
    auto& www = WebConnector::Instance().Add<WWWGetCharRecommend>();
    www._inputParam._type = static_cast<int>(ContentsType::Raid);
    www._inputParam._monsterId = 301;
    // Ack reports the failure by returning false, yet entry 301 must have gone from its total of
    // 50 to the 4 of the single row sent. Entry 302 shows that the content's other rankings are
    // not swept away.
    EXPECT_FALSE(www.Ack(WebReply{true, JsonDocument(ToJson(answer))}));
    www.Dispose();
    EXPECT_EQ(kept.Get(301)->_totalCount, 4);
    EXPECT_EQ(kept.Get(301)->_recommendList.Count(), 1);
    EXPECT_TRUE(kept.Contains(302));
    // The account data outlives this test, so the rankings made here are emptied again.
    kept.Clear();
}

// Runs on the veteran's account, whose heroes are picked by their position among the inventory's
// keys. Answer feeds a made-up reply straight to a request, for tests that need to control its
// fields; the others use Exchange and take the reply that comes back.
class HeroGrowth : public VeteranTest {
protected:
    static Shared<Character> Hero(int at) {
        return Inventory::Instance().GetCharacterDataOnlyOwner(Inventory::Instance()._characterList.Keys()[at]);
    }
    /// Answers the sent request with a success that `fill` completes.
    template <class T, class Fill>
    static void Answer(T& www, Fill fill) {
        // The reply is built on a copy and handed over as JSON, so what `fill` sets reaches the
        // game only through Ack.
        auto output = www._outputParam;
        output._result = WWWState::STATE_SUCCESS;
        fill(output);
        EXPECT_TRUE(www.Ack(WebReply{true, JsonDocument(ToJson(output))}));
        www.Dispose();
    }
};

// Only the skill screen's result operations store the answered values; closed, the hero keeps its old ones.
TEST_F(HeroGrowth, SkillValuesChangeOnlyThroughTheOpenSkillScreen) {
    const auto hero = Hero(0);
    const int special = Tables().GetDesignCharacter(hero->_designId)->_baseSkill;
    // The closed pass has to come first, because the skill screen opened in the second pass is not
    // closed again.
    for (const bool isOpen : {false, true}) {
        SCOPED_TRACE(isOpen ? "skill screen open" : "skill screen closed");
        if (isOpen) Popups().Show<PopupEnchantSkill>().InitPopup(hero, 1);
        // The old values are read anew in each pass, after the screen is opened, so the checks
        // compare only what the three answers did.
        const int level = hero->getSkillEnchantLevel(1);
        const int specialId = hero->_specialSkillId;
        const int specialLevel = hero->_specialSkillLevel;

        auto& skill = WebConnector::Instance().Add<WWWEnchantCharacterSkill>();
        skill._inputParam._index = hero->_idx;
        skill._inputParam._skillSlot = 1;
        skill._inputParam._skillLevel = level + 1;
        // This reply carries nothing beyond its success, while the request names level + 1. The
        // two special-skill replies below bring their id and level themselves.
        Answer(skill, [](auto&) {});
        auto& attach = WebConnector::Instance().Add<WWWAttachSpeicalSkill>();
        attach._inputParam._index = hero->_idx;
        Answer(attach, [&](auto& output) { output._attachSkillId = special; });
        auto& raise = WebConnector::Instance().Add<WWWEnchantSpecialSkill>();
        raise._inputParam._index = hero->_idx;
        Answer(raise, [&](auto& output) {
            output._attachSkillId = special;
            output._attachSkillLevel = 1;
        });

        EXPECT_EQ(hero->getSkillEnchantLevel(1), isOpen ? level + 1 : level);
        EXPECT_EQ(hero->_specialSkillId, isOpen ? special : specialId);
        EXPECT_EQ(hero->_specialSkillLevel, isOpen ? 1 : specialLevel);
    }
}

// The game's achievements are not kept on the platform: a tavern recruit, single or all, sends none there, even while
// the player is signed in to the game services.
TEST_F(HeroGrowth, TheTavernsRecruitsSendNoAchievementToTheGameServices) {
    struct Recorded : FriendlyGameServices {
        void ReportAchievement(std::string_view id, int amount) override { reports.Add({std::string(id), amount}); }
        List<std::pair<std::string, int>> reports;
    };
    auto& services = ProvideService<GameServices, Recorded>();
    // Without a signed-in player, an empty list of reports would prove little.
    services.isSignedIn = true;
    std::int64_t idx = 900000;
    const auto recruits = [&](auto& output) {
        for (int i = 0; i < 2; ++i) {
            auto& row = output._listData.emplace_back();
            // The counter runs on across both answers, so the four recruits get 900001 to 900004,
            // and the lookup at the end finds the last one of the second answer.
            row._idx = ++idx;
            row._characterId = Hero(0)->_designId;
            row._grade = row._level = 1;
        }
    };
    Answer(WebConnector::Instance().Add<WWWGachaPubCharacter>(), recruits);
    Answer(WebConnector::Instance().Add<WWWGachaPubCharacterAll>(), recruits);
    // The recruits were taken: the answers ran to their end.
    EXPECT_TRUE(Inventory::Instance().GetCharacterDataOnlyOwner(idx));
    EXPECT_TRUE(services.reports.empty());
}

TEST_F(HeroGrowth, AnEnchantsMaterialStaysWhileItsEffectPlays) {
    Shared<Character> hero;
    std::int64_t material = 0;
    const List<std::int64_t> held = Inventory::Instance()._characterList.Keys();
    for (const std::int64_t a : held) {
        for (const std::int64_t b : held) {
            const auto first = Inventory::Instance().GetCharacterDataOnlyOwner(a);
            const auto second = Inventory::Instance().GetCharacterDataOnlyOwner(b);
            // A pair is two different holdings of one design, the material's grade being no lower
            // than the hero's. Once a hero is set the remaining pairs are passed over, so the
            // first match is kept.
            if (!hero && a != b && first->_designId == second->_designId && second->_grade >= first->_grade) {
                hero = first;
                material = b;
            }
        }
    }
    ASSERT_TRUE(hero) << "the veteran holds two copies of a hero";
    Exchange<WWWEnchantCharacter>([&](auto& input) {
        input._baseIdx = hero->_idx;
        input._materialIdx = material;
    });
    ASSERT_TRUE(Popups().IsOpenPopup(PopupType::FX_CharacterEnchant));
    EXPECT_TRUE(Inventory::Instance().GetCharacterDataOnlyOwner(material)) << "its card shows it";
    // The material may leave the inventory only when the effect has ended, so the time is run well
    // past it before looking again.
    RunSeconds(10);
    EXPECT_FALSE(Popups().IsOpenPopup(PopupType::FX_CharacterEnchant));
    EXPECT_FALSE(Inventory::Instance().GetCharacterDataOnlyOwner(material));
}

TEST_F(HeroGrowth, AMultiLevelUpgradeReportsTheLevelReached) {
    const auto hero = Hero(0);
    // At most ten levels are taken at once, so the check for the top level below holds only while
    // the account's first hero is within ten levels of it.
    const int levels = PopupCharacterUpgrade::GetMultiUpgradeMaxValue(*hero);
    Exchange<WWWUpgradeCharacter>([&](auto& input) {
        input._idx = hero->_idx;
        input._characterId = hero->_designId;
        input._level = hero->_level;
        input._grade = hero->_grade;
        input._upgradeCount = levels;
    });
    EXPECT_EQ(hero->_level, hero->getMaxLevel());
    EXPECT_GT(GameData::Instance().gold, 0);
    EXPECT_TRUE(TakePosts().Contains("content/mission/missionProgress/"));
}

// A press on a hero at the top of its grade answers with a toast at the top, which must leave the purses in view.
TEST_F(HeroGrowth, TheToastOfAHeroAtTheTopLeavesThePursesInView) {
    auto& popup = Popups().Show<PopupCharacterUpgrade>(PopupAnimation::None, false);
    // Level 35 is the last of grade 6, so the press can only be refused.
    popup.InitPopup(Character::Create(1, 6, 35));
    Settle();
    Tap(popup.GetNode().Find("Upgrade/Upgrade"));
    Settle();
    const Rect toast = InstanceMsg::Instance().getLastPanel()->GetNode().Get<Widget>().WorldBounds();
    for (const char* purse : {"Money", "Cash"})
        EXPECT_FALSE(toast.Overlaps(popup.GetNode().Find<Widget>(purse).WorldBounds())) << purse;
}

}  // namespace

TEST(HeroTavern, TheRefreshLabelCountsMinutesUpToAnHourThenHours) {
    struct Case {
        double seconds;
        int textId;
        double amount;
    };
    // Both limits belong to the lower wording: 60 seconds still gives the first text with 0, and
    // 3600 still counts as 60 minutes. Past them the amount keeps its fraction, so 90 seconds is
    // 1.5 minutes and 5400 is 1.5 hours. A time already gone by reads like 0.
    for (const Case& c : {Case{-30, 52602, 0},
                          {0, 52602, 0},
                          {60, 52602, 0},
                          {90, 52601, 1.5},
                          {3600, 52601, 60},
                          {5400, 52531, 1.5}}) {
        EXPECT_EQ(PopupPub::RefreshWording(c.seconds), std::pair(c.textId, c.amount)) << c.seconds;
    }
}

TEST(HeroTavern, GoldIsDiscountedOnlyBelowTheFullRateAndTruncated) {
    struct Case {
        std::int64_t gold;
        int unionValue;
        std::int64_t expected;
    };
    // The rate is in ten-thousandths: 1000 x 9999 / 10000 is 999.9 and is cut to 999, and 999 at
    // 5000 is cut from 499.5 to 499. Rates of 10000 or more leave the price alone. The last case
    // needs 64-bit arithmetic throughout, as its price and product are both past 32 bits.
    for (const Case& c : {Case{1000, 10000, 1000},
                          {1000, 12000, 1000},
                          {1000, 9999, 999},
                          {999, 5000, 499},
                          {1000, 0, 0},
                          {3'000'000'000LL, 9000, 2'700'000'000LL}}) {
        EXPECT_EQ(PubGoldCost(c.gold, c.unionValue), c.expected) << c.gold << " " << c.unionValue;
    }
}

TEST(HeroTavern, WithoutARefreshTimeTheOfferIsDueSinceFiveMinutes) {
    LoadSampleTables();
    // The clock stands still, so the time read by the inventory and the one read by the check are
    // the same and can be compared exactly.
    ProvideService<Clock, ManualClock>(DateTime(2026, 6, 10, 12));
    Inventory& inventory = Inventory::Instance();
    inventory.Clear();
    EXPECT_EQ(inventory.getNextPubUpdate(), Util::GetCurrentTime().AddMinutes(-5));
    EXPECT_TRUE(inventory.isPubUpdate());
}

TEST(HeroRanking, SharesAreInTenthsOfAPercent) {
    struct Case {
        int count, total;
        std::string_view expected;
    };
    // The share is rounded, not cut: two of three is 66.67 and shows as 66.7%. Whole shares keep
    // their decimal.
    for (const Case& c : {Case{1, 3, "33.3%"}, {2, 3, "66.7%"}, {5, 5, "100.0%"}, {0, 5, "0.0%"}}) {
        EXPECT_EQ(PopupCharacterRanking::ShareText(c.count, c.total), c.expected) << c.count << "/" << c.total;
    }
}

TEST(HeroRanking, TabsComeByContentThenTheLargerNameThenTheSmallerId) {
    LoadSampleTables();
    auto& table = TableManager::Get<DesignCharacterRanking>();
    const auto rows = table._rows;
    // The added row copies the first one but for its id and a name number one higher. It therefore
    // ties on content and must come ahead of its original by name, although its id 9 is the
    // largest.
    auto extra = MakeShared<DesignCharacterRankingData>(*rows[0]);
    extra->_id = 9;
    extra->_contentsTypeName = rows[0]->_contentsTypeName + 1;
    table._rows.Add(extra);
    const List<int> order = PopupCharacterRanking::TabOrder().Map([](const auto& row) { return row->_id; });
    // The shared table gets its own rows back before the check, so a failure there cannot leave
    // the extra row behind for other tests.
    table._rows = rows;
    EXPECT_EQ(order, (List<int>{9, 1, 2, 3, 4}));
}
