/*
 * Checks the order in which a scene is drawn and which touch box a point hits. The drawing tests
 * build a small layout, let DrawScene fill a DrawList and read the result off its commands, so no
 * pixels are compared. In the order tests each label or figure carries one character, and the
 * characters joined in command order spell out the expected sequence.
 */
#include "platform/widgets/draw_order.h"

#include "platform/graphics/image.h"
#include "platform/widgets/sprite.h"
#include "support/layouts.h"

namespace {

/// Draws its node's name.
class NamedFigure : public Drawable {
    // Leaves the same kind of command as a label does, so that DrawnTexts sees figures and labels
    // in one sequence.
    void Draw(DrawList& list, const DrawContext&) override {
        list.Add(DrawText{.layout = MakeShared<TextLayout>(Name(), TextFormat())});
    }
};

std::string DrawnTexts() {
    DrawList list;
    DrawScene(list);
    std::string texts;
    for (const DrawList::Command& command : list.Commands()) {
        // Reads the first run alone, so a text used in these tests has to stay a single run.
        if (const auto* text = std::get_if<DrawText>(&command)) texts += text->layout->Runs()[0].text;
    }
    return texts;
}

TEST(DrawOrder, GoesByPanelThenDepthThenTree) {
    // No 'x' may appear: one is under alpha 0, one is inactive and one lies at 200, outside a clip
    // box of 50. Label d gives no depth, yet follows its parent c instead of joining a and b.
    Node& root = BuildLayout(R"(<Node>
        <Panel name='Popup' panelDepth='1'><Label text='e'/><Panel panelDepth='2'><Label text='g'/></Panel></Panel>
        <Label text='c' depth='5'><Label text='d'/></Label> <Label text='a'/> <Label text='b'/>
        <Node name='Faded' alpha='0'><Label text='x'/></Node> <Label text='x' active='false'/>
        <Node name='Clip' size='50' clip='true'><Label text='x' x='200'/></Node></Node>)");
    // Raising takes the nested panel along: depths 1 and 2 become 5001 and 5002. The scroll view
    // added next gives no depth, and its f must land above e but below g.
    Panel::Raise(root.Find("Popup"), 5000);
    BuildLayout("<ScrollView><Label text='f'/></ScrollView>").SetParent(&root.Find("Popup"));
    EXPECT_EQ(DrawnTexts(), "abcdefg");
    EXPECT_EQ(Panel::TopDepth(root), 5002);
}

TEST(DrawOrder, FiguresSortByZAtTheirPlace) {
    Node& root = BuildLayout("<Node><Label name='A' text='A'/><Node name='Stage'/><Label name='B' text='B'/></Node>");
    const auto figure = [&](const char* name, float z) -> Drawable& {
        Node& node = root.Find("Stage").AddChild(name);
        node.SetPosition({0, 0, z});
        return node.Add<NamedFigure>();
    };
    // The greater z is drawn first: 2 at z 4 comes before 3 at z -1, although it is added later.
    // Both keep to Stage's place between A and B.
    figure("3", -1);
    figure("2", 4);
    // The offset -1 puts 1 just before A, while 4 without an offset comes just after B. An order
    // given without a widget puts 5 after the whole tree.
    figure("1", 0).SortAt(root.Find<Widget>("A"), -1);
    figure("5", 0).SortAt(0);
    figure("4", 0).SortAt(root.Find<Widget>("B"));
    EXPECT_EQ(DrawnTexts(), "1A23B45");
}

TEST(DrawOrder, TheTopTouchBoxBlocksAtAnyAlphaButNotWhenCollapsedOrDisabled) {
    // Top spans -50 to 50, so x 60 misses it and reaches Low. Flat has the highest depth, but
    // scale 0 leaves it nothing to hit.
    const Node& root = BuildLayout(R"(<Node><Node name='Top' touch='true' size='100' alpha='0' depth='1'/>
        <Node name='Low' touch='true'/> <Node name='Flat' touch='true' scale='0' depth='9'/></Node>)");
    EXPECT_EQ(Pointer::HitTest({}), &root.Find("Top"));
    EXPECT_EQ(Pointer::HitTest({60, 0}), &root.Find("Low"));
    root.Find<TouchBox>("Top").SetEnabled(false);
    EXPECT_EQ(Pointer::HitTest({}), &root.Find("Low"));
}

// A texture whose picture is not set draws nothing, as a banner waiting for its download must; a plain one is a
// rectangle of its colour, and a picture is drawn in either.
TEST(DrawOrder, ATextureWithoutItsPictureDrawsNothingUnlessItIsPlain) {
    Node& root = BuildLayout(R"(<Node><Texture name='Banner' size='10'/>
        <Texture name='Backdrop' plain='true' color='#102030' size='10'/></Node>)");
    const auto drawn = [] {
        DrawList list;
        DrawScene(list);
        List<std::pair<bool, Color>> sprites;
        for (const DrawList::Command& command : list.Commands()) {
            if (const auto* sprite = std::get_if<DrawSprite>(&command))
                sprites.Add({static_cast<bool>(sprite->image), sprite->tint});
        }
        return sprites;
    };
    const Color backdrop = ParseColor("#102030");
    // Banner must leave no command at all, not one with an empty image, so the list has a single
    // entry.
    EXPECT_EQ(drawn(), (List<std::pair<bool, Color>>{{false, backdrop}}));

    const auto picture = MakeShared<Image>(1, 1, "RGBA");
    root.Find<Texture>("Banner").SetImage(picture);
    root.Find<Texture>("Backdrop").SetImage(picture);
    EXPECT_EQ(drawn(), (List<std::pair<bool, Color>>{{true, Color::White()}, {true, backdrop}}));
    root.Find<Texture>("Banner").SetImage(nullptr);
    EXPECT_EQ(drawn(), (List<std::pair<bool, Color>>{{true, backdrop}}));
}

}  // namespace
