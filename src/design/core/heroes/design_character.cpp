/*
 * Loads the hero kinds and indexes them by id. A row keeps references to other tables as plain
 * numbers, and its methods resolve them on demand through the table manager. Date checks compare
 * the row with the current time or a configured limit, so their answers can change while the row
 * stays the same.
 */
#include "design/core/heroes/design_character.h"

#include "design/core/config/design_game_config.h"
#include "design/table_manager.h"
#include "foundation/util.h"

REGISTER_TABLE(DesignCharacter);

void DesignCharacter::ReadRow(const RowReader& node, Data& row) {
    row._index = node.Int("id");
    row._name = node.TextId("name");
    row._job = node.Ref("job", "DesignCharacterJob");
    row._fightType = node.Byte("fightType");
    row._attackType = node.Int("attackType");
    row._hp = node.Long("hp");
    row._attack = node.Int("attack");
    row._attack_m = node.Int("attack_m");
    row._defense = node.Int("defense");
    row._mobility = node.Int("mobility");
    row._lucky = node.Int("lucky");
    row._search = node.Int("search");
    row._produce = node.Int("produce");
    row._excavate = node.Int("excavate");
    row._transport = node.Int("transport");
    // The growth columns are stored undivided; a growHp of 25 becomes 2.5 only in getGrowHp, so
    // code that uses the raw field must divide by ten itself.
    row._growHp = node.Int("growHp");
    row._growAttack = node.Int("growAttack");
    row._growAttack_m = node.Int("growAttack_m");
    row._growDefense = node.Int("growDefense");
    row._growMobility = node.Int("growMobility");
    row._growLucky = node.Int("growLucky");
    row._growSearch = node.Int("growSearch");
    row._growProduce = node.Int("growProduce");
    row._growExcavate = node.Int("growExcavate");
    row._growTransport = node.Int("growTransport");
    row._moveSpeed = node.Int("moveSpeed");
    // Stays text here, so a caller that needs a number has to parse it.
    row._attackSpeed = node.Text("attackSpeed");
    row._attackDistance = node.Int("attackDistance");
    row._criticalChance = node.Int("criticalChance");
    row._criticalDamage = node.Int("criticalDamage");
    // The reference targets the type column, not a row id: one promotion type covers several rows,
    // which differ by grade.
    row._promotionType = node.Ref("promotionType", "DesignCharacterPromotion.type");
    // Fills the SkillSlots base of the row, whose columns are not listed here.
    row.ReadSkillSlots(node);
    row._characterSize = node.Int("characterSize");
    row._effectSize = node.Float("effectSize");
    row._rigFolder = node.Text("rigFolder");
    row._rigData = node.Text("rigData");
    row._folder = node.Text("folder");
    row._atlas = node.Text("atlas");
    row._image = node.Text("image");
    row._characterAniOnce = node.Text("characterAniOnce");
    row._characterSkinOnce = node.Text("characterSkinOnce");
    row._characterAniLoop = node.Text("characterAniLoop");
    row._characterSkinLoop = node.Text("characterSkinLoop");
    row._order = node.Int("order");
    row._isLord = node.Bool("islord");
    row._albumDate = node.Date("albumDate");
    row._honorVestitureType = node.Byte("honorVestitureType");
    row._camp = node.Int("camp");
    // This column name starts with a capital, unlike its neighbours.
    row._country = node.Ref("Country", "DesignCountry");
    row._attributeStat = node.Ref("attributeStat", "DesignAttributeStat.group");
    row._backgroundFolder = node.Text("backgroundFolder");
    row._backgroundAtlas = node.Text("backgroundAtlas");
    row._backgroundImage = node.Text("backgroundImage");
    row._ticketDate = node.Date("ticketDate");
}

void DesignCharacter::IndexRow(const Row& row) { _dicDesignCharacter.Add(row->_index, row); }

// The comparison includes equality, so the album opens at the very moment of the date.
bool DesignCharacterData::IsAlbum() const { return _albumDate <= Util::GetCurrentTime(); }

bool DesignCharacterData::IsTicketDate() const { return _ticketDate <= Util::GetCurrentTime(); }

// Measures against the limit from the game config instead of the current time, so it can differ
// from IsAlbum for the same hero.
bool DesignCharacterData::IsAlbumLimitDay() const { return _albumDate <= TableOf<DesignGameConfig>().AlbumLimitDay(); }

Shared<DesignCharacterJobData> DesignCharacterData::GetDesignCharacterJob() const {
    return Tables().GetDesignCharacterJob(_job);
}

Decimal DesignCharacterData::GetBattleHPBalance() const {
    // Fight types count from 1 and the balance list from 0: type 1 reads entry 0 and type 5 reads
    // entry 4. A row must therefore have a fight type of at least 1 before this is called.
    return TableOf<DesignGameConfig>()._char_hp_balance[_fightType - 1];
}
