/*
 * Builds a small, round-numbered world of heroes, items and bonuses on top of LoadTable and
 * SetGameConfig, and objects that use it. LoadHeroTables sets the neutral balance and then loads
 * the tables, whose rows refer to each other by id. MakeEquippedHero picks its grade, levels and
 * item ids to match those rows, so the two have to change together.
 */
#include "support/rules/unit_tables.h"

#include "design/core/config/design_game_config.h"

void LoadDatedTable(std::string_view className, std::string_view rows) {
    // The dates go in as the first attributes of a row. The pattern includes the space after the
    // name, so a row has to have one there to get them.
    LoadTable(className, Replace(rows, "<row ", "<row albumDate='2020-01-01 00:00' ticketDate='2020-01-01 00:00' "));
}

std::string PlainEnchantRows(std::initializer_list<int> heroIds) {
    std::string rows;
    for (const int id : heroIds) rows += Format("<row characterId='{0}' grade='1'/>", id);
    return rows;
}

// Writes over the values named here and keeps the rest of the config table, so a value that a test
// set under another key remains.
void SetNeutralBalance() {
    // These two lists are filled directly rather than through a config key: five entries for
    // heroes and six for monsters, all 1.
    TableOf<DesignGameConfig>()._char_hp_balance = List<Decimal>(5, 1);
    TableOf<DesignGameConfig>()._mon_hp_balance = List<Decimal>(6, 1);
    for (const char* key : {"ATTACK_BALANCE", "ATTACKM_BALANCE", "DEFENSE_BALANCE"}) SetGameConfig(key, "1");
    for (const char* term :
         {"", "DEFAULT", "LEVEL", "ENCHANT", "ITEMENCHANT", "ITEMATTRIBUTE", "HONOR", "RANGE", "CURVE"}) {
        // Nine terms by four parts give 36 keys, from DEFENCE_MIN, where the term is empty, to
        // DEFENCE_CURVEGAPBALANCE.
        for (const char* part : {"MIN", "MAX", "BALANCE", "GAPBALANCE"})
            SetGameConfig(Format("DEFENCE_{0}{1}", term, part), "");
    }
    for (const char* key : {"reflectDamageLimitA", "reflectDamageLimitB", "reflectDamageLimitF", "raidBattleTime"})
        SetGameConfig(key, "");
}

// Each load replaces its table whole, so a test that wants other rows loads them after this call.
void LoadHeroTables() {
    SetNeutralBalance();
    LoadDatedTable("DesignCharacter", R"(
        <row id='1' job='1' fightType='2' attackType='1' hp='1000' attack='100' defense='50' mobility='10' growHp='15'
             growAttack='25' growDefense='5' growMobility='15' promotionType='1' honorVestitureType='1' moveSpeed='100'
             attackSpeed='0.8' attackDistance='20' criticalDamage='15000' characterSize='3' skill1='1' skill2='2' skill3='2'/>
        <row id='2' job='1' fightType='1' attackType='1' hp='1000' attack='100' defense='50' moveSpeed='100' islord='1'
             skill1='11' skill2='12' skill3='13' skill4='14' skill5='15' skill6='16' skill7='17' skill8='18' skill9='19' skill10='20'/>
        <row id='3' job='1' fightType='1' attackType='1' hp='1000' moveSpeed='101'/>)");
    LoadTable("DesignCharacterJob", "<row id='1' name='77' jobGrade='1'/>");
    std::string grades;
    std::string levels;
    for (int n = 1; n <= 9; ++n) {
        // Grade 2, for example, allows level 4 and has two skill slots; a hero of grade 2 and
        // level 3 is therefore within its limit.
        grades += Format("<row grade='{0}' maxLevel='{1}' skillSlot='{0}'/>", n, n + 2);
        levels += Format("<row id='{0}' jobGrade='1' level='{0}' growStat='{0}'/>", n);
    }
    LoadTable("DesignCharacterGrade", grades);
    LoadTable("DesignCharacterUpgradePrice", levels);
    LoadTable("DesignCharacterPromotion",
              "<row type='1' grade='2' plusHp='100' plusAttack='10' plusDefense='5' plusMobility='1'/>");
    // Hero 1 alone gains from enchanting, at two grades. The other two get plain rows, as a hero
    // design without any has no highest enchant level to read.
    LoadTable("DesignCharacterEnchant", R"(
        <row characterId='1' grade='1' plusHp='10' plusAttack='1'/>
        <row characterId='1' grade='2' plusHp='20' plusAttack='2' plusDefense='2'/>)" +
                                            PlainEnchantRows({2, 3}));
    LoadTable("DesignLordLevel", "<row lordId='2' level='1' needHp='200' needAttack='20' needDefense='10'/>");
    LoadTable("DesignHonorVestiture",
              "<row id='1' honorVestitureType='1' worldId='1' honor='1' plusHp='7' plusAttack='3'/>");
    // The three comma lists of a row run parallel. Skill 3 has function 151 with condition 5 and
    // value 12500, then function 101 with condition 0 and value 12000.
    LoadTable("DesignSkill", R"(
        <row id='1' level='1' characterFunctionType='24,24' characterFunctionCondition='0,0' characterFunctionValue='30,999'/>
        <row id='1' level='2' characterFunctionType='24' characterFunctionCondition='0' characterFunctionValue='60'/>
        <row id='2' level='1' characterFunctionType='11' characterFunctionCondition='0' characterFunctionValue='5'/>
        <row id='3' level='1' characterFunctionType='151,101' characterFunctionCondition='5,0' characterFunctionValue='12500,12000'/>)");
    LoadDatedTable("DesignItem", R"(
        <row id='1001' name='1001' type='1' setGroup='1' characterFunctionType='24' characterFunctionCondition='0' characterFunctionValue='40'/>
        <row id='1002' type='1' setGroup='1' characterFunctionType='21' characterFunctionCondition='0' characterFunctionValue='4'/>
        <row id='1003' type='1' characterFunctionType='25' characterFunctionCondition='0' characterFunctionValue='1'/>)");
    LoadTable("DesignItemEnchant", R"(
        <row itemId='1001' enchantLevel='1' previewCheck='1' CharacterFunctionType='24,23' CharacterFunctionCondition='0,0' CharacterFunctionValue='45,2'/>
        <row itemId='1001' enchantLevel='2' previewCheck='1' CharacterFunctionType='24,23' CharacterFunctionCondition='0,0' CharacterFunctionValue='50,3'/>)");
    LoadTable("DesignItemPlusOptionClient", "<row id='1' cft='24,24' cfc='0,0' cfv='1,2'/>");
    LoadTable("DesignSetItem",
              "<row id='1' includeItems='1001,1002' functionType='0,24,24' functionCondition='0,0,0' "
              "functionValue='0,500,9000'/>");
    LoadTable("DesignCharacterSkin",
              "<row id='1' characterId='1' characterFunctionType='1' characterFunctionCondition='0' "
              "characterFunctionValue='3'/>");
    LoadTable("DesignIndustry", R"(
        <row id='1' functionType='8' formatType='1' functionValue='11000'/>
        <row id='2' functionType='7' formatType='0' functionValue='5' functionCondition='77'/>
        <row id='3' functionType='104' formatType='1' functionValue='15000'/>
        <row id='4' functionType='7' formatType='1' functionValue='20000' functionCondition='78'/>)");
    // Each union is numbered as its function type: Guardman_Move, Sowrdman_Hp, Monster_Attack, Lord_Hp.
    LoadTable("DesignUnionLevel", R"(
        <row id='9' level='1' functionType='9' formatType='0' functionValue='10'/>
        <row id='10' level='1' functionType='10' formatType='1' functionValue='20000'/>
        <row id='37' level='1' functionType='37' formatType='0' functionValue='10'/>
        <row id='40' level='1' functionType='40' formatType='0' functionValue='100' functionCondition='2'/>)");
}

Shared<Item> MakeItem(int designId, int enchantLevel, int magicId) {
    auto item = MakeShared<Item>();
    item->_designId = designId;
    item->_enchantLevel = enchantLevel;
    // Both ids get the same number, so an item made here has the same magic on either.
    item->_magicId = item->_magicClientId = magicId;
    return item;
}

Shared<Character> MakeEquippedHero() {
    // Grade 2 is the grade of the one promotion row, and level 3 lies within that grade's highest
    // level of 4.
    auto hero = Character::Create(1, 2, 3);
    hero->_idx = 900;
    hero->_enchantLevel = 2;
    hero->_honorVestiture1 = 1;
    hero->_skinId = 1;
    // Enchant level 1 has a row for item 1001, and items 1001 and 1002 are the two pieces of set
    // 1. Changing either design id breaks up the set.
    hero->_itemSlot1 = MakeItem(1001, 1, 1);
    hero->_itemSlot2 = MakeItem(1002);
    // The first two slots are filled above, so this starts at position 2 and gives item 1003 to
    // all that remain, however many kEquipmentSlotCount allows.
    for (int position = 2; position < Character::kEquipmentSlotCount; ++position)
        hero->EquipmentSlot(position) = MakeItem(1003);
    return hero;
}
