/*
 * Loads hero skins and indexes them by skin id and by hero. The functions and skills read with a
 * skin later feed its ability text.
 */
#include "design/core/heroes/design_character_skin.h"

#include "design/table_manager.h"

REGISTER_TABLE(DesignCharacterSkin);

void DesignCharacterSkin::ReadRow(const RowReader& node, Data& row) {
    row._id = node.Int("id");
    row._characterId = node.Ref("characterId", "DesignCharacter");
    row._skinName = node.TextId("skinName");
    row._promotion = node.Enum<Data::Promotion>("isPromotion");
    // Three parallel columns become one list of functions, already sorted when it is stored.
    row._functionList =
        ReadSortedSkillFunctions(node, "characterFunctionType", "characterFunctionCondition", "characterFunctionValue");
    row._skillList = node.Refs("skill", "DesignSkill");
    row._rigFolder = node.Text("rigFolder");
    row._rigData = node.Text("rigData");
    row._folder = node.Text("folder");
    row._atlas = node.Text("atlas");
    row._image = node.Text("image");
    row._miniFolder = node.Text("miniFolder");
    row._miniAtlas = node.Text("miniAtlas");
    row._miniImage = node.Text("miniImage");
}

void DesignCharacterSkin::IndexRow(const Row& row) {
    _dic.Add(row->_id, row);
    // A hero can have many skins, so rows are appended and keep their load order.
    _dicFromCharacterId.GetOrAdd(row->_characterId).push_back(row);
}

std::string DesignCharacterSkinData::GetAbilityLanguage() const {
    // The text is built anew on each call by the table manager's equipment ability routine.
    return Tables().GetEquipAbilityLanguage(_functionList, _skillList);
}
