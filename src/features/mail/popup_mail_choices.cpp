/*
 * Implements the popups in which the player picks the target of a mailbox entry: a hero to
 * promote, a hero to raise in honour, or a monster to enchant. Each keeps the entry and the
 * pressed button through MailChoice, lists the candidates and previews the selected one before and
 * after. Confirming hands the target's index to the open PopupMail, which sends the request; the
 * hero or monster itself is not changed here. The promotion and monster previews share
 * ShowStatGain, while the honour popup works out its gains from table rows.
 */
#include "features/mail/popup_mail_choices.h"

#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_grade.h"
#include "design/core/heroes/design_character_job.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/core/heroes/lord/design_honor_vestiture.h"
#include "design/core/items/design_item.h"
#include "design/core/monsters/design_monster.h"
#include "design/core/monsters/design_monster_enchant.h"
#include "design/table_manager.h"
#include "features/mail/popup_mail.h"
#include "foundation/texts.h"
#include "model/character.h"
#include "model/monster.h"
#include "platform/graphics/atlas.h"
#include "state/currency.h"
#include "state/inventory.h"
#include "ui/cards/cards.h"
#include "ui/cards/lists/character_list.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"
#include "ui/util_lists.h"

REGISTER_POPUP(PopupUsePromotionItem);
REGISTER_POPUP(PopupMailBoxHonorUp);
REGISTER_POPUP(PopupMailBoxMonsterUpgrade);

namespace {

using JobType = DesignCharacterJobData::eType;

constexpr int kTextBattle = 52692;
constexpr int kTextExploring = 52693;
constexpr int kTextManaging = 52694;
/// A stat of the comparison, before and after.
constexpr std::string_view kStatValue = "{0:N0}";
constexpr int kTextBattleGains = 103013;
constexpr int kTextMagicGains = 103014;
constexpr int kTextExploringGains = 103015;
constexpr int kTextManagingGains = 103016;
constexpr int kTextAskPromotion = 53665;
constexpr int kTextCost = 103110;
constexpr int kGoldCost = 1;
constexpr const char* kSortLit = "subbt01-yellow";
constexpr const char* kSortUnlit = "subbt01-gray";

// Three stats in display order; which ones they are depends on the job given to StatsOf.
struct StatTriple {
    std::int64_t first, second, third;
};

// The Search and Deploy stats are read from Character only, so a monster, or a hero with another
// job, yields health, attack and defence.
StatTriple StatsOf(const AliveObject& object, JobType job) {
    const auto* hero = dynamic_cast<const Character*>(&object);
    if (job == JobType::Search && hero) return {hero->getMobility(), hero->getLucky(), hero->getSearch()};
    if (job == JobType::Deploy && hero) return {hero->getProduce(), hero->getExcavate(), hero->getTransport()};
    return {object.getHp(), object.getAttack(), object.getDefense()};
}

// Anything that is not a hero, and a hero without a job row, counts as Attack, so the caller
// always has a job to show.
JobType JobOf(const AliveObject& object) {
    const auto* hero = dynamic_cast<const Character*>(&object);
    if (!hero) return JobType::Attack;
    const auto job = hero->getDesignCharacterJob();
    return job ? static_cast<JobType>(job->_type) : JobType::Attack;
}

// A level of 0 or below, or one without a row, gives the untitled text.
std::string HonourName(int level) {
    const auto honour = level > 0 ? Tables().GetDesignHonor(level) : nullptr;
    if (!honour) return Tables().String(Texts::kUntitled);
    return Format("{0} {1}", Tables().String(honour->_name), Tables().String(honour->_subName));
}

}  // namespace

// The job is taken from the first object and used for both, so like is subtracted from like. Stats
// of 100, 20 and 10 that become 130, 25 and 12 show gains of 30, 5 and 2 and a total of 37.
void ShowStatGain(View info, const AliveObject& before, const AliveObject& after) {
    const JobType job = JobOf(before);
    // For Attack the detail text follows the attack type of the object after the change: 1 takes
    // the battle text, anything else the magic one.
    const OrderedMap<JobType, std::pair<int, int>> texts{
        {JobType::Attack, {kTextBattle, after.getAttackType() == 1 ? kTextBattleGains : kTextMagicGains}},
        {JobType::Search, {kTextExploring, kTextExploringGains}},
        {JobType::Deploy, {kTextManaging, kTextManagingGains}}};
    // A job outside the table leaves the panel untouched, and the lookups below rely on this test.
    if (!texts.Contains(job)) return;
    const StatTriple was = StatsOf(before, job), is = StatsOf(after, job);
    const StatTriple gain{is.first - was.first, is.second - was.second, is.third - was.third};
    info.SetText("StatLabel", Tables().String(texts.Get(job).first));
    info.SetText("StatLabel/Stat", Format(Tables().String(Texts::kPlus), gain.first + gain.second + gain.third));
    info.SetText("StatDetail/Label",
                 Format(Tables().String(texts.Get(job).second), gain.first, gain.second, gain.third));
}

// Builds an entry from an item id given as text: one item, created now. Only these three fields
// are set, so it does not stand for a mail held in the mailbox.
Shared<Storage> PopupArgument<Shared<Storage>>::Parse(const std::string& itemId) {
    auto entry = MakeShared<Storage>();
    entry->_itemId = ParseInt(itemId);
    entry->_count = 1;
    entry->_createTime = Util::GetCurrentTime();
    return entry;
}

// Has to run first in InitPopup, because what follows reads _designItem without testing it.
// UseEntry opens these popups only for an entry whose item has a design row.
void MailChoice::Keep(const Shared<Storage>& storage, Button* button) {
    _storage = storage;
    _btn = button;
    _designItem = Tables().GetDesignItem(storage->_itemId);
}

// The request goes through the mailbox; if that is no longer open the choice is dropped. This
// popup closes either way.
void MailChoice::ClaimDesign(int chooseId) {
    if (auto* mail = Popups().GetPopupScript<PopupMail>()) mail->checkRequestChoose(_storage, chooseId, _btn.Get());
    Close();
}

// The 64-bit argument selects the overload that sends the index of a held object instead of a
// design id.
void MailChoice::ClaimTarget(std::int64_t chooseIdx) {
    if (auto* mail = Popups().GetPopupScript<PopupMail>()) mail->checkRequestChoose(_storage, chooseIdx, _btn.Get());
    Close();
}

CharacterList& MailChoice::AddHeroList() {
    auto& list = AddObjectList<CharacterList>(Find("PositionList"));
    list.GetNode().SetName("CharacterList");
    return list;
}

// Lists the heroes that fit the item's grade and job condition, and selects the first one a moment
// later.
void PopupUsePromotionItem::InitPopup(const Shared<Storage>& storage, Button* button) {
    Keep(storage, button);
    CharacterList& list = AddHeroList();
    _listScript = list;
    list.initPromotionItemList(_designItem->_useFunctionValue, _designItem->_useFunctionCondition(),
                               CardType::Character_Inventory_SelectItem, 5, 1,
                               [this](Button*, const Shared<BaseObject>& object) { SelectCharacter(object); });
    if (Node* count = list.GetNode().TryFind("TopButton/ListCount")) count->SetActive(false);
    // Both cards start empty until a hero is selected.
    for (const char* side : {"Info/BeforeCard", "Info/AfterCard"}) {
        ShowHeroCard(Find(side).Find("PositionCharacterCard"), Shared<Character>{}, CardType::Character_Promotion);
    }
    // With no candidate nothing gets selected, so a press on "Promotion" can only ask the player
    // to choose a hero.
    if (list.GetViewListCount() == 0) {
        Hide("Info");
        return;
    }
    // The popup may lose its list during the delay, so the handle is tested again.
    Delay(0.21F, [this] {
        if (_listScript) _listScript->FirstCardSelect();
    });
}

// An object that is not a hero leaves the selection null; the panel then keeps its content and
// "Promotion" asks for a hero.
void PopupUsePromotionItem::SelectCharacter(const Shared<BaseObject>& object) {
    _selectCharacter = object.As<Character>();
    UpdateCharacterInfo();
}

void PopupUsePromotionItem::UpdateCharacterInfo() {
    if (!_selectCharacter) return;
    Show("Info");
    // A preview of the hero one grade up. It is read without a test, so the list must offer only
    // heroes that have a next grade.
    const auto after = _selectCharacter->getNextGradeCharacter();
    ShowHeroCard(Find("Info/BeforeCard/PositionCharacterCard"), _selectCharacter, CardType::Character_Promotion);
    ShowHeroCard(Find("Info/AfterCard/PositionCharacterCard"), after, CardType::Character_Promotion);
    SetText("Info/Name", Tables().String(_selectCharacter->getDesignData()->_name));
    const View promotion = Find("Info/PromotionInfo");
    promotion.SetText("MaxLevel/Label1", _selectCharacter->getMaxLevel());
    promotion.SetText("MaxLevel/Label2", after->getMaxLevel());
    promotion.SetText("ItemSlot/Label1", _selectCharacter->getMaxItemSlot());
    promotion.SetText("ItemSlot/Label2", after->getMaxItemSlot());
    promotion.SetText("SkillSlot/Label1", _selectCharacter->getMaxSkillSlot());
    promotion.SetText("SkillSlot/Label2", after->getMaxSkillSlot());
    // A grade without a row shows an empty name.
    const auto gradeName = [](int grade) {
        const auto row = Tables().GetDesignCharacterGrade(grade);
        return row ? Tables().String(row->_name) : std::string();
    };
    promotion.SetText("BeforeJobLabel", gradeName(_selectCharacter->_grade));
    promotion.SetText("AfterJobLabel", gradeName(after->_grade));
    ShowStatGain(Find("Info/PromotionInfo"), *_selectCharacter, *after);
}

void PopupUsePromotionItem::Message(Button& button) {
    if (button.Name() == "Close") return Close();
    if (button.Name() != "Promotion") return;
    if (!_selectCharacter) return ToastTop(Texts::kChooseHero);
    // The index is copied before the question opens, so the hero confirmed is the one that was
    // selected then, even if the selection changes meanwhile.
    const std::int64_t idx = _selectCharacter->_idx;
    MsgBox::Ask(kTextAskPromotion, WhileAlive([this, idx] { ClaimTarget(idx); }));
}

// The item's value is the world whose honour rises and its condition is the limit for candidates.
void PopupMailBoxHonorUp::InitPopup(const Shared<Storage>& storage, Button* button) {
    Keep(storage, button);
    const auto world = static_cast<WorldID>(_designItem->_useFunctionValue);
    const int limit = _designItem->_useFunctionCondition();
    // Uses the same world and limit as the list below, so the notice and the list agree. When
    // nobody qualifies no list is built and no hero is selected, which makes "Promotion" do
    // nothing.
    const bool none = Inventory::Instance().GetCharacterDataWithHonorVesititure(world, limit).empty();
    if (none) {
        Show("NoData");
        return;
    }
    CharacterList& list = AddHeroList();
    _listScript = list;
    list.initHonorVestitureUpList(
        CardType::Character_Inventory_SelectItem, 5, 1,
        [this, world](Button*, const Shared<BaseObject>& object) {
            _infoCharacter = object.As<Character>();
            if (_infoCharacter) UpdateCharacterInfo(_infoCharacter->_idx, static_cast<int>(world));
        },
        world, limit);
    list.FirstCardSelect();
}

// Looks the hero up again by index, so the panel shows the account's own record; an index it does
// not hold leaves the panel as it is.
void PopupMailBoxHonorUp::UpdateCharacterInfo(std::int64_t characterIdx, int worldId) {
    const auto hero = Inventory::Instance().GetCharacterDataOnlyOwner(characterIdx);
    if (!hero) return;
    const auto world = static_cast<WorldID>(worldId);
    const std::uint8_t level = hero->GetHonorVestitureLevel(world);
    const std::uint8_t type = hero->getDesignData()->_honorVestitureType;
    // The rows for the present level and the one above it, so level 3 compares rows 3 and 4.
    // Either may be missing, and the code below allows for that.
    const auto current = Tables().GetDesignHonorVestiture(world, type, level);
    const auto next = Tables().GetDesignHonorVestiture(world, type, static_cast<std::uint8_t>(level + 1));
    const View info = Find("Info");
    ShowHeroCard(info.GetNode().Find("PositionCharacterCard"), hero, CardType::Character_Promotion);
    info.SetText("Name", Tables().String(hero->getDesignData()->_name));
    info.SetText("PromotionInfo/Honor/Before", HonourName(level));
    info.SetText("PromotionInfo/Honor/After", next ? HonourName(level + 1) : Tables().String(Texts::kUntitled));

    const JobType job = JobOf(*hero);
    const bool isPhysical = hero->getAttackType() == 1;
    const HeroStatBonus none;
    const HeroStatBonus& was = current ? *current : none;
    // Without a next row the present bonus stands on both sides, so it cancels out and the stats
    // stay unchanged.
    const HeroStatBonus& will = next ? *next : was;
    struct Line {
        int name;
        std::int64_t value;
        // Points at a field of the bonus record, so the loop below can read the same stat from
        // both rows.
        int HeroStatBonus::* bonus;
    };
    List<Line> lines;
    if (job == JobType::Attack) {
        lines = {{25004, hero->getHp(), &HeroStatBonus::_plusHp},
                 {isPhysical ? 25005 : 25006, hero->getAttack(),
                  isPhysical ? &HeroStatBonus::_plusAttack : &HeroStatBonus::_plusAttack_m},
                 {25007, hero->getDefense(), &HeroStatBonus::_plusDefense}};
    } else if (job == JobType::Search) {
        lines = {{25008, hero->getMobility(), &HeroStatBonus::_plusMobility},
                 {25009, hero->getLucky(), &HeroStatBonus::_plusLucky},
                 {25010, hero->getSearch(), &HeroStatBonus::_plusSearch}};
    } else if (job == JobType::Deploy) {
        lines = {{25011, hero->getProduce(), &HeroStatBonus::_plusProduce},
                 {25012, hero->getExcavate(), &HeroStatBonus::_plusExcavate},
                 {25013, hero->getTransport(), &HeroStatBonus::_plusTransport}};
    } else {
        // Another job has no stat lines. Returning here also protects the heading lookup below,
        // which has entries for three jobs only.
        return;
    }
    const int headings[] = {kTextBattle, kTextExploring, kTextManaging};
    // Relies on Attack, Search and Deploy being numbered 1, 2 and 3, in the order of the headings.
    info.SetText("PromotionInfo/StatLabel", Tables().String(headings[static_cast<int>(job) - 1]));
    for (int i = 0; i < lines.Count(); ++i) {
        const View row = info.GetNode().Find(Format("PromotionInfo/Stat{0}", i + 1));
        row.SetText("Name", Tables().String(lines[i].name));
        row.SetText("Before", Format(kStatValue, lines[i].value));
        // The hero's value is taken to include the present bonus, so that is removed before the
        // next one is added: 1000 with bonuses of 50 now and 80 next shows 1030.
        row.SetText("After",
                    Format(kStatValue, lines[i].value + (will.*lines[i].bonus) - (current ? was.*lines[i].bonus : 0)));
    }
    // The total follows the same rule: the difference between the two rows, the whole next bonus
    // when there is no present row, and 0 when there is no next one.
    const int gain = next ? next->GetSumPlus(static_cast<int>(job), hero->getAttackType()) -
                                (current ? current->GetSumPlus(static_cast<int>(job), hero->getAttackType()) : 0)
                          : 0;
    info.SetText("PromotionInfo/StatLabel/Stat", Format(Tables().String(Texts::kPlus), gain));
}

void PopupMailBoxHonorUp::Message(Button& button) {
    if (button.Name() == "Close") return Close();
    if (button.Name() != "Promotion" || !_infoCharacter) return;
    // An index of 0 counts as no hero chosen.
    if (_infoCharacter->_idx == 0) return ToastTop(Texts::kChooseHero);
    ClaimTarget(_infoCharacter->_idx);
}

// Keeps the monsters of one fight type that can still be enchanted a step further, sorted by
// grade.
List<Shared<Monster>> PopupMailBoxMonsterUpgrade::SortAndFilter(const List<Shared<Monster>>& monsters, int fightType,
                                                                bool ascending) {
    List<Shared<Monster>> kept = monsters.Where([&](const auto& monster) {
        return monster->getNextEnchantMonster(1) && monster->getDesignData()->_fightType == fightType;
    });
    kept.SortBy([&](const auto& monster) {
        const auto& design = *monster->getDesignData();
        // Negating a key reverses its order: grades 2, 5 and 3 become -2, -5 and -3 and sort as 5,
        // 3, 2. The level is negated in both directions, so within a grade the higher level comes
        // first either way.
        return std::pair(ascending ? design._grade : -design._grade, -design._level);
    });
    return kept;
}

void PopupMailBoxMonsterUpgrade::InitPopup(const Shared<Storage>& storage, Button* button) {
    Keep(storage, button);
    ShowMonsterCard(Find("MonsterEnchant/PositionCharacterCard"), Shared<Monster>{}, CardType::Monster_Normal);
    // Each opening starts with the highest grade first.
    _gradeAscending = false;
    onSortAndFilter();
}

// Rebuilds the filter buttons, sort arrows, list and selection from the held monsters. InitPopup
// and every change of sort or filter end here.
void PopupMailBoxMonsterUpgrade::onSortAndFilter() {
    const auto eligible = Inventory::Instance().GetMonsterDataWithEnchantLevel(_designItem->_useFunctionValue,
                                                                               _designItem->_useFunctionCondition());
    // Tested before the fight type is applied, so a filter that merely matches nothing does not
    // raise the notice.
    Show("NoData", eligible.empty());
    for (int type = 1; type <= 5; ++type) {
        const View filter = Find(Format("Filter/{0}", type));
        filter.Show("On", type == _filterFightType);
        filter.Show("Off", type != _filterFightType);
    }
    changeUI();
    _viewList = SortAndFilter(eligible, _filterFightType, _gradeAscending);
    // Rounds up to whole rows and keeps at least one. Were kRowCount 4, 9 monsters would need (9 +
    // 3) / 4 = 3 rows.
    const int rows = std::max((_viewList.Count() + kRowCount - 1) / kRowCount, 1);
    Util::SetupWrapContentItem(
        Find<ScrollView>("ScrollView"), *FindAsset<Layout>("Prefab/Object/Prefab_MailMonsterRow"), rows,
        [this](Node& row, int wrapIndex, int realIndex) { UpdateList(row, wrapIndex, realIndex); });
    // Index 0 stands for no selection, and "upgrade" ignores it.
    if (_viewList.empty()) return Select(0);
    // The first row, and the first cell in it.
    const Node* row = Find("ScrollView").TryFindDeep("0");
    const Node* cell = row ? row->TryFind("Grid/0") : nullptr;
    // If the first cell cannot be found the monster is still selected, only without scrolling to
    // it.
    if (!cell) return Select(_viewList[0]->_idx);
    SelectObject(_viewList[0]->_idx, *cell);
}

// Repaints the highlight first, then scrolls to the pressed card.
void PopupMailBoxMonsterUpgrade::SelectObject(std::int64_t monsterIdx, const Node& card) {
    Select(monsterIdx);
    Util::MoveScrollView(Find<ScrollView>("ScrollView"), card);
}

// Fills a row of cells from _viewList. Were kRowCount 4, the cell in column 1 of row 2 would show
// position 2 * 4 + 1 = 9.
void PopupMailBoxMonsterUpgrade::UpdateList(Node& row, int, int realIndex) {
    const int index = std::abs(realIndex);
    row.SetName(std::to_string(index));
    const auto cells = row.Find("Grid").Children();
    // The grid should hold exactly kRowCount cells; with another number, positions would repeat or
    // be skipped between rows.
    for (int k = 0; k < cells.Count(); ++k) {
        const int position = index * kRowCount + k;
        Node& cell = *cells[k];
        cell.SetName(std::to_string(position));
        // Hides the unused cells at the end of the last row, which may have shown a monster
        // before.
        cell.SetActive(position < _viewList.Count());
        if (position >= _viewList.Count()) continue;
        const auto monster = _viewList[position];
        MonsterCard& card = ShowMonsterCard(cell, monster, CardType::Monster_Inventory_SelectItem);
        card.Select(monster->_idx == _curSelectIndex);
        // The index is captured by value, because the row may be refilled for other monsters
        // later.
        card._btn->onClick.Set(this,
                               [this, idx = monster->_idx](Button& pressed) { SelectObject(idx, pressed.GetNode()); });
    }
}

// Stores the index before redrawing, since UpdateList decides from it which card is highlighted.
// An index that is not in _viewList, such as 0, stops after that redraw.
void PopupMailBoxMonsterUpgrade::Select(std::int64_t monsterIdx) {
    _curSelectIndex = monsterIdx;
    const auto monster = _viewList.Find([&](const auto& each) { return each->_idx == monsterIdx; });
    Util::UpdateWrapContentItem(
        Find<ScrollView>("ScrollView"), std::max((_viewList.Count() + kRowCount - 1) / kRowCount, 1),
        [this](Node& row, int wrapIndex, int realIndex) { UpdateList(row, wrapIndex, realIndex); });
    if (!monster) return;
    ShowMonsterCard(Find("MonsterEnchant/PositionCharacterCard"), monster, CardType::Monster_Normal);
    // Must be set before setEnchantResult, which compares the monster with it.
    _afterObject = monster->getNextEnchantMonster(1);
    setEnchantResult(*monster);
    setRequireList(*monster);
}

// Names the level the monster will reach, so one at level 2 shows 3.
void PopupMailBoxMonsterUpgrade::setEnchantResult(const Monster& monster) {
    SetText("MonsterEnchant/EnchantGrade", Format(Tables().String(Texts::kEnchantLevel), monster._enchantLevel + 1));
    if (_afterObject) ShowStatGain(Find("MonsterEnchant/MiddleInfo"), monster, *_afterObject);
}

// Reads the cost from the row of the next enchant level. Both holders are hidden first, so that a
// cost of the monster shown before does not linger.
void PopupMailBoxMonsterUpgrade::setRequireList(const Monster& monster) {
    const View costs = Find("MonsterEnchant/BottomInfo");
    costs.Hide("Gold");
    costs.Hide("Essence");
    const auto row = Tables().GetMonsterEnchant(monster._designId, monster._enchantLevel + 1);
    if (!row) return;
    // The two lists run in parallel, and stopping at the shorter keeps both reads in range.
    for (int i = 0; i < std::min(row->_needItemTypeList.Count(), row->_needItemValueList.Count()); ++i) {
        const int type = row->_needItemTypeList[i];
        // All costs but gold share one holder, so a later one in the list overwrites an earlier
        // one.
        const std::string holder = type == kGoldCost ? "Gold" : "Essence";
        costs.Show(holder);
        costs.SetText(holder + "/Label", Format(Tables().String(kTextCost), row->_needItemValueList[i]));
        // Every cost but gold is an extra currency, whatever item might share its number.
        costs.GetNode()
            .Find<Sprite>(holder + "/Icon")
            .SetSprite(kThemeAtlas, type == kGoldCost
                                        ? "resourceicon-gold"
                                        : Currency::GetCurrencySpriteName(
                                              static_cast<Currency::eCurrency>(CurrencyId::ExtraType(type))));
    }
}

void PopupMailBoxMonsterUpgrade::changeUI() {
    // The grade is the only order there is: "Level" is painted as the sort not in use, and nothing turns its arrow.
    const struct {
        std::string_view name;
        bool isAscending, isInUse;
    } buttons[] = {{"Grade", _gradeAscending, true}, {"Level", true, false}};
    for (const auto& [name, isAscending, isInUse] : buttons) {
        const View sort = Find(name);
        sort.SetSprite("Arrow", isAscending ? "tri-up" : "tri");
        const char* sprite = isInUse ? kSortLit : kSortUnlit;
        Button& button = sort.GetNode().Get<Button>();
        button.SetNormalSprite(sprite);
        // The other states get the same sprite, so the button keeps its lit or unlit look while it
        // is pressed.
        button.SetStateSprites(sprite, sprite);
    }
}

void PopupMailBoxMonsterUpgrade::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return Close();
    if (name == "upgrade") {
        // Held monsters are claimed by an index of at least 1; 0 means that nothing is selected.
        if (_curSelectIndex < 1) return;
        ClaimTarget(_curSelectIndex);
        return;
    }
    if (name == "Grade") {
        // Dropped before the list is rebuilt, so no card is drawn highlighted for the old
        // selection; the rebuild then selects the first monster.
        _curSelectIndex = 0;
        _gradeAscending = !_gradeAscending;
        return onSortAndFilter();
    }
    // The filter buttons are named by number alone, so they are recognised by their parent. A name
    // that is not a number falls back to fight type 1.
    if (button.GetNode().Parent() && button.GetNode().Parent()->Name() == "Filter") {
        _curSelectIndex = 0;
        _filterFightType = TryParseInt(name).value_or(1);
        onSortAndFilter();
    }
}
