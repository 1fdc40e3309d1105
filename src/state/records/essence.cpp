/*
 * Turns an essence as the server reports it into what the screens use: real dates, a full defence
 * list, design rows and icon names. The dates of the essence, its owner and its manager stay at
 * their defaults until ToDateTime has run, as only their double twins are in the record. The
 * design getters look a row up on first use and keep it, and the icon names start from that row.
 */
#include "state/records/essence.h"

#include "design/feature/essence/design_essence_production.h"
#include "design/feature/essence/design_essence_production_type.h"
#include "design/table_manager.h"
#include "foundation/util.h"
#include "model/character.h"
#include "model/shared_fields.h"

Shared<Character> EssenceDefencer::ToHero(Titles titles) const {
    auto hero = Character::Create(_charId, _charGrade, _charLv);
    hero->_enchantLevel = _charEnchantLv;
    hero->_isCondition = true;
    if (titles == Titles::Copied) CopyHonourTitles(*this, *hero);
    return hero;
}

// Kind and slot must both match, since a hero and a monster may share a number. An empty padding
// entry has slot 0 and counts as a hero.
bool EssenceOwner::IsDefendedBy(std::int64_t idx, bool isMon) const {
    return _defencer.Any(
        [&](const EssenceDefencer& defender) { return defender._isMon == isMon && defender._defSlot == idx; });
}

void Essence::ToDateTime() {
    _limitTime = Util::gettimeof64bit(_limitTimeDouble);
    _lastUpdateTime = Util::gettimeof64bit(_lastUpdateTimeDouble);
    _protectionTime = Util::gettimeof64bit(_protectionTimeDouble);
    _owner._defUpdateTime = Util::gettimeof64bit(_owner._defUpdateTimeDouble);
    _owner._manager._lastProduceTime = Util::gettimeof64bit(_owner._manager._lastProduceTimeDouble);
    // The screens read all five slots; an answer that sends fewer leaves the rest empty.
    while (_owner._defencer.Count() < EssenceOwner::kDefencerCount) _owner._defencer.Add({});
}

Shared<DesignEssenceProductionData> Essence::GetDesignEssenceProduction() const {
    // The row is kept once found, so _essenceId must be set before the first call.
    if (!_design) _design = Tables().getEssenceProduction(_essenceId);
    return _design;
}

Shared<DesignItemData> Essence::GetDesignItem() const {
    // The call in the condition also fills _design, which the item lookup then reads.
    if (!_designItem && GetDesignEssenceProduction()) _designItem = Tables().GetDesignItem(_design->_itemType);
    return _designItem;
}

std::string Essence::GetIconPrefabName() const {
    return GetDesignEssenceProduction() ? GetIconPrefabName(_design->_type) : "";
}

std::string Essence::GetPopupIconName() const {
    return GetDesignEssenceProduction() ? GetPopupIconName(_design->_type) : "";
}

std::string Essence::GetIconPrefabName(int type) {
    const auto design = Tables().GetDesignEssenceProductionType(type);
    return design ? design->_building_sprite : "";
}

// Pads to two digits: type 3 gives "Supplier03".
std::string Essence::GetPopupIconName(int type) { return Format("Supplier{0:00}", type); }
