/*
 * Draws a hero on a card and sets the badges that depend on the player's state. getDesignData
 * finds the design row on which getState and the drawing methods rely, so it has to run before
 * them. The main part draws picture, grade and level, and the sub part draws badges, many of them
 * only if the card type admits them. Screens add further marks through the public setters. While a
 * quick-explore card is pressed, OnUpdate also watches the pointer and hands the hero to the popup
 * once a drag is long enough.
 */
#include "ui/cards/character_card.h"

#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_grade.h"
#include "design/core/heroes/design_character_job.h"
#include "design/core/heroes/design_character_job_grade.h"
#include "design/core/heroes/design_character_promotion.h"
#include "design/core/heroes/design_character_skin.h"
#include "design/feature/multi_world/design_multi_world_group.h"
#include "design/feature/world/design_world.h"
#include "design/table_manager.h"
#include "features/multi_world/multi_world_manager.h"
#include "features/world/explore/popup_fast_search.h"
#include "features/world/explore/popup_search_character.h"
#include "foundation/texts.h"
#include "foundation/util.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/world.h"
#include "ui/cards/whereabouts.h"
#include "ui/controls/gauges.h"
#include "ui/design_icons.h"
#include "ui/popup/popup_manager.h"
#include "ui/util_nodes.h"

REGISTER_COMPONENT(CharacterCard);

namespace {

constexpr int kTextExploreTurns = 51307;
constexpr int kTextAdventBonus = 53008;
constexpr int kTextResetDays = 68588;
constexpr int kTextResetHours = 68589;
constexpr int kTextResetMinutes = 68590;
constexpr int kHighEnchantLevel = 10;
constexpr int kGreenPromotionGrade = 8;
constexpr float kQuickDragDistance = 50;
constexpr const char* kLordAtlas = "CardBG/Prefab_CardBG";

bool HasMaterials(const DesignCharacterPromotionData& row) {
    const std::pair<int, int> materials[] = {{row._item1, row._itemCount1}, {row._item2, row._itemCount2},
                                             {row._item3, row._itemCount3}, {row._item4, row._itemCount4},
                                             {row._item5, row._itemCount5}, {row._item6, row._itemCount6}};
    // A slot with an item id below 1 is unused and passes, so a row without materials passes as a
    // whole. Having exactly the required count is enough.
    return std::ranges::all_of(materials, [](const auto& material) {
        return material.first < 1 || Inventory::Instance().GetItemCount(material.first) >= material.second;
    });
}

// Gives the largest whole unit, rounded down: 2 h 45 min left shows 2 hours, 59 min 30 s shows 59
// minutes, and 40 s shows the text for under a minute. There is no text once the wait is over.
std::optional<std::string> WaitText(const Character& hero) {
    const TimeSpan left = hero._waitBattleTime - Util::GetCurrentTime();
    if (left <= TimeSpan()) return std::nullopt;
    if (left.Hours() >= 1) return Format(Tables().String(Texts::kHoursShort), left.Hours());
    if (left.Minutes() >= 1) return Format(Tables().String(Texts::kMinutesShort), left.Minutes());
    return Tables().String(Texts::kUnderAMinute);
}

std::uint8_t ExploreTypeOf(int worldId) {
    // The type chosen in the search popup wins over the one stored for the world while that popup
    // exists. With neither, the type is 0.
    if (const auto* popup = Popups().GetPopupScript<PopupSearchCharacter>()) return popup->_exploreType;
    const auto area = Inventory::Instance().GetWorld(worldId);
    return area ? area->_exploreType : 0;
}

std::optional<std::string> ExploreTurnsText(const Shared<Character>& hero, int worldId) {
    if (worldId < 1 || !hero || hero->_idx < 1) return std::nullopt;
    const std::uint8_t exploreType = ExploreTypeOf(worldId);
    const auto area = Tables().GetWorld(worldId);
    // The detailed type has its own threshold. With needs of 30 and 50, a hero of mobility 40 gets
    // a turn count in a normal search but the too-slow text in a detailed one.
    const int needed =
        exploreType == World::eExploreType::detailed ? area->_needMobilityStat2 : area->_needMobilityStat;
    if (hero->getMobility() < needed) return Tables().String(Texts::kTooSlow);
    const int turns = Inventory::Instance().GetExploreTurn(worldId, hero->_idx, exploreType);
    return turns > 0 ? std::optional(Format(Tables().String(kTextExploreTurns), turns)) : std::nullopt;
}

}  // namespace

void CharacterCard::getDesignData() {
    const auto hero = GetCharacter();
    // Gives null whenever there is no hero, even if setCard has filled the card from a row alone.
    // It must therefore not run after that row has been stored.
    _designCharacter = hero && hero->_designId > 0 ? hero->getDesignData() : nullptr;
}

bool CharacterCard::getState() const {
    const auto hero = GetCharacter();
    // A row without a hero counts as filled. A hero counts if it is a display object, belongs to a
    // friend or has an index; one with none of these leaves the slot empty.
    return _designCharacter && (!hero || hero->_isCondition || hero->_friendsUserId > 0 || hero->_idx != 0);
}

void CharacterCard::setCardMainInfo() {
    const auto hero = GetCharacter();
    // A card set from a row alone passes getState but stops here, as the rest reads the hero
    // itself.
    if (!hero || !_designCharacter) return;
    Sprite& picture = Find<Sprite>("On/Image");
    const auto skin = hero->GetDesignSkin();
    // A worn skin takes the place of the hero's own picture. The natural size is applied
    // afterwards, because it depends on the sprite just set.
    skin ? SetIcon(*skin, picture) : SetIcon(*_designCharacter, picture);
    picture.UseNaturalSize();
    ShowGrade(*hero);
    ShowEnchantAndLock(hero->_enchantLevel, hero->_isLock);
    // Level 10 still has the default colour and 11 is the first in gold. The colour is set in both
    // cases, since the card may have shown another hero before.
    SetColor("On/Enchant/Label", hero->_enchantLevel > kHighEnchantLevel ? Util::GetColor(255, 216, 114) : Color{});
    ShowHonor(hero->GetSumHonorVestitureLevel());
}

void CharacterCard::ShowGrade(const Character& hero) {
    const std::string name = Tables().String(_designCharacter->_name);
    // Lords have a fixed frame and mark, so they return before the grade and job rank rows are
    // looked up.
    if (_designCharacter->_isLord) {
        SetSprite("On/background", kLordAtlas, "character_99_frame");
        SetText("On/Lv", Format("[ffffff]{0}", hero.getLevel()));
        SetText("On/Name", Format("[ffffff]{0}[-]", name));
        ShowHeadMark(kLordAtlas, "fame-mark-99");
        return;
    }
    if (const auto grade = Tables().GetDesignCharacterGrade(hero._grade)) {
        SetIcon(*grade, Find<Sprite>("On/background"));
        SetText("On/Lv", Format("{1}{0}", hero.getLevel(), grade->_levelLabel));
        // The label goes in front and opens the colour that [-] closes: "[ffffff]" and "Hero" give
        // "[ffffff]Hero[-]".
        SetText("On/Name", Format("{1}{0}[-]", name, grade->_nameLabel));
    }
    // Hidden first, so that a hero without a rank row does not keep the mark of the one shown
    // before.
    Show("On/HeadBG", false);
    if (const auto rank = Tables().GetDesignCharacterJobGrade(hero.getDesignCharacterJob()->_jobGrade, hero._grade)) {
        ShowHeadMark(rank->_jobGradeImageFolder + rank->_jobGradeImageAtlas, rank->_jobGradeImage);
    }
}

void CharacterCard::setCardSubInfo() {
    ShowIfAdmitted(Badge::Choose, "Off/Choose");
    // Not one of the badges that the reset hides: the promotion badge hides it, on the types that show that badge.
    ShowIfAdmitted(Badge::Promotion, "On/GreenPromotion", false);
    const auto hero = GetCharacter();
    if (!hero || !_designCharacter) return;
    ShowIfAdmitted(Badge::New, "On/New", hero->_isNew);
    if (isChildState(Badge::Ing)) ShowCaption("On/Ing", Whereabouts(*hero, _cardType));
    SetIcon(*hero->getDesignCharacterJob(), Show("On/BattleIcon").Get<Sprite>());
    // Has to follow the hiding of the green badge above, which would otherwise undo it.
    if (isChildState(Badge::Promotion)) ShowPromotion(hero);
    if (isChildState(Badge::Dead)) ShowCaption("On/Dead", WaitText(*hero));
    const auto& leader = GameData::Instance()._myLeaderInfo();
    // The index check keeps a display hero with index 0 from matching a leader record that also
    // holds 0.
    Show("On/LeaderMark", leader && hero->_idx >= 1 && leader->_characterIdx == hero->_idx);
    Show("On/Friend", hero->_friendsUserId > 0);
}

void CharacterCard::ShowPromotion(const Shared<Character>& hero) {
    // The materials are listed on the row of the next grade, not the present one. A hero with no
    // next grade has no row and gets no badge.
    const auto promoted = hero->getNextGradeCharacter();
    const auto promotion = promoted ? promoted->getGradePromotion() : nullptr;
    if (!promotion || !HasMaterials(*promotion)) return;
    // A promotion to grade 7 shows the plain badge, and one to grade 8 the green badge.
    Show(promotion->_grade < kGreenPromotionGrade ? "On/Promotion" : "On/GreenPromotion");
}

void CharacterCard::Disable(bool isDisable) {
    if (_data) ShowIfAdmitted(Badge::Disable, "On/Disable", isDisable);
}

void CharacterCard::SearchTurn(int worldId) {
    if (isChildState(Badge::SearchTurn)) ShowCaption("On/SearchTurn", ExploreTurnsText(GetCharacter(), worldId));
}

void CharacterCard::Bonus(bool isSet) {
    if (isChildState(Badge::Bonus)) setChildBonus(isSet);
}

void CharacterCard::AlbumDate(bool isSet) {
    if (isChildState(Badge::AlbumDate)) setChildAlbumDate(isSet);
}

void CharacterCard::Impossible(int needCharacterGrade) {
    const auto hero = GetCharacter();
    // With a required grade of 5, a hero of grade 4 is marked and one of grade 5 is not. The card
    // type is not asked.
    Show("On/impossible", hero && hero->_grade < needCharacterGrade);
}

bool CharacterCard::HasAdventBonus() const {
    const auto hero = GetCharacter();
    return hero && hero->_idx > 0 && GameData::Instance().getAdventBonus(hero) > 0;
}

void CharacterCard::setChildBonus(bool isSet) {
    const auto hero = GetCharacter();
    const int bonus = isSet && hero ? GameData::Instance().getAdventBonus(hero) : 0;
    Show("On/Bonus", bonus > 0);
    // The bonus is kept in hundredths of the number shown: 1550 appears as 15, as the division
    // drops the rest.
    if (bonus > 0) SetText("On/Bonus/Label", Format(Tables().String(kTextAdventBonus), bonus / 100));
}

void CharacterCard::setChildAlbumDate(bool isSet) {
    // Needs just the design row, so it also works on a card set without a hero.
    if (_designCharacter) ShowAlbumDate(_designCharacter->_albumDate, isSet);
}

void CharacterCard::setMultiWorldHP(int multiWorldGroupId) {
    const bool hasHero = getState() && _data;
    // Without a hero the ratio is 1, which keeps both the bar and the exhaustion mark hidden. The
    // countdown to the reset is added only at a ratio of 0 or less.
    const float ratio = hasHero ? MultiWorldManager::Instance().GetCharacterHPRatio(multiWorldGroupId, _data->_idx) : 1;
    Show("On/MultiWorldHP", hasHero);
    SetValue("On/MultiWorldHP", ratio);
    Node& exhaustion = Show("On/MultiWorld_Exhaustion", ratio <= 0);
    if (ratio > 0) return;
    const DateTime reset =
        TableManager::Get<DesignMultiWorldGroup>().GetData(multiWorldGroupId)->GetGroupCharacterResetTime();
    UpdateRemainTimeLabel::Add(exhaustion.Find("Label"), reset, UpdateRemainTimeLabel::LanguageType::Days)
        .ChangeLanguageSet(kTextResetDays, kTextResetHours, kTextResetMinutes);
}

void CharacterCard::setChildProhibitionCondition(const StartConditions& startCondition) {
    const auto hero = GetCharacter();
    // One match is enough to ban the hero. The grade condition is compared with the grade of the
    // job, not with the hero's own _grade.
    const auto bans = [&](StartConditionType type, int value) { return startCondition.Get(type).Contains(value); };
    Show("On/Prohibition", hero && _designCharacter &&
                               (bans(StartConditionType::CharacterID, hero->_designId) ||
                                bans(StartConditionType::FightTypeProhibition, hero->getFightType()) ||
                                bans(StartConditionType::GradeProhibition, hero->getDesignCharacterJob()->_jobGrade)));
}

void CharacterCard::OnUpdate() {
    BaseCard::OnUpdate();
    if (_isPressed && _cardType == CardType::Character_FastSearch_SelectItem && getState()) {
        FollowQuickExploreDrag();
    } else {
        // Forgets the starting point on release, so the next press measures from where it begins.
        _prevPrevPos.reset();
    }
}

void CharacterCard::FollowQuickExploreDrag() {
    auto* popup = Popups().GetPopupScript<PopupFastSearch>();
    // Once the popup has the hero in hand, the same press must not hand it over again.
    if (popup && popup->IsDraggingHero()) return;
    const Vec2 point = Pointer::Instance().LastPoint();
    if (!_prevPrevPos) _prevPrevPos = point;
    // Measured from the start of the drag, not from the last frame, so slow moves add up too. A
    // move of (60, 20) is long enough but mostly sideways, and starts the measuring afresh. A move
    // of (40, 40) is about 57 long and steep enough to pick up the hero.
    const Vec2 way = point - *_prevPrevPos;
    if (way.Length() <= kQuickDragDistance) return;
    // A mostly sideways move scrolls the list.
    if (std::abs(way.y) <= std::abs(way.x) / 2) {
        _prevPrevPos = point;
        return;
    }
    if (_btn) _btn->ShowNormal();
    if (popup) popup->SetupFastSearchData(GetCharacter(), *this);
    _prevPrevPos.reset();
}
