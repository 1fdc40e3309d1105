/*
 * Shows the titles a hero holds, one per world, and raises a title by giving up another hero or a
 * monster. The title list looks the hero up by index and fills a row per world; pressing a row
 * that the player's honour rank permits opens the promotion for that world. The promotion loads
 * the current and the next title row, and opens a chooser that fits the card kind the next row
 * asks for. The chooser writes its pick into the promotion's _selectMaterial and has it redraw.
 * Promote checks rank, material and cost, then asks for confirmation, and OnConfirm sends the
 * request. SuccessHonorVestiture then drops the material and redraws.
 */
#include "features/heroes/popup_honor_vestiture.h"

#include "app/scene_director.h"
#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_grade.h"
#include "design/core/heroes/design_character_job.h"
#include "design/core/heroes/design_character_job_grade.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/core/heroes/lord/design_honor_vestiture.h"
#include "design/core/monsters/design_monster.h"
#include "design/core/monsters/design_monster_grade.h"
#include "design/feature/other_world/design_other_world.h"
#include "design/feature/town/design_town.h"
#include "design/table_manager.h"
#include "features/book/popup_book_monster.h"
#include "features/heroes/growth_endpoints.h"
#include "features/heroes/hero_stat_rows.h"
#include "features/heroes/popup_enchant_skill.h"
#include "features/items/popup_item_equip.h"
#include "features/monsters/monster_details.h"
#include "foundation/texts.h"
#include "model/character.h"
#include "model/check_delete_object.h"
#include "model/monster.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/town.h"
#include "ui/cards/cards.h"
#include "ui/cards/lists/character_list.h"
#include "ui/cards/lists/monster_list.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/cards/tool_tips/skill_card_tool_tip.h"
#include "ui/costs/check_consume_actions.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/object_rig.h"

namespace {

constexpr int kTitleFigureRenderQ = 6;
constexpr float kTitleFigureWidth = 180, kTitleFigureHeight = 140;
constexpr int kTextNoRank = 106603;
constexpr int kTextRankLimit = 106691;
constexpr int kTextAtTop = 53691;
// Indexed by world id, and used as the node names of the rows. The length also caps the list: a
// world with id 6 gets no row until a sixth index has a name here.
constexpr std::array kWorldNames{"Default", "Akeatalos", "Grana", "Liveruna", "EledenMora", "Mion"};
using NeedCard = DesignHonorVestitureData::eNeedCardType;

// The popups keep the hero's index and look the hero up at each use, so a hero that has gone in
// the meantime shows up as null here.
Shared<Character> TitleHero(std::int64_t idx) { return Inventory::Instance().GetCharacterDataOnlyOwner(idx); }

// The highest title level that the player's honour points permit. Without a matching rank it is 0,
// which Promote refuses outright.
int PermittedTitleLevel() {
    const auto rank = Tables().GetDesignHonorByPoint(GameData::Instance().honorPoint);
    return rank ? rank->_honorVestiture : 0;
}

std::uint8_t TitleTypeOf(const Character& hero) { return hero.getDesignData()->_honorVestitureType; }

// The level is narrowed to a byte for the lookup. Callers ask for level + 1 to find the next
// title, and take a null row to mean that the title is at its top.
Shared<DesignHonorVestitureData> TitleRowOf(const Character& hero, WorldID world, int level) {
    return Tables().GetDesignHonorVestiture(world, TitleTypeOf(hero), static_cast<std::uint8_t>(level));
}

// A hero without a job row counts as type 1, which takes the default lines in TitleStatLines.
int TitleJobTypeOf(const Character& hero) {
    const auto job = hero.getDesignCharacterJob();
    return job ? job->_type : 1;
}

/// The three lines of a job: the stat's name, its value as the hero has it, and what a title row adds to it.
struct TitleStatLine {
    int textId;
    std::int64_t base;
    // The value with its bonuses; ShowTitleStats shows the part above the base as the green-light
    // figure beside it, and the promotion starts its preview from it.
    std::int64_t full;
    // A pointer to a member, not a value, so that the promotion can read the same bonus from the
    // current title row and from the next one.
    int HeroStatBonus::* bonus;
};

std::array<TitleStatLine, 3> TitleStatLines(const Character& hero) {
    // Attack type 1 takes text 25005 and _plusAttack; every other type takes 25006 and
    // _plusAttack_m. The name and the bonus must switch together, or the line would show one
    // attack and add the other.
    const bool isPhysical = hero.getDesignData()->_attackType == 1;
    switch (TitleJobTypeOf(hero)) {
    case 2:
        return {TitleStatLine{25008, hero.getMobilityBase(), hero.getMobility(), &HeroStatBonus::_plusMobility},
                {25009, hero.getLuckyBase(), hero.getLucky(), &HeroStatBonus::_plusLucky},
                {25010, hero.getSearchBase(), hero.getSearch(), &HeroStatBonus::_plusSearch}};
    case 3:
        return {TitleStatLine{25011, hero.getProduceBase(), hero.getProduce(), &HeroStatBonus::_plusProduce},
                {25012, hero.getExcavateBase(), hero.getExcavate(), &HeroStatBonus::_plusExcavate},
                {25013, hero.getTransportBase(), hero.getTransport(), &HeroStatBonus::_plusTransport}};
    default:
        return {TitleStatLine{25004, hero.getHpBase(), hero.getHp(), &HeroStatBonus::_plusHp},
                {isPhysical ? 25005 : 25006, hero.getAttackBase(), hero.getAttack(),
                 isPhysical ? &HeroStatBonus::_plusAttack : &HeroStatBonus::_plusAttack_m},
                {25007, hero.getDefenseBase(), hero.getDefense(), &HeroStatBonus::_plusDefense}};
    }
}

/// Whether anything held can be given up for the next row of a hero's title.
bool HasTitleMaterialFor(const DesignHonorVestitureData& row, const Character& base) {
    const Inventory& inventory = Inventory::Instance();
    // The two monster kinds search the monsters; all other kinds fall through to the heroes below.
    if (row._needCardType == NeedCard::MonsterId || row._needCardType == NeedCard::MonsterGrade) {
        return inventory.getMonsterList().Any([&](const auto& object) {
            const auto monster = object.template As<Monster>();
            // A deployed monster can't be given up, so it doesn't count even when its id or grade
            // fits.
            if (inventory.isMonsterDeploy(monster->_idx)) return false;
            return row._needCardType == NeedCard::MonsterId ? monster->_designId == row._needCardValue
                                                            : monster->getDesignData()->_grade == row._needCardValue;
        });
    }
    return inventory.getCharacterList().Any([&](const auto& object) {
        const auto hero = object.template As<Character>();
        // The hero being promoted is left out first. Otherwise a need for the hero's own design
        // would be met by that very hero. Heroes that are deployed, exploring or in the sanctum
        // don't count either.
        if (hero->_idx == base._idx || inventory.isCharacterDeploy(hero->_idx) ||
            inventory.isCharacterExplore(hero->_idx) || inventory.isCharacterSanctum(hero->_idx))
            return false;
        switch (row._needCardType) {
        case NeedCard::CharacterId:
            // A needed value of 0 stands for the same design as the promoted hero. With a base of
            // design 17, a value of 0 is met by another hero of design 17, and a value of 30 by
            // one of design 30.
            return hero->_designId == (row._needCardValue == 0 ? base._designId : row._needCardValue);
        case NeedCard::CharacterGrade: return hero->_grade == row._needCardValue;
        case NeedCard::CharacterJobGrade: {
            const auto job = hero->getDesignCharacterJob();
            return job && job->_jobGrade == row._needCardValue;
        }
        // Any other kind is met by any hero that passed the checks above.
        default: return true;
        }
    });
}

void ShowTitleStats(View stat, const Character& hero) {
    const auto lines = TitleStatLines(hero);
    for (int i = 0; i < 3; ++i) {
        const int n = i + 1;
        stat.SetText(Format("StatName{0}", n), Tables().String(lines[i].textId));
        stat.SetText(Format("Stat{0}", n), Format("{0:N0}", lines[i].base));
        // With a base of 1200 and a full value of 1350 the line reads "1,200" and "+ 150". A
        // difference of 0 or less hides the second label.
        const std::int64_t plus = lines[i].full - lines[i].base;
        stat.Show(Format("PlusStat{0}", n), plus >= 1).Get<Label>().SetText(Format("+ {0:N0}", plus));
    }
}

/// The hero's details as its titles show them, below `info`: in the honour popup, with six skills, or in the chooser of
/// a hero to give up, with five. The popup holds the item and skill tool tips.
void ShowTitleHero(Node& popup, View info, const Character& hero, ObjectRig* figure, bool isChooser) {
    const auto& design = *hero.getDesignData();
    info.SetText("TopLabel/Name", Format("LV.{0}. {1}", hero._level, Tables().String(design._name)));
    const auto job = hero.getDesignCharacterJob();
    info.SetText("TopLabel/Job", job ? Tables().String(job->_name) : "");
    Sprite& back = ShowHeroBackdrop(info, hero);
    // The figure may be null, and then the details are shown without it.
    if (figure) {
        ShowVictoryFigure(*figure, hero, back);
        figure->SetRenderQValue(kTitleFigureRenderQ);
        figure->SetScale(kTitleFigureWidth, kTitleFigureHeight);
    }
    // The stat lines hang at different paths in the two popups' layouts.
    ShowTitleStats(info.GetNode().Find(isChooser ? "Stat" : "TopLabel/Stat"), hero);

    constexpr std::array kAccessoryCards{CardType::Item_HonorVeistiture_Ring, CardType::Item_HonorVeistiture_Necklace,
                                         CardType::Item_HonorVeistiture_Earring};
    // Both tool tips are fetched from the popup's own node, so each popup has to add them before
    // it draws a hero for the first time.
    auto& itemTip = popup.Get<ItemCardToolTip>();
    const auto worn = hero.Equipment();
    const auto items = info.GetNode().Find("Item/Grid").Children();
    for (int i = 0; i < items.Count(); ++i) {
        // Slots beyond the hero's open ones are hidden. The loop still reads a worn entry for each
        // child of the grid, hidden or not, so the grid must not have more children than there are
        // entries.
        items[i]->SetActive(i < hero.getMaxItemSlot());
        // The mark is set on a copy, so that drawing the card leaves the hero's own item as it is.
        // A design id of 0 means an empty slot.
        auto shown = worn[i]->Copy();
        shown->_isCondition = worn[i]->_designId != 0;
        // Only the accessories carry the tool tip.
        ShowItemCard(*items[i], shown, CardType::Item_HonorVeistiture);
    }
    const auto accessories = info.GetNode().Find("Accessory/Grid").Children();
    for (int i = 0; i < accessories.Count(); ++i) {
        // Accessories start at index 5 of the worn items: grid children 0, 1 and 2 show entries 5,
        // 6 and 7 as ring, necklace and earring. The order must match kAccessoryCards, and a
        // fourth child would read past its end.
        auto shown = worn[5 + i]->Copy();
        shown->_isCondition = worn[5 + i]->_designId != 0;
        ShowItemCard(*accessories[i], shown, kAccessoryCards[i], &itemTip);
    }
    auto& skillTip = popup.Get<SkillCardToolTip>();
    const auto skills = info.GetNode().Find("Skill/Grid").Children();
    for (int s = 1; s <= skills.Count(); ++s) {
        // Slots count from 1, and slot 6 is the special skill, which is read from its own getter.
        const auto skill = s == 6 ? hero.getSpecialDesignSkill() : hero.getDesignSkill(s, false);
        SkillCard& card = ShowSkillCard(*skills[s - 1], skill, CardType::Skill_Normal, &skillTip);
        // Marks the slots that aren't open yet. With three open slots, the honour popup marks 4
        // and 5, while the chooser marks them where the hero has a skill there and leaves empty
        // ones plain.
        if (s <= 5 && s > hero.getMaxSkillSlot() && (!isChooser || skill)) card.setProhibition(true);
        // A special skill id of 0 means that none has been granted, so slot 6 shows its lock.
        if (s == 6) card.setSpecialSkillLock(hero._specialSkillId == 0);
    }
}

/// A title of the kind that most heroes take, which is all that a monster's card is given up for.
Shared<DesignHonorVestitureData> TitleNamed(const std::string& world, const std::string& level) {
    constexpr std::uint8_t kCommonTitles = 1;
    return Tables().GetDesignHonorVestiture(static_cast<WorldID>(ParseInt(world)), kCommonTitles,
                                            static_cast<std::uint8_t>(ParseInt(level)));
}

/// The name of a job grade, from the first row of that grade.
std::string JobGradeName(int jobGrade) {
    const auto row = Tables().GetDesignCharacterJobGrade(jobGrade);
    return row ? Tables().String(row->_name) : std::string();
}

}  // namespace

// Opened by name, the popup takes the first hero in the inventory. The test for an empty list
// comes before front(), which needs at least one entry.
REGISTER_POPUP_WITH(PopupHonorVestiture, [](PopupHonorVestiture& popup, const auto&) {
    const auto heroes = Inventory::Instance().getCharacterList();
    popup.InitPopup(heroes.empty() ? 0 : heroes.front()->_idx);
});
// The first word is the world's number, and without words it is world 0. InitPopup closes the
// popup again when the hero isn't found.
REGISTER_POPUP_WITH(PopupHonorVestiturePromotion, [](PopupHonorVestiturePromotion& popup, const auto& words) {
    const auto heroes = Inventory::Instance().getCharacterList();
    popup.InitPopup(heroes.empty() ? 0 : heroes.front()->_idx,
                    static_cast<WorldID>(words.empty() ? 0 : ParseInt(words[0])));
});
// Scripts name the title by its world and level: `HERO WORLD LEVEL` for a hero's card, `WORLD LEVEL` for a monster's.
REGISTER_POPUP_WITH(PopupHonorVestitureStuffCharacter, [](PopupHonorVestitureStuffCharacter& popup, const auto& words) {
    const std::int64_t idx = ParseLong(words.Get(0, "0"));
    const auto hero = TitleHero(idx);
    const auto world = static_cast<WorldID>(ParseInt(words.Get(1, "0")));
    popup.InitPopup(idx, hero ? TitleRowOf(*hero, world, ParseInt(words.Get(2, "1"))) : nullptr);
});
REGISTER_POPUP_WITH(PopupHonorVestitureStuffMonster, [](PopupHonorVestitureStuffMonster& popup, const auto& words) {
    popup.InitPopup(TitleNamed(words.Get(0, "0"), words.Get(1, "1")));
});
REGISTER_COMPONENT(CmopHonorVestiture);

// Level 0 and levels without a rank row both read as untitled, so callers can pass a hero's level
// without testing it.
std::string PopupHonorVestiture::HonorName(int level) {
    const auto rank = level > 0 ? Tables().GetDesignHonor(level) : nullptr;
    if (!rank) return Tables().String(Texts::kUntitled);
    return Format("{0} {1}", Tables().String(rank->_name), Tables().String(rank->_subName));
}

// The titles of a hero

void PopupHonorVestiture::InitPopup(std::int64_t characterIdx) {
    _characterIdx = characterIdx;
    ObjectRig& figure = ObjectRig::Create(Find("Info/PositionCharacterCard"));
    // Starts hidden: when no hero is found, UpdateInfo returns before it draws, and the empty rig
    // stays out of sight.
    figure.GetNode().SetActive(false);
    _InfoCard = figure;
    BaseCardToolTip::AddAbove<ItemCardToolTip>(GetNode());
    BaseCardToolTip::AddAbove<SkillCardToolTip>(GetNode());
    // The rows have to exist before UpdateInfo, which walks the grid and fills what it finds
    // there.
    InitHonorVestitureList();
    UpdateInfo();
}

void PopupHonorVestiture::InitHonorVestitureList() {
    Node& grid = Find("ScrollView/Grid");
    grid.DestroyChildren();
    // World 0 has no row among the other worlds and is listed without a lookup. A count of 3
    // therefore visits ids 0 to 3, and an id without a design is skipped.
    for (int id = 0; id <= Tables().getOtherWorldCount() && id < std::ssize(kWorldNames); ++id) {
        if (id != 0 && !Tables().getOtherWorld(id)) continue;
        Node& row = Instantiate(Find("Row"), &grid);
        row.SetName(kWorldNames[id]);
        auto& compRow = row.Add<CmopHonorVestiture>();
        // Set at once, because UpdateInfo reads the world back from each row to look up the hero's
        // title level there.
        compRow._worldID = static_cast<WorldID>(id);
        // The row replaces the handlers that it was copied with, and reports to the director itself.
        Handlers<Button&>& onClick = row.Get<Button>().onClick;
        onClick.Set(&compRow, [&compRow](Button&) { compRow.Select(); });
        onClick.Add(&SceneDirector::Instance(), &SceneDirector::ButtonMsg);
    }
    grid.Get<Grid>().Reposition();
    Find<ScrollView>("ScrollView").ResetPosition();
}

void PopupHonorVestiture::UpdateInfo() {
    const auto hero = TitleHero(_characterIdx);
    if (!hero) return;
    UpdateCharacterInfo();
    for (Node* row : Find("ScrollView/Grid").Children()) {
        auto& each = row->Get<CmopHonorVestiture>();
        each.SetData(each._worldID, TitleTypeOf(*hero), hero->GetHonorVestitureLevel(each._worldID), _characterIdx);
    }
}

// Uses the hero without testing for null, so callers must have found the hero first, as UpdateInfo
// does.
void PopupHonorVestiture::UpdateCharacterInfo() {
    const auto hero = TitleHero(_characterIdx);
    const View info = Find("Info");
    const auto grade = Tables().GetDesignCharacterGrade(hero->_grade);
    info.SetText("TopLabel/Grade", grade ? Tables().String(grade->_name) : "");
    info.SetText("TopLabel/Enchant2Label", Format(Tables().String(52695), hero->_enchantLevel));
    ShowTitleHero(GetNode(), info, *hero, _InfoCard.Get(), false);
    // Runs after ShowTitleHero, which places the skill cards whose buttons are taken here. The
    // hero is looked up again at the press, since the inventory may have changed since the
    // drawing. Slot 6 opens the skill popup on the special skill.
    const auto skills = Find("Info/Skill/Grid").Children();
    for (int s = 1; s <= skills.Count(); ++s) {
        CardIn<SkillCard>(*skills[s - 1])._btn->onClick.Set(this, [this, s](Button&) {
            if (const auto owner = TitleHero(_characterIdx)) Popups().Show<PopupEnchantSkill>().InitPopup(owner, s);
        });
    }
}

void PopupHonorVestiture::SelectHonorVestiture(WorldID world) {
    Popups().Show<PopupHonorVestiturePromotion>().InitPopup(_characterIdx, world);
}

void PopupHonorVestiture::Message(Button& button) {
    if (button.Name() == "Close") return Close();
    if (button.Name() == "Equip") {
        if (const auto hero = TitleHero(_characterIdx)) Popups().Show<PopupItemEquip>().InitPopup(hero, 0);
    }
}

void CmopHonorVestiture::SetData(WorldID world, std::uint8_t honorVestitureType, std::uint8_t honorLevel,
                                 std::int64_t baseIdx) {
    _worldID = world;
    _honorVestitureType = honorVestitureType;
    _honorLevel = honorLevel;
    std::string name;
    // The default world goes by the player's own town: the name the player gave it, or the
    // design's name while that is empty. Other worlds go by their nation.
    if (world == WorldID::Default) {
        const auto town = Inventory::Instance().GetTownState(true);
        name = town ? town->_townName : "";
        if (name.empty() && town) {
            const auto design = Tables().GetTown(town->_townId);
            name = design ? Tables().String(design->_name) : "";
        }
    } else if (const auto other = Tables().getOtherWorld(static_cast<int>(world))) {
        name = Tables().String(other->_nationName);
    }
    SetText("Name", name);
    SetText("LV", PopupHonorVestiture::HonorName(honorLevel));
    const auto rank = honorLevel > 0 ? Tables().GetDesignHonor(honorLevel) : nullptr;
    Show("NobilityMark/GradeIcon", rank != nullptr);
    if (rank) Find<Sprite>("NobilityMark/GradeIcon").SetSprite(rank->_backFolder + rank->_backAtlas, rank->_backImage);
    // No row for the next level means the top title. The "Max" node shown for it is also what
    // Select tests later, so it must be kept in step with the level.
    const auto next = Tables().GetDesignHonorVestiture(world, honorVestitureType, honorLevel + 1);
    Show("Max", next == nullptr);
    bool canRise = false;
    if (next) {
        // SetData runs again at each refresh, so the row's checker is reused when it is there
        // already.
        auto& check = GetNode().GetOrAdd<CheckConsumeHonorVestiturePromotion>();
        check.init(next, nullptr);
        const auto base = Inventory::Instance().GetCharacterData(baseIdx);
        // The mark needs a cost that can be paid and a card that can be given up. It leaves the
        // player's rank out, so a marked row can still be turned down by Select.
        canRise = check.CanPay() && base && HasTitleMaterialFor(*next, *base);
    }
    Show("LevelUp", canRise);
}

void CmopHonorVestiture::Select() {
    if (Find("Max").IsActive()) return ToastTop(kTextAtTop);
    const int permitted = PermittedTitleLevel();
    if (PopupHonorVestiture::IsWithinRank(permitted, _honorLevel))
        return Popups().IfOpen(&PopupHonorVestiture::SelectHonorVestiture, _worldID);
    // The refusal names the player's rank, the highest title it permits and the rank to reach
    // next. With level 2 permitted, the search starts at level 3; when it finds nothing, that part
    // of the text stays empty.
    const auto lord = Tables().GetDesignHonorByPoint(GameData::Instance().honorPoint);
    const auto next = Tables().FindNextHonorVestiturePossible(permitted + 1);
    MsgBox::Tell(Format(Tables().String(kTextRankLimit), lord ? lord->GetFullName() : "",
                        permitted == 0 ? Tables().String(kTextNoRank) : PopupHonorVestiture::HonorName(permitted),
                        next ? next->GetFullName() : ""));
}

// The promotion

void PopupHonorVestiturePromotion::InitPopup(std::int64_t characterIdx, WorldID world) {
    _characterIdx = characterIdx;
    _worldID = world;
    if (!TitleHero(characterIdx)) return CloseNow();
    UpdateCharacterInfo();
}

// Reads everything anew from the hero, so it also serves after a promotion, when the level has
// moved and both title rows have to be loaded again.
void PopupHonorVestiturePromotion::UpdateCharacterInfo() {
    const auto hero = TitleHero(_characterIdx);
    if (!hero) return;
    const int level = hero->GetHonorVestitureLevel(_worldID);
    _designHonorVestiture = TitleRowOf(*hero, _worldID, level);
    // A hero at level 2 gets row 2 as the current one and row 3 as the next. Either may be null:
    // no current row counts as no bonus, and no next row switches the popup to "MaxHonor".
    _designNextHonorVestiture = TitleRowOf(*hero, _worldID, level + 1);
    ShowHeroCard(Find("Info/PositionCharacterCard"), hero, CardType::Character_Promotion);
    SetText("Info/Name", hero->getName());
    SetText("Info/BeforeHonor", PopupHonorVestiture::HonorName(level));
    SetText("Info/AfterHonor",
            _designNextHonorVestiture ? PopupHonorVestiture::HonorName(level + 1) : Tables().String(Texts::kUntitled));
    const int job = TitleJobTypeOf(*hero);
    const int attackType = hero->getDesignData()->_attackType;
    const int now = _designHonorVestiture ? _designHonorVestiture->GetSumPlus(job, attackType) : 0;
    // A title row holds its whole bonus, not the step from the row before. With sums of 40 now and
    // 65 next, the gain shown is 25.
    const int gain = _designNextHonorVestiture ? _designNextHonorVestiture->GetSumPlus(job, attackType) - now : 0;
    const View promotion = Find("Info/PromotionInfo");
    promotion.SetText("StatLabel", Tables().String(job == 2 ? 52693 : job == 3 ? 52694 : 52692));
    promotion.SetText("Stat", Format(Tables().String(52695), gain));
    const auto lines = TitleStatLines(*hero);
    for (int i = 0; i < 3; ++i) {
        const View line = promotion.GetNode().Find(Format("Stat{0}", i + 1));
        line.SetText("StaticLabel", Tables().String(lines[i].textId));
        line.SetText("Label1", std::to_string(lines[i].full));
        const std::int64_t before = _designHonorVestiture ? (*_designHonorVestiture).*lines[i].bonus : 0;
        const std::int64_t after = _designNextHonorVestiture ? (*_designNextHonorVestiture).*lines[i].bonus : before;
        // The full value is taken to hold the current title's bonus already, so that is subtracted
        // before the next one is added: 500 with 40 now and 65 next gives 525. At the top, after
        // equals before and both labels agree.
        line.SetText("Label2", std::to_string(lines[i].full + after - before));
    }
    Show("Condition", _designNextHonorVestiture != nullptr);
    Show("MaxHonor", _designNextHonorVestiture == nullptr);
    if (const auto& next = _designNextHonorVestiture) {
        const int value = next->_needCardValue;
        std::string label;
        switch (next->_needCardType) {
        case NeedCard::CharacterId: {
            // As in HasTitleMaterialFor, a value of 0 asks for the hero's own design.
            const auto design = Tables().GetDesignCharacter(value == 0 ? hero->_designId : value);
            label = Format(Tables().String(106635), design ? Tables().String(design->_name) : "");
            break;
        }
        case NeedCard::CharacterGrade:
            label = Format(Tables().String(106636), [&] {
                const auto row = Tables().GetDesignCharacterGrade(value);
                return row ? Tables().String(row->_name) : std::string();
            }());
            break;
        case NeedCard::CharacterJobGrade: label = Format(Tables().String(106637), JobGradeName(value)); break;
        case NeedCard::MonsterId: {
            const auto design = TableManager::Get<DesignMonster>().GetMonster(value);
            label = Format(Tables().String(106635), design ? Tables().String(design->_name) : "");
            break;
        }
        case NeedCard::MonsterGrade: {
            const auto row = Tables().GetMonsterGrade(value);
            label = Format(Tables().String(106638), row ? Tables().String(row->_name) : "");
            break;
        }
        default: break;
        }
        // A kind that the switch doesn't know leaves the label as it was.
        if (!label.empty()) SetText("Condition/ConditionLabel", label);
        // Promote asks this same component whether the cost can be paid, so it has to be set up
        // with the next row here.
        Find<CheckConsumeHonorVestiturePromotion>("Condition/ConsumeCondition").init(next, this);
    }
    UpdateSelectCard();
}

// The material is a hero or a monster, and the cast to the other kind gives null, so one of the
// three nodes is shown. The choosers call this after they have set _selectMaterial.
void PopupHonorVestiturePromotion::UpdateSelectCard() {
    Node& holder = Find("Condition/CardPosition");
    const auto hero = _selectMaterial.As<Character>();
    const auto monster = _selectMaterial.As<Monster>();
    Show("Condition/CardPosition/NoSelect", !_selectMaterial);
    Show("Condition/CardPosition/Hero", hero != nullptr);
    Show("Condition/CardPosition/Monster", monster != nullptr);
    if (hero) ShowHeroCard(holder.Find("Hero"), hero, CardType::Character_Inventory_Selected);
    if (monster) ShowMonsterCard(holder.Find("Monster"), monster, CardType::Monster_Inventory_Selected);
    // Pressing the chosen card opens the chooser again. The handlers are set after the cards are
    // drawn, so that the buttons within them are found.
    for (const char* each : {"Hero", "Monster"}) {
        for (Button* button : holder.Find(each).GetAllInChildren<Button>())
            button->onClick.Set(this, [this](Button&) { SelectMaterial(); });
    }
}

void PopupHonorVestiturePromotion::SuccessHonorVestiture() {
    // The material was given up with the promotion. Kept, it would still be shown in the slot and
    // could be sent with the next request.
    _selectMaterial = nullptr;
    UpdateCharacterInfo();
}

void PopupHonorVestiturePromotion::Message(Button& button) {
    if (button.Name() == "Close") return Close();
    if (button.Name() == "NoSelect") return SelectMaterial();
    if (button.Name() == "Promotion") return Promote();
}

void PopupHonorVestiturePromotion::SelectMaterial() {
    const auto& next = _designNextHonorVestiture;
    // At the top title there is nothing to choose for.
    if (!next) return;
    switch (next->_needCardType) {
    case NeedCard::CharacterId:
    case NeedCard::CharacterGrade:
    case NeedCard::CharacterJobGrade:
        return Popups().Show<PopupHonorVestitureStuffCharacter>().InitPopup(_characterIdx, next);
    case NeedCard::MonsterId:
    case NeedCard::MonsterGrade: return Popups().Show<PopupHonorVestitureStuffMonster>().InitPopup(next);
    default: return;
    }
}

void PopupHonorVestiturePromotion::Promote() {
    if (!_designNextHonorVestiture) return;
    const int permitted = PermittedTitleLevel();
    // The rank is checked before material and cost, as in the list. A permitted level of 3 refuses
    // a next title of level 4.
    if (permitted == 0 || permitted < _designNextHonorVestiture->_honor) {
        const auto lord = Tables().GetDesignHonorByPoint(GameData::Instance().honorPoint);
        const auto next = Tables().FindNextHonorVestiturePossible(permitted + 1);
        MsgBox::Tell(Format(Tables().String(kTextRankLimit), lord ? lord->GetFullName() : "",
                            permitted == 0 ? Tables().String(kTextNoRank) : PopupHonorVestiture::HonorName(permitted),
                            next ? next->GetFullName() : ""));
        return;
    }
    // A missing material and a cost that can't be paid get the same notice.
    if (!_selectMaterial || !Find<CheckConsumeHonorVestiturePromotion>("Condition/ConsumeCondition").CanPay())
        return ToastTop(Texts::kSpecialCostShort);
    // The answer arrives later, when the popup may have been closed, so the callback is bound to
    // the popup's life.
    CheckDeleteObject::Check(_selectMaterial, TitleHero(_characterIdx),
                             WhileAlive([this](bool yes) { OnConfirm(yes); }));
}

void PopupHonorVestiturePromotion::OnConfirm(bool result) {
    const auto hero = TitleHero(_characterIdx);
    // Hero and material are tested again, since both may have changed while the question was open.
    if (!result || !hero || !_selectMaterial) return;
    SendRequest<WWWHonorVestiture>([&](auto& input) {
        input._characterIdx = _characterIdx;
        input._world = static_cast<int>(_worldID);
        input._beforeLevel = hero->GetHonorVestitureLevel(_worldID);
        // One of the two indices names the material and the other is 0, depending on which kind of
        // card was chosen.
        input._materialCharacterIdx = _selectMaterial.As<Character>() ? _selectMaterial->_idx : 0;
        input._materialMonsterIdx = _selectMaterial.As<Monster>() ? _selectMaterial->_idx : 0;
    });
}

// The choosers

void PopupHonorVestitureStuffCharacter::InitPopup(std::int64_t baseIdx,
                                                  const Shared<DesignHonorVestitureData>& designHonorVestiture) {
    auto& list = AddObjectList<CharacterList>(Find("PositionList"));
    list.initHonorVestitureList(baseIdx, designHonorVestiture, CardType::Character_HonorVestiture_Stuff_SelectItem, 5,
                                1, [this](Button*, const Shared<BaseObject>& data) { SelectCharacter(data); },
                                {.isDeploySkip = true});
    _listScript = list;
    // The list's scroll panel lies at the popup's depth plus its own, and the tool tips that much above their own.
    Node& scroll = list.getScrollView().GetNode();
    Panel::Raise(scroll, GetNode().Get<Panel>().Depth());
    BaseCardToolTip::AddRaised<ItemCardToolTip>(GetNode(), scroll.Get<Panel>().Depth());
    BaseCardToolTip::AddRaised<SkillCardToolTip>(GetNode(), scroll.Get<Panel>().Depth());
    list.Hide("TopButton");
    ObjectRig& figure = ObjectRig::Create(Find("LeftInfo/Info/PositionCharacterCard"));
    figure.GetNode().SetActive(false);
    _InfoCard = figure;
    const int value = designHonorVestiture->_needCardValue;
    std::string wanted;
    if (designHonorVestiture->_needCardType == NeedCard::CharacterJobGrade) {
        wanted = Format(Tables().String(106665), JobGradeName(value));
    } else if (designHonorVestiture->_needCardType == NeedCard::CharacterGrade) {
        const auto grade = Tables().GetDesignCharacterGrade(value);
        wanted = Format(Tables().String(106664), grade ? Tables().String(grade->_name) : "");
    } else {
        const auto base = Inventory::Instance().GetCharacterData(baseIdx);
        // A value of 0 asks for the base hero's own design. If the base hero isn't found, the
        // lookup goes ahead with 0, and a missing design leaves the name empty.
        const auto design = Tables().GetDesignCharacter(value == 0 && base ? base->_designId : value);
        wanted = Format(Tables().String(106663), design ? Tables().String(design->_name) : "");
    }
    SetText("LeftInfo/StaticLabel", wanted);
    const bool isEmpty = list.GetViewListCount() == 0;
    Show("NoCharacter", isEmpty);
    Show("PositionList", !isEmpty);
    Show("LeftInfo/Info", !isEmpty);
    // Nothing is selected yet, so this just hides both lock marks. The hero's details are drawn
    // with the first selection.
    UpdateCharacterInfo();
    if (!isEmpty) Delay(0.2f, WhileAlive([this] { _listScript->FirstCardSelect(); }));
}

void PopupHonorVestitureStuffCharacter::SelectCharacter(const Shared<BaseObject>& data) {
    // The pressed card's hero, even when the press took it out of the list's selection: "OK" gives up what was shown.
    _select = data.As<Character>();
    UpdateCharacterInfo();
}

void PopupHonorVestitureStuffCharacter::UpdateCharacterInfo() {
    const View info = Find("LeftInfo/Info");
    info.Show("TopLabel/Lock/On", _select && _select->_isLock);
    info.Show("TopLabel/Lock/Off", _select && !_select->_isLock);
    if (_select) ShowTitleHero(GetNode(), info, *_select, _InfoCard.Get(), true);
}

void PopupHonorVestitureStuffCharacter::Message(Button& button) {
    if (button.Name() == "Close") return Close();
    if (button.Name() != "OK" || !_select) return;
    // A locked hero can be viewed but not given up. The chooser stays open for another pick.
    if (_select->_isLock) return ToastCenter(Texts::kHeroLocked);
    // The chooser can be opened by a script without the promotion; then the pick goes nowhere and
    // the popup just closes.
    if (auto* promotion = Popups().GetPopupScript<PopupHonorVestiturePromotion>()) {
        promotion->_selectMaterial = _select;
        promotion->UpdateSelectCard();
    }
    Close();
}

void PopupHonorVestitureStuffMonster::InitPopup(const Shared<DesignHonorVestitureData>& designHonorVestiture) {
    auto& list = AddObjectList<MonsterList>(Find("PositionList"));
    list.initHonorVestitureList(designHonorVestiture, CardType::Monster_HonorVestiture_Stuff_SelectItem, 5, 1,
                                [this](Button*, const Shared<BaseObject>& data) { SelectMonster(data); },
                                {.isDeploySkip = true});
    _listScript = list;
    Node& scroll = list.getScrollView().GetNode();
    Panel::Raise(scroll, GetNode().Get<Panel>().Depth());
    list.Hide("TopButton");
    // Stays 0 when the title asks for a grade. That hides the "GetInfo" nodes and keeps Message
    // from opening the drop list, as there is no single monster to show.
    _needMonsterId =
        designHonorVestiture->_needCardType == NeedCard::MonsterId ? designHonorVestiture->_needCardValue : 0;
    std::string wanted;
    if (_needMonsterId > 0) {
        const auto design = TableManager::Get<DesignMonster>().GetMonster(_needMonsterId);
        wanted = Format(Tables().String(106663), design ? Tables().String(design->_name) : "");
    } else {
        const auto grade = Tables().GetMonsterGrade(designHonorVestiture->_needCardValue);
        wanted = Format(Tables().String(106666), grade ? Tables().String(grade->_name) : "");
    }
    SetText("LeftInfo/StaticLabel", wanted);
    Show("LeftInfo/Info/GetInfo", _needMonsterId > 0);
    Show("NoMonster/GetInfo", _needMonsterId > 0);
    const bool isEmpty = list.GetViewListCount() == 0;
    Show("NoMonster", isEmpty);
    Show("PositionList", !isEmpty);
    Show("LeftInfo/Info", !isEmpty);
    UpdateSelectMonster();
    // With none held, the card of the wanted monster is shown from its design id. A wanted grade
    // has no such card.
    if (isEmpty && _needMonsterId > 0) ShowMonsterCard(Find("NoMonster/PositionCard"), _needMonsterId);
    if (!isEmpty) Delay(0.2f, WhileAlive([this] { _listScript->FirstCardSelect(); }));
}

void PopupHonorVestitureStuffMonster::SelectMonster(const Shared<BaseObject>& data) {
    _select = data.As<Monster>() ? data : nullptr;
    UpdateSelectMonster();
}

void PopupHonorVestitureStuffMonster::UpdateSelectMonster() {
    const auto monster = _select.As<Monster>();
    // Without a selection the details stay as they are.
    if (monster)
        ShowMonsterDetails(Find("LeftInfo/Info"), *monster, nullptr, Find<Widget>("LeftInfo/Info/TopLabel/Name"));
}

void PopupHonorVestitureStuffMonster::Message(Button& button) {
    if (button.Name() == "Close") return Close();
    if (button.Name() == "GetInfo") {
        if (_needMonsterId > 0) Popups().Show<PopupBookMonsterDrop>().InitPopup(_needMonsterId);
        return;
    }
    const auto monster = _select.As<Monster>();
    if (button.Name() != "OK" || !monster) return;
    if (monster->_isLock) return ToastCenter(Texts::kMonsterLocked);
    if (auto* promotion = Popups().GetPopupScript<PopupHonorVestiturePromotion>()) {
        // The material has to be set before UpdateSelectCard, which draws from it.
        promotion->_selectMaterial = monster;
        promotion->UpdateSelectCard();
    }
    Close();
}
