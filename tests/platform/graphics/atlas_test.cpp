/*
 * Checks how themes and atlases turn short descriptions into colours, styles and sprites, using
 * assets written as text in the tests. The fixture lays down a theme, an icon set and a frame
 * atlas that falls back on the icons; a test then adds an atlas of its own on top and looks
 * sprites up by name.
 */
#include "platform/graphics/atlas.h"

#include "platform/graphics/theme.h"
#include "support/support.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Art : public testing::Test {
protected:
    Art() {
        Add("Common/Theme.theme", R"(<Theme><Color name="gold" value="C08040"/>
            <Style name="a" size="1" font="bold"/><Style name="b" base="a" size="2"/></Theme>)");
        Add("Common/Icons.atlas", IconSetToAtlas(R"({"icons": {"axe": {"body": "<path d=\"M1 2\"/>"}}})"));
        Add("Common/Frames.atlas", R"(<Atlas fallback="Common/Icons">
            <Sprite name="disc" size="40" border="8 4"><circle fill="$tint-50"/></Sprite></Atlas>)");
    }

    // The asset is registered under the name up to the first dot, as "Common/Icons", while
    // decoding gets the full file name.
    static void Add(const std::string& fileName, std::string text) {
        AssetSource::Instance().Add(fileName.substr(0, fileName.find('.')), DecodeAsset(std::move(text), fileName));
    }
};

TEST_F(Art, TheThemeShadesColoursAndInheritsStyles) {
    const Shared<Theme> theme = Theme::Current();
    // Half of each channel is left: C0 becomes 60, 80 becomes 40 and 40 becomes 20.
    EXPECT_EQ(theme->GetColor("gold-50").ToHex(), "604020");
    EXPECT_EQ(theme->GetColor("#000000+20/50"), (Color{0.2f, 0.2f, 0.2f, 0.5f}));
    EXPECT_FALSE(theme->FindColor("gold-leaf"));
    EXPECT_EQ(theme->FindStyle("b")->Values(), (List<std::string>{"2", "bold"}));
}

TEST_F(Art, SpritesAreComposedTintedAndFoundThroughFallbacks) {
    Add("Shop.atlas", R"(<Atlas fallback="Common/Frames"><Sprite name="axe" icon="axe" back="disc#gold"/>
        <Sprite name="Tab_*" like="disc" size="80"/></Atlas>)");
    // The back is the disc tinted gold, whose fill of $tint-50 gives 604020; the path comes from
    // the icon, two fallbacks away.
    EXPECT_THAT(FindSprite("Shop", "axe")->shapes, testing::AllOf(HasSubstr("#604020"), HasSubstr("M1 2")));
    // Tab_3 matches "Tab_*", and the disc's border grows with its size: 8 * 80 / 40 = 16.
    EXPECT_EQ(FindSprite("Shop", "Tab_3")->border.right, 16);
    EXPECT_EQ(FindSprite("Shop", "disc#FF0000"), FindSprite(kThemeAtlas, "disc#FF0000"));
    EXPECT_FALSE(FindSprite("Shop", "sword"));
    EXPECT_FALSE(FindSprite("Nowhere", "axe"));
}

TEST_F(Art, ABrokenSpriteNamesItsFile) {
    // In turn: an unknown icon, an unknown tint, two sprites modelled on each other, a sprite with
    // no content, and borders of 4 + 4 that use up the whole size of 8.
    for (const char* sprites : {"<Sprite name='a' icon='sword'/>", "<Sprite name='a' icon='axe' tint='mauve'/>",
                                "<Sprite name='a' like='b'/><Sprite name='b' like='a'/>", "<Sprite name='a'/>",
                                "<Sprite name='a' size='8' border='4'><g/></Sprite>"}) {
        Add("Bad.atlas", Format("<Atlas>{0}</Atlas>", sprites));
        EXPECT_THAT([] { FindAsset<Atlas>("Bad")->Check(); }, ThrowsMessage<Error>(HasSubstr("Bad.atlas:1")))
            << sprites;
    }
}

}  // namespace
