/*
 * Finds a short text that says what a hero or a monster is busy with, or nothing when no check
 * applies. Each Whereabouts asks the Occupation for its kind of fighter, which gives a text id
 * that TextOf then looks up. The checks run in a fixed order and the first match wins, so moving
 * one changes what is shown for a fighter that several apply to. The type of the card can cut the
 * checks short or put a question of its own in their place.
 */
#include "ui/cards/whereabouts.h"

#include "design/core/battle/design_artifact_type.h"
#include "design/core/heroes/design_character_job.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/essence/design_essence_production.h"
#include "design/feature/essence/design_new_essence_production.h"
#include "design/feature/other_world/design_guard_post.h"
#include "design/feature/town/design_town.h"
#include "design/feature/world/design_world.h"
#include "design/feature/world/design_world_camp.h"
#include "design/table_manager.h"
#include "features/modes/fragment/popup_artifact.h"
#include "foundation/option.h"
#include "foundation/texts.h"
#include "model/character.h"
#include "model/monster.h"
#include "state/agit.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/dimension.h"
#include "state/records/dungeon.h"
#include "state/records/essence.h"
#include "state/records/new_essence.h"
#include "state/records/other_world.h"
#include "state/records/town.h"
#include "state/records/world.h"
#include "state/records/world_camp.h"
#include "ui/popup/popup_manager.h"

namespace {

constexpr int kTextInParty = 53004;
constexpr int kTextRegistered = 53007;
constexpr int kTextInSanctum = 106413;
constexpr int kTextInEventEssence = 64673;
constexpr int kTextUnfitForArtifact = 102813;
constexpr int kTextArtifactBonus = 102814;
constexpr int kTextHasEnchantedSkill = 103106;
constexpr int kMonsterSkillCount = 5;

using TextId = std::optional<int>;

std::optional<std::string> TextOf(TextId id) { return id ? std::optional(Tables().String(*id)) : std::nullopt; }

TextId LastParty(Option::OptionType party, std::int64_t idx) {
    // The option is a list of ids with commas between them, compared entry by entry: "12,345"
    // contains 12 but not 1. An option that was never set reads as empty and matches nobody.
    const bool isMember = Split(Option::GetOption(party, ""), ',').Contains(std::to_string(idx));
    return isMember ? TextId(kTextInParty) : std::nullopt;
}

// Goes through the posts one by one and names the first that holds the hero.
TextId PostOfHero(std::int64_t idx) {
    const Inventory& inventory = Inventory::Instance();
    if (const auto dungeon = inventory.getCharacterDungeon(idx)) return dungeon->GetDesignDungeon()->_name;
    if (const auto area = inventory.getCharacterExplore(idx)) return area->GetDesignWorld()->_name;
    if (const auto essence = inventory.getCharacterEssence(idx)) return essence->GetDesignEssenceProduction()->_name;
    if (const auto camp = inventory.getCharacterCamp(idx)) return camp->getDesignData()->_name;
    if (const auto post = inventory.getCharacterGuardpost(idx)) return post->GetDesignGuardPost()->_name;
    if (inventory.GetRegistrationCharacterId(idx)) return kTextRegistered;
    if (const auto sanctum = inventory.getCharacterSanctum(idx)) {
        const auto production = Tables().getNewEssenceProduction(sanctum->_essenceId);
        // A sanctum whose production has no row still counts as a post, under a general text.
        return production ? production->_name : kTextInSanctum;
    }
    if (inventory.getCharacterSuppressor(idx)) return Texts::kSuppressor;
    if (GameData::Instance()._agit->isCharacterSupporter(idx)) return Texts::kBuildsGuildHall;
    if (inventory.getCharacterEventEssence(idx)) return kTextInEventEssence;
    if (inventory.getCharacterEventEssenceInvite(idx)) return Texts::kGuestAtSanctum;
    return std::nullopt;
}

TextId FitForArtifact(const Character& hero, const Shared<DesignArtifactTypeData>& artifact) {
    if (!artifact) return std::nullopt;
    const List<int>& able = artifact->_ableCharacter;
    // An empty list admits every hero. Being unfit outranks the bonus: with a list of 3 and 8, a
    // hero with design id 5 is unfit whatever its job group.
    if (!able.empty() && !able.Contains(hero._designId)) return kTextUnfitForArtifact;
    const bool earnsBonus = artifact->_bonusCharacterJobGroup.Contains(hero.getDesignCharacterJob()->_group);
    return earnsBonus ? TextId(kTextArtifactBonus) : std::nullopt;
}

TextId Occupation(const Character& hero, CardType type) {
    const Inventory& inventory = Inventory::Instance();
    if (inventory.isCharacterTown(hero._idx)) {
        // On this card a hero in the town gets no text at all, and the checks below are skipped
        // too.
        if (type == CardType::Character_Town_SelectItem) return std::nullopt;
        return inventory.GetTownState(false)->GetDesignTown()->_name;
    }
    if (const TextId post = PostOfHero(hero._idx)) return post;
    if (type == CardType::Character_Artifact_SelectItem) {
        if (const auto* popup = Popups().GetPopupScript<PopupArtifactCharacter>()) {
            // While the popup is open its answer is final, even an empty one, so neither an
            // artifact the hero already has nor the last party is mentioned. Without the popup the
            // checks below go on.
            return FitForArtifact(hero, popup->_designArtifactType);
        }
    }
    if (const auto artifact = GameData::Instance().GetCharacterArtifact(hero._idx)) {
        return Tables().GetArtifactType(artifact->_artifactType)->_name;
    }
    // The last party comes after everything else, so it shows just for a hero that no other check
    // has claimed.
    return LastParty(Option::OptionType::BattleCharList, hero._idx);
}

TextId Occupation(const Monster& monster, CardType type) {
    const Inventory& inventory = Inventory::Instance();
    if (const auto dungeon = inventory.getMonsterDungeon(monster._idx)) return dungeon->GetDesignDungeon()->_name;
    // On this card only a dungeon comes before the question of enchanted skills. Both outcomes
    // return, so essence, camp and party are never reported here. One level other than 0 is
    // enough: with 0, 0, 2, 0, 0 the loop stops at slot 3.
    if (type == CardType::Monster_Enchant_SelectItem) {
        for (int slot = 1; slot <= kMonsterSkillCount; ++slot) {
            if (monster.getSkillEnchantLevel(slot) != 0) return kTextHasEnchantedSkill;
        }
        return std::nullopt;
    }
    if (const auto essence = inventory.getMonsterEssence(monster._idx)) {
        return essence->GetDesignEssenceProduction()->_name;
    }
    if (const auto camp = inventory.getMonsterCamp(monster._idx)) return camp->getDesignData()->_name;
    // Monsters have a party option of their own, so a hero and a monster with the same number are
    // not mixed up.
    return LastParty(Option::OptionType::BattleMonList, monster._idx);
}

}  // namespace

std::optional<std::string> Whereabouts(const Character& hero, CardType type) { return TextOf(Occupation(hero, type)); }

std::optional<std::string> Whereabouts(const Monster& monster, CardType type) {
    return TextOf(Occupation(monster, type));
}
