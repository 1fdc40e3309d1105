/*
 * Runs the album of dungeons and the one of fortresses, plus two smaller popups for where a
 * dungeon is found and what its extensions cost. A filter choice refills `_viewList`, `InitList`
 * draws it as rows of cards, and a picked card goes through `SelectObject` to `DungeonSelect`,
 * which redraws the info panel from the design tables. Both albums share this code and branch on
 * `IsFortress()`. In chooser mode the same book serves the quick-expedition screen: it shows
 * rewards, lets items be marked for sale and hands the choice back. The selected id, the sell
 * marks and the sell check mark must therefore be set before the panel is redrawn.
 */
#include "features/book/popup_book_dungeon.h"

#include "design/core/heroes/lord/design_honor.h"
#include "design/core/items/design_item.h"
#include "design/feature/dungeon/design_dungeon_extend.h"
#include "design/feature/dungeon/design_dungeon_grade.h"
#include "design/feature/dungeon/design_relic_type.h"
#include "design/feature/dungeon/design_resource_type.h"
#include "design/feature/world/design_rumor.h"
#include "design/feature/world/design_rumor_schedule.h"
#include "design/table_manager.h"
#include "features/book/book_find_lines.h"
#include "features/dungeon/dungeon_views.h"
#include "features/dungeon/popup_dungeon_remodel.h"
#include "features/missions/mission_endpoints.h"
#include "features/world/expedition/popup_expedition_quick_setting.h"
#include "foundation/log.h"
#include "foundation/util.h"
#include "state/game_data.h"
#include "state/records/expedition.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/controls/gauges.h"
#include "ui/controls/label_widgets.h"
#include "ui/costs/check_consume_lists.h"
#include "ui/design_icons.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"
#include "ui/util_lists.h"
#include "ui/util_nodes.h"

namespace {

constexpr int kTextFoundAfterRemodel = 62611, kTextFoundNowhere = 62612;
constexpr int kTextSpecialFound = 62615, kTextSpecialRumour = 62616;
constexpr int kTextNotForSale = 66540, kTextSlotRefused = 66542;
// The item id that a marked reward is displayed under, with the item's sale price as its count.
constexpr int kCurrencyForSale = 205;
// A name's position is the filter mode, and the name is also that of the button's node. `filter`
// and `Message` both index this array up to `FilterCount()`, so the order must stay in step with
// the modes that `RowsOf` takes.
constexpr std::array kFilterNames{"Fire", "Water", "Forest", "Sun", "Moon", "Special"};

using Production = BookOfDungeons::Production;

// True when the current schedule lists at least one rumour of the special-dungeon type. Without a
// schedule the answer is false, and ids that have no rumour row are passed over.
bool IsSpecialRumourRunning() {
    const auto& schedule = GameData::Instance()._curRumor._rumorSchedule;
    if (!schedule) return false;
    return schedule->_rumorList.Any([](int id) {
        const auto rumour = Tables().getRumor(id);
        return rumour && rumour->_type == DesignRumorData::eType::specialDungeon;
    });
}

// A dungeon counts as found when the table gives at least one world place where exploring leads to
// it.
bool IsFoundSomewhere(int dungeonId) { return !Tables().GetExploreDungeonFromDungeonIdToWorldList(dungeonId).empty(); }

}  // namespace

// The words are the dungeon id, then "chooser", then "sell". A missing id becomes 0, which selects
// the first card, and any other second or third word leaves its mode off.
REGISTER_POPUP_WITH(PopupBookDungeon, [](PopupBookDungeon& popup, const auto& words) {
    popup.InitPopup(ParseInt(words.Get(0, "0")), words.Get(1) == "chooser", words.Get(2) == "sell");
});
REGISTER_POPUP_WITH(PopupBookFortress, [](PopupBookFortress& popup, const auto& words) {
    popup.InitPopup(ParseInt(words.Get(0, "0")), words.Get(1) == "chooser", words.Get(2) == "sell");
});
// Unlike the two books, this popup has no default for its id, so the caller must pass one.
REGISTER_POPUP_WITH(PopupBookDungeonDrop,
                    [](PopupBookDungeonDrop& popup, const auto& words) { popup.InitPopup(ParseInt(words[0])); });
REGISTER_POPUP_WITH(PopupBookDungeonLevelUp,
                    [](PopupBookDungeonLevelUp& popup, const auto& words) { popup.InitPopup(ParseInt(words[0])); });

// Turns a filter mode into rows. Special is a kind of dungeon rather than an attribute, so that
// mode changes the kind asked for, while a fortress book asks for fortresses in every mode. Rows
// without the album flag are dropped.
List<Shared<DesignDungeonData>> BookOfDungeons::RowsOf(int mode) const {
    const bool isSpecial = !IsFortress() && mode == ToInt(PopupBookDungeon::listFilter::Special);
    const DungeonKind kind = IsFortress() ? DungeonKind::Fortress
                             : isSpecial  ? DungeonKind::Special
                                          : DungeonKind::Normal;
    return Tables().GetDungeonListFromAttribute(mode, kind).Where([](const auto& row) { return row->_isAlbum; });
}

// Walks back along the remodelling chain to the nearest earlier dungeon that can be found in the
// world, or returns 0 when the chain ends first. If 30 is remodelled from 20 and 20 from 10, and
// only 10 is found, the result for 30 is 10. Every id on the chain needs a row in the dungeon
// table.
int BookOfDungeons::FoundPredecessor(const DesignDungeonData& dungeon) {
    int id = dungeon._remodelingPrevDungeonId;
    while (id != 0 && !IsFoundSomewhere(id)) id = Tables().GetDungeon(id)->_remodelingPrevDungeonId;
    return id;
}

Node& BookOfDungeons::Info() const { return Find("Info"); }

void BookOfDungeons::InitPopup(int dungeonId, bool isExpeditionQuickSetting, bool isQuickSell) {
    // The tooltips come first because the selection at the end of this method already attaches
    // them to the cards it makes.
    _itemToolTip = BaseCardToolTip::AddAbove<ItemCardToolTip>(GetNode());
    _itemDropToolTip = BaseCardToolTip::AddAbove<ItemCardDropToolTip>(GetNode());
    _isExpeditionQuickSetting = isExpeditionQuickSetting;
    const View info(Info());
    info.Show("ResourceInfo", !isExpeditionQuickSetting);
    // This node's visibility is itself the sell state, which `IsSellOn` reads back, so it has to
    // be set before the first selection draws the rewards.
    info.Show("Sele/Circle/Check", isQuickSell);
    if (IsFortress()) Hide("PositionSortSet/Filter/Special");
    // Read once at opening; `DungeonSelect` uses it to choose the text for special dungeons.
    _checkSpecialDungeonRumor = !IsFortress() && IsSpecialRumourRunning();

    int start = 0;
    if (const auto design = dungeonId != 0 ? Tables().GetDungeon(dungeonId) : nullptr) {
        // Attributes count from 1 and filter modes from 0, so attribute 3 opens mode 2. The clamp
        // keeps an attribute of 0 or 6 on modes 0 and 4, so that an odd value cannot land on the
        // Special filter.
        start = !IsFortress() && design->_type == DungeonKind::Special ? ToInt(PopupBookDungeon::listFilter::Special)
                                                                       : std::clamp(design->_attribute - 1, 0, 4);
    }
    // The order matters: `filter` fills `_viewList`, `InitList` makes cards from it, and
    // `FirstSelect` searches those cards.
    filter(start);
    InitList(true);
    FirstSelect(dungeonId);

    const auto grade = Tables().GetDesignHonorByPoint(GameData::Instance().honorPoint);
    const auto gate = TryParseInt(Tables().GameConfig("MENUOPEN_SUPPRESSOR"));
    // The way to the fortresses shows only in chooser mode and once the player's honour grade
    // index reaches the configured number. If the grade is missing or the setting does not parse,
    // the button stays hidden.
    if (!IsFortress())
        Show("Info/TopLabel/GoFortress", isExpeditionQuickSetting && grade && gate && grade->_index >= *gate);
    if (IsFortress()) Show("Info/TopLabel/GoDungeon", isExpeditionQuickSetting);
    WWWMissionProgress::SendProgress(WWWMissionProgress::Condition::Book_Dungeon, 1, false, 0);
}

// Opens the book as a chooser for an expedition slot. An empty slot, or one without a dungeon,
// starts at the first card with selling off.
void BookOfDungeons::InitPopup(const Shared<ExpeditionQuickSettingData>& slot) {
    const auto design = slot && slot->_dungeonId > 0 ? Tables().GetDungeon(slot->_dungeonId) : nullptr;
    // A slot that holds a fortress cannot be shown here, so this book opens on its first dungeon
    // and the fortress book goes on top with the slot. `ChooseForExpedition` relies on that
    // stacking when it closes both.
    if (!IsFortress() && design && design->_type == DungeonKind::Fortress) {
        InitPopup(0, true, false);
        Popups().Show<PopupBookFortress>().InitPopup(slot);
        return;
    }
    // The slot's marks go in before the shared opening because that draws the rewards. They
    // survive the first selection, since `SelectObject` clears marks only when a card was selected
    // before.
    if (slot) _sellItemList.Append(slot->_sellItemList);
    InitPopup(slot ? slot->_dungeonId : 0, true, slot && slot->_isQuickSell == 1);
}

// Marks the active filter, disables its button so that it cannot be chosen again, and refills
// `_viewList`. It draws no cards; the caller follows it with `InitList`.
void BookOfDungeons::filter(int mode) {
    _Filter = mode;
    for (int i = 0; i < FilterCount(); ++i) {
        Node& button = Find("PositionSortSet/Filter").Find(kFilterNames[i]);
        View(button).Show("On", i == mode);
        View(button).Show("Off", i != mode);
        button.Get<Button>().SetEnabled(i != mode);
    }
    _viewList = RowsOf(mode);
}

// With `initPos` the list is set up anew from the row layout and scrolled to its start. Without it
// the existing rows are refilled and the scroll position is left alone.
void BookOfDungeons::InitList(bool initPos) {
    Show("Nothing", _viewList.empty());
    // Rounds up, so that a part-filled last row is counted: with 5 cards to a row, 11 dungeons
    // would need (11 + 4) / 5 = 3 rows. An empty list still gets one row, whose cards `UpdateList`
    // hides.
    const int rows = std::max(1, (_viewList.Count() + _rowCount - 1) / _rowCount);
    ScrollView& scrollView = Find<ScrollView>("PositionList/ScrollView");
    const auto fill = [this](Node& row, int, int realIndex) { UpdateList(row, realIndex); };
    if (initPos) {
        Util::SetupWrapContentItem(scrollView, *FindAsset<Layout>("Book/DungeonRow"), rows, fill);
        scrollView.ResetPosition();
    } else {
        Util::UpdateWrapContentItem(scrollView, rows, fill);
    }
}

void BookOfDungeons::UpdateList(Node& row, int realIndex) {
    // The sign of the list's index is dropped, so -2 and 2 both mean row 2.
    const int rowIndex = std::abs(realIndex);
    row.SetName(ToString(rowIndex));
    for (int c = 0; c < _rowCount; ++c) {
        Node& card = row.Find("Cards").Child(c);
        const int i = rowIndex * _rowCount + c;
        // The name is the card's position in `_viewList`. `SelectObject` parses it and
        // `FirstSelect` searches by it, so it must be rewritten whenever a row is refilled.
        card.SetName(ToString(i));
        card.SetActive(i < _viewList.Count());
        // The last row may have more cards than dungeons left; the spare ones were hidden just
        // above and have no design to read.
        if (i >= _viewList.Count()) continue;
        const DesignDungeonData& design = *_viewList[i];
        const View view(card);
        view.SetSprite("Icon", design._folder + design._atlas, design._image);
        const auto grade = design.GetDesignDungeonGrade();
        // The grade mark is left out for grade 1, for a design without a grade row, and for kinds
        // other than normal and special.
        const bool showsGrade = design._dungeonGrade != 1 && grade &&
                                (design._type == DungeonKind::Normal || design._type == DungeonKind::Special);
        view.Show("Grade", showsGrade);
        if (showsGrade) view.SetSprite("Grade", grade->_image);
        view.SetText("Name", Tables().String(design._name));
        // The mark follows the selected id, not the card, so it comes out right when a row is
        // filled again for other dungeons.
        view.Show("Select", design._index == _selectedDungeonId);
        AddFallenEvent(design, card);
    }
}

// Selects the card of `dungeonId`, or the first card for 0. An empty list leaves the info panel as
// it was.
void BookOfDungeons::FirstSelect(int dungeonId) {
    if (_viewList.empty()) return;
    Node& rows = Find("PositionList/ScrollView/Col");
    if (dungeonId == 0) {
        if (rows.ChildCount() > 0) SelectObject(rows.Child(0).Find("Cards").Child(0).Get<Button>());
        return;
    }
    const auto found = std::ranges::find(_viewList, dungeonId, &DesignDungeonData::_index);
    // Cards are named by position, so the id is first turned into its place in `_viewList`: the
    // third dungeon is looked up as "2".
    const std::string wanted = ToString(static_cast<int>(found - _viewList.begin()));
    for (Node* row : rows.Children()) {
        if (Node* card = row->Find("Cards").TryFind(wanted)) {
            return SelectObject(card->Get<Button>());
        }
    }
    // Beyond the rows that the list has made: the panel shows it without a card's mark.
    DungeonSelect(dungeonId);
}

void BookOfDungeons::SelectObject(Button& button) {
    const auto index = TryParseInt(button.GetNode().Name());
    // A card whose name is not a position within the current list is ignored.
    if (!index || *index < 0 || *index >= _viewList.Count()) return;
    bool needsRefresh = false;
    if (_selectedObject) {
        _selectedObject->SetActive(false);
        // Sell marks belong to the dungeon that was shown, so moving on from a selected card drops
        // them.
        _sellItemList.clear();
    } else {
        // An id without a card means that `FirstSelect` showed a dungeon whose row did not exist
        // yet. That row may since have been made with its mark on, so the rows are refilled to
        // clear it.
        needsRefresh = _selectedDungeonId > 0;
    }
    _selectedObject = button.GetNode().Find("Select");
    _selectedObject->SetActive(true);
    _selectedDungeonId = _viewList[*index]->_index;
    // This must follow the change of `_selectedDungeonId`, which `UpdateList` compares with each
    // card to place the mark.
    if (needsRefresh) InitList(false);
    DungeonSelect(_selectedDungeonId);
    Util::MoveScrollView(Find<ScrollView>("PositionList/ScrollView"), button.GetNode(), false, true);
}

// Fills the whole info panel for one dungeon. `SelectItem` and `FlipSell` also call it with the
// current id, simply to redraw. An id below 1 or without a design leaves the panel unchanged,
// though the id is still stored.
void BookOfDungeons::DungeonSelect(int dungeonId) {
    _selectedDungeonId = dungeonId;
    if (dungeonId < 1) return;
    const auto design = Tables().GetDungeon(dungeonId);
    if (!design) return;
    const View info(Info());
    info.SetText("TopLabel/Name", Tables().String(design->_name));
    SetDungeonIcon(*design, info.GetNode().Find<Sprite>("Infomation/Icon"));
    info.SetText("Infomation/Name", Tables().String(design->_name));
    const auto grade = design->GetDesignDungeonGrade();
    info.SetText("Infomation/Grade", grade ? Tables().String(grade->_name) : std::string());
    info.SetSprite("Infomation/Attribute/Icon", design->GetAttributeSpriteName());

    const bool isSpecial = design->_type == DungeonKind::Special;
    // Special dungeons and fortresses show their visitors in place of the four stat gauges.
    const bool listsVisitors = isSpecial || IsFortress();
    info.Show("VisitorInfo", listsVisitors);
    info.Show("Graph", !listsVisitors);
    if (listsVisitors) {
        ShowDungeonVisitors(Info().Find("VisitorInfo/Grid"), *design);
    } else if (grade) {
        // The three arrays are read with the same index, so size, style, resource and relic must
        // keep this order in each of them.
        const std::pair<std::string_view, DungeonStatType> gauges[]{{"Size", DungeonStatType::Size},
                                                                    {"Style", DungeonStatType::Style},
                                                                    {"Resource", DungeonStatType::Resource},
                                                                    {"Relic", DungeonStatType::Relic}};
        const int bases[]{design->_size, design->_style, design->_resource, design->_relic};
        const int growths[]{design->_growSize, design->_growStyle, design->_growResource, design->_growRelic};
        for (int k = 0; k < 4; ++k) {
            info.GetNode()
                .Find(Format("Graph/{0}/Gauge", gauges[k].first))
                .Get<StarGauge>()
                .SetGauge(gauges[k].second, 0, grade->_maxExtend, bases[k], growths[k]);
        }
    }
    if (!IsFortress() || !_isExpeditionQuickSetting) {
        // Keeps the tab that was open for the previous dungeon. `ChangeProduction` draws no cards
        // for Size, so that value falls back to Resource.
        ChangeProduction(_curProduction == Production::Size ? Production::Resource : _curProduction);
    }

    const bool outside = !_isExpeditionQuickSetting;
    const bool isNormal = design->_type == DungeonKind::Normal;
    // The information buttons belong to plain browsing; choosing for an expedition hides them all.
    info.Show("Buttons/FindInfo", outside && (IsFortress() || isNormal));
    info.Show("Buttons/LevelUpInfo", outside && !IsFortress() && isNormal && design->_needExtendItemType > 0);
    info.Show("Buttons/RevolutionInfo",
              outside && !IsFortress() && isNormal && !design->_canRemodelingDungeonIdList.empty());
    // A special dungeon gets a line of text about finding it, except when
    // `CheckDungeonFallenEvent` reports it. The wording depends on whether a special-dungeon
    // rumour was running when the book opened.
    const bool showsSpecialFind = outside && !IsFortress() && isSpecial && !Tables().CheckDungeonFallenEvent(dungeonId);
    info.Show("Buttons/SpecialDungeonFindInfo", showsSpecialFind);
    if (showsSpecialFind) {
        info.SetText("Buttons/SpecialDungeonFindInfo",
                     Tables().String(_checkSpecialDungeonRumor ? kTextSpecialRumour : kTextSpecialFound));
    }
    for (const char* chooser : {"QuickExpeditionSetting", "QuickExpeditionReward", "Sele"}) {
        info.Show(chooser, _isExpeditionQuickSetting);
    }
    // Comes after every button has been shown or hidden, so that the grid lays out the final set.
    info.GetNode().Find<Grid>("Buttons").Reposition();
    if (_isExpeditionQuickSetting) ShowRewards(*design);
}

bool BookOfDungeons::IsSellOn() const { return Info().Find("Sele/Circle/Check").IsActive(); }

// Rebuilds the reward cards from nothing, so any change to the marks or to the sell state needs a
// call here, which `DungeonSelect` makes in chooser mode.
void BookOfDungeons::ShowRewards(const DesignDungeonData& dungeon) {
    Node& grid = Info().Find("QuickExpeditionReward/ItemCard/Grid");
    grid.DestroyChildren();
    const bool isSellOn = IsSellOn();
    Info().Find("QuickExpeditionReward/HighLight").SetActive(isSellOn);
    const bool isSpecial = !IsFortress() && dungeon._type == DungeonKind::Special;
    for (int k = 0; k < dungeon._visitItemTypeList.Count(); ++k) {
        const int itemId = dungeon._visitItemTypeList[k];
        const auto item = Tables().GetDesignItem(itemId);
        // Skips an item without a design but keeps `k` counting, so the later items still match
        // their own entries in `_visitItemValue`.
        if (!item) continue;
        const bool isMarked = _sellItemList.Contains(itemId);
        // A marked item is paid back in currency, at its sale price alone.
        auto shown = isMarked ? DisplayItem(kCurrencyForSale, item->_salePrice)
                              : DisplayItem(itemId, dungeon._visitItemValue.Get(k));
        ItemCard& card = AddCard<ItemCard>(grid);
        // `SelectItem` reads the item id back from this name.
        card.GetNode().SetName(ToString(itemId));
        card.setCard(shown, CardType::Item_Expedition_Reward, false, isSpecial ? _itemToolTip.Get() : nullptr);
        if (!isSpecial) card.Select(isMarked);
        if (isSellOn) {
            card.SetToolTip(nullptr);
            // While selling is on, only items of type 1 take a click that marks them; the others
            // answer with a message instead.
            if (item->_type == 1) {
                card._btn->onClick.Set(this, &BookOfDungeons::SelectItem);
            } else {
                card.SetMessage(Tables().String(kTextNotForSale));
            }
        } else {
            card.SetToolTip(_itemToolTip.Get(), true);
        }
    }
    grid.Get<Grid>().Reposition();
}

void BookOfDungeons::SelectItem(Button& button) {
    Log::Normal("select item: " + button.GetNode().Name());
    if (!IsSellOn()) return;
    const auto itemId = TryParseInt(button.GetNode().Name());
    if (!itemId) return;
    // `Remove` tells whether the item was marked. If it was not, it gets marked now, so a second
    // click undoes the first.
    if (!_sellItemList.Remove(*itemId)) _sellItemList.Add(*itemId);
    // The redraw destroys the reward cards, including the clicked one, so `button` must not be
    // used after this call.
    DungeonSelect(_selectedDungeonId);
}

// Shows what the selected dungeon yields on one tab. Each entry asks for a minimum stat, which is
// compared with the dungeon's stat now and at full extension.
void BookOfDungeons::ChangeProduction(Production production) {
    _curProduction = production;
    const auto design = Tables().GetDungeon(_selectedDungeonId);
    if (!design) return;
    Node& slots = Info().Find("ResourceInfo/Production");
    // Clearing comes before the early returns, so a dungeon without a yield table shows empty
    // slots and not the previous dungeon's items.
    for (Node* slot : slots.Children()) slot->DestroyChildren();
    const View tabs(Info().Find("ResourceInfo"));
    const bool isRelic = production == Production::Relic;
    if (production != Production::Relic && production != Production::Resource) return;
    tabs.GetNode().Find<Button>("Resource").SetNormalSprite(isRelic ? "smalltab-gray" : "smalltab-yellow");
    tabs.GetNode().Find<Button>("Relic").SetNormalSprite(isRelic ? "smalltab-yellow" : "smalltab-gray");
    const auto relics = isRelic ? Tables().GetRelicType(design->_relicType) : nullptr;
    const auto resources = isRelic ? nullptr : Tables().GetResourceType(design->_resourceType);
    if ((isRelic && !relics) || (!isRelic && !resources)) return;
    const auto& entries = isRelic ? relics->_relicList : resources->_resourceList;
    const int base = isRelic ? design->_relic : design->_resource;
    const int growth = isRelic ? design->_growRelic : design->_growResource;
    const auto grade = design->GetDesignDungeonGrade();
    // The stat at the last extension: a base of 40 growing by 5 over 10 extensions gives 90.
    // Without a grade there are no extensions and the base stands.
    const int top = base + (grade ? grade->_maxExtend : 0) * growth;
    for (int j = 1; j <= entries.Count(); ++j) {
        // The layout has a slot for each entry of the longest list; a failed lookup names the one that it lacks.
        Node& slot = slots.Find(Format("Slot{0}", j));
        const DungeonYield& entry = *entries[j - 1];
        ItemCard& card = AddCard<ItemCard>(slot);
        // With a base of 40 and a top of 90, an entry that needs 95 is out of reach and gets a
        // blank card.
        if (top < entry._stat) {
            card.setCard(nullptr, CardType::Item_Reward);
            continue;
        }
        card.setCard(DisplayItem(entry._itemId, entry._itemCount), CardType::Item_Reward, false,
                     _itemDropToolTip.Get());
        // An entry that needs 60, with a base of 40 and a top of 90, shows its item but marked as
        // prohibited, because only extending the dungeon reaches it. One that needs 40 or less is
        // unmarked.
        if (base < entry._stat) card.setProhibition(true, -1);
    }
}

// Tries three answers in order: the list of places if the dungeon itself is found, an offer to
// open remodelling if an earlier form is found, and otherwise a short notice.
void BookOfDungeons::FindInfo() {
    const auto design = Tables().GetDungeon(_selectedDungeonId);
    if (!design) return;
    if (IsFoundSomewhere(design->_index)) return Popups().Show<PopupBookDungeonDrop>().InitPopup(design->_index);
    if (FoundPredecessor(*design) > 0) {
        // The answer reads `_selectedDungeonId` when it runs, not when the box is shown.
        MsgBox::Instance().Show(MsgBox::MSGBOXTYPE::MsgBox_One, kTextFoundAfterRemodel,
                                MsgBox::Answers(WhileAlive(
                                    [this] { Popups().Show<PopupDungeonRemodel>().InitPopup(_selectedDungeonId); })));
        return;
    }
    ToastCenter(kTextFoundNowhere);
}

void BookOfDungeons::ChooseForExpedition() {
    // The book opens in this mode only over the quick-expedition screen, which cannot close while the book covers it.
    auto* setting = Popups().GetPopupScript<PopupExpeditionQuickSetting>();
    // A refusal leaves the book open, so that another dungeon can be chosen.
    if (!setting || !setting->CheckDungeon(_selectedDungeonId)) return ToastTop(kTextSlotRefused);
    // The choice is handed over before closing, since the sell state and the marks live in this
    // popup.
    setting->SelectDungeon(_selectedDungeonId, IsSellOn(), _sellItemList);
    // The fortress chooser lies over the dungeon book, so both have to go to bring the expedition
    // screen back.
    if (IsFortress()) Popups().Close(PopupType::BookDungeon);
    Close();
}

// Turning selling on or off drops the marks either way. The check mark changes before the redraw
// because `ShowRewards` reads it.
void BookOfDungeons::FlipSell() {
    const bool isOn = !IsSellOn();
    Info().Find("Sele/Circle/Check").SetActive(isOn);
    Info().Find("QuickExpeditionReward/HighLight").SetActive(isOn);
    _sellItemList.clear();
    DungeonSelect(_selectedDungeonId);
}

void BookOfDungeons::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "No" || name == "Close") return Close();
    // Filter, sell and card buttons are told apart by their parent node; cards in particular have
    // only a number for a name.
    const Node* parent = button.GetNode().Parent();
    if (parent && parent->Name() == "Sele") return FlipSell();
    if (parent && parent->Name() == "Filter") {
        for (int i = 0; i < FilterCount(); ++i) {
            if (name != kFilterNames[i]) continue;
            // The old selection is forgotten before the list is rebuilt. Otherwise `SelectObject`
            // would take the first card of the new list for a move away from a card of the old
            // one.
            _selectedObject = {};
            _selectedDungeonId = 0;
            filter(i);
            InitList(true);
            return FirstSelect(0);
        }
        return;
    }
    if (name == "Resource") return ChangeProduction(Production::Resource);
    if (name == "Relic") return ChangeProduction(Production::Relic);
    if (name == "GoFortress") return Popups().Show<PopupBookFortress>().InitPopup(0, true, false);
    // Closing the fortress book uncovers the dungeon book that it was opened from.
    if (name == "GoDungeon") return Close();
    if (parent && parent->Name() == "Cards") return SelectObject(button);
    // The buttons below act on the selected dungeon, so they do nothing until there is one.
    if (_selectedDungeonId == 0) return;
    if (name == "FindInfo") return FindInfo();
    if (name == "LevelUpInfo") return Popups().Show<PopupBookDungeonLevelUp>().InitPopup(_selectedDungeonId);
    if (name == "RevolutionInfo") return Popups().Show<PopupDungeonRemodel>().InitPopup(_selectedDungeonId);
    if (name == "QuickExpeditionSetting") ChooseForExpedition();
}

// The find list

void PopupBookDungeonDrop::InitPopup(int dungeonId) {
    BookFindLines::ForDungeon(dungeonId).ShowIn(GetNode());
    // Routes clicks on links in the text to `moveUrl`, which passes them on to `BookFindLines`.
    TextLink::Add(Find<Label>("ScrollView/Label"), WhileAlive([this](const std::string& url) { moveUrl(url); }));
}

void PopupBookDungeonDrop::moveUrl(const std::string& url) {
    if (!url.empty()) BookFindLines::Follow(url);
}

void PopupBookDungeonDrop::Message(Button& button) {
    if (button.Name() == "No" || button.Name() == "Close") Close();
}

// The extension table

void PopupBookDungeonLevelUp::InitPopup(int dungeonId) {
    constexpr int kScrollingRows = 6;
    const auto design = Tables().GetDungeon(dungeonId);
    const auto grade = design ? design->GetDesignDungeonGrade() : nullptr;
    // Without a dungeon or its grade there is no extension limit to build the table from, so the
    // popup closes at once.
    if (!grade) return Close();
    const int last = grade->_maxExtend;
    Node& grid = Find("ScrollView/Grid");
    Util::RemoveChild(grid);
    // Both ends count: row 0 is the dungeon before any extension, so a limit of 10 makes 11 rows.
    for (int e = 0; e <= last; ++e) {
        Node& row = Instantiate("Book/ExtensionRow", &grid);
        row.SetName(ToString(e));
        const View stats(row.Find("DungeonStat"));
        stats.FillText("Level", e, last);
        // Growth is added once per extension: a size of 40 growing by 5 shows 55 in row 3. The
        // other stats work the same way.
        stats.FillText("Size", design->_size + e * design->_growSize);
        stats.FillText("Style", design->_style + e * design->_growStyle);
        stats.FillText("Resource", design->_resource + e * design->_growResource);
        stats.FillText("Relic", design->_relic + e * design->_growRelic);
        const auto extension = design->GetDesignDungeonExtend(e);
        // A level without an extension design shows the "Nothing" label in place of costs.
        View(row).Show("ConsumeCondition/Nothing", !extension);
        if (extension) row.Find("ConsumeCondition").GetOrAdd<CheckConsumeDungeonLevelUp>().init(extension, this);
    }
    grid.Get<Grid>().Reposition();
    ScrollView& scrollView = Find<ScrollView>("ScrollView");
    scrollView.ResetPosition();
    // Scrolling is enabled only when the rows outnumber six: a limit of 5 makes 6 rows and stays
    // still, while a limit of 6 makes 7 and scrolls.
    scrollView.SetEnabled(last + 1 > kScrollingRows);
}

void PopupBookDungeonLevelUp::Message(Button& button) {
    if (button.Name() == "No" || button.Name() == "Close") Close();
}
