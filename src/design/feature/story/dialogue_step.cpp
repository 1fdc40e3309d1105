/*
 * Reads the columns that scenario and tutorial steps have in common. The caller passes the name of
 * the group column, which differs between the two tables, and reads its own columns afterwards.
 */
#include "design/feature/story/dialogue_step.h"

void DialogueStep::ReadDialogueStep(const RowReader& node, std::string_view groupColumn) {
    _group = node.Int(groupColumn);
    _step = node.Int("step");
    _descLocation = node.Enum<DescLocation>("descLocation");
    _languageID = node.TextId("languageID");
    _characterPosition = node.Enum<CharacterPosition>("descCharacterLocation");
    // Kept as read for tutorials; the scenario table then replaces a size of exactly 1.
    _characterScale = node.Float("descCharacterSize");
    _rigFolder = node.Text("spineFolder");
    _rigData = node.Text("spineData");
    _rigAnimation = node.Text("spineAnimation");
    _characterImage = node.Text("descCharacterImage");
    _animation = node.Text("animation");
    _characterSkin = node.Text("characterSkin");
    _prefab = node.Text("prefab");
    _isBackground = node.Bool("background");
    _isTouchScreen = node.Bool("touchScreen");
    _isSkip = node.Bool("skip");
    _rewardID = node.Ref("rewardID", "DesignItem");
    _rewardValue = node.Int("rewardValue");
    _name = node.TextId("name");
    _tabName = node.TextId("tabName");
}
