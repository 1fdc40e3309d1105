#pragma once

#include "design/core/battle/skill_slots.h"
#include "design/table.h"

struct DesignCharacterJobData;

/// A kind of hero. The growth columns are tenths of a stat per growth step.
struct DesignCharacterData : SkillSlots {
    int _index = 0;
    int _name = 0;
    int _job = 0;
    std::uint8_t _fightType = 0;
    /// 1 is physical, anything else magic.
    int _attackType = 0;
    std::int64_t _hp = 0;
    int _attack = 0;
    int _attack_m = 0;
    int _defense = 0;
    int _mobility = 0;
    int _lucky = 0;
    int _search = 0;
    int _produce = 0;
    int _excavate = 0;
    int _transport = 0;
    int _growHp = 0;
    int _growAttack = 0;
    int _growAttack_m = 0;
    int _growDefense = 0;
    int _growMobility = 0;
    int _growLucky = 0;
    int _growSearch = 0;
    int _growProduce = 0;
    int _growExcavate = 0;
    int _growTransport = 0;
    int _moveSpeed = 0;
    /// Seconds between attacks, as a decimal number.
    std::string _attackSpeed;
    int _attackDistance = 0;
    int _criticalChance = 0;
    int _criticalDamage = 0;
    int _promotionType = 0;
    int _characterSize = 0;
    float _effectSize = 0;
    std::string _rigFolder;
    std::string _rigData;
    std::string _folder;
    std::string _atlas;
    std::string _image;
    std::string _characterAniOnce;
    std::string _characterSkinOnce;
    std::string _characterAniLoop;
    std::string _characterSkinLoop;
    int _order = 0;
    /// The lord grows by the lord levels instead of the growth columns.
    bool _isLord = false;
    DateTime _albumDate;
    std::uint8_t _honorVestitureType = 0;
    int _camp = 0;
    int _country = 0;
    int _attributeStat = 0;
    std::string _backgroundFolder;
    std::string _backgroundAtlas;
    std::string _backgroundImage;
    DateTime _ticketDate;

    bool IsAlbum() const;
    bool IsTicketDate() const;
    bool IsAlbumLimitDay() const;
    Shared<DesignCharacterJobData> GetDesignCharacterJob() const;
    /// The multiplier of hit points in battle: the configured balance of the hero's fight type, 1 to 5.
    Decimal GetBattleHPBalance() const;

    Decimal getGrowHp() const { return Decimal(_growHp) / 10.0_m; }
    Decimal getGrowAttack() const { return Decimal(_growAttack) / 10.0_m; }
    Decimal getGrowAttack_m() const { return Decimal(_growAttack_m) / 10.0_m; }
    Decimal getGrowDefense() const { return Decimal(_growDefense) / 10.0_m; }
    Decimal getGrowMobility() const { return Decimal(_growMobility) / 10.0_m; }
    Decimal getGrowLucky() const { return Decimal(_growLucky) / 10.0_m; }
    Decimal getGrowSearch() const { return Decimal(_growSearch) / 10.0_m; }
    Decimal getGrowProduce() const { return Decimal(_growProduce) / 10.0_m; }
    Decimal getGrowExcavate() const { return Decimal(_growExcavate) / 10.0_m; }
    Decimal getGrowTransport() const { return Decimal(_growTransport) / 10.0_m; }
};

class DesignCharacter : public Table<DesignCharacterData> {
public:
    Index<> _dicDesignCharacter;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
