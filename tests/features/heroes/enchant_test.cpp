/*
 * Exercises the monster and hero enchant popup and the hero combination popup against the real
 * design tables, without a server's answer. The tests share one pattern: empty the inventory, put
 * in numbered monsters or heroes, open the popup, then read its labels, icons, lists and panels.
 * The inventory and the account are single instances shared by the tests, so what a test needs
 * must be in place before InitPopup, and leftovers of an earlier test would change the counts.
 * Popups are mostly shown without animation, so their nodes can be read at once.
 */
#include "design/core/items/design_item.h"
#include "design/core/monsters/design_monster_enchant.h"
#include "design/table_manager.h"
#include "features/heroes/popup_character_combine.h"
#include "features/heroes/popup_enchant.h"
#include "model/character.h"
#include "model/monster.h"
#include "state/currency.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/world.h"
#include "support/game/screens.h"
#include "support/game/waiting_step.h"
#include "ui/cards/lists/character_list.h"
#include "ui/cards/tool_tips/unit_tool_tips.h"
#include "ui/popup/popup_manager.h"

namespace {

using EnchantTest = ScreenTest;

// Numbers an object and puts it in the shared inventory, as if the account held it. The index is
// set before the object is added, and the tests later select or look up by it. A type other than
// Monster goes in as a character. The same object is returned, so a test can keep it as the
// popup's base and still change it.
template <class T>
Shared<T> Own(Shared<T> object, std::int64_t idx) {
    object->_idx = idx;
    if constexpr (std::is_same_v<T, Monster>) {
        Inventory::Instance().AddMonster(object);
    } else {
        Inventory::Instance().AddCharacter(object);
    }
    return object;
}

TEST_F(EnchantTest, TheEffectUsesUpTheChosenMonstersOneAtATime) {
    Inventory::Instance().Clear();
    const auto base = Own(Monster::Create(101), 1);
    // The materials are of the base's own design, 101, and carry the indices 2 to 4, by which the
    // list selects them below.
    for (std::int64_t idx = 2; idx <= 4; ++idx) Own(Monster::Create(101), idx);
    auto& popup = Popups().Show<PopupEnchant>(PopupAnimation::None, false);
    popup.InitPopup(base);
    auto& list = *popup.GetNode().TryGetInChildren<ObjectList>();
    for (std::int64_t idx = 2; idx <= 4; ++idx) list.SelectListFromObjectIdx(idx);
    // The countdown below starts from three chosen monsters, so a selection that failed must stop
    // the test here.
    ASSERT_EQ(list.GetSelectedDictionary().Count(), 3);

    const Label& count = popup.Find<Label>("Info/PositionCharacterCard2/CountLabel");
    // Each call takes one monster out of the selection: 3 chosen become 2, then 1, then 0. The
    // text is compared only while something is left, because at 0 the label is hidden instead.
    for (int left : {2, 1, 0}) {
        popup.PopMaterialCard();
        EXPECT_EQ(list.GetSelectedDictionary().Count(), left);
        if (left > 0) EXPECT_EQ(count.Text(), Format(Tables().String(103107), left));
    }
    popup.PopMaterialCard();  // Nothing is left to use up.
    EXPECT_EQ(list.GetSelectedDictionary().Count(), 0);
    EXPECT_FALSE(count.GetNode().IsActive());
}

// The material card, made after the popup has wired its buttons, reports its press to the director as the popup's own
// buttons do: a tutorial step waiting on it moves on once.
TEST_F(EnchantTest, TheMaterialCardMovesAWaitingTutorialStepOnOnce) {
    Inventory::Instance().Clear();
    auto& popup = Popups().Show<PopupEnchant>(PopupAnimation::None, false);
    popup.InitPopup(Own(Monster::Create(101), 1));
    Settle();
    WaitingStep step;
    ASSERT_TRUE(step.Start());
    popup.Find("Info/PositionCharacterCard2/Card").GetAllInChildren<Button>().front()->Click();
    EXPECT_TRUE(step.MovedOnOnce());
    Popups().CloseAllPopup();
    Settle();
}

// Two levels of a monster ask for the fourth extra currency, whose own icon and amount count, not a held item.
TEST_F(EnchantTest, AMonstersEssenceIsTheCurrencyOfItsKind) {
    constexpr int kEssenceType = 4;
    Inventory::Instance().Clear();
    GameData& account = GameData::Instance();
    account.set_gold(1'000'000);
    const auto base = Own(Monster::Create(101), 1);
    for (std::int64_t idx = 2; idx <= 3; ++idx) Own(Monster::Create(101), idx);
    // Two monsters are chosen as material, so the needs of levels 1 and 2 are added up.
    const auto needed = Tables().GetMonsterEnchant(101, 1)->_needItemValueList[1] +
                        Tables().GetMonsterEnchant(101, 2)->_needItemValueList[1];
    // One short of the need must be refused with a toast, and exactly the need must pass without
    // one. The refused round comes first, so its toast has to be gone before the second round
    // expects an empty text.
    for (const std::int64_t held : {needed - 1, needed}) {
        List<std::int64_t> currencies(kEssenceType);
        // Currency types count from 1 and the list from 0, so type 4 lies at index 3.
        currencies[kEssenceType - 1] = held;
        account._currency->SetCurrency(currencies);
        auto& popup = Popups().Show<PopupEnchant>(PopupAnimation::None, false);
        popup.InitPopup(base);
        auto& list = *popup.GetNode().TryGetInChildren<ObjectList>();
        for (std::int64_t idx = 2; idx <= 3; ++idx) list.SelectListFromObjectIdx(idx);
        EXPECT_EQ(popup.Find<Sprite>("MonsterEnchant/Result/BottomInfo/Essence/Icon").SpriteName(),
                  Currency::GetCurrencySpriteName(Currency::eCurrency::essence4));
        popup.Message(popup.Find<Button>("MonsterEnchant/Enchant"));
        EXPECT_EQ(ToastText(), held < needed ? Tables().String(53569) : "") << held;
        Popups().CloseAllPopup();
        RunSeconds(2);  // the toast goes
    }
}

// A requirement whose item has a round image shows that one; the others their ordinary image.
TEST_F(EnchantTest, ARequirementsIconIsTheRoundImageWhereTheItemHasOne) {
    Inventory::Instance().Clear();
    const auto base = Own(Monster::Create(101), 1);
    const auto& needs = Tables().GetMonsterEnchant(101, 1)->_needItemTypeList;
    ASSERT_EQ(needs.Count(), 2);
    // The design rows themselves are changed, before the popup opens, so that one requirement has
    // a round image and the other has none, whatever the tables hold.
    const auto round = Tables().GetDesignItem(needs[0]);
    round->_roundFolder = "Icon/";
    round->_roundAtlas = "RoundItems";
    round->_roundImage = "round-essence";
    const auto plain = Tables().GetDesignItem(needs[1]);
    plain->_roundImage.clear();
    auto& popup = Popups().Show<PopupEnchant>(PopupAnimation::None, false);
    popup.InitPopup(base);
    const auto& essence = popup.Find<Sprite>("MonsterEnchant/Result/BottomInfo/Essence/Icon");
    // The atlas path is the folder and the atlas name joined as they stand, so the folder has to
    // bring its own slash.
    EXPECT_EQ(essence.AtlasPath(), "Icon/RoundItems");
    EXPECT_EQ(essence.SpriteName(), "round-essence");
    const auto& gold = popup.Find<Sprite>("MonsterEnchant/Result/BottomInfo/Gold/Icon");
    EXPECT_EQ(gold.AtlasPath(), plain->_folder + plain->_atlas);
    EXPECT_EQ(gold.SpriteName(), plain->_image);
}

TEST_F(EnchantTest, CopiesBelowTheGradeTheStepNeedsAreMarked) {
    struct Case {
        int grade, enchantLevel, needed;
    };
    // The first step of design 1 asks for grade 2; a transcending hero for grade 9.
    for (const Case& c : {Case{1, 0, 2}, {9, 3, 9}}) {
        Inventory::Instance().Clear();
        const auto base = Own(Character::Create(1, c.grade), 1);
        base->_enchantLevel = c.enchantLevel;
        // The copy is of grade 1, below what either case needs: 2 for the first step, 9 for the
        // transcending hero.
        Own(Character::Create(1, 1), 2);
        auto& popup = Popups().Show<PopupEnchant>(PopupAnimation::None, false);
        popup.InitPopup(base);
        EXPECT_EQ(popup.GetNode().TryGetInChildren<CharacterList>()->_needCharacterGrade, c.needed) << c.grade;
        Popups().CloseAllPopup();
    }
}

// A hero away exploring cannot be spent, before a combination and after it.
TEST_F(EnchantTest, TheCombinationListLeavesOutBusyHeroesAfterACombination) {
    Inventory::Instance().Clear();
    for (std::int64_t idx = 1; idx <= 3; ++idx) Own(Character::Create(1, 1), idx);
    auto area = MakeShared<World>();
    area->_worldId = 1;
    // Hero 3 is the one away, so 2 of the 3 heroes remain in the list.
    area->_charIdx = 3;
    Inventory::Instance()._worldList.Set(1, area);
    auto& popup = Popups().Show<PopupCharacterCombine>(PopupAnimation::None, false);
    popup.InitPopup();
    EXPECT_EQ(popup.getCharacterList().GetViewListCount(), 2);
    // Called directly, with no combination behind it, so no hero is spent and the count must stay
    // 2. A list filled again without leaving out the busy hero would show 3.
    popup.OnCombined();
    EXPECT_EQ(popup.getCharacterList().GetViewListCount(), 2);
    Popups().CloseAllPopup();
    Inventory::Instance().Clear();
}

// The hero tool tip of the enchant and combination popups lies above their hero list, which lies at the popup's
// depth, and its panels are numbered from there.
TEST_F(EnchantTest, TheHeroToolTipsAreRaisedByTheListsDepth) {
    Inventory::Instance().Clear();
    const auto base = Own(Character::Create(1, 1), 1);
    Own(Character::Create(1, 1), 2);
    // Reads the depth from the popup it is given, since the two popups are open together and need
    // not lie at the same one. At a depth of 20, the tool tip would start from 30 and its first
    // panel would lie at 31.
    const auto raised = [](PopupBase& popup) {
        const int depth = popup.GetNode().Get<Panel>().Depth();
        auto& toolTip = popup.GetNode().Get<CharacterCardToolTip>();
        EXPECT_EQ(toolTip._panelDepth, depth + 10) << popup.GetNode().Name();
        // The panel is looked at only after the tool tip has been opened for a held hero and two
        // frames have run.
        toolTip.Open(Inventory::Instance().GetCharacterData(2));
        RunFrames(2);
        EXPECT_EQ(popup.Find("Prefab_CharacterToolTip").Get<Panel>().Depth(), depth + 11) << popup.GetNode().Name();
    };
    auto& enchant = Popups().Show<PopupEnchant>(PopupAnimation::None, false);
    enchant.InitPopup(base);
    raised(enchant);
    auto& combine = Popups().Show<PopupCharacterCombine>(PopupAnimation::None, false);
    combine.InitPopup();
    raised(combine);
    Popups().CloseAllPopup();
    Settle();
    Inventory::Instance().Clear();
}

}  // namespace
