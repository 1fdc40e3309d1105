/*
 * Draws the popup for raising one owned dungeon by a level and sends the request that does it. The
 * popup keeps just the dungeon's index; each method fetches the record and its design rows from
 * the inventory again, so a redraw shows the current level. UpdateInformation fills the whole
 * popup and ends in UpdateLevelupItem, which can also run alone when holdings change. A press goes
 * through Message to Extend, which repeats the limit and price checks before sending. No level is
 * changed here: the methods read the record and leave it as it is.
 */
#include "features/dungeon/popup_dungeon_level_up.h"

#include "design/core/items/design_item.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/dungeon/design_dungeon_extend.h"
#include "design/feature/dungeon/design_dungeon_grade.h"
#include "design/table_manager.h"
#include "features/book/popup_book_dungeon.h"
#include "features/dungeon/dungeon_endpoints.h"
#include "features/dungeon/dungeon_views.h"
#include "foundation/texts.h"
#include "state/inventory.h"
#include "ui/costs/check_consume_lists.h"
#include "ui/design_icons.h"
#include "ui/messages/instance_msg.h"
#include "ui/popup/popup_manager.h"

REGISTER_POPUP(PopupDungeonLevelUp);

namespace {

constexpr int kTextItemShort = 52240;

// One line of the stat table. The name is also a segment of the node path, so it must match the
// layout.
struct Stat {
    std::string_view name;
    int now;
    int growth;
};

}  // namespace

// The index is stored first because UpdateInformation reads it. A dungeon the owner lookup does
// not find closes the popup before anything is drawn.
void PopupDungeonLevelUp::InitPopup(std::int64_t dungeonIdx) {
    _dungeonIdx = dungeonIdx;
    if (!Inventory::Instance().GetDungeonOnlyOwner(dungeonIdx)) return CloseNow();
    UpdateInformation();
}

void PopupDungeonLevelUp::UpdateInformation() {
    const auto dungeon = Inventory::Instance().GetDungeonOnlyOwner(_dungeonIdx);
    const auto design = dungeon ? dungeon->GetDesignDungeon() : nullptr;
    const auto grade = design ? design->GetDesignDungeonGrade() : nullptr;
    if (!design || !grade) return;
    const int level = dungeon->_extend;
    ShowDungeonHeader(GetNode(), *design, FallenMark::Shown);
    // The label's own text is the template. It is saved before the first write, since a later
    // redraw would otherwise format an already filled text and the level would stop changing.
    if (_formatLevel.empty()) _formatLevel = LabelAt("Header/Info/Level").Text();
    SetText("Header/Info/Level", Format(_formatLevel, level, grade->_maxExtend));
    ShowDungeonStars(Find("Gauges"), *design, level);

    const Stat stats[] = {{"Size", dungeon->GetSize(), design->_growSize},
                          {"Style", dungeon->GetStyle(), design->_growStyle},
                          {"Resource", dungeon->GetResource(), design->_growResource},
                          {"Relic", dungeon->GetRelic(), design->_growRelic}};
    // Having no design row for the next level is what switches the popup to its MaxLevel panel.
    const auto next = design->GetDesignDungeonExtend(level + 1);
    Show("Next", next != nullptr);
    Show("MaxLevel", next == nullptr);
    // Both panels are filled whichever one shows. A size of 20 that grows by 3 gives "20", "+3"
    // and "23" under Next, and "20" under MaxLevel.
    for (const Stat& stat : stats) {
        SetText(Format("Next/Now/{0}/Value", stat.name), std::to_string(stat.now));
        SetText(Format("Next/Growth/{0}/Value", stat.name), Format("+{0}", stat.growth));
        SetText(Format("Next/After/{0}/Value", stat.name), std::to_string(stat.now + stat.growth));
        SetText(Format("MaxLevel/Now/{0}/Value", stat.name), std::to_string(stat.now));
    }
    // Extend asks this same component whether the cost can be paid, so it has to be set up for the
    // current next level on each redraw.
    if (next) Find("Next/Cost").GetOrAdd<CheckConsumeDungeonLevelUp>().init(next, this);
    UpdateLevelupItem();
}

void PopupDungeonLevelUp::UpdateLevelupItem() {
    constexpr int kTextItemHeld = 52238;
    constexpr int kTextItemLacking = 52239;
    const auto dungeon = Inventory::Instance().GetDungeonOnlyOwner(_dungeonIdx);
    const auto design = dungeon ? dungeon->GetDesignDungeon() : nullptr;
    const auto next = design ? design->GetDesignDungeonExtend(dungeon->_extend + 1) : nullptr;
    // The item is offered when the next level names both an item type and an amount above zero;
    // otherwise the lookup is skipped and the button hides.
    const auto item = next && next->_needItemType2 > 0 && next->_needItemValue2 > 0
                          ? Tables().GetDesignItem(next->_needItemType2)
                          : nullptr;
    // The button comes back whenever a level offers the item again.
    Show("Buttons/ItemUse", item != nullptr);
    if (!item) return;
    SetIcon(*item, Find<Sprite>("Buttons/ItemUse/Price/Icon"));
    // Holding exactly the needed amount counts as enough: with 5 needed, 5 held takes the first
    // text and 4 the lacking one. Both texts receive held and needed in that order.
    const std::int64_t held = Inventory::Instance().GetItemCount(item->_index);
    SetText("Buttons/ItemUse/Price/Label",
            Format(Tables().String(held >= next->_needItemValue2 ? kTextItemHeld : kTextItemLacking), held,
                   next->_needItemValue2));
    Show("Buttons/ItemUse/Price");
}

void PopupDungeonLevelUp::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return Close();
    if (name == "LevelUp") return Extend(button, false);
    if (name == "ItemUse") return Extend(button, true);
    if (name == "LevelUpInfo") {
        const auto dungeon = Inventory::Instance().GetDungeonOnlyOwner(_dungeonIdx);
        if (dungeon) Popups().Show<PopupBookDungeonLevelUp>().InitPopup(dungeon->_dungeonId);
    }
}

// Checks run from the level limit to the price, and the first that fails ends the call with its
// own message and no request.
void PopupDungeonLevelUp::Extend(Button& button, bool isUseItem) {
    const auto dungeon = Inventory::Instance().GetDungeonOnlyOwner(_dungeonIdx);
    const auto design = dungeon ? dungeon->GetDesignDungeon() : nullptr;
    const auto grade = design ? design->GetDesignDungeonGrade() : nullptr;
    // A grade can be reached just through a dungeon and its design, so this one test covers all
    // three pointers.
    if (!grade) return;
    // With a limit of 10, a dungeon at 10 stops here, while one at 9 goes on to look up the row
    // for level 10.
    if (dungeon->_extend >= grade->_maxExtend) return ToastCenter(Texts::kCannotExtend);
    const auto next = design->GetDesignDungeonExtend(dungeon->_extend + 1);
    if (!next) return ToastCenter("Abnormal Extend!!!");
    if (isUseItem && Inventory::Instance().GetItemCount(next->_needItemType2) < next->_needItemValue2)
        return ToastTop(kTextItemShort);
    if (!isUseItem && !Find("Next/Cost").Get<CheckConsumeDungeonLevelUp>().CanPay())
        return ToastCenter(Texts::kCannotPay);
    // Both requests take the same two ids. What tells the server how the level is paid is the
    // request type chosen below.
    const auto fill = [&](ExtendDungeonParamInput& input) {
        input._dungeonIdx = dungeon->_idx;
        input._dungeonId = dungeon->_dungeonId;
    };
    if (isUseItem) return SendRequest<WWWExtendDungeonUseItem>(fill, &button);
    SendRequest<WWWExtendDungeon>(fill, &button);
}
