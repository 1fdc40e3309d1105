/*
 * Shows the remodel tree of a dungeon and, for an owned one, turns it into another design; with
 * isBook set the tree can only be read. Two InitPopup overloads find the dungeon or the design and
 * share a third that sets up the tree. The tree reports a chosen node to DungeonSelect, which
 * stores _selectDungeonID and redraws the form, and ShowConditions leaves the number of unmet
 * conditions in _checkCondition. Change reads both, checks the price and sends the request, asking
 * first when the dungeon has been extended. RemodelSuccess redraws the open dungeon popups and the
 * tree.
 */
#include "features/dungeon/popup_dungeon_remodel.h"

#include "design/core/heroes/domain/design_industry.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/core/items/design_item.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/dungeon/design_dungeon_grade.h"
#include "design/feature/dungeon/design_relic_type.h"
#include "design/feature/dungeon/design_resource_type.h"
#include "design/table_manager.h"
#include "features/book/popup_book_dungeon.h"
#include "features/dungeon/dungeon_endpoints.h"
#include "features/dungeon/dungeon_remodel.h"
#include "features/dungeon/dungeon_views.h"
#include "features/dungeon/popup_dungeon.h"
#include "features/world/honor_gate.h"
#include "foundation/texts.h"
#include "state/inventory.h"
#include "state/records/industry.h"
#include "state/records/world.h"
#include "ui/cards/cards.h"
#include "ui/cards/item_card.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/costs/check_consume_lists.h"
#include "ui/design_icons.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

// In a scenario: `open DungeonRemodel 3` reads the tree of a design; `open DungeonRemodel area 5 2 0 -1` opens the
// dungeon of area 5 with design 2 highlighted at resource slot 0, as an item's link does.
REGISTER_POPUP_WITH(PopupDungeonRemodel, [](PopupDungeonRemodel& popup, const auto& words) {
    // The overloads differ by integer width: an int is a design id and opens the book view, while
    // a 64-bit value is the index of an owned dungeon.
    if (words.Get(0) != "area") return popup.InitPopup(ParseInt(words.Get(0, "0")));
    const auto area = Inventory::Instance().GetWorld(ParseInt(words.Get(1, "0")));
    // The zero for a missing area is spelled as 64-bit to keep to the owned-dungeon overload,
    // which closes the popup when it finds no dungeon.
    popup.InitPopup(area ? area->_dungeonIdx : std::int64_t{0});
    // A slot left out becomes -1, which highlights nothing.
    if (words.Count() > 2)
        popup.HighLightDungeon(ParseInt(words.Get(2)), ParseInt(words.Get(3, "-1")), ParseInt(words.Get(4, "-1")));
});

namespace {

// The first four are the refusals that Change shows, and the last is the question it asks about an
// extended dungeon.
constexpr int kTextConditionsUnmet = 53516;
constexpr int kTextSameDungeon = 53518;
constexpr int kTextNotDirect = 53517;
constexpr int kTextRemodelItemShort = 52233;
constexpr int kTextExtendedAsk = 52264;

}  // namespace

void PopupDungeonRemodel::InitPopup(std::int64_t dungeonIdx) {
    // The lookup goes through the owner's dungeons, so an index that is not found there closes the
    // popup before any node is touched.
    _dungeon = Inventory::Instance().GetDungeonOnlyOwner(dungeonIdx);
    _designDungeon = _dungeon ? _dungeon->GetDesignDungeon() : nullptr;
    if (!_designDungeon) return CloseNow();
    InitPopup();
}

void PopupDungeonRemodel::InitPopup(int dungeonId) {
    // Set before the shared InitPopup, which passes it to the tree, and before any selection, as
    // DungeonSelect reads it to decide on FindInfo and the item button.
    isBook = true;
    _dungeon = nullptr;
    _designDungeon = Tables().GetDungeon(dungeonId);
    if (!_designDungeon) return CloseNow();
    InitPopup();
    // In book mode UpdateRemodelItem shows the two-button row, so its buttons are the ones to hide
    // here.
    Hide("SelectForm/TwoButtons/LevelUpInfo");
    Hide("SelectForm/TwoButtons/Change");
    Show("Back");
}

// Expects _designDungeon to be set, as both public overloads do before calling it.
void PopupDungeonRemodel::InitPopup() {
    _unSelect = &Find("UnSelect");
    _disable = &Find("Disable");
    _selectForm = &Find("SelectForm");
    _findInfo = &Find("SelectForm/Conditions/FindInfo");
    _dungeonRemodel = &Find("Tree/RemodelTree").Get<DungeonRemodel>();
    if (!_itemDropToolTip) _itemDropToolTip = &BaseCardToolTip::AddAbove<ItemCardDropToolTip>(GetNode());
    // The panels are hidden before the tree is set up, so a selection that the tree reports during
    // setup is not hidden again afterwards.
    _unSelect->SetActive(false);
    _disable->SetActive(false);
    _selectForm->SetActive(false);
    _dungeonRemodel->SetDungeonType(_designDungeon->_index, _designDungeon->_dungeonType,
                                    WhileAlive([this](int dungeonId) { DungeonSelect(dungeonId); }), isBook);
}

// An id below 1 or without a design shows the UnSelect panel instead of the form, but is still
// stored, so ChangeProduction and UpdateRemodelItem find no design for it.
void PopupDungeonRemodel::DungeonSelect(int dungeonId) {
    _selectDungeonID = dungeonId;
    const auto design = dungeonId >= 1 ? Tables().GetDungeon(dungeonId) : nullptr;
    _unSelect->SetActive(!design);
    _selectForm->SetActive(design != nullptr);
    if (!design) return;
    // From here on _designDungeon follows the selection and no longer describes the owned dungeon.
    // Code that needs the owned one's design must ask _dungeon, as Change does.
    _designDungeon = design;
    const auto grade = design->GetDesignDungeonGrade();
    const int maxExtend = grade ? grade->_maxExtend : 0;
    View form(*_selectForm);
    ShowDungeonHeader(form.GetNode(), *design, FallenMark::None);
    // The dungeon's own node stands at its extend level; any other would be reached at level 0.
    const bool isOwn = _dungeon && _dungeon->_dungeonId == dungeonId;
    const int level = isOwn ? _dungeon->_extend : 0;
    Label& levelLabel = form.LabelAt("Header/Info/Level");
    // The label's text serves as its own format and is saved before the first overwrite. Reading
    // it on a later selection would give the finished line, with no places left to fill.
    if (_formatLevel.empty()) _formatLevel = levelLabel.Text();
    levelLabel.SetText(Format(_formatLevel, level, maxExtend));
    ShowDungeonStars(form.GetNode().Find("Gauges"), *design, level);

    const auto resource = Tables().GetResourceType(design->_resourceType);
    const auto relic = Tables().GetRelicType(design->_relicType);
    form.SetText("Production/Tabs/Resource", resource ? Tables().String(resource->_name) : "");
    form.SetText("Production/Tabs/Relic", relic ? Tables().String(relic->_name) : "");
    // Size means that no tab has been chosen yet. Otherwise the tab stays as it was when the
    // player moves to another node.
    Production view = _curProduction == Production::Size ? Production::Resource : _curProduction;
    // A pending highlight overrides the tab so that the marked card is on view, resource before
    // relic. Slots 0 and -1 open Resource, -1 and 2 open Relic. ChangeProduction sets the slot
    // back to -1 after marking, and later selections keep the player's tab.
    if (_isHightLight && _resourceHighLightSlot >= 0)
        view = Production::Resource;
    else if (_isHightLight && _relicHighLightSlot >= 0)
        view = Production::Relic;
    ChangeProduction(view);

    ShowConditions(*design);
    // Added once and set up anew for each selection. Change later asks this same component whether
    // the cost can be paid.
    Find("SelectForm/Conditions/Cost").GetOrAdd<CheckConsumeDungeonRemodel>().init(design, this);
    // FindInfo appears in the book view alone, and there only for a dungeon that some area can
    // yield by exploring.
    if (isBook)
        _findInfo->SetActive(!Tables().GetExploreDungeonFromDungeonIdToWorldList(dungeonId).empty());
    else
        _findInfo->SetActive(false);
    UpdateRemodelItem();
}

void PopupDungeonRemodel::ShowConditions(const DesignDungeonData& design) {
    constexpr int kTextIndustryLine = 52079;
    constexpr int kTextNotAllMet = 50306;
    // A need below 1 means there is none, so the total runs from 0 to 2.
    const int total = (design._needHonor >= 1 ? 1 : 0) + (design._needIndustryType >= 1 ? 1 : 0);
    // Starts with every condition unmet and is counted down for each one met. If both are needed
    // and only the honour is met, it ends at 1 and the label counts 1 of 2 in red. With no needs
    // it stays 0, which Change accepts.
    _checkCondition = total;
    std::string honourLine;
    if (design._needHonor >= 1) {
        const auto needed = Tables().GetDesignHonor(design._needHonor);
        const auto own = HonorGate::PlayerGrade();
        // A player without an honour grade counts as not meeting the need. Grades compare by
        // index, so a higher one also passes.
        const bool met = own && own->_index >= design._needHonor;
        if (met) --_checkCondition;
        honourLine = needed ? Format("{0} {1}", Tables().String(needed->_name), Tables().String(needed->_subName)) : "";
        if (!met) honourLine = Format("[ff0000]{0}[-]", honourLine);
    }
    std::string industryLine;
    if (design._needIndustryType >= 1) {
        const auto industry = Inventory::Instance().GetIndustry(design._needIndustryType);
        // The industry must be enabled as well as high enough; level alone does not meet the need.
        const bool met = industry && industry->_isEnable && industry->_level >= design._needIndustryValue;
        if (met) --_checkCondition;
        const auto row = Tables().getIndustry(design._needIndustryType);
        industryLine = Format(Tables().String(kTextIndustryLine), row ? Tables().String(row->_name) : "",
                              design._needIndustryValue);
        if (!met) industryLine = Format("[ff0000]{0}[-]", industryLine);
    }
    Label& count = LabelAt("SelectForm/Conditions/Count");
    // Saved on first use, for the same reason as _formatLevel: the label is overwritten below.
    if (_formatConditionCount.empty()) _formatConditionCount = count.Text();
    const bool allMet = _checkCondition == 0;
    const std::string counted =
        Format(_formatConditionCount, Tables().String(allMet ? Texts::kConditionMet : kTextNotAllMet),
               total - _checkCondition, total);
    count.SetText(Format(allMet ? "[00C42F]{0}[-]" : "[FF0000]{0}[-]", counted));

    Label& list = LabelAt("SelectForm/Conditions/List");
    if (_formatCondition.empty()) _formatCondition = list.Text();
    std::string lines;
    if (design._needHonor >= 1) lines = Format(_formatCondition, Tables().String(Texts::kHonour), honourLine);
    // The honour line goes through the label's own format, while the industry line is already
    // complete from its table text. The line break is added only when both are present.
    if (design._needIndustryType >= 1) lines = lines.empty() ? industryLine : lines + "\n" + industryLine;
    list.SetText(lines);
}

void PopupDungeonRemodel::ChangeProduction(Production production) {
    // Stored even when nothing valid is selected, so the next selection opens on this tab.
    _curProduction = production;
    const auto design = Tables().GetDungeon(_selectDungeonID);
    if (!design) return;
    const bool isResource = production == Production::Resource;
    SetSprite("SelectForm/Production/Tabs/Resource", isResource ? "smalltab-yellow" : "smalltab-gray");
    SetSprite("SelectForm/Production/Tabs/Relic", isResource ? "smalltab-gray" : "smalltab-yellow");
    const auto grade = design->GetDesignDungeonGrade();
    const int maxExtend = grade ? grade->_maxExtend : 0;
    const int base = isResource ? design->_resource : design->_relic;
    // The stat at full extension decides which yields appear. With base 10, growth 5 and
    // _maxExtend 4 the reach is 30: a yield needing 10 is plain, one needing 25 is crossed out,
    // and one needing 35 gets an empty card.
    const int reach = base + maxExtend * (isResource ? design->_growResource : design->_growRelic);
    const DungeonYields* yields = nullptr;
    if (const auto type = isResource ? Tables().GetResourceType(design->_resourceType) : nullptr)
        yields = &type->_resourceList;
    if (const auto type = isResource ? nullptr : Tables().GetRelicType(design->_relicType)) yields = &type->_relicList;
    Node& slots = Find("SelectForm/Production/Slots");
    // Cleared before the early return, so switching to a kind without yields does not leave the
    // other kind's cards standing.
    for (Node* slot : slots.Children()) slot->DestroyChildren();
    if (!yields) return;
    // A reference, so that setting it to -1 below resets the member and the mark is given once.
    int& highlight = isResource ? _resourceHighLightSlot : _relicHighLightSlot;
    // What the design makes: nothing beyond its reach, and crossed out what its first level does not reach yet.
    for (int k = 0; k < yields->Count(); ++k) {
        const DungeonYield& yield = *(*yields)[k];
        // Nodes are named from Slot1 while the list counts from 0. Yields beyond the last slot
        // node are not shown.
        Node* slot = slots.TryFind(Format("Slot{0}", k + 1));
        if (!slot) break;
        if (reach < yield._stat) {
            ShowItemCard(*slot, {}, CardType::Item_Reward);
            continue;
        }
        ItemCard& card =
            ShowRewardCard(*slot, yield._itemId, yield._itemCount, CardType::Item_Reward, _itemDropToolTip.Get());
        if (base < yield._stat) card.setProhibition(true);
        if (_isHightLight && k == highlight) {
            card.SetHighLight(true);
            highlight = -1;
        }
    }
}

// Chooses between two button rows, of which one is shown. The row with the item appears only
// outside the book view, and only when the design names both an item and an amount above 0.
void PopupDungeonRemodel::UpdateRemodelItem() {
    constexpr int kTextItemHeld = 52235;
    constexpr int kTextItemLacking = 52236;
    const auto design = Tables().GetDungeon(_selectDungeonID);
    const auto item = design && !isBook && design->_needRemodelingItemType2 > 0 && design->_needRemodelingItemValue2 > 0
                          ? Tables().GetDesignItem(design->_needRemodelingItemType2)
                          : nullptr;
    Show("SelectForm/ThreeButtons", item != nullptr);
    Show("SelectForm/TwoButtons", item == nullptr);
    if (!item) return;
    SetIcon(*item, Find<Sprite>("SelectForm/ThreeButtons/ItemUse/Price/Icon"));
    const std::int64_t held = Inventory::Instance().GetItemCount(item->_index);
    // Holding exactly the needed amount is enough, just as in Change.
    const int need = design->_needRemodelingItemValue2;
    SetText("SelectForm/ThreeButtons/ItemUse/Price/Label",
            Format(Tables().String(held >= need ? kTextItemHeld : kTextItemLacking), held, need));
}

// Stores the target and lets a delay of 0.25 do the focusing. Until it fires _isHightLight is not
// set here, so a selection made in between does not use up the new mark.
void PopupDungeonRemodel::HighLightDungeon(int dungeonId, int resourceSlot, int relicSlot) {
    _selectHighLightDungeonId = dungeonId;
    _resourceHighLightSlot = resourceSlot;
    _relicHighLightSlot = relicSlot;
    Delay(0.25f, &PopupDungeonRemodel::SetHighLightDungeon);
}

void PopupDungeonRemodel::SetHighLightDungeon() {
    // Set before focusing, so that a selection caused by FocusDungeon already finds the highlight
    // on.
    _isHightLight = true;
    if (_dungeonRemodel) _dungeonRemodel->FocusDungeon(_selectHighLightDungeonId);
}

// Reads the dungeon afresh from the inventory and moves the tree's current node to its design. The
// id is stored first because the tree's own ResetDungeon takes no argument. If the dungeon is no
// longer found, _dungeon stays null and Change does nothing.
void PopupDungeonRemodel::ResetDungeon(std::int64_t dungeonIdx) {
    _dungeon = Inventory::Instance().GetDungeonOnlyOwner(dungeonIdx);
    if (!_dungeon || !_dungeonRemodel) return;
    _designDungeon = _dungeon->GetDesignDungeon();
    _dungeonRemodel->_curDungeonId = _dungeon->_dungeonId;
    _dungeonRemodel->ResetDungeon();
}

void PopupDungeonRemodel::RemodelSuccess() {
    if (!_dungeon) return;
    // Taken before the redraws, since ResetDungeon replaces _dungeon at the end.
    const std::int64_t idx = _dungeon->_idx;
    // An open dungeon popup turns to the remodelled dungeon, whichever it showed; a fortress popup is redrawn only
    // while it shows that dungeon.
    if (auto* details = Popups().GetPopupScript<PopupDungeon>())
        details->InitPopup(idx, details->_isOpenDungeonList, DungeonDetails::Tab::State);
    if (auto* fortress = Popups().GetPopupScript<PopupDungeonFortress>(); fortress && fortress->CompareDungeonIdx(idx))
        fortress->InitPopup(idx, fortress->_isOpenDungeonList, DungeonDetails::Tab::State);
    ResetDungeon(idx);
}

void PopupDungeonRemodel::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close" || name == "Back") return Close();
    if (name == "Change") return Change(button, false);
    if (name == "ItemUse") return Change(button, true);
    if (name == "Resource") return ChangeProduction(Production::Resource);
    if (name == "Relic") return ChangeProduction(Production::Relic);
    if (name == "LevelUpInfo" && _selectDungeonID > 0)
        return Popups().Show<PopupBookDungeonLevelUp>().InitPopup(_selectDungeonID);
    // The list is tested again here, so a press does nothing for a dungeon that no area yields.
    if (name == "FindInfo" && !Tables().GetExploreDungeonFromDungeonIdToWorldList(_selectDungeonID).empty())
        Popups().Show<PopupBookDungeonDrop>().InitPopup(_selectDungeonID);
}

// Runs the checks in order and stops at the first failure with its own message, so unmet
// conditions are reported before a wrong target or a missing price. Both ways share all but the
// price check.
void PopupDungeonRemodel::Change(Button& button, bool isUseItem) {
    if (!_dungeon) return;
    if (_checkCondition != 0) return ToastCenter(kTextConditionsUnmet);
    if (_selectDungeonID == 0) return ToastCenter("No Select");
    if (_selectDungeonID == _dungeon->_dungeonId) return ToastCenter(kTextSameDungeon);
    // Taken from _dungeon because _designDungeon may hold the selected design by now. The target
    // must be listed as a direct step from the current design; one two steps away in the tree is
    // refused.
    const auto current = _dungeon->GetDesignDungeon();
    if (!current || !current->_canRemodelingDungeonIdList.Contains(_selectDungeonID)) return ToastTop(kTextNotDirect);
    if (isUseItem) {
        const auto target = Tables().GetDungeon(_selectDungeonID);
        // The item way compares just the item count and does not look at the cost list, which is
        // checked in the other branch.
        if (Inventory::Instance().GetItemCount(target->_needRemodelingItemType2) < target->_needRemodelingItemValue2)
            return ToastTop(kTextRemodelItemShort);
    } else if (!Find("SelectForm/Conditions/Cost").Get<CheckConsumeDungeonRemodel>().CanPay()) {
        MsgBox::Tell(Texts::kCannotPay);
        return;
    }
    // At level 0 the request goes out at once with the pressed button. An extended dungeon asks
    // first, and the answer sends without a button because it arrives after this press has been
    // handled.
    if (_dungeon->_extend == 0) return isUseItem ? GotoChangeUseItem(&button) : GotoChange(&button);
    MsgBox::Ask(kTextExtendedAsk,
                WhileAlive([this, isUseItem] { isUseItem ? GotoChangeUseItem(nullptr) : GotoChange(nullptr); }));
}

void PopupDungeonRemodel::GotoChange(Button* button) { SendChange(button, false); }
void PopupDungeonRemodel::GotoChangeUseItem(Button* button) { SendChange(button, true); }

void PopupDungeonRemodel::SendChange(Button* button, bool isUseItem) {
    // Checked again because the answer to the question can come after ResetDungeon has left
    // _dungeon null.
    if (!_dungeon) return;
    // Both requests carry the same three values: the dungeon's index, the design it has now and
    // the design chosen. They are read at sending time, so a selection changed since Change ran
    // would be the one sent.
    const auto fill = [&](ChangeDungeonParamInput& input) {
        input._dungeonIdx = _dungeon->_idx;
        input._dungeonId = _dungeon->_dungeonId;
        input._changeDungeonId = _selectDungeonID;
    };
    if (isUseItem) return SendRequest<WWWChangeDungeonUseItem>(fill, button);
    SendRequest<WWWChangeDungeon>(fill, button);
}
