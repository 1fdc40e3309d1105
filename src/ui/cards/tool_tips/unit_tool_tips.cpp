/*
 * Draws the tool tips of heroes, monsters and the lord, and answers their buttons. Each Fill first
 * checks that _data holds the kind of fighter it needs, then writes the stats and hands the skills
 * to the cards, after which a first skill is chosen for the description. Presses on skill cards
 * and on the button to all the stats are handled once, in UnitToolTip::Message, which the hero's
 * and the lord's versions call before they look at their own buttons. OwnHero separates a hero
 * that can be changed from a friend's, which can just be looked at.
 */
#include "ui/cards/tool_tips/unit_tool_tips.h"

#include "app/scene_director.h"
#include "design/core/battle/design_attribute.h"
#include "design/core/battle/design_skill.h"
#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_grade.h"
#include "design/core/heroes/design_character_job.h"
#include "design/core/heroes/lord/design_lord_level.h"
#include "design/core/monsters/design_monster.h"
#include "design/core/monsters/design_monster_condition_penalty.h"
#include "design/core/monsters/design_monster_nature.h"
#include "design/core/monsters/design_monster_size.h"
#include "design/core/monsters/design_monster_type.h"
#include "design/feature/world/design_camp.h"
#include "design/table_manager.h"
#include "features/heroes/popup_character_promotion.h"
#include "features/heroes/popup_character_upgrade.h"
#include "features/heroes/popup_enchant_skill.h"
#include "features/heroes/popup_honor_vestiture.h"
#include "features/items/popup_item_equip.h"
#include "features/other_world/popup_lord_info.h"
#include "features/other_world/popup_lord_lvup.h"
#include "foundation/texts.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/other_world.h"
#include "ui/cards/cards.h"
#include "ui/cards/tool_tips/item_tool_tips.h"
#include "ui/cards/tool_tips/stat_tool_tips.h"
#include "ui/design_icons.h"
#include "ui/messages/instance_msg.h"
#include "ui/messages/msg_box.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kItemSlotCount = 5;
constexpr int kSpecialSkillSlot = 6;

// The total already contains the base, so ShowStats gets the bonus by subtraction.
struct ShownStat {
    int name;
    std::int64_t base;
    std::int64_t total;
};

// Writes as many rows as there are stats and leaves further rows as they are. A base of 1000 with
// a total of 1250 shows the bonus as "+ 250", and a bonus below 1 is hidden.
void ShowStats(View panel, const List<ShownStat>& stats) {
    for (int row = 1; const ShownStat& stat : stats) {
        const View line(panel.SetText(Format("Info/Stat/StatName{0}", row), Tables().String(stat.name)));
        line.SetText(Format("Stat{0}", row), Format("{0:N0}", stat.base));
        const std::int64_t bonus = stat.total - stat.base;
        line.SetText(Format("PlusStat{0}", row), Format("+ {0:N0}", bonus)).SetActive(bonus >= 1);
        ++row;
    }
}

List<ShownStat> BattleStats(const AliveObject& unit) {
    return {{Texts::kStatHp, unit.getHpBase(), unit.getHp()},
            {unit.IsPhysical() ? Texts::kStatAttack : Texts::kStatMagic, unit.getAttackBase(), unit.getAttack()},
            {Texts::kStatDefence, unit.getDefenseBase(), unit.getDefense()}};
}

// Each job shows the stats that its work depends on. A job of another type gives an empty list, so
// ShowStats then changes no row.
List<ShownStat> JobStats(const Character& hero, DesignCharacterJobData::eType job) {
    switch (job) {
    case DesignCharacterJobData::eType::Attack: return BattleStats(hero);
    case DesignCharacterJobData::eType::Search:
        return {{Texts::kStatMobility, hero.getMobilityBase(), hero.getMobility()},
                {Texts::kStatLuck, hero.getLuckyBase(), hero.getLucky()},
                {Texts::kStatSearch, hero.getSearchBase(), hero.getSearch()}};
    case DesignCharacterJobData::eType::Deploy:
        return {{Texts::kStatProduction, hero.getProduceBase(), hero.getProduce()},
                {Texts::kStatExcavation, hero.getExcavateBase(), hero.getExcavate()},
                {Texts::kStatTransport, hero.getTransportBase(), hero.getTransport()}};
    default: return {};
    }
}

std::string LevelAndName(int level, int name) { return Format("LV.{0} {1}", level, Tables().String(name)); }

// A missing row gives an empty text, so callers can pass the result of a lookup straight in.
template <class Row>
std::string NameOf(const Shared<Row>& row) {
    return row ? Tables().String(row->_name) : "";
}

// Fill reads the hero's job without a further check, so this has to hold before anything is drawn.
bool HasJobAndGrade(const Shared<Character>& hero) {
    return hero && hero->getDesignCharacterJob() && Tables().GetDesignCharacterGrade(hero->_grade);
}

Shared<LordData> LordRecord() {
    const auto town = Inventory::Instance()._otherTownParam;
    return town ? town->_lordData : nullptr;
}

// The order of the checks decides which message appears. A lord at level 4 needs a row for level
// 5, or counts as being at the top; if that row asks for 3 guard posts and the town has 2, the
// message is about the posts. Without a record nothing happens.
void OfferLordLevel() {
    const auto lord = LordRecord();
    if (!lord) return;
    const auto next = Tables().getDesignLordLevel(lord->_lordId, lord->_level + 1);
    if (!next) return ToastTop(Texts::kAtTopLevel);
    const GameData& account = GameData::Instance();
    if (Inventory::Instance().GetGuardPostCount(account._otherWorldID) < next->_needGuardPost) {
        return ToastTop(Texts::kNeedsGuardPosts);
    }
    Popups().Show<PopupLordLVUP>().InitPopup(account._otherWorldCityID);
}

}  // namespace

// The hero must not be empty. The popup also takes the hero's form at the next grade, so that one
// exists is asked first.
void OfferPromotion(const Shared<Character>& hero) {
    if (hero->isNextGrade()) {
        Popups().Show<PopupCharacterPromotion>().InitPopup(hero, hero->getNextGradeCharacter());
    } else {
        MsgBox::Tell(Texts::kAtTopGrade);
    }
}

void OfferUpgrade(const Shared<Character>& hero) {
    if (hero->isNextLevel()) {
        Popups().Show<PopupCharacterUpgrade>().InitPopup(hero);
    } else {
        MsgBox::Tell(Texts::kAtTopLevel);
    }
}

// Callers number the cards from 1 in the order in which they come back, so that order decides
// which skill a card gets. There has to be at least one, as ShowFirstSkill takes the front.
List<SkillCard*> UnitToolTip::SkillCards() const {
    return Panel().GetNode().Find("Info/Skill/Grid").GetAllInChildren<SkillCard>();
}

void UnitToolTip::ShowFirstSkill() {
    // SkillSlot returns early for an empty card unless empty skills can be selected. Without this
    // line the description of the former skill would then stay.
    Panel().SetText("Info/Skill/SkillDesc", "");
    SkillSlot(*SkillCards().front());
}

void UnitToolTip::SkillSlot(SkillCard& card) {
    if (!card._designSkill && !SelectsEmptySkill()) return;
    // Going through all the cards keeps exactly one selected, whichever was selected before.
    for (SkillCard* other : SkillCards()) other->Select(other == &card);
    Panel().SetText("Info/Skill/SkillDesc", card._designSkill ? card._designSkill->FunctionDescription() : "");
}

bool UnitToolTip::IsRoutedAlone(const Button& button) const {
    return !ReportsSkillPress() && button.GetNode().TryGet<SkillCard>() != nullptr;
}

void UnitToolTip::Message(Button& button) {
    // This return ends the shared part alone: an overriding Message that called it carries on with
    // its own checks.
    if (auto* card = button.GetNode().TryGet<SkillCard>()) return SkillSlot(*card);
    // The button to the stats is known by its parent's name, not by its own.
    if (button.GetNode().Parent()->Name() != "StatDetail") return;
    // One on the node already is taken as it is: the screen's, or one that a tool tip beside this one added.
    auto* stats = GetNode().TryGet<BattleStatToolTip>();
    if (!stats) {
        stats = &GetNode().Add<BattleStatToolTip>();
        // The depth is raised once, when the tool tip is added. Raising it at each press would
        // lift it further every time, since the component is kept and reused.
        stats->_panelDepth += _panelDepth + 2;
    }
    stats->Open(_data);
}

void CharacterCardToolTip::updateInfo() {
    if (!_isActive) return;
    BaseCardToolTip::updateInfo();
}

bool CharacterCardToolTip::Fill(View panel) {
    const auto hero = _data.As<Character>();
    if (!HasJobAndGrade(hero)) return false;
    const auto job = hero->getDesignCharacterJob();
    panel.SetText("Info/TopLabel/Name", LevelAndName(hero->_level, hero->getDesignData()->_name));
    panel.SetText("Info/TopLabel/Grade", NameOf(Tables().GetDesignCharacterGrade(hero->_grade)));
    panel.SetText("Info/TopLabel/Job", NameOf(job));
    ShowStats(panel, JobStats(*hero, static_cast<DesignCharacterJobData::eType>(job->_type)));
    // This has to come before the item tool tip's depth is raised below, because the first call
    // creates that tool tip.
    setEquipSlot(*hero);
    setSkillSlot(*hero);
    if (OwnHero()) {
        for (const char* grid : {"Info/Item/Grid", "Info/Accessory/Grid"}) {
            SceneDirector::BuildButtonMessage(panel.GetNode().Find(grid), this, &CharacterCardToolTip::Message);
        }
    }
    panel.Show("Info/Button", static_cast<bool>(OwnHero()));
    // So that it draws above this one, added again at every fill.
    _itemToolTip->_panelDepth += _panelDepth + 10;
    return true;
}

// Marks the item cards as the buttons that Fill wires itself, which it does for an own hero and
// not for a friend's.
bool CharacterCardToolTip::IsWiredByFill(const Button& button) const {
    return button.GetNode().TryGet<ItemCard>() != nullptr;
}

Shared<Character> CharacterCardToolTip::OwnHero() const {
    const auto hero = _data.As<Character>();
    // A friend's id below 1 means that the hero is the player's own.
    return hero && hero->_friendsUserId < 1 ? hero : nullptr;
}

void CharacterCardToolTip::setEquipSlot(const Character& hero) {
    using enum CardType;
    // The two lists run in parallel: index 0 is for plain items, then come ring, necklace and
    // earring. A type added to one needs its counterpart at the same place in the other.
    static const List<CardType> kOwn{Item_Character_Inventory_ToolTip, Item_Character_Inventory_ToolTip_Ring,
                                     Item_Character_Inventory_ToolTip_Necklace,
                                     Item_Character_Inventory_ToolTip_Earring};
    static const List<CardType> kFriends{
        Item_Character_Inventory_Other_ToolTip, Item_Character_Inventory_Other_ToolTip_Ring,
        Item_Character_Inventory_Other_ToolTip_Necklace, Item_Character_Inventory_Other_ToolTip_Earring};

    if (!_itemToolTip) _itemToolTip = GetNode().Add<ItemCardToolTip>();
    const List<CardType>& types = OwnHero() ? kOwn : kFriends;
    const auto cards = Panel().GetNode().GetAllInChildren<ItemCard>();
    for (int slot = 0; const Shared<Item>& piece : hero.Equipment()) {
        // Slots 0 to 4 give 0, the plain item type, while slots 5, 6 and 7 give 1, 2 and 3.
        // Equipment() therefore has to list the five items first, then ring, necklace and earring,
        // and the panel needs a card for each piece.
        const int accessory = std::max(0, slot + 1 - kItemSlotCount);
        // Item slots that the hero does not have yet are hidden: with a maximum of 3, slots 3 and
        // 4 go. Accessories are shown regardless.
        cards[slot]->SetActive(accessory > 0 || slot < hero.getMaxItemSlot());
        cards[slot]->setCard(piece, types[accessory], false, _itemToolTip.Get());
        ++slot;
    }
}

void CharacterCardToolTip::setSkillSlot(const Character& hero) {
    // The cards answer a long press as they were first filled: with the skill's enchant, for an own hero only.
    const bool isFirstFill = _skillCardsOf.Get() != &Panel().GetNode();
    if (isFirstFill) _skillCardsOf = Handle<Node>(&Panel().GetNode());
    for (int slot = 1; SkillCard * card : SkillCards()) {
        // Slot 6 takes the special skill, the other slots the skill of their own number.
        const bool isSpecial = slot == kSpecialSkillSlot;
        card->setCard(isSpecial ? hero.getSpecialDesignSkill() : hero.getDesignSkill(slot, false),
                      CardType::Skill_CharacterInfo);
        // This reads the card's own skill, so setCard has to run first. The lock is for a special
        // slot without a skill.
        card->setSpecialSkillLock(isSpecial && !card->_designSkill);
        // With a maximum of 4 skill slots, slot 5 is barred. The special slot is exempt, as its
        // lock covers that case.
        card->setProhibition(!isSpecial && hero.getMaxSkillSlot() < slot);
        if (isFirstFill && hero._friendsUserId < 1)
            card->_cardValidDelegate = WhileAlive([this](int held) { OnSkillEnchant(held); });
        ++slot;
    }
    ShowFirstSkill();
}

void CharacterCardToolTip::OnSkillEnchant(int slot) {
    // The hero is asked for again at the press: the card keeps its answer from the first fill, and
    // the tool tip may by now show a friend's hero.
    if (const auto hero = OwnHero()) Popups().Show<PopupEnchantSkill>().InitPopup(hero, slot);
}

void CharacterCardToolTip::Message(Button& button) {
    UnitToolTip::Message(button);
    const auto hero = OwnHero();
    // For a friend's hero the shared part above is all that answers.
    if (!hero) return;
    if (const auto* card = button.GetNode().TryGet<ItemCard>()) {
        // The number of an accessory slot is read from the button's name, so a card named "2"
        // opens slot 2. Any other piece passes 0.
        const int accessorySlot = AccessoryOf(card->getCardType()).empty() ? 0 : ParseInt(button.Name());
        Popups().Show<PopupItemEquip>().InitPopup(hero, accessorySlot);
    }
    if (button.Name() == "HonorVestiture") Popups().Show<PopupHonorVestiture>().InitPopup(hero->_idx);
    if (button.Name() == "Promotion") OfferPromotion(hero);
    if (button.Name() == "Upgrade") OfferUpgrade(hero);
}

bool MonsterCardToolTip::Fill(View panel) {
    const auto monster = _data.As<Monster>();
    if (!monster) return false;
    const DesignMonsterData& design = *monster->getDesignData();
    const std::string enchant = monster->_enchantLevel > 0 ? Format("   + {0}", monster->_enchantLevel) : "";
    panel.SetText("Info/TopLabel/Name", LevelAndName(design._level, design._name) + enchant);

    // Hides the icon when there is no row to take it from, and sets the sprite only when there is
    // one.
    const auto showIcon = [&](std::string_view path, const auto& row) {
        Node& icon = panel.Show(path, static_cast<bool>(row));
        if (row) SetIcon(*row, icon.Get<Sprite>());
    };
    showIcon("Info/TopLabel/Attr/Icon", Tables().GetAttribute(design._attribute));
    // The penalty's icon is meant for a monster whose _isCondition is false; passing nothing hides
    // it.
    showIcon("Info/TopLabel/Cond/Icon", monster->_isCondition ? nullptr : monster->GetDesignMonsterConditionPenalty());

    ShowStats(panel, BattleStats(*monster));
    panel.SetText("Info/Feature/Stat1/LeftLabel", NameOf(Tables().GetMonsterNature(design._nature)));
    panel.SetText("Info/Feature/Stat1/RightLabel", NameOf(Tables().GetMonsterSize(design._size)));
    panel.SetText("Info/Feature/Stat2/LeftLabel", NameOf(Tables().GetMonsterType(design._type)));
    panel.SetText("Info/Feature/Stat2/RightLabel", NameOf(Tables().GetCamp(design._camp)));
    for (int slot = 1; SkillCard * card : SkillCards()) {
        // The count starts at 1, like the slots of getDesignSkill, and moves on within the call.
        card->setCard(monster->getDesignSkill(slot++, false), CardType::Skill_Normal);
    }
    ShowFirstSkill();
    return true;
}

bool LordCardToolTip::Fill(View panel) {
    const auto lord = _data.As<Character>();
    if (!HasJobAndGrade(lord)) return false;
    panel.SetText("Info/TopLabel/Name", LevelAndName(lord->_level, lord->getDesignData()->_name));
    ShowStats(panel, BattleStats(*lord));
    setSkillSlot(*lord);
    return true;
}

void LordCardToolTip::setSkillSlot(const Character& lord) {
    const auto record = LordRecord();
    if (!record) {
        // The cards keep what they showed, and none of them is chosen.
        for (SkillCard* card : SkillCards()) card->Select(false);
        Panel().SetText("Info/Skill/SkillDesc", "");
        return;
    }
    for (int slot = 1; SkillCard * card : SkillCards()) {
        const auto skill = lord.getDesignSkill(slot, false);
        card->setCard(skill, CardType::Skill_Lord);
        // A skill is marked as in use when the town's record lists its id among the active ones.
        // The lord in _data supplies just the skill itself.
        card->setUse(skill && record->getActiveSkill().Contains(skill->_index));
        // Unlike a hero's, an empty slot is not barred here. With a maximum of 4, slot 5 is barred
        // if it holds a skill.
        card->setProhibition(skill && lord.getMaxSkillSlot() < slot);
        ++slot;
    }
    ShowFirstSkill();
}

void LordCardToolTip::Message(Button& button) {
    UnitToolTip::Message(button);
    if (button.Name() == "LordInfo") Popups().Show<PopupLordInfo>().InitPopup(GameData::Instance()._otherWorldCityID);
    // The upgrade goes by the lord's record in the current other town, not by the lord that is
    // shown.
    if (button.Name() == "Upgrade") OfferLordLevel();
}
