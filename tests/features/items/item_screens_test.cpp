#include "design/core/items/design_item.h"
#include "design/table_manager.h"
#include "features/items/popup_item_choose_get.h"
#include "features/items/popup_item_divide.h"
#include "features/items/popup_item_equip.h"
#include "features/items/popup_item_info.h"
#include "features/items/popup_item_sell.h"
#include "features/items/popup_item_upgrade.h"
#include "features/items/popup_item_upgrade_select.h"
#include "features/items/popup_set_item_tip.h"
#include "platform/widgets/panel.h"
#include "platform/widgets/touch.h"
#include "support/rules/tables.h"
#include "ui/cards/card_fixture.h"
#include "ui/cards/cards.h"
#include "ui/cards/item_sell_drag.h"
#include "ui/cards/lists/item_list.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kSellable = 1001;
constexpr int kSellableStack = 2001;
constexpr int kUnsellable = 1;

class ItemScreens : public CardFixture {
protected:
    void SetUp() override {
        CardFixture::SetUp();
        Inventory::Instance().Clear();
    }
    void TearDown() override {
        Popups().CloseAllPopup();
        Settle();
        Inventory::Instance().Clear();
    }
    static bool IsBoxOpen() { return Engine::Instance().SceneRoot().TryFindDeep("Msg_MsgBox_One") != nullptr; }
    static bool IsDividerOpen() { return Popups().IsOpenPopup(PopupType::ItemDivide); }
    /// The design ids that the first main slot cards of the equipment screen show.
    static List<int> Worn(const PopupItemEquip& popup, int slots = 2) {
        List<int> worn;
        for (int slot = 0; slot < slots; ++slot) {
            const auto item = popup.Find("Info/Item/Grid").Children()[slot]->TryGetInChildren<ItemCard>()->GetItem();
            worn.Add(item ? item->_designId : 0);
        }
        return worn;
    }
};

TEST_F(ItemScreens, TheBagListsItsCardsWithoutAToolTip) {
    OwnItem(1, kSellable);
    auto& popup = Popups().Show<PopupItemInfo>(PopupAnimation::None);
    popup.InitPopup(false);
    Settle();
    const BaseCard* card = popup.getItemList().FindBaseCard(1);
    ASSERT_NE(card, nullptr);
    Hold(card->GetNode(), 1.5f);
    Release();
    const Node* tip = popup.GetNode().TryFindDeep("Prefab_ItemToolTip");
    EXPECT_FALSE(tip && tip->IsActiveInHierarchy());
}

// The bag's list lies on a layer of its own at the popup's depth.
TEST_F(ItemScreens, TheBagsListIsRaisedByThePopupsDepth) {
    auto& popup = Popups().Show<PopupItemInfo>(PopupAnimation::None);
    popup.InitPopup(false);
    const Panel& list = popup.getItemList().getScrollView().GetPanel();
    EXPECT_TRUE(list.HasOwnDepth());
    EXPECT_EQ(list.Depth(), popup.GetNode().Get<Panel>().Depth());
}

// Only the return from the sale switches to the empty bag; a reload after a use, which draws the pane again, leaves
// it as it is.
TEST_F(ItemScreens, RedrawingTheDetailPaneLeavesTheEmptyStateAlone) {
    auto& popup = Popups().Show<PopupItemInfo>(PopupAnimation::None);
    popup.InitPopup(false);
    ASSERT_TRUE(Shows(popup, "NoItem"));
    ASSERT_FALSE(Shows(popup, "Info"));
    popup.ReloadAfterUse();
    EXPECT_TRUE(Shows(popup, "NoItem"));
    EXPECT_FALSE(Shows(popup, "Info"));

    OwnItem(1, kSellable);
    popup.ReloadAfterUse();
    EXPECT_TRUE(Shows(popup, "NoItem"));
    EXPECT_FALSE(Shows(popup, "Info"));
}

// With every slot taken, a drop runs as a tap does but for the toast: the refusal of what cannot be sold, the divider
// for a stack, and then nothing finds a slot.
TEST_F(ItemScreens, ACardDroppedOnFullSaleSlotsGoesThroughTheStepsOfATap) {
    for (std::int64_t idx = 1; idx <= PopupItemSell::kSlots; ++idx) OwnItem(idx, kSellable);
    const auto stack = OwnItem(100, kSellableStack, 5);
    const auto single = OwnItem(101, kSellable);
    const auto worthless = OwnItem(102, kUnsellable);
    auto& popup = Popups().Show<PopupItemSell>(PopupAnimation::None);
    popup.InitPopup();
    const auto drop = popup.Find("Info/PositionTrigger").Get<ItemSellTrigger>()._delegate;
    for (std::int64_t idx = 1; idx <= PopupItemSell::kSlots; ++idx) drop(Inventory::Instance().GetItemData(idx));
    const auto filled = [&] { return TextAt(popup, "Info/TopLabel/ItemCount/Label"); };
    ASSERT_EQ(filled(), "60 / 60");

    drop(single);
    EXPECT_EQ(ToastText(), "");
    EXPECT_EQ(filled(), "60 / 60");

    drop(stack);
    ASSERT_TRUE(IsDividerOpen());
    auto& divider = *Popups().GetPopupScript<PopupItemDivide>();
    divider.Message(divider.Find<Button>("OK"));
    Settle();
    EXPECT_EQ(filled(), "60 / 60");
    EXPECT_EQ(ToastText(), "");

    drop(worthless);
    EXPECT_TRUE(IsBoxOpen());
}

// A single piece leaves the divider's slider nothing to slide: it takes no touch, and is drawn as it always is.
TEST_F(ItemScreens, TheDividersSliderIsDisabledForASinglePieceAndDrawnAsEver) {
    for (const std::int64_t count : {1, 5}) {
        SCOPED_TRACE(count);
        auto& divider = Popups().Show<PopupItemDivide>(PopupAnimation::None);
        divider.InitPopup(DisplayItem(kSellableStack, count), {}, -1);
        const Node& slider = divider.Find("Slider");
        EXPECT_EQ(slider.Get<TouchBox>().IsEnabled(), count > 1);
        const auto* widget = slider.TryGet<Widget>();
        const auto* panel = slider.TryGet<Panel>();
        EXPECT_EQ(widget ? widget->Alpha() : 1.f, 1.f);
        EXPECT_EQ(panel ? panel->Alpha() : 1.f, 1.f);
        Popups().CloseAllPopup();
        Settle();
    }
}

// The sale list's tool tip is raised by the depth of the layer that the list draws in, the popup's own, and is drawn
// there as it stands (its panels numbered from one above it); the copies of dragged cards lie two above it.
TEST_F(ItemScreens, TheSaleListsToolTipIsRaisedByTheListsDepthAndTheDraggedCopiesLieAboveIt) {
    const auto item = OwnItem(1, kSellable);
    auto& popup = Popups().Show<PopupItemSell>(PopupAnimation::None);
    popup.InitPopup();
    const int depth = popup.GetNode().Get<Panel>().Depth();
    auto& toolTip = popup.GetNode().Get<ItemCardToolTip>();
    EXPECT_EQ(popup.GetNode().TryGetInChildren<ItemList>()->_toolTipScript.Get(), &toolTip);
    EXPECT_EQ(toolTip._panelDepth, depth + 10);
    EXPECT_EQ(popup.Find<Panel>("PositionList/PositionDuplicate").Depth(), depth + 12);
    toolTip.Open(item);
    RunFrames(2);
    EXPECT_EQ(popup.Find("Prefab_ItemToolTip").Get<Panel>().Depth(), depth + 11);
}

// Taking off is refused only while the bag itself holds exactly as many stacks as it has room for; what earlier
// take-offs put into the working copy does not count.
TEST_F(ItemScreens, TakingOffIsRefusedWhenTheBagIsExactlyFull) {
    const int room = GameData::Instance().getItemInventoryMax();
    for (const int short_ : {1, -1, 0}) {  // the refusal last, as its box stays
        Inventory::Instance().Clear();
        for (std::int64_t idx = 1; idx <= room - short_; ++idx) OwnItem(idx, kSellableStack);
        const auto hero = OwnHero(1000, 1, 6);
        hero->_itemSlot1 = DisplayItem(1001);
        hero->_itemSlot2 = DisplayItem(1002);
        auto& popup = Popups().Show<PopupItemEquip>(PopupAnimation::None);
        popup.InitPopup(hero, 0);
        Settle();
        const auto takeOff = [&](int slot) {
            Tap(*popup.Find("Info/Item/Grid").Children()[slot]);
            RunSeconds(0.1f);
        };
        takeOff(0);
        takeOff(1);
        const bool isRefused = short_ == 0;
        EXPECT_EQ(IsBoxOpen(), isRefused) << short_;
        EXPECT_EQ(Worn(popup), (isRefused ? List<int>{1001, 1002} : List<int>{0, 0})) << short_;
        Popups().CloseAllPopup();
        Settle();
    }
}

// A piece that the grade limit refuses changes nothing: it stays chosen in the list.
TEST_F(ItemScreens, APieceRefusedByTheGradeLimitStaysChosen) {
    SetGameConfig("EquipLimitGrade", "2");
    const auto hero = OwnHero(1000, 1, 6);
    hero->_itemSlot1 = DisplayItem(1003);
    OwnItem(1, 1004);
    auto& popup = Popups().Show<PopupItemEquip>(PopupAnimation::None);
    popup.InitPopup(hero, 0);
    Settle();
    popup.getItemList().SelectListFromObjectIdx(1);
    EXPECT_TRUE(IsBoxOpen());
    EXPECT_TRUE(popup.getItemList().GetSelectedDictionary().Contains(1));
    EXPECT_EQ(Worn(popup), (List<int>{1003, 0}));
}

// Putting a piece on lets go of its card in the list, and that release is no new choice: the piece fills one slot.
// Every other release is: the refused piece's card pressed again, or a slot's card pressed while it is chosen, asks
// the grade limit again.
TEST_F(ItemScreens, OnlyTheReleaseThatPutsAPieceOnIsNotTakenForAChoice) {
    SetGameConfig("EquipLimitGrade", "2");
    const auto hero = OwnHero(1000, 1, 6);
    hero->_itemSlot1 = DisplayItem(1003);
    OwnItem(1, 1004);
    OwnItem(2, 1001, 3);
    auto& popup = Popups().Show<PopupItemEquip>(PopupAnimation::None);
    popup.InitPopup(hero, 0);
    Settle();
    ASSERT_GE(popup.Find("Info/Item/Grid").ChildCount(), 3);
    ItemList& list = popup.getItemList();
    list.SelectListFromObjectIdx(2);
    EXPECT_EQ(Worn(popup, 3), (List<int>{1003, 1001, 0}));
    EXPECT_FALSE(list.GetSelectedDictionary().Contains(2));

    const auto answered = [] {
        Node* box = Engine::Instance().SceneRoot().TryFindDeep("Msg_MsgBox_One");
        if (box) MsgBox::Instance().Close(*box, true, PopupAnimation::None);
        Settle();
        return box != nullptr;
    };
    list.SelectListFromObjectIdx(1);
    ASSERT_TRUE(answered());
    list.SelectListFromObjectIdx(1);
    EXPECT_TRUE(answered()) << "the chosen piece pressed again";
    EXPECT_FALSE(list.GetSelectedDictionary().Contains(1));

    list.SelectListFromObjectIdx(1);
    ASSERT_TRUE(answered());
    Tap(*popup.Find("Info/Item/Grid").Children()[1]);
    RunSeconds(0.1f);
    EXPECT_TRUE(answered()) << "a slot pressed while the piece is chosen";
    EXPECT_EQ(Worn(popup, 3), (List<int>{1003, 0, 0}));
}

// A preview offers only to close. A piece without a grade or type row shows its card alone; a design that is gone
// empties the pane's labels.
TEST_F(ItemScreens, TheChoiceBoxPaneStopsAfterTheCardWithoutItsRows) {
    constexpr int kGradeThreeTicket = 6016;
    const auto offered = PopupItemChooseGet::Offered(*Tables().GetDesignItem(kGradeThreeTicket), 0, false);
    ASSERT_GE(offered.Count(), 3);
    auto& popup = Popups().Show<PopupItemChooseGet>(PopupAnimation::None);
    popup.InitPreview(kGradeThreeTicket);
    Settle();
    EXPECT_FALSE(Shows(popup, "Info/ItemGet"));
    EXPECT_TRUE(Shows(popup, "Info/CloseBtn"));
    const auto choose = [&](int position) {
        Tap(popup.Find(Format("ScrollView/Col/0/Grid/{0}", position)));
        RunSeconds(0.1f);
    };
    const std::string first = TextAt(popup, "Info/TopLabel/Name");
    ASSERT_EQ(first, Tables().String(Tables().GetDesignItem(offered[0])->_name));

    Tables().GetDesignItem(offered[1])->_grade = 99;
    choose(1);
    EXPECT_EQ(TextAt(popup, "Info/TopLabel/Name"), first);

    TableManager::Get<DesignItem>()._dicDesignItem.Remove(offered[2]);
    choose(2);
    for (const char* label : {"Info/TopLabel/Name", "Info/TopLabel/Grade/Label", "Info/ItemDescInfo/MainType/Label",
                              "Info/ItemDescInfo/SubType/Label", "Info/ItemDescInfo/Equip/Label"})
        EXPECT_EQ(TextAt(popup, label), "") << label;
}

// The choice box's drop tool tip lies five above the box, and opening it again (a preview after a claim's list, as
// the item tool tip's ticket preview does) raises it no further.
TEST_F(ItemScreens, TheChoiceBoxsDropToolTipIsFiveAboveTheBoxOnce) {
    constexpr int kGradeThreeTicket = 6016;
    auto& popup = Popups().Show<PopupItemChooseGet>(PopupAnimation::None);
    popup.InitPreview(kGradeThreeTicket);
    popup.InitPreview(kGradeThreeTicket);
    Settle();
    const int depth = popup.GetNode().Get<Panel>().Depth();
    EXPECT_EQ(popup.GetNode().Get<ItemCardDropToolTip>()._panelDepth, 10 + depth + 5);
}

// The equipment and upgrade choice popups raise their item tool tip by their list's depth, which is the popup's; the
// equipment popup's drop tool tip and the set-item tip's lie five above their popups.
TEST_F(ItemScreens, TheToolTipsAreRaisedAsTheirPopupsSay) {
    const auto hero = OwnHero(1000, 1, 6);
    auto& equip = Popups().Show<PopupItemEquip>(PopupAnimation::None);
    equip.InitPopup(hero, 0);
    auto& select = Popups().Show<PopupItemUpgradeSelect>(PopupAnimation::None);
    select.InitPopup(PopupItemUpgradeSelect::SelectType::BaseSelect, {}, {}, 0, nullptr);
    auto& set = Popups().Show<PopupSetItemTip>(PopupAnimation::None);
    set.InitPopup(1, hero);
    const auto depth = [](const PopupBase& popup) { return popup.GetNode().Get<Panel>().Depth(); };
    EXPECT_EQ(equip.GetNode().Get<ItemCardToolTip>()._panelDepth, 10 + depth(equip));
    EXPECT_EQ(equip.GetNode().Get<ItemCardDropToolTip>()._panelDepth, 10 + depth(equip) + 5);
    EXPECT_EQ(select.GetNode().Get<ItemCardToolTip>()._panelDepth, 10 + depth(select));
    EXPECT_EQ(set.GetNode().Get<ItemCardDropToolTip>()._panelDepth, 10 + depth(set) + 5);
}

// The choice closes by its "Close" and by its way back alike, and hands nothing back.
TEST_F(ItemScreens, TheUpgradeChoiceClosesByEitherWayOutWithoutAnAnswer) {
    using Select = PopupItemUpgradeSelect;
    for (const char* way : {"Close", "Exit"}) {
        bool isAnswered = false;
        auto& popup = Popups().Show<Select>(PopupAnimation::None);
        popup.InitPopup(
            Select::SelectType::BaseSelect,
            [&](Select::SelectType, std::int64_t, std::int64_t, std::uint8_t, Shared<Item>) { isAnswered = true; }, {},
            0, nullptr);
        TapSettled(popup.Find(way));
        Settle();
        EXPECT_FALSE(Popups().IsOpenPopup(PopupType::ItemUpgrade_Select)) << way;
        EXPECT_FALSE(isAnswered) << way;
    }
}

// A tap on an empty slot forgets only the slot: the hero, its marks and the pane stay, and "Select" then hands back
// the hero's first slot. Another hero tab keeps the slots shown until a hero is chosen.
TEST_F(ItemScreens, AnEmptySlotForgetsOnlyTheSlot) {
    using Select = PopupItemUpgradeSelect;
    const auto hero = OwnHero(1000, 1, 6);  // a fighter
    hero->_itemSlot1 = DisplayItem(1001);
    hero->_itemSlot3 = DisplayItem(1003);
    std::optional<std::tuple<std::int64_t, std::int64_t, int, int>> answer;
    auto& popup = Popups().Show<Select>(PopupAnimation::None);
    popup.InitPopup(
        Select::SelectType::MagicSelect,
        [&](Select::SelectType, std::int64_t item, std::int64_t heroIdx, std::uint8_t slot, Shared<Item> worn) {
            answer = {item, heroIdx, slot, worn ? worn->_designId : 0};
        },
        {}, 0, nullptr);
    Settle();
    popup.Message(popup.Find<Button>("Tab/Equip/Off"));
    Settle();
    const auto slotCard = [&](int index) -> ItemCard& {
        return *popup.Find("EquipRoot/Item/Grid").Children()[index]->TryGetInChildren<ItemCard>();
    };
    Tap(slotCard(2).GetNode());
    Settle();
    ASSERT_EQ(popup.CurrentChoice()->_designId, 1003);
    Tap(slotCard(1).GetNode());
    Settle();
    EXPECT_TRUE(Shows(popup, "Info"));
    EXPECT_EQ(TextAt(popup, "Info/TopLabel/Name"), Tables().String(Tables().GetDesignItem(1003)->_name));
    EXPECT_TRUE(Shows(slotCard(2), "On/Select"));
    EXPECT_FALSE(Shows(slotCard(1), "On/Select"));

    popup.Message(popup.Find<Button>("EquipRoot/Filter/Search/Off"));
    Settle();
    EXPECT_EQ(popup.Find("EquipRoot/Item/Grid").ChildCount(), PopupItemUpgradeSelect::kMainSlots);
    popup.Message(popup.Find<Button>("Select"));
    ASSERT_TRUE(answer);
    EXPECT_EQ(*answer, std::make_tuple(std::int64_t{0}, std::int64_t{1000}, 1, 1001));
}

// A worn base is the piece that the selection handed back: the forge goes on showing it whatever the hero's slot holds
// afterwards.
TEST_F(ItemScreens, AWornBaseIsThePieceThatTheSelectionHandedBack) {
    const auto hero = OwnHero(1000, 1, 6);
    const auto piece = hero->_itemSlot1 = DisplayItem(1001);
    auto& forge = Popups().Show<PopupItemUpgrade>(PopupAnimation::None);
    forge.InitPopup(0);
    Settle();
    forge.SelectUpgradeItem(PopupItemUpgradeSelect::SelectType::BaseSelect, 0, hero->_idx, 1, piece);
    EXPECT_EQ(TextAt(forge, "UpgradeRoot/ItemName"), piece->getName());
    hero->_itemSlot1 = DisplayItem(1003);
    forge.SelectUpgradeItem(PopupItemUpgradeSelect::SelectType::AssistMaterial, 0, 0, 0, nullptr);
    EXPECT_EQ(TextAt(forge, "UpgradeRoot/ItemName"), piece->getName());
}

// Another tab only changes the view: a worn piece chosen on the equipment tab is still what "Select" hands back over
// an inventory tab without cards.
TEST_F(ItemScreens, ATabChangeLeavesTheChoiceAlone) {
    using Select = PopupItemUpgradeSelect;
    const auto hero = OwnHero(1000, 1, 6);
    hero->_itemSlot3 = DisplayItem(1003);
    for (const auto mode : {Select::SelectType::BaseSelect, Select::SelectType::MagicSelect}) {
        std::optional<std::tuple<std::int64_t, std::int64_t, int, Shared<Item>>> answer;
        auto& popup = Popups().Show<Select>(PopupAnimation::None);
        popup.InitPopup(
            mode,
            [&](Select::SelectType, std::int64_t item, std::int64_t heroIdx, std::uint8_t slot, Shared<Item> worn) {
                answer = {item, heroIdx, slot, worn};
            },
            {}, 0, nullptr);
        Settle();
        popup.Message(popup.Find<Button>("Tab/Equip/Off"));
        Settle();
        Tap(*popup.Find("EquipRoot/Item/Grid").Children()[2]);
        Settle();
        popup.Message(popup.Find<Button>("Tab/Inventory/Off"));
        Settle();
        popup.Message(popup.Find<Button>("Select"));
        Settle();
        ASSERT_TRUE(answer) << ToInt(mode);
        EXPECT_EQ(*answer, std::make_tuple(std::int64_t{0}, std::int64_t{1000}, 3, hero->_itemSlot3)) << ToInt(mode);
        EXPECT_EQ(ToastText(), "") << ToInt(mode);
    }
}

// The forge's choice lists two pieces that differ only in their enchant level lower first, in every mode that lists
// equipment, and the first card, the lower one, is what it chooses; the bag lists the higher first.
TEST_F(ItemScreens, TheForgesChoiceListsTheLowerEnchantLevelFirst) {
    using Select = PopupItemUpgradeSelect;
    OwnItem(1, 1001, 1, 3);
    OwnItem(2, 1001, 1, 1);
    for (const auto mode : {Select::SelectType::BaseSelect, Select::SelectType::MaterialSelect,
                            Select::SelectType::MagicSelect, Select::SelectType::FacilityMaterial}) {
        auto& popup = Popups().Show<Select>(PopupAnimation::None);
        popup.InitPopup(mode, {}, {}, 0, nullptr);
        Settle();
        EXPECT_EQ(IndexesOf(popup.Find("InventoryRoot/PositionList/ItemList").Get<ItemList>()._viewList),
                  (Indexes{2, 1}))
            << ToInt(mode);
        ASSERT_TRUE(popup.CurrentChoice()) << ToInt(mode);
        EXPECT_EQ(popup.CurrentChoice()->_idx, 2) << ToInt(mode);
        Popups().CloseAllPopup();
        Settle();
    }
    auto& bag = Popups().Show<PopupItemInfo>(PopupAnimation::None);
    bag.InitPopup(false);
    Settle();
    EXPECT_EQ(IndexesOf(bag.getItemList()._viewList), (Indexes{1, 2}));
}

}  // namespace
