/*
 * Checks how layout XML becomes a tree of nodes: where elements are placed, how includes,
 * parameters and styles combine, how copies are made and how faults are reported. Most tests build
 * a layout from a string, or add named assets first and let the layout refer to them, then look
 * nodes up by name and compare their boxes, texts or fields. Boxes are measured from the centre of
 * the root, with y pointing up.
 */
#include "support/layouts.h"

using testing::ElementsAre;
using testing::HasSubstr;

// A component with one plain field and one reference, set from the attributes speed and target. It
// records what it can see while it is being created, so a test can tell whether the fields were
// filled by then.
class LayoutProbe : public Component {
public:
    float _speed = 0;
    Handle<Label> _target;
    // Left out of STORED, since it is a result and not something a layout sets.
    std::string _seenAtCreation;

    STORED(Component, _speed, _target)

private:
    // Follows _target without a check, so the reference must already be resolved when this runs.
    void OnCreate() override { _seenAtCreation = _target->Text(); }
};
REGISTER_COMPONENT(LayoutProbe);

namespace {

// Lists direct children alone, in tree order.
List<std::string> ChildNames(const Node& node) {
    return node.Children().Map([](const Node* child) { return child->Name(); });
}

TEST(Layout, PlacesAnElementWhereItsContainerSays) {
    // In the second case the margins leave 380 of 400, so 50% is 190 wide; the right edge is 200 -
    // 10 - 5 = 185 and the left one -5. In the third, padding is vertical first: 30 at each side
    // leaves 340, less 50, two gaps of 10 and a margin of 30 makes 240, shared 1 to 2. A gets 80
    // and starts at -170 + 50 + 10 = -110.
    const std::pair<const char*, Rect> cases[] = {
        {"<Node name='A'/>", {{-200, -100}, {200, 100}}},
        {"<Node name='A' size='50%,40' anchor='topRight' margin='10' x='-5' y='-5'/>", {{-5, 45}, {185, 85}}},
        {"<Row gap='10' padding='20,30'><Node width='50'/><Node name='A' grow='1'/><Node grow='2' "
         "margin='0,0,0,30'/></Row>",
         {{-110, -80}, {-30, 80}}},
        {"<Column justify='end' items='start'><Node name='A' size='60,20'/><Node height='30'/></Column>",
         {{-200, -70}, {-140, -50}}},
        {"<Row><Node width='90' anchor='left'/><Space/><Node name='A' size='40'/></Row>", {{160, -20}, {200, 20}}},
        {"<Row name='A' anchor='center' gap='4' padding='3'><Node size='10,30' repeat='3'/></Row>",
         {{-22, -18}, {22, 18}}},
        // Two lines of 24 units, because 50 glyphs of 10 do not fit in 400.
        {"<Column><Label text='aaaaaaaaaaaaaaaaaaaaaaaa aaaaaaaaaaaaaaaaaaaaaaaaa' lines='2'/><Node name='A' "
         "grow='1'/></Column>",
         {{-200, -100}, {200, 52}}},
        {"<Grid cell='100,50' columns='fit'><Node repeat='5'/></Grid><Node name='A' size='2' pivot='topLeft'/>",
         {{-1, -1}, {1, 1}}},
    };
    // The centred row takes its size from its content: three nodes of 10, two gaps of 4 and
    // padding of 3 at both ends make 44 by 36, hence 22 and 18 to each side. In the last case the
    // pivot does not shift the box, which stays centred.
    for (const auto& [xml, box] : cases) {
        const Node& root = BuildLayout(Format("<Node size='400,200'>{0}</Node>", xml));
        EXPECT_EQ(root.Find<Widget>("A").WorldBounds(), box) << xml;
    }
}

TEST(Layout, ALabelWrapsToItsColumnOrGrowsAwayFromItsAnchor) {
    // Wrapped needs 17 glyphs of 10 in a width of 100, so it breaks into two lines and keeps its
    // font size instead of shrinking.
    Node& root = BuildLayout(R"(<Column size='100,200'>
        <Label name='Wrapped' text='aaaaaaaa bbbbbbbb'/> <Label name='Free' anchor='right' text='{0}'/></Column>)");
    EXPECT_EQ(root.Find<Label>("Wrapped").Lines()->LineCount(), 2);
    EXPECT_EQ(root.Find<Label>("Wrapped").Lines()->FontSize(), 20);

    View(root).FillText("Free", "first");
    // The second fill must start from '{0}' again, not from the text "first". Seven glyphs of 10
    // make 70, and with the right edge held at 50 the left one moves to -20.
    const Label& label = View(root).FillText("Free", 1234567);
    EXPECT_EQ(label.Text(), "1234567");
    EXPECT_EQ(label.WorldBounds().min.x, -20);
    EXPECT_EQ(label.WorldBounds().max.x, 50);
}

TEST(Layout, IncludesTakeParametersOverridesAndChildren) {
    AddAsset("Frames/base.layout", R"(<Column params='title=;close=true' size='300,200'>
        <Label if='$(title)' name='Title' text='$(title)!'/> <Stack grow='1'><Slot/></Stack>
        <Button if='$(close)' name='Close'/></Column>)");
    AddAsset("Frames/small.layout", "<Include layout='Frames/base' size='200,100'/>");
    // The popup goes through small to base, and the outer values win: width 250 is its own, height
    // 100 comes from small. Its children go where base has its Slot.
    const Node& root = BuildLayout(R"(<Popup frame='small' title='Hi' close='false' width='250'>
        <Row><Node name='Slot$(i)' repeat='2' from='0'/></Row></Popup>)");

    EXPECT_EQ(root.Name(), "Test");
    // Stack and Row have no name and make no node of their own, so their content hangs directly on
    // the root. The button is absent because close is false.
    EXPECT_THAT(ChildNames(root), ElementsAre("Title", "Slot0", "Slot1"));
    EXPECT_EQ(root.Find<Label>("Title").Text(), "Hi!");
    EXPECT_EQ(root.Get<Widget>().Size(), (Vec2{250, 100}));
}

TEST(Layout, ACopyStartsFromTheLayoutAsItsIncludesAndStylesStandNow) {
    AddAsset("Parts/Caption.layout", "<Label name='Caption' text='first' width='100'/>");
    AddAsset("Card.layout", "<Node size='200,100'><Include layout='Parts/Caption' name='Caption'/></Node>");
    const Shared<Layout> card = FindAsset<Layout>("Card");
    EXPECT_EQ(card->Instantiate(nullptr).Find<Label>("Caption").Text(), "first");
    // Made while the first copy exists and before any change, so the third copy below shows that
    // SetText on one copy does not reach the layout.
    Node& again = card->Instantiate(nullptr);
    EXPECT_EQ(again.Find<Label>("Caption").Text(), "first");
    again.Find<Label>("Caption").SetText("changed on one copy");
    EXPECT_EQ(card->Instantiate(nullptr).Find<Label>("Caption").Text(), "first");

    // Replaces the part while card is still held, so the next copy has to notice that something it
    // includes has changed. The theme below does the same for a style, which reaches the label by
    // its element name.
    AddAsset("Parts/Caption.layout", "<Label name='Caption' text='second' width='100'/>");
    EXPECT_EQ(card->Instantiate(nullptr).Find<Label>("Caption").Text(), "second");
    AddAsset("Common/Theme.theme", "<Theme><Style name='label' fontSize='31'/></Theme>");
    EXPECT_EQ(card->Instantiate(nullptr).Find<Label>("Caption").FontSize(), 31);
}

TEST(Layout, EveryCopyIsArrangedInTheBoxOfItsParent) {
    // The grid takes as many columns as fit, so the space left below it says which width a copy was arranged for.
    AddAsset("Cell.layout", R"(<Column><Grid name='Grid' cell='100,50' columns='fit'><Node repeat='5'/></Grid>
        <Node name='Rest' grow='1'/></Column>)");
    Node& root =
        BuildLayout("<Row size='600,200'><Node name='Wide' width='400'/><Node name='Narrow' width='200'/></Row>");
    const auto rest = [&](const char* parent) {
        return Instantiate("Cell", &root.Find(parent)).Find<Widget>("Rest").Size();
    };
    // At 400 wide, four columns put five cells in two rows, leaving 200 - 100 = 100. At 200 wide,
    // two columns need three rows, leaving 50. Going back to Wide after Narrow shows that an
    // arrangement kept from one width is not used for another.
    EXPECT_EQ(rest("Wide"), (Vec2{400, 100}));
    EXPECT_EQ(rest("Wide"), (Vec2{400, 100}));
    EXPECT_EQ(rest("Narrow"), (Vec2{200, 50}));
    EXPECT_EQ(rest("Wide"), (Vec2{400, 100}));

    // A fault is found in every copy, not only the first.
    AddAsset("Bad.layout", "<Node><Label txet='a'/></Node>");
    for (int copy = 0; copy < 2; ++copy) EXPECT_THROW(Instantiate("Bad", &root), Error) << copy;
}

TEST(Layout, OwnAttributesBeatLaterStylesWhichBeatEarlierOnes) {
    AddAsset("Common/Theme.theme", R"(<Theme><Color name='gold' value='FF0000'/>
        <Style name='label' fontSize='11' align='right' color='gold' width='5'/>
        <Style name='a' fontSize='12' size='70,30' unrelated='1'/> <Style name='b' fontSize='13' height='40'/></Theme>)");
    // The style named label applies first, then a, then b: the font size goes 11, 12, 13, and b
    // changes the height of 70,30 to 40. The label's own alpha joins the colour from the style. An
    // attribute unknown to the label is accepted in a style, though not on the element itself.
    const Label& label = BuildLayout("<Label style='a b' align='center' alpha='0.5'/>").Get<Label>();
    EXPECT_EQ(label.FontSize(), 13);
    EXPECT_EQ(label.Size(), (Vec2{70, 40}));
    EXPECT_EQ(label.Align(), TextAlign::Center);
    EXPECT_EQ(label.GetColor(), (Color{1, 0, 0, 0.5f}));
}

TEST(Layout, ComponentsGetTheirFieldsBeforeTheyWakeAndCopiesReferToThemselves) {
    // The probe stands before Late in the XML, so its target can be resolved only once the nodes
    // after it exist.
    Node& root = BuildLayout(R"(<Node><Node name='Row' template='true'>
        <Component class='LayoutProbe' speed='2.5' target='Late'/> <Label name='Late' text='here'/></Node></Node>)");
    const Node& copy = Instantiate(root.Find("Row"), &root);
    EXPECT_FALSE(root.Find("Row").IsActive());
    EXPECT_TRUE(copy.IsActive());
    EXPECT_EQ(copy.Get<LayoutProbe>()._speed, 2.5f);
    EXPECT_EQ(copy.Get<LayoutProbe>()._seenAtCreation, "here");
    // The copy must point at its own label, not at the one in the template.
    EXPECT_EQ(copy.Get<LayoutProbe>()._target.Get(), &copy.Find<Label>("Late"));
}

TEST(Layout, AFaultNamesItsPlaceAndLeavesNoNode) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Lable/>", "no element"},
        {"<Label txet='a'/>", "txet"},
        {"<Row active='false'/>", "without a name"},
        {"<Label style='missing'/>", "no style"},
        {"<Label color='mauve'/>", "mauve"},
        {"<Label align='middle'/>", "align"},
        {"<Node width='wide'/>", "width"},
        {"<Node padding=''/>", "padding"},
        {"<Sprite sprite='missing'/>", "No sprite"},
        {"<Include layout='Missing'/>", "no layout"},
        {"<Label text='$(unclosed'/>", "no parameter"},
        {"<Node repeat='999'><Node repeat='999'/></Node>", "too many"},
        {"<Component class='LayoutProbe' target='Missing'/>", "Missing"},
        {"<Component class='LayoutProbe' sped='1'/>", "sped"},
    };
    const int roots = Engine::Instance().Roots().Count();
    for (const auto& [xml, problem] : cases) {
        // The line break puts each faulty element on the second line, which is why the message
        // must contain "Bad.layout:2".
        const Layout layout(XmlDocument(Format("<Node>\n{0}</Node>", xml), "Bad.layout"));
        EXPECT_THAT([&] { layout.Check(); },
                    testing::ThrowsMessage<Error>(testing::AllOf(HasSubstr("Bad.layout:2"), HasSubstr(problem))))
            << xml;
    }
    // These go through BuildLayout, which makes nodes, so the count of roots afterwards shows that
    // a failed build leaves none behind.
    EXPECT_THROW(BuildLayout("<Node><Include layout='Test'/></Node>"), Error);
    EXPECT_THROW(BuildLayout("<Node component='Unknown'/>"), Error);
    EXPECT_EQ(Engine::Instance().Roots().Count(), roots);
}

}  // namespace
