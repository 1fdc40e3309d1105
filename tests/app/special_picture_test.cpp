/*
 * Loads a configuration table without the two date keys and checks that showing the picture logs
 * both and leaves the texture without an image.
 */
#include "app/scenes/special_picture.h"

#include "design/core/config/design_game_config.h"
#include "platform/widgets/sprite.h"
#include "support/rules/tables.h"

namespace {

TEST(SpecialPicture, AMissingCommonKeyIsLoggedAndReadsAsZero) {
    // ImagePath is the one key given, so both date lookups miss.
    LoadTable("DesignCommonGameConfig", "<Row key='ImagePath' value='Title/'/>");
    Texture& background = Node::Create("Background").Add<Texture>();
    const CapturedLog log;
    ShowSpecialPicture(background, "SpecialTitle");
    EXPECT_TRUE(log.lines.Contains("No Data - GetCommonGameConfig - SpecialTitle_StartDate"));
    EXPECT_TRUE(log.lines.Contains("No Data - GetCommonGameConfig - SpecialTitle_EndDate"));
    EXPECT_FALSE(background.GetImage());
}

}  // namespace
