/*
 * Shows the book of heroes: a filtered list of cards, and a page for one hero whose switches
 * preview it at its highest values. The list popup filters and sorts the album, builds one hidden
 * row of cards as a pattern, and lets the scroll view's rows be filled from _viewList by index.
 * The page works on a Character created for it at grade 1 and level 1: Message changes that object
 * or the popup's industry flag, and UpdateCharacter then redraws the figures. Both popups report
 * the reading of the book when they open.
 */
#include "features/book/popup_book_character.h"

#include "app/scene_director.h"
#include "design/core/battle/design_skill.h"
#include "design/core/heroes/design_character_grade.h"
#include "design/core/heroes/design_character_job.h"
#include "design/core/heroes/design_character_job_grade.h"
#include "design/core/heroes/design_character_promotion.h"
#include "design/core/heroes/design_character_ranking.h"
#include "design/core/heroes/domain/design_country.h"
#include "design/core/heroes/lord/design_honor_vestiture.h"
#include "design/table_manager.h"
#include "devtools/developer_endpoints.h"
#include "features/book/book_rows.h"
#include "features/heroes/popup_character_ranking.h"
#include "features/missions/mission_endpoints.h"
#include "features/skins/skin_looks.h"
#include "foundation/util.h"
#include "model/character.h"
#include "net/content/res_manager.h"
#include "platform/services/host.h"
#include "state/game_data.h"
#include "state/union_manager.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/skill_card_tool_tip.h"
#include "ui/cards/tool_tips/stat_tool_tips.h"
#include "ui/costs/check_consume_actions.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/object_rig.h"
#include "ui/util_lists.h"
#include "ui/util_nodes.h"

namespace {

constexpr int kJobBattle = 1, kJobSearch = 2, kJobManagement = 3;
constexpr int kFigureRenderQ = 2;
// A name's position is the value of its Filter, which ChangeList and Message convert both ways, so
// the order has to match the enum. The values after All are also compared with job types in
// ChangeViewList.
constexpr std::array<std::string_view, 4> kFilterButtons{"All", "Battle", "Search", "Management"};
// A new switch needs its name here and a branch in Message; with the name alone it would change
// its look and nothing else.
constexpr std::array<std::string_view, 5> kToggles{"MaxTitle", "MaxIndustry", "MaxLevel", "MaxEnchant", "MaxSkill"};

/// Both screens of the book count as reading it, for the missions and for the unions.
void ReportCharacterBook() {
    WWWMissionProgress::SendProgress(WWWMissionProgress::Condition::Book_Character, 1, false, 0);
    UnionManager::Instance().SendProgress(UnionManager::Condition::Book_Character, 0, 1, false);
}

/// A name in the colour of a grade, as "{1}{0}[-]" writes it.
std::string GradeColoured(std::string_view name, int grade) {
    // A grade without a row leaves the colour tag empty, so the name is followed by the closing
    // "[-]" only.
    const auto row = Tables().GetDesignCharacterGrade(grade);
    return Format("{1}{0}[-]", name, row ? row->_nameLabel : std::string());
}

// A slot beyond the end of the hero's skill list gives 0 and is not read.
int SkillIdOf(const DesignCharacterData& design, int slot) {
    return design._skillList.HasIndex(slot) ? design._skillList[slot] : 0;
}

}  // namespace

REGISTER_POPUP(PopupBookCharacter);
// Lets the page be opened from a list of words, the first of which is read as the hero's design
// id.
REGISTER_POPUP_WITH(PopupBookCharacterDetail,
                    [](PopupBookCharacterDetail& popup, const auto& words) { popup.InitPopup(ParseInt(words[0])); });

// The list

void PopupBookCharacter::InitPopup() {
    // The pattern row has to exist before ChangeList, which hands it to the scroll view.
    BuildRowTemplate();
    Show("CharRanking", TableManager::Get<DesignCharacterRanking>().ExistCharacterRanking());
    ChangeList(Filter::All);
    ReportCharacterBook();
}

// Choosing the filter already in force does nothing, so the scroll position is kept. InitPopup
// calls this with Filter::All, which fills the list only if _filter starts at another value.
void PopupBookCharacter::ChangeList(Filter filter) {
    if (filter == _filter) return;
    _filter = filter;
    for (int value = 0; value < static_cast<int>(kFilterButtons.size()); ++value) {
        const View button(Find("Filter").Find(kFilterButtons[value]));
        button.Show("On", value == ToInt(filter));
        button.Show("Off", value != ToInt(filter));
    }
    _viewList = ChangeViewList(Tables().GetDesignCharacterAlbum(), filter, GameData::Instance().IsAlbumGlobal());
    // Rounds up to whole rows: 11 heroes at 5 to a row give (11 + 4) / 5 = 3. An empty list still
    // gets one row, whose slots FillBookRow hides.
    const int rows = std::max(1, (_viewList.Count() + _rowCount - 1) / _rowCount);
    ScrollView& scrollView = Find<ScrollView>("CharacterList/ScrollView");
    Util::SetupWrapContentItem(scrollView, *_listRowObj, rows,
                               [this](Node& row, int, int realIndex) { UpdateList(row, realIndex); });
    // The new list can be shorter than the old one, so the view goes back to its start once the
    // rows are set up.
    scrollView.ResetPosition();
}

void PopupBookCharacter::BuildRowTemplate() {
    // Drops the pattern of an earlier opening, so that a single one hangs under the list.
    if (_listRowObj) _listRowObj->Destroy();
    Node& row = FindAsset<Layout>("Book/CharacterRow")->Instantiate(&Find("CharacterList"));
    // The cards are made without a hero, so that the copied rows already contain them; UpdateList
    // puts the heroes on later.
    for (int slot = 0; slot < _rowCount; ++slot)
        ShowHeroCard(row.Find(Format("Cards/Slot{0}", slot)), nullptr, CardType::Character_Normal);
    // The cards come after the popup has wired its buttons; the list's rows are copies of this one and keep its wiring.
    SceneDirector::BuildButtonMessage(row, this, &PopupBookCharacter::SelectObject);
    // The pattern itself is never part of the list, so it stays hidden and is only kept for
    // copying.
    row.SetActive(false);
    _listRowObj = row;
}

// Unless the global album switch is on, heroes whose IsAlbum is false are left out. Under a filter
// a hero without a job row is left out too, as it has no type to compare; under All it stays.
List<Shared<DesignCharacterData>> PopupBookCharacter::ChangeViewList(
    const OrderedMap<int, Shared<DesignCharacterData>>& album, Filter filter, bool isAlbumGlobal) {
    List<Shared<DesignCharacterData>> shown;
    for (const auto& [id, design] : album) {
        if (!isAlbumGlobal && !design->IsAlbum()) continue;
        if (filter != Filter::All) {
            const auto job = Tables().GetDesignCharacterJob(design->_job);
            if (!job || job->_type != ToInt(filter)) continue;
        }
        shown.Add(design);
    }
    // Heroes of one order keep no order of their own; the id settles them, so that the list stays put between visits.
    std::ranges::sort(shown, [](const auto& a, const auto& b) {
        return SortByOrder(a, b) || (!SortByOrder(b, a) && a->_index < b->_index);
    });
    return shown;
}

void PopupBookCharacter::UpdateList(Node& row, int realIndex) {
    FillBookRow(row, realIndex, _rowCount, _viewList, [](Node& slot, const auto& design) -> auto& {
        return ShowHeroCard(slot, DisplayHero(design->_index), CardType::Character_Normal);
    });
}

void PopupBookCharacter::SelectObject(Button& button) {
    // FillBookRow named the card's node by its position in _viewList, so "7" opens the eighth
    // hero. A name that is no number, or a position outside the list, does nothing.
    const auto index = TryParseInt(button.GetNode().Name());
    if (!index || *index < 0 || *index >= _viewList.Count()) return;
    Popups().Show<PopupBookCharacterDetail>().InitPopup(_viewList[*index]->_index);
}

void PopupBookCharacter::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close") return Close();
    for (int value = 0; value < static_cast<int>(kFilterButtons.size()); ++value) {
        if (name == kFilterButtons[value]) return ChangeList(static_cast<Filter>(value));
    }
    if (name == "CharRanking") return Popups().Show<PopupCharacterRanking>().InitPopup();
    // Takes a card's press that arrives through the popup's handler instead of the row's own
    // wiring.
    if (button.GetNode().TryGet<CharacterCard>()) SelectObject(button);
}

// The page

int PopupBookCharacterDetail::MaxPromotedGrade(int promotionType) {
    // Climbs as long as the promotion table has a row for the next grade, and stops at the first
    // gap or at the last grade. Rows for grades 2, 3 and 5 give 3; a type without rows gives 1.
    const int last = TableManager::Get<DesignCharacterGrade>()._lastCharacterGrade;
    int grade = 1;
    while (grade < last &&
           TableManager::Get<DesignCharacterPromotion>()._byTypeAndGrade.GetOrEmpty(promotionType).Get(grade + 1))
        ++grade;
    return grade;
}

// If the hero's promotion type has a row for the last promotion grade, the limit comes from the
// game configuration; otherwise it is the hero's own maximum.
int PopupBookCharacterDetail::MaxEnchantLevel(const DesignCharacterData& design) {
    const bool transcends = TableManager::Get<DesignCharacterPromotion>()
                                ._byTypeAndGrade.GetOrEmpty(design._promotionType)
                                .Get(kLastPromotionGrade) != nullptr;
    return transcends ? Tables().GameConfigInt("transcendEnchantMax")
                      : Tables().GetDesignCharacterMaxEnchant(design._index);
}

void PopupBookCharacterDetail::InitPopup(int characterID) {
    _designId = characterID;
    // This flag belongs to the popup, so the fresh Character does not clear it and a reopened page
    // would keep the last choice.
    _isIndustryNUnion = false;
    _character = Character::Create(characterID, 1, 1);
    _character->_idx = 0;
    const auto design = Tables().GetDesignCharacter(characterID);
    const auto job = design ? Tables().GetDesignCharacterJob(design->_job) : nullptr;
    // UpdateCharacter and ShowPromotions read the design or the job without testing them, so the
    // page closes here when either is missing.
    if (!design || !job) return Close();
    const auto jobGrade = Tables().GetDesignCharacterJobGrade(job->_jobGrade, 1);
    const auto country = Tables().getCountry(design->_country);

    // Both tooltips have to be on the node before they are needed: UpdateCharacter fetches the
    // first with Get, and Message opens the second the same way.
    BaseCardToolTip::AddAbove<SkillCardToolTip>(GetNode(), 1);
    BaseCardToolTip::AddAbove<BattleStatToolTip>(GetNode(), 5);

    Node& skills = Find("Info/Skill/Grid");
    // Cards of an earlier hero go first. The new ones are empty until UpdateCharacter, called
    // right after, fills them in the order of the grid's children.
    Util::RemoveChild(skills);
    for (int slot = 1; slot <= kSkillSlots; ++slot)
        AddCard<SkillCard>(skills).GetNode().SetName(Format("skillCard{0}", slot + 1));
    skills.Get<Grid>().Reposition();
    UpdateCharacter();

    SetText("Info/Name", "LV1. " + GradeColoured(Tables().String(design->_name), 1));
    if (jobGrade && !jobGrade->_jobGradeFrame.empty()) {
        ResManager::SetAtlas(Find<Sprite>("Info/TopLabel/fame_icon"), jobGrade->_jobGradeFrameFolder,
                             jobGrade->_jobGradeFrameAtlas, jobGrade->_jobGradeFrame);
    }
    SetText("Info/TopLabel/Job", Tables().String(job->_name));
    Sprite& back = Find<Sprite>("CharacterBack");
    // The hero's own background comes before that of its job grade; when neither is named, no
    // atlas is set here.
    if (!design->_backgroundImage.empty()) {
        ResManager::SetAtlas(back, design->_backgroundFolder, design->_backgroundAtlas, design->_backgroundImage);
    } else if (jobGrade && !jobGrade->_jobGradeBackground.empty()) {
        ResManager::SetAtlas(back, jobGrade->_jobGradeBackgroundFolder, jobGrade->_jobGradeBackgroundAtlas,
                             jobGrade->_jobGradeBackground);
    }

    Node& anchor = Find("AnimationAnchor");
    Util::RemoveChild(anchor);
    ObjectRig& figure = ObjectRig::Create(anchor);
    ShowSkinFigure(figure, *design, nullptr, back, kFigureRenderQ);
    figure.SetFlipX(true);

    ShowPromotions();
    if (country) {
        ResManager::SetAtlas(Find<Sprite>("Country/Icon"), country->_folder, country->_atlas, country->_image);
        SetText("Country/Name", Tables().String(country->_name));
    }
    Show("Country", country != nullptr);

    ReportCharacterBook();
    // All switches start off, to match the new hero at grade 1 and level 1.
    for (const std::string_view toggle : kToggles) Toggle(Find(toggle), false);
    Show("Editor", Host::Instance().Facts().isDevelopment);
}

// Makes a row for every grade from the first to the last promotion grade, even where the hero's
// promotion type has none; such a row shows NoGrade in place of the costs.
void PopupBookCharacterDetail::ShowPromotions() {
    Node& grid = Find("Info/PromotionGrid");
    Util::RemoveChild(grid);
    const int promotionType = _character->getDesignData()->_promotionType;
    for (int grade = kFirstPromotionGrade; grade <= kLastPromotionGrade; ++grade) {
        Node& row = Instantiate("Book/PromotionRow", &grid);
        row.SetName(Format("Promotion{0}", grade));
        const View line(row);
        const auto gradeRow = Tables().GetDesignCharacterGrade(grade);
        // A grade without a row of its own is labelled with its number.
        line.SetText("Label", GradeColoured(gradeRow ? Tables().String(gradeRow->_name) : ToString(grade), grade));
        const auto promotion =
            TableManager::Get<DesignCharacterPromotion>()._byTypeAndGrade.GetOrEmpty(promotionType).Get(grade);
        line.Show("ConsumeCondition", promotion != nullptr);
        line.Show("NoGrade", promotion == nullptr);
        if (!promotion) continue;
        auto& cost = row.Find<CheckConsumeCharacterPromotion>("ConsumeCondition");
        cost.init(promotion, this);
    }
    Find<Grid>("Info/PromotionGrid").Reposition();
}

// Redraws what the switches can change: the name with its level and grade, the three stats and the
// skills. It reads from _character and the industry flag, so Message changes those first and calls
// this afterwards.
void PopupBookCharacterDetail::UpdateCharacter() {
    Character& hero = *_character;
    hero._isForcedIndustryNUnion = _isIndustryNUnion;
    const auto& design = hero.getDesignData();
    SetText("Info/Name", Format("LV{0}. ", hero._level) + GradeColoured(Tables().String(design->_name), hero._grade));

    const bool bonus = _isIndustryNUnion;
    // Fills one of the three stat lines: the name goes on the node StatName with the line's
    // number, the value on the child Stat with the same number.
    const auto line = [&](int n, int textId, std::int64_t value) {
        SetText(Format("Info/Stat/StatName{0}", n), Tables().String(textId));
        SetText(Format("Info/Stat/StatName{0}/Stat{0}", n), Format("{0:N0}", value));
    };
    // The job type chooses which three stats appear. A type outside the three constants leaves the
    // lines as they were.
    const int type = hero.getDesignCharacterJob()->_type;
    if (type == kJobBattle) {
        line(1, 25004, hero.getHp(bonus, bonus));
        line(2, design->_attackType == 1 ? 25005 : 25006, hero.getAttack(bonus, bonus));
        line(3, 25007, hero.getDefense(bonus, bonus));
    } else if (type == kJobSearch) {
        line(1, 25008, hero.getMobility(bonus, bonus));
        line(2, 25009, hero.getLucky(bonus, bonus));
        line(3, 25010, hero.getSearch(bonus, bonus));
    } else if (type == kJobManagement) {
        line(1, 25011, hero.getProduce(bonus, bonus));
        line(2, 25012, hero.getExcavate(bonus, bonus));
        line(3, 25013, hero.getTransport(bonus, bonus));
    }

    auto* toolTip = &GetNode().Get<SkillCardToolTip>();
    int slot = 1;
    // Every slot keeps its card: one without a skill shows an empty card, so the grid never closes up.
    for (Node* holder : Find("Info/Skill/Grid").Children()) {
        holder->Get<SkillCard>().setCard(hero.getDesignSkill(slot++, false), CardType::Skill_Normal, false, toolTip);
    }

    // Only a battle hero gets the On button, which is the one that Message answers by opening the
    // stat tooltip.
    Show("Info/Stat/StatDetail/On", type == kJobBattle);
    Show("Info/Stat/StatDetail/Off", type != kJobBattle);
}

// On and Off are two buttons of one switch, and the one that shows tells the present state. That
// is why Message takes a press on Off as turning the switch on.
void PopupBookCharacterDetail::Toggle(Node& group, bool turnsOn) {
    View(group).Show("On", turnsOn);
    View(group).Show("Off", !turnsOn);
}

void PopupBookCharacterDetail::Message(Button& button) {
    const std::string& name = button.Name();
    if (name == "Close" || name == "Back") return Close();
    if (name == "AddCharacter") return SendAddCharacter();
    // The buttons of all switches are called On or Off, so the parent's name has to tell which
    // switch was pressed.
    Node* group = button.GetNode().Parent();
    if (!group || (name != "On" && name != "Off")) return;
    Character& hero = *_character;
    const auto& design = hero.getDesignData();
    if (group->Name() == "StatDetail") {
        if (name != "On") return;
        // The tooltip is given the hero alone, so the industry switch can reach it only through
        // this flag.
        hero._isForcedIndustryNUnion = _isIndustryNUnion;
        return GetNode().Get<BattleStatToolTip>().Open(_character);
    }
    const std::string& toggle = group->Name();
    if (std::ranges::find(kToggles, toggle) == kToggles.end()) return;
    const bool turnsOn = name == "Off";
    Toggle(*group, turnsOn);
    // Turning on sets each of the worlds 0 to 3 to its own maximum for the hero's vestiture type;
    // turning off sets them back to 0.
    if (toggle == "MaxTitle") {
        for (int world = 0; world <= 3; ++world) {
            const auto id = static_cast<WorldID>(world);
            hero.SetHonorVestitureLevel(id, turnsOn ? TableManager::Get<DesignHonorVestiture>().GetMaxVestitureMax(
                                                          id, design->_honorVestitureType)
                                                    : 0);
        }
    } else if (toggle == "MaxIndustry") {
        _isIndustryNUnion = turnsOn;
    } else if (toggle == "MaxLevel") {
        // The grade has to be set first, because the highest level is read from the row of the new
        // grade. Without such a row the level is 1.
        hero._grade = turnsOn ? MaxPromotedGrade(design->_promotionType) : 1;
        const auto grade = Tables().GetDesignCharacterGrade(hero._grade);
        hero._level = turnsOn && grade ? grade->_maxLevel : 1;
    } else if (toggle == "MaxEnchant") {
        // The value is stored in 8 bits, so the maximum has to stay within 255; 256 would turn
        // into 0.
        hero._enchantLevel = static_cast<std::uint8_t>(turnsOn ? MaxEnchantLevel(*design) : 0);
    } else if (toggle == "MaxSkill") {
        for (int slot = 1; slot <= kSkillSlots; ++slot) {
            int level = 0;
            if (turnsOn) {
                // What is stored is an enchant, which is 0 with the switch off, so a skill with a
                // _maxLevel of 10 gets 9.
                const auto skill = Tables().GetSkill(SkillIdOf(*design, slot), 1);
                level = skill ? skill->_maxLevel - 1 : 1;
            }
            hero.setSkillEnchantLevel(slot, level);
        }
    }
    UpdateCharacter();
}

// Sends the hero as the switches have left it: with MaxLevel on, the request carries the raised
// grade and level. The industry switch is not part of the request.
void PopupBookCharacterDetail::SendAddCharacter() {
    const Character& hero = *_character;
    SendRequest<WWWTestAddCharacter>([&](TestAddCharacterParamInput& input) {
        input._designCharacterId = hero._designId;
        input._grade = hero._grade;
        input._level = hero._level;
        input._enchant = static_cast<std::uint8_t>(hero._enchantLevel);
        input._skill1 = hero._skill1EnchantLevel;
        input._skill2 = hero._skill2EnchantLevel;
        input._skill3 = hero._skill3EnchantLevel;
        input._skill4 = hero._skill4EnchantLevel;
        input._skill5 = hero._skill5EnchantLevel;
        input._honorVestiture0 = hero._honorVestiture0;
        input._honorVestiture1 = hero._honorVestiture1;
        input._honorVestiture2 = hero._honorVestiture2;
        input._honorVestiture3 = hero._honorVestiture3;
        input._honorVestiture4 = hero._honorVestiture4;
        input._honorVestiture5 = hero._honorVestiture5;
        input._count = 1;
        input._attachSkillId = 0;
        input._attachSkillLevel = 0;
    });
}
