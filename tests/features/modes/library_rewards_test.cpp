#include "features/modes/library/popup_library_entrance.h"
#include "features/modes/library/popup_library_rewards.h"
#include "features/modes/library/popup_library_stage.h"
#include "features/modes/library_manager.h"
#include "platform/runtime/clock.h"
#include "support/game/screens.h"
#include "support/game/waiting_step.h"
#include "ui/cards/item_card.h"
#include "ui/cards/tool_tips/tool_tips.h"
#include "ui/popup/popup_manager.h"

namespace {

class LibraryRewards : public ScreenTest {};

Shared<Item> Reward(std::int64_t idx, int designId, std::int64_t count, int enchantLevel = 0) {
    auto item = MakeShared<Item>();
    item->_idx = idx;
    item->_designId = designId;
    item->_count = count;
    item->_enchantLevel = enchantLevel;
    return item;
}

// The treasure's cards show the received entries themselves, all their fields with them, after the list that held
// them has been emptied; only a currency, which comes without an index, is shown through a copy that counts as held.
TEST_F(LibraryRewards, TheCardsShowTheEntriesReceived) {
    const auto stack = Reward(41, 6011, 2, 3);
    const auto gems = Reward(0, 2, 100);
    List<Shared<Item>>& received = LibraryManager::Instance()._libraryClearRewardList;
    received = {stack, gems};
    auto& popup = Popups().Show<PopupLibraryRewardGet>(PopupAnimation::None);
    popup.InitPopup(true);
    received.clear();
    RunFrames(2);

    const auto cards = popup.Find("RewardList/Grid").GetAllInChildren<ItemCard>();
    ASSERT_EQ(cards.Count(), 2);
    EXPECT_EQ(cards[0]->GetItem(), stack);
    const auto shownGems = cards[1]->GetItem();
    ASSERT_TRUE(shownGems);
    EXPECT_EQ(Format("{0} {1} x{2}", shownGems->_idx, shownGems->_designId, shownGems->_count), "0 2 x100");
    for (const ItemCard* card : cards) EXPECT_TRUE(card->getState()) << card->GetItem()->_designId;
    EXPECT_FALSE(stack->_isCondition);
}

// The page list raises its two tool tips by its own depth, and each draws at that depth above its own.
TEST_F(LibraryRewards, ThePageListsToolTipsAreRaisedByThePopupsDepth) {
    auto& popup = Popups().Show<PopupLibraryEntrance_Stage>(PopupAnimation::None);
    popup.InitPopup(1);
    const int depth = popup.GetNode().Get<Panel>().Depth();
    auto& items = popup.GetNode().Get<ItemCardToolTip>();
    EXPECT_EQ(popup.GetNode().Get<SkillCardToolTip>()._panelDepth, depth + 10);
    EXPECT_EQ(items._panelDepth, depth + 10);
    items.Open(Reward(41, 6011, 2));
    RunFrames(2);
    EXPECT_EQ(popup.Find("Prefab_ItemToolTip").Get<Panel>().Depth(), depth + 11);
    Popups().CloseAllPopup();
    Settle();
}

// The entrance's cards are made after it has wired its buttons, and each is set up again when its book changes; the
// director wires them to the card, so a press on a book or its treasure does the card's work and moves a waiting
// tutorial step on once, after the card has been set up twice as well.
TEST_F(LibraryRewards, ABookCardsPressDoesItsWorkAndMovesAWaitingTutorialStepOnOnce) {
    ProvideService<Clock, ManualClock>(DateTime::Parse("2026-06-10 03:00:00"));
    LibraryManager::Instance().SetLibraryStatus({});
    auto& popup = Popups().Show<PopupLibraryEntrance>(PopupAnimation::None);
    popup.InitPopup();
    popup.UpdateCardList(true);
    Settle();
    const struct {
        const char* button;
        std::function<bool()> isDone;
    } cases[] = {
        // The second book needs the first, which is not yet read; the third can never be opened.
        {"2/BookViolet/BookGroup", [] { return NewestToastText() == Tables().String(53789); }},
        {"3/BookJade/BookGroup", [] { return NewestToastText() == Tables().String(53793); }},
        {"1/BookAmber/Treasure", [] { return Popups().IsOpenPopup(PopupType::LibraryDropInfo); }},
    };
    WaitingStep step;
    for (const auto& [button, isDone] : cases) {
        SCOPED_TRACE(button);
        ASSERT_TRUE(step.Start());
        popup.Find<Button>(Format("ScrollView/Grid/{0}", button)).Click();
        Settle();
        EXPECT_TRUE(isDone());
        EXPECT_TRUE(step.MovedOnOnce());
    }
    Popups().CloseAllPopup();
    Settle();
}

}  // namespace
