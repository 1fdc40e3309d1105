/*
 * Draws a monster on a card from its design row and, where there is one, the owned or friend's
 * monster itself. The row in `_designMonster` comes either from the held monster or straight from
 * the caller, and most methods do nothing without it. setCardMainInfo fills the picture, grade,
 * level and name, and setCardSubInfo adds the badges that the card type admits. The remaining
 * public methods add marks that particular screens ask for, and several of them write to the same
 * nodes as the general drawing, so the later call wins.
 */
#include "ui/cards/monster_card.h"

#include "design/core/battle/design_attribute.h"
#include "design/core/heroes/lord/design_honor.h"
#include "design/core/monsters/design_monster.h"
#include "design/core/monsters/design_monster_condition_penalty.h"
#include "design/core/monsters/design_monster_event_group.h"
#include "design/core/monsters/design_monster_grade.h"
#include "design/table_manager.h"
#include "foundation/texts.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "ui/cards/whereabouts.h"
#include "ui/design_icons.h"

REGISTER_COMPONENT(MonsterCard);

namespace {

constexpr int kTextSkipBattle = 51517;

}  // namespace

void MonsterCard::getDesignData() {
    const auto monster = GetMonster();
    // No monster, or a design id of 0 or less, clears the row, and the drawing methods then leave
    // the card as it is.
    _designMonster = monster && monster->_designId > 0 ? monster->getDesignData() : nullptr;
}

bool MonsterCard::getState() const {
    const auto monster = GetMonster();
    // A row alone is enough. With a monster, index 0 counts only for a condition or a friend's
    // monster: index 0 with a friend's id of 42 passes, index 0 with neither does not.
    return _designMonster && (!monster || monster->_isCondition || monster->_friendsUserId > 0 || monster->_idx != 0);
}

void MonsterCard::setCardMainInfo() {
    if (!_designMonster) return;
    Sprite& picture = Find<Sprite>("On/Image");
    SetIcon(*_designMonster, picture);
    // This must follow SetIcon, since the size is taken from the picture just set.
    picture.UseNaturalSize();
    Show("On/HeadBG", false);
    // Without a grade row the background, level, name and head mark stay as they were.
    if (const auto grade = Tables().GetMonsterGrade(_designMonster->_grade)) {
        SetIcon(*grade, Find<Sprite>("On/background"));
        // The format puts the grade's label ahead of the number: level 5 with the label "Lv."
        // reads "Lv.5".
        SetText("On/Lv", Format("{1}{0}", _designMonster->_level, grade->_levelLabel));
        SetText("On/Name", Format("{1}{0}[-]", Tables().String(_designMonster->_name), grade->_nameLabel));
        ShowHeadMark(grade->_gradeImageFolder + grade->_gradeImageAtlas, grade->_gradeImage);
    }
    Show("On/Popular", Inventory::Instance().isPopularMonster(_designMonster->_index));
    const auto monster = GetMonster();
    // A card made from a row alone counts as enchant level 0 and unlocked.
    ShowEnchantAndLock(monster ? monster->_enchantLevel : 0, monster && monster->_isLock);
}

void MonsterCard::setCardSubInfo() {
    // Comes before the check for a row, so that an empty card gets its mark too.
    ShowIfAdmitted(Badge::Choose, "Off/Choose");
    if (!_designMonster) return;
    ShowFightType();
    if (isChildState(Badge::Attribute)) {
        const auto attribute = Tables().GetAttribute(_designMonster->_attribute);
        if (attribute) SetIcon(*attribute, Show("On/Attribute").Get<Sprite>());
    }
    // Each draw hides this badge. setChildDropInfo and SetNeedExploreSearch both write to it, so
    // they have to be called after the card is drawn.
    ShowIfAdmitted(Badge::DropInfo, "On/DropIntimacy", false);
    if (const auto monster = GetMonster()) ShowOwnBadges(*monster);
    SetFallenEvent();
}

void MonsterCard::ShowFightType() {
    static const List<std::string> kIcons{"jobicon-guardman", "jobicon-sowrdman", "jobicon-archer", "jobicon-wizard",
                                          "jobicon-healer"};
    Show("On/BattleIcon");
    // Fight types count from 1 and the icons from 0: type 3 gives the archer. A type outside 1 to
    // 5 leaves the sprite that was there.
    const int place = _designMonster->_fightType - 1;
    if (kIcons.HasIndex(place)) SetSprite("On/BattleIcon", kIcons[place]);
}

void MonsterCard::ShowOwnBadges(const Monster& monster) {
    ShowIfAdmitted(Badge::New, "On/New", monster._isNew);
    if (isChildState(Badge::Ing)) ShowCaption("On/Ing", Whereabouts(monster, _cardType));
    if (isChildState(Badge::Condition)) {
        const auto condition = monster.GetDesignMonsterConditionPenalty();
        if (condition) SetIcon(*condition, Show("On/Condition").Get<Sprite>());
    }
    if (isChildState(Badge::KillCount)) {
        Label& count = View(Show("On/GuildBossCount")).LabelAt("Label");
        count.SetText(Format(count.Text(), monster._count));
    }
    // A blind monster's health is not given away, neither by the bar nor by the tombstone.
    if (isChildState(Badge::Hp) && !monster._isBlind) ShowHealth(monster);
}

void MonsterCard::ShowHealth(const Monster& monster) {
    // At least 1, so that a monster without full health does not divide by zero. Both sides are
    // floats to keep the fraction: 30 of 120 fills a quarter of the bar.
    const auto fullHealth = static_cast<float>(std::max<std::int64_t>(1, monster.getBattleHp()));
    SetValue("On/HP/Guage", static_cast<float>(monster._hp) / fullHealth);
    Show("On/HP", monster._hp > 0);
    // The tombstone replaces the picture that setCardMainInfo sets, so this has to run after it.
    if (monster._hp <= 0) SetSprite("On/Image", "ImageData/Prefab_MonsterCard", "Tombstone_2");
}

void MonsterCard::Select(bool isSelect) {
    // The list that picks monsters for enchanting marks a choice with a tick; other card types use
    // the usual frame.
    const bool isTicked = _cardType == CardType::Monster_Enchant_SelectItem;
    if (_designMonster) ShowIfAdmitted(Badge::Select, isTicked ? "On/SelectCheck" : "On/Select", isSelect);
}

void MonsterCard::AlbumDate(bool isSet) {
    if (isChildState(Badge::AlbumDate)) setChildAlbumDate(isSet);
}

// Unlike AlbumDate, this does not ask whether the card type admits the badge.
void MonsterCard::setChildAlbumDate(bool isSet) {
    if (_designMonster) ShowAlbumDate(_designMonster->_albumDate, isSet);
}

void MonsterCard::setChildDropInfo(int intimacyID) {
    if (_designMonster) ShowCaption("On/DropIntimacy", NeededIntimacy(intimacyID));
}

// Either an honour rank at or above the monster's `_skipBattle` or a perfect catch record is
// enough: with `_skipBattle` at 4, rank index 5 passes. Call it only on a card that has a design
// row.
bool MonsterCard::setChildSkipBattle() {
    const GameData& account = GameData::Instance();
    const bool maySkip = Tables().GetDesignHonorByPoint(account.honorPoint)->_index >= _designMonster->_skipBattle ||
                         account.CheckCatchMonsterPerfect(_designMonster->_index);
    View(Show("On/SkipOK", maySkip)).SetText("Label", Tables().String(kTextSkipBattle));
    return maySkip;
}

void MonsterCard::setRecommend() {
    // A card made from a row alone holds no object, and its mark is left untouched.
    if (_data) Show("On/Recommend", _designMonster && _designMonster->_type == kRecommendedType);
}

void MonsterCard::SetMonsterEvent(const Shared<DesignMonsterEventGroupData>& eventGroup, bool onEvent) {
    if (!eventGroup) return;
    Show("On/Event", onEvent);
    // The level comes from the event's own monster, which need not be the one on the card.
    const auto design = TableManager::Get<DesignMonster>().GetMonster(eventGroup->_monsterId);
    if (design && design->_enchantLevel != 0) ShowCaption("On/Enchant", Format("+{0}", design->_enchantLevel));
}

void MonsterCard::SetFallenEvent() {
    if (_designMonster) Show("On/FallenEvent", Tables().CheckMonsterFallenEvent(_designMonster->_index));
}

void MonsterCard::SetNeedExploreSearch() {
    if (!_designMonster) return;
    const int needed = _designMonster->_needExploreSearch;
    // At 0 the text is still written, but the badge is hidden. It shares its node with the needed
    // intimacy.
    View(Show("On/DropIntimacy", needed >= 1)).SetText("Label", Format(Tables().String(Texts::kNeedsSearch), needed));
}

void MonsterCard::SetMultiWorldHP() {
    const auto monster = GetMonster();
    if (!_designMonster || !monster) return;
    Show("On/MultiWorldHP");
    SetValue("On/MultiWorldHP", monster->_multiWorldHPRatio);
    // The bar stays on beside the death mark, unlike in ShowHealth, which hides its bar at 0.
    Show("On/MultiWorldDead", monster->_multiWorldHPRatio <= 0);
}

void MonsterCard::setChildProhibitionCondition(const StartConditions& startCondition) {
    const auto bans = [&](StartConditionType type, int value) { return startCondition.Get(type).Contains(value); };
    // A ban by the monster's index or by its fight type is enough. A card without a row passes
    // false, which takes an old mark away.
    setChildProhibitionCondition(_designMonster &&
                                 (bans(StartConditionType::MonsterID, _designMonster->_index) ||
                                  bans(StartConditionType::FightTypeProhibition, _designMonster->_fightType)));
}
