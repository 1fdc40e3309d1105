/*
 * Opens the outfit setup window for a hero and checks that tapping an outfit row or the setting
 * button leaves the ability text at the bottom, where it was scrolled.
 */
#include "design/core/heroes/design_character_skin.h"
#include "design/table_manager.h"
#include "features/skins/popup_skin_setup.h"
#include "features/skins/skin_manager.h"
#include "model/character.h"
#include "support/game/screens.h"
#include "ui/popup/popup_manager.h"

namespace {

using SkinSetupScreens = ScreenTest;

/// The sample's gilded outfit of Aldric.
constexpr int kGildedSkin = 901;

TEST_F(SkinSetupScreens, ChoosingAndWearingKeepTheAbilityTextWhereItWasScrolled) {
    const auto skin = TableManager::Get<DesignCharacterSkin>().GetData(kGildedSkin);
    ASSERT_NE(skin, nullptr);
    // The row belongs to the shared table, so its list is copied before it grows and put back at
    // the end. The added entries repeat the first ability, which therefore has to exist.
    const SkillFunctions saved = skin->_functionList;
    // Abilities enough to scroll.
    for (int i = 0; i < 30; ++i) skin->_functionList.Add(saved[0]);
    SkinManager::Instance().AddSkin(kGildedSkin);
    auto& setup = Popups().Show<PopupSkinSetup>(PopupAnimation::None, false);
    setup.InitPopup(Character::Create(skin->_characterId));
    const std::string row = Format("List/ScrollView/Grid/{0}", kGildedSkin);
    TapSettled(setup.Find(row));

    auto& ability = setup.Find<ScrollView>("Info/Ability");
    for (const std::string& path : {std::string("State/Setting_Btn"), row}) {
        SCOPED_TRACE(path);
        // Scrolled down afresh on each pass, so that each tap is judged from the bottom.
        ability.SetScrollAmount({0, 1});
        EXPECT_GT(ability.ScrollAmount().y, 0.99f);
        TapSettled(setup.Find(path));
        EXPECT_GT(ability.ScrollAmount().y, 0.99f);
    }
    EXPECT_EQ(setup.WornSkin(), kGildedSkin);
    skin->_functionList = saved;
}

}  // namespace
