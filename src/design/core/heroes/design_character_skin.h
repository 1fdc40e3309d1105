/*
 * Holds hero skins and offers two lookups, one for a single skin and one for all skins of a hero.
 */
#pragma once

#include "design/core/battle/design_skill_function.h"
#include "design/table.h"

/// Another look of a hero, with what it adds while worn.
struct DesignCharacterSkinData {
    // Read from the isPromotion column, where Normal is 0 and Promotion is 1, so the order
    // matters.
    enum class Promotion { Normal, Promotion };

    int _id = 0;
    int _characterId = 0;
    int _skinName = 0;
    Promotion _promotion{};
    SkillFunctions _functionList;
    List<int> _skillList;
    std::string _rigFolder;
    std::string _rigData;
    std::string _folder;
    std::string _atlas;
    std::string _image;
    std::string _miniFolder;
    std::string _miniAtlas;
    std::string _miniImage;

    std::string GetAbilityLanguage() const;
};

class DesignCharacterSkin : public Table<DesignCharacterSkinData> {
public:
    // Returns a reference, so callers should copy the row handle if they must outlive the table.
    const Row& GetData(int id) const { return FindOrNone(_dic, id); }
    const Rows& FindList(int characterId) const { return FindOrNone(_dicFromCharacterId, characterId); }

    Index<> _dic;
    Groups<> _dicFromCharacterId;

private:
    void ReadRow(const RowReader& node, Data& row) override;
    void IndexRow(const Row& row) override;
};
