/*
 * Plays the celebration for something that has risen: each entry method sets a picture, words up
 * to three labels and starts a named animation. A caller gets the popup from Open and then calls
 * the one entry that fits. Two members carry the occasion over to AnimationEnd: the promotion flag
 * makes it close the promotion popup, and a non-zero occupied dungeon makes it move the world
 * scene's queue on and perhaps open that dungeon.
 */
#include "features/celebrations/popup_level_up.h"

#include "design/core/heroes/design_character.h"
#include "design/core/heroes/design_character_grade.h"
#include "design/feature/dungeon/design_dungeon.h"
#include "design/feature/dungeon/design_dungeon_grade.h"
#include "design/feature/town/design_town.h"
#include "design/table_manager.h"
#include "features/dungeon/popup_dungeon.h"
#include "features/world/world_scene.h"
#include "model/character.h"
#include "state/agit.h"
#include "state/game_data.h"
#include "state/inventory.h"
#include "state/records/dungeon.h"
#include "state/records/town.h"
#include "ui/design_icons.h"
#include "ui/popup/popup_manager.h"
#include "ui/rigs/object_rig.h"

// Without words the town is celebrated; otherwise the first word is the index of the promoted
// hero, parsed as a long to match the 64-bit parameter.
REGISTER_POPUP_WITH(PopupLevelUp, [](PopupLevelUp& popup, const auto& words) {
    words.empty() ? popup.TownLevelUp() : popup.CharacterPromotion(ParseLong(words[0]));
});

namespace {

std::string InGradeColour(int nameId, const std::string& colourCode) {
    // The arguments are swapped in the pattern: the colour code goes before the name and "[-]"
    // ends the colour, so text placed after the name keeps its own.
    return Format("{1}{0}[-]", Tables().String(nameId), colourCode);
}

}  // namespace

PopupLevelUp& PopupLevelUp::Open() { return Popups().Show<PopupLevelUp>(PopupAnimation::None, false); }

void PopupLevelUp::DungeonLevelUp(std::int64_t dungeonIdx) {
    constexpr int kTextHeading = 59004, kTextExtended = 59007;
    // PresentDungeon also sets the dungeon's icon while it words the text, so no separate icon
    // call is needed.
    ChangeLabel(TextOf(kTextHeading), PresentDungeon(dungeonIdx, kTextExtended), "");
    Play("Ani_Dungeon_LevelUp");
}

void PopupLevelUp::DungeonRemodel(std::int64_t dungeonIdx) {
    constexpr int kTextHeading = 59005, kTextRemodelled = 59009;
    ChangeLabel(TextOf(kTextHeading), PresentDungeon(dungeonIdx, kTextRemodelled), "");
    Play("Ani_Dungeon_Remodeling");
}

void PopupLevelUp::DungeonOccupy(std::int64_t dungeonIdx) {
    constexpr int kTextOccupied = 59010;
    // Kept for AnimationEnd, which takes 0 to mean that no dungeon was occupied.
    _occupiedDungeonIdx = dungeonIdx;
    ChangeLabel("", "", PresentDungeon(dungeonIdx, kTextOccupied));
    Play("Ani_Dungeon_Occupy");
}

void PopupLevelUp::TownLevelUp() {
    constexpr int kTextHeading = 59001, kTextGrown = 59003;
    CelebrateTown(*Inventory::Instance().GetTownState(true)->GetDesignTown(), kTextHeading, kTextGrown);
}

void PopupLevelUp::AgitLevelUp() {
    constexpr int kTextHeading = 106838, kTextGrown = 106839;
    // The hall's level is used as the key into the town table, and the row found there supplies
    // both icon and name.
    CelebrateTown(*Tables().GetTown(GameData::Instance()._agit->_data->_level), kTextHeading, kTextGrown);
}

void PopupLevelUp::CharacterPromotion(std::int64_t characterIdx) {
    constexpr int kTextHeading = 59006, kTextPromoted = 59008;
    // Tells AnimationEnd to close the promotion popup once this celebration is over.
    _isCharacterPromotion = true;
    const auto hero = Inventory::Instance().GetCharacterData(characterIdx);
    const auto design = Tables().GetDesignCharacter(hero->_designId);
    const auto grade = Tables().GetDesignCharacterGrade(hero->_grade);

    Widget& place = Find<Widget>("back/CharacterIconPosition");
    ObjectRig& rig = ObjectRig::Create(place.GetNode());
    rig.Init(design->_rigFolder, design->_rigData, ObjectRig::Animation::idle, Find<Widget>("text_line_mid"));
    rig.SetRenderQValue(2);
    // Scaled to the placeholder's width, so resizing that widget in the layout resizes the hero
    // too.
    rig.SetScaleSquare(place.Width());

    const std::string name = InGradeColour(design->_name, grade->_nameLabel);
    ChangeLabel(TextOf(kTextHeading), Format(TextOf(kTextPromoted), TextOf(grade->_name), name), "");
    Play("Ani_Character_Upgrade");
}

std::string PopupLevelUp::PresentDungeon(std::int64_t dungeonIdx, int textId) {
    const auto dungeon = Inventory::Instance().GetDungeon(dungeonIdx);
    const auto design = dungeon->GetDesignDungeon();
    SetDungeonIcon(*design, Find<Sprite>("back/DungeonIconPosition"));
    const std::string name = InGradeColour(design->_name, Tables().GetDungeonGrade(design->_dungeonGrade)->_nameLabel);
    // The text receives the coloured name as {0} and the extension count as {1}: with _extend at
    // 3, a pattern ending in "+{1}" ends in "+3".
    return Format(TextOf(textId), name, dungeon->_extend);
}

void PopupLevelUp::CelebrateTown(const DesignTownData& town, int headingId, int textId) {
    SetIcon(town, Find<Sprite>("back/IconPosition"));
    ChangeLabel(TextOf(headingId), Format(TextOf(textId), TextOf(town._name)), "");
    Play("Ani_Town_LevelUp");
}

// Writes all three labels each time, so an empty string blanks a line instead of leaving earlier
// wording there.
void PopupLevelUp::ChangeLabel(const std::string& above, const std::string& middle, const std::string& below) {
    SetText("text_line_mid/Label1", above);
    SetText("text_line_mid/Label2", middle);
    SetText("text_line_mid/Label3", below);
}

void PopupLevelUp::AnimationEnd() {
    if (_isCharacterPromotion) Popups().Close(PopupType::CharacterPromotion);
    if (_occupiedDungeonIdx == 0) return;
    // The queue moves on before a dungeon popup is opened. An index of 1 or more in
    // _effectAfterOccupyDungeonIdx leaves the opening to OpenWaitingDungeon, which the honour
    // celebration calls when it ends.
    WorldScene::IfCurrent(&WorldScene::NextShowEffect);
    // A dungeon that waits is opened after the honour celebration.
    if (GameData::Instance()._effectAfterOccupyDungeonIdx < 1) OpenOccupiedDungeon(_occupiedDungeonIdx);
}

void OpenOccupiedDungeon(std::int64_t dungeonIdx) {
    constexpr int kFortressType = 2;
    const auto dungeon = Inventory::Instance().GetDungeon(dungeonIdx);
    // Type 2 gets the fortress popup and any other type the ordinary one; both start on the State
    // tab.
    if (ToInt(dungeon->GetDesignDungeon()->_type) == kFortressType) {
        Popups().Show<PopupDungeonFortress>().InitPopup(dungeonIdx, false, PopupDungeon::Tab::State);
    } else {
        Popups().Show<PopupDungeon>().InitPopup(dungeonIdx, false, PopupDungeon::Tab::State);
    }
}
