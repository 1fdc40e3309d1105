/*
 * Runs three popups that lead from one to the next by monster id: a list of album monsters of one
 * fight type, the page of the monster clicked, and the places where that monster is found. The
 * list is rebuilt from the album at each change of filter or order. The page holds one display
 * monster in `_newMon`; its toggles change the levels of that monster and then redraw the figures
 * from it. Opening the list or a page reports progress, while the list of places does not.
 */
#include "features/book/popup_book_monster.h"

#include "design/core/battle/design_attribute.h"
#include "design/core/battle/design_skill.h"
#include "design/core/heroes/design_character_enchant.h"
#include "design/core/heroes/domain/design_adventurer.h"
#include "design/core/monsters/design_monster_grade.h"
#include "design/core/monsters/design_monster_nature.h"
#include "design/core/monsters/design_monster_size.h"
#include "design/core/monsters/design_monster_type.h"
#include "design/feature/other_world/design_fort.h"
#include "design/feature/world/design_camp.h"
#include "design/feature/world/design_explore.h"
#include "design/feature/world/design_world.h"
#include "design/table_manager.h"
#include "features/book/book_find_lines.h"
#include "features/book/book_rows.h"
#include "features/missions/mission_endpoints.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "model/monster.h"
#include "state/game_data.h"
#include "state/union_manager.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/skill_card_tool_tip.h"
#include "ui/cards/tool_tips/stat_tool_tips.h"
#include "ui/controls/label_widgets.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/object_rig.h"
#include "ui/util_lists.h"
#include "ui/util_nodes.h"

namespace {

constexpr int kTextFortress = 62535;

const DesignMonster& Monsters() { return TableManager::Get<DesignMonster>(); }

// Takes a row of any table that has a `_name` text. A lookup that found nothing yields an empty
// string, so the label goes blank and callers need no null check.
template <class Row>
std::string MonsterBookName(const Shared<Row>& row) {
    return row ? Tables().String(row->_name) : std::string();
}

/// Both lists of a monster book's openings count towards the same missions and unions.
void ReportMonsterBook() {
    WWWMissionProgress::SendProgress(WWWMissionProgress::Condition::Book_Monster, 1, false, 0);
    UnionManager::Instance().SendProgress(UnionManager::Condition::Book_Monster, 0, 1, false);
}

}  // namespace

REGISTER_POPUP(PopupBookMonster);
// The first word is parsed as the monster id, so whatever opens the page by words must pass at
// least that one.
REGISTER_POPUP_WITH(PopupBookMonsterDetail,
                    [](PopupBookMonsterDetail& popup, const auto& words) { popup.InitPopup(ParseInt(words[0])); });
REGISTER_POPUP_WITH(PopupBookMonsterDrop,
                    [](PopupBookMonsterDrop& popup, const auto& words) { popup.InitPopup(ParseInt(words[0])); });

// The book

DesignMonster::Rows PopupBookMonster::SortAndFilter(const DesignMonster::Rows& album, int fightType, bool isAscending) {
    // Only rows of the one fight type remain; there is no value that lists them all together.
    DesignMonster::Rows shown = album.Where([&](const auto& row) { return row->_fightType == fightType; });
    std::ranges::sort(shown, [&](const auto& a, const auto& b) {
        // `isAscending` turns the grades only; within a grade the higher level comes first either
        // way. Grade 3 level 10, grade 3 level 20 and grade 5 level 1 sort descending as 5/1,
        // 3/20, 3/10 and ascending as 3/20, 3/10, 5/1.
        if (a->_grade != b->_grade) return isAscending ? a->_grade < b->_grade : a->_grade > b->_grade;
        return a->_level > b->_level;
    });
    return shown;
}

void PopupBookMonster::InitPopup() {
    _SortList = _viewList = Monsters().GetMonsterListFromAlbum();
    // Starts ascending because `Sort` flips the grade entry straight away, so the book opens with
    // the highest grade first.
    _SortAscending = {true, true};
    Sort(listSort::grade);
    onSortAndFilter(false, true);
    ReportMonsterBook();
}

// Flips the order of that column and redraws the buttons, but leaves the cards alone:
// `onSortAndFilter` has to follow for the list to change.
void PopupBookMonster::Sort(listSort mode) {
    _Sort = mode;
    bool& ascending = _SortAscending[ToInt(mode)];
    ascending = !ascending;
    changeUI();
}

void PopupBookMonster::onSortAndFilter(bool, bool initPos) {
    // Fetched in full again because the last pass left `_SortList` holding a single fight type;
    // filtering that for another type would give nothing.
    _SortList = Monsters().GetMonsterListFromAlbum();
    UpdateFilter();
    _SortList = SortAndFilter(_SortList, _filterFightType, _SortAscending[0]);
    _viewList = _SortList;
    InitList(initPos);
}

void PopupBookMonster::UpdateFilter() {
    // The five buttons are named by the fight type they stand for, and `Message` parses the same
    // name back into `_filterFightType`.
    for (int type = 1; type <= 5; ++type) {
        const View button(Find("PositionSortSet/Filter").Find(ToString(type)));
        button.Show("On", type == _filterFightType);
        button.Show("Off", type != _filterFightType);
    }
}

void PopupBookMonster::changeUI() {
    // Ties each button's node name to its entry in `_SortAscending`. The yellow sprite marks the
    // column in `_Sort`, while the arrow shows each column's own direction.
    const std::pair<std::string_view, listSort> buttons[]{{"Grade", listSort::grade}, {"Level", listSort::name}};
    for (const auto& [name, sort] : buttons) {
        const View button(Find("PositionSortSet").Find(name));
        button.SetSprite("Arrow", _SortAscending[ToInt(sort)] ? "tri-up" : "tri");
        const char* sprite = _Sort == sort ? "subbt01-yellow" : "subbt01-gray";
        Button& control = button.GetNode().Get<Button>();
        control.SetNormalSprite(sprite);
        control.SetStateSprites(sprite, sprite);
    }
}

void PopupBookMonster::InitList(bool initPos) {
    // Rounds up so that a part-filled last row is counted, and never goes below one row, even for
    // an empty list.
    const int rows = std::max(1, (_viewList.Count() + _rowCount - 1) / _rowCount);
    ScrollView& scrollView = Find<ScrollView>("PositionList/ScrollView");
    const auto fill = [this](Node& row, int, int realIndex) { UpdateList(row, realIndex); };
    if (initPos) {
        Util::SetupWrapContentItem(scrollView, *FindAsset<Layout>("Book/MonsterRow"), rows, fill);
        scrollView.ResetPosition();
    } else {
        Util::UpdateWrapContentItem(scrollView, rows, fill);
    }
}

void PopupBookMonster::UpdateList(Node& row, int realIndex) {
    // The `auto&` return type matters: plain deduction would drop the reference and return a copy
    // of the card instead of the one in the slot.
    FillBookRow(row, realIndex, _rowCount, _viewList, [](Node& slot, const auto& design) -> auto& {
        return ShowMonsterCard(slot, design->_index, CardType::Monster_Normal);
    });
}

void PopupBookMonster::SelectObject(Button& button) {
    const auto index = TryParseInt(button.GetNode().Name());
    // The card's name is its index in `_viewList`. A name that is no number or lies outside the
    // list does nothing.
    if (!index || *index < 0 || *index >= _viewList.Count()) return;
    // Refills the rows in place, without a jump to the top, once some monster has been chosen
    // since the last sort or filter, both of which set the id to 0.
    if (_selectedId > 0) InitList(false);
    Select(_viewList[*index]->_index);
    Util::MoveScrollView(Find<ScrollView>("PositionList/ScrollView"), button.GetNode());
}

void PopupBookMonster::Select(int id) {
    _selectedId = id;
    // An id of 0 or less is only recorded and opens no page.
    if (id > 0) Popups().Show<PopupBookMonsterDetail>().InitPopup(id);
}

void PopupBookMonster::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "No" || name == "Close") return Close();
    if (name == "Grade") {
        _selectedId = 0;
        Sort(listSort::grade);
        return onSortAndFilter(false, true);
    }
    // Filter buttons are known by their parent, as their own names are only numbers. This is
    // tested before the card check at the end.
    const Node* parent = button.GetNode().Parent();
    if (parent && parent->Name() == "Filter") {
        _selectedId = 0;
        // The name must be a number that fits in eight bits: button "3" gives fight type 3.
        _filterFightType = static_cast<std::uint8_t>(ParseInt(name));
        return onSortAndFilter(false, true);
    }
    if (button.GetNode().TryGet<MonsterCard>()) SelectObject(button);
}

// The page

std::pair<std::string, std::string> PopupBookMonsterDetail::Preference(int type, int value) {
    // `type` decides which table `value` points into, so the same number means an attribute under
    // 1 and a monster under 7. The pair is the caption and the name; a missing row keeps its
    // caption beside an empty name.
    switch (type) {
    case 1: return {Tables().String(63706), MonsterBookName(Tables().GetAttribute(value))};
    case 2: return {Tables().String(63707), MonsterBookName(Tables().GetMonsterGrade(value))};
    case 3: return {Tables().String(52726), MonsterBookName(Tables().GetMonsterSize(value))};
    case 4: return {Tables().String(52727), MonsterBookName(Tables().GetMonsterType(value))};
    case 5: return {Tables().String(52725), MonsterBookName(Tables().GetMonsterNature(value))};
    case 6: return {Tables().String(52728), MonsterBookName(Tables().GetCamp(value))};
    case 7: return {Tables().String(63708), MonsterBookName(Monsters().GetMonster(value))};
    default: return {};
    }
}

int PopupBookMonsterDetail::MaxEnchantLevel(Monster& monster) {
    // The heroes' enchant table holds the last enchant level of everyone.
    const int last = TableManager::Get<DesignCharacterEnchant>()._lastGrade;
    // Climbs one level at a time until the monster reports no further enchant or the table ends;
    // if it stops after level 6, the result is 6. The count starts at 1 whatever the monster's
    // level, so the caller must set it to 0 first. The monster is changed in place.
    for (int level = 1; level <= last && monster.isNextEnchant(); ++level) {
        monster._enchantLevel = static_cast<std::uint8_t>(level);
    }
    return monster._enchantLevel;
}

void PopupBookMonsterDetail::InitPopup(int monsterId) {
    _selectedId = monsterId;
    // The toggles write their levels into this monster, and the stat tooltip is opened on it too,
    // so both show the same state.
    _newMon = DisplayMonster(monsterId);
    const auto design = _newMon->getDesignData();
    SetText("Info/Name", Format("LV.{0} {1}", design->_level, Tables().String(design->_name)));
    Node& anchor = Find("RigPosition");
    // Clears the rig of an earlier call, which would otherwise stand behind the new one.
    Util::RemoveChild(anchor);
    ObjectRig::Create(anchor).Init(design->_rigFolder, design->_rigData, design->GetRigSkinName(),
                                   ObjectRig::Animation::victory, Find<Widget>("Info/Name"));
    SetText("Info/TopLabel/Grade", MonsterBookName(Tables().GetMonsterGrade(design->_grade)));
    if (const auto attribute = Tables().GetAttribute(design->_attribute)) {
        SetSprite("Info/TopLabel/Attr/Icon", attribute->_image);
    }

    Node& skills = Find("Info/Skill/Grid");
    Util::RemoveChild(skills);
    // The cards are made once and named by slot from 1; `UpdateStat` finds them by these names and
    // only refills or hides them.
    for (int slot = 1; slot <= kSkillSlots; ++slot)
        AddCard<SkillCard>(skills).GetNode().SetName(Format("skillCard{0}", slot));
    // Must be added before `UpdateStat` runs, since that fetches this tooltip to hand it to the
    // skill cards.
    BaseCardToolTip::AddAbove<SkillCardToolTip>(GetNode());
    BaseCardToolTip::AddAbove<BattleStatToolTip>(GetNode(), 5);

    ShowPreferences("Info/Like", "Like", design->_likeList);
    ShowPreferences("Info/DisLike", "Dislike", design->_dislikeList);
    // More visitors than the page has slots show the first ones.
    const List<int> visitors = design->_adventurerList.Keys();
    // Slots count from 1 and the list from 0, hence `k - 1`. With two visitors, slots 1 and 2 are
    // filled and the rest hidden.
    for (int k = 1; k <= kVisitorSlots; ++k) {
        const View slot(Find("Info/Visitor/Grid").Find(Format("Visitor{0}", k)));
        slot.GetNode().SetActive(k <= visitors.Count());
        if (k <= visitors.Count()) slot.SetText("Label", MonsterBookName(Tables().GetAdventurer(visitors[k - 1])));
    }
    Find<Grid>("Info/Visitor/Grid").Reposition();

    // Puts the switches in line with the newly made monster, in case the page was left with one of
    // them on.
    for (const char* toggle : {"MaxEnchant", "MaxSkill"}) SetToggle(Find(toggle), false);
    UpdateStat();
    ReportMonsterBook();
}

void PopupBookMonsterDetail::ShowPreferences(std::string_view group, std::string_view kind,
                                             const OrderedMap<int, int>& list) {
    // More entries than slots show the first ones.
    const List<int> types = list.Keys();
    for (int i = 1; i <= kLikeSlots; ++i) {
        // Node names are built from `kind` and the slot number: "Like" and 2 give `LikeType2` and
        // `LikeValue2`.
        Node& caption = Find(group).Find(Format("{0}Type{1}", kind, i));
        Node& value = Find(group).Find(Format("{0}Value{1}", kind, i));
        const bool isShown = i <= types.Count();
        caption.SetActive(isShown);
        value.SetActive(isShown);
        // A slot beyond the list stops here, before `types[i - 1]` would read past its end.
        if (!isShown) continue;
        const auto [text, name] = Preference(types[i - 1], list.Get(types[i - 1]));
        View(caption).SetText("", Format("{0} ", text));
        View(value).SetText("", name);
    }
}

// Takes all figures from `_newMon`, so a change to its levels appears only after this is called.
void PopupBookMonsterDetail::UpdateStat() {
    const Monster& monster = *_newMon;
    const auto& design = monster.getDesignData();
    SetText("Info/Stat/StatName1", Tables().String(Texts::kStatHp));
    SetText("Info/Stat/StatName1/Stat1", Format("{0:N0}", monster.getHp(true, true)));
    // Attack type 1 is captioned as attack and every other type as magic; the figure comes from
    // the same call in both cases.
    SetText("Info/Stat/StatName2", Tables().String(design->_attackType == 1 ? Texts::kStatAttack : Texts::kStatMagic));
    SetText("Info/Stat/StatName2/Stat2", Format("{0:N0}", monster.getAttack(true, true)));
    SetText("Info/Stat/StatName3", Tables().String(Texts::kStatDefence));
    SetText("Info/Stat/StatName3/Stat3", Format("{0:N0}", monster.getDefense(true, true)));
    SetText("Info/Feature/Stat1/LeftLabel", MonsterBookName(Tables().GetMonsterNature(design->_nature)));
    SetText("Info/Feature/Stat1/RightLabel", MonsterBookName(Tables().GetMonsterSize(design->_size)));
    SetText("Info/Feature/Stat2/LeftLabel", MonsterBookName(Tables().GetMonsterType(design->_type)));
    SetText("Info/Feature/Stat2/RightLabel", MonsterBookName(Tables().GetCamp(design->_camp)));
    auto& toolTip = GetNode().Get<SkillCardToolTip>();
    for (int slot = 1; slot <= kSkillSlots; ++slot) {
        Node& holder = Find("Info/Skill/Grid").Find(Format("skillCard{0}", slot));
        const auto skill = monster.getDesignSkill(slot, false);
        // A slot without a skill is hidden and its card left unfilled. The grid is repositioned
        // after the loop, once it is settled which slots show.
        holder.SetActive(skill != nullptr);
        if (skill) holder.Get<SkillCard>().setCard(skill, CardType::Skill_Normal, false, &toolTip);
    }
    Find<Grid>("Info/Skill/Grid").Reposition();
}

// Draws the switch only. Exactly one of its two children is visible, and that child is the button
// the player can press next.
void PopupBookMonsterDetail::SetToggle(Node& toggle, bool isOn) {
    View(toggle).Show("On", isOn);
    View(toggle).Show("Off", !isOn);
}

void PopupBookMonsterDetail::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "No" || name == "Close") return Close();
    if (name == "DropInfoBtn") return Popups().Show<PopupBookMonsterDrop>().InitPopup(_selectedId);
    Node* toggle = button.GetNode().Parent();
    if (!toggle || (name != "On" && name != "Off")) return;
    // The name tells the state being left: a press on the visible "Off" turns the switch on.
    const bool turnsOn = name == "Off";
    if (toggle->Name() == "StatDetail") {
        // This one keeps no state: it opens the tooltip with the monster at its present levels and
        // leaves the switch as drawn.
        if (name == "On") GetNode().Get<BattleStatToolTip>().Open(_newMon);
        return;
    }
    if (toggle->Name() == "MaxEnchant") {
        SetToggle(*toggle, turnsOn);
        // Serves both directions: 0 is the level when switched off, and also the start that
        // `MaxEnchantLevel` needs.
        _newMon->_enchantLevel = 0;
        if (turnsOn) MaxEnchantLevel(*_newMon);
        return UpdateStat();
    }
    if (toggle->Name() == "MaxSkill") {
        SetToggle(*toggle, turnsOn);
        const auto& design = _newMon->getDesignData();
        // In slot order, so slot 1 reads entry 0. `kSkillSlots` must not exceed the five ids
        // listed here.
        const int skillIds[]{design->_skill1, design->_skill2, design->_skill3, design->_skill4, design->_skill5};
        for (int slot = 1; slot <= kSkillSlots; ++slot) {
            int level = 0;
            if (turnsOn) {
                const auto skill = Tables().GetSkill(skillIds[slot - 1], 1);
                // The enchant level is one less than the skill's highest level: a `_maxLevel` of 5
                // gives 4. A skill without a row gets 1, and switching off gives every slot 0.
                level = skill ? skill->_maxLevel - 1 : 1;
            }
            _newMon->setSkillEnchantLevel(slot, level);
        }
        UpdateStat();
    }
}

// The source list

void PopupBookMonsterDrop::InitPopup(int id) {
    BookFindLines lines = BookFindLines::ForMonster(id);
    for (const auto& [fortId, fort] : Tables().getFortFromMonsterIdToFortList(id)) {
        // Fortresses are added to the lines already gathered for the monster; an entry without a
        // fort row is passed over.
        if (fort) lines.AddEverywhere(Format(Tables().String(kTextFortress), Tables().String(fort->_name)));
    }
    _text = lines.Text();
    lines.ShowIn(GetNode());
    // The label may call back long after this method returns, and the lambda holds a plain `this`,
    // so it is wrapped in `WhileAlive`.
    TextLink::Add(Find<Label>("ScrollView/Label"), WhileAlive([this](const std::string& url) { moveUrl(url); }));
}

void PopupBookMonsterDrop::moveUrl(const std::string& url) {
    // An empty link is ignored; any other goes to `BookFindLines`, which made the lines shown
    // here.
    if (!url.empty()) BookFindLines::Follow(url);
}

void PopupBookMonsterDrop::Message(Button& button) {
    if (button.Name() == "No" || button.Name() == "Close") Close();
}
