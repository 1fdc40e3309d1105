#include "platform/desktop/rasteriser.h"

#include "platform/desktop/sdl_images.h"
#include "platform/desktop/system_fonts.h"
#include "support/support.h"

namespace {

/// Art of 20 x 20 whose left quarter is red, and the rest blue.
DrawSprite TwoToneSprite() {
    const SpriteArt art{
        .size = {20, 20},
        .border = {6, 6, 6, 6},
        .shapes = "<rect width='20' height='20' fill='#00F'/><rect width='5' height='20' fill='#F00'/>"};
    return {.art = MakeShared<SpriteArt>(art), .box = Rect::Around({}, {200, 200})};
}

/// The strongest channel at each point of the picture, or "." for black.
std::string ColorsAt(const DrawList& list, const List<Vec2>& points, Vec2 size = {640, 360}) {
    const Shared<Image> image = RenderToImage(list, size);
    std::string colors;
    for (const Vec2 point : points) {
        const Vec2 pixel = FitPicture(size).Apply(point);
        const Color color = image->PixelAt(ToInt32(pixel.x), ToInt32(pixel.y));
        colors += color.r > 0.9f ? 'R' : color.b > 0.9f ? 'B' : '.';
    }
    return colors;
}

TEST(Rasteriser, DrawsEachSpriteMode) {
    const struct {
        void (*change)(DrawSprite&);
        const char* colors;
    } cases[] = {
        {[](DrawSprite&) {}, "RRBBB"},
        {[](DrawSprite& s) { s.flipsX = true; }, "BBBRR"},
        {[](DrawSprite& s) { s.mode = SpriteMode::Sliced; }, "RBBBB"},
        {[](DrawSprite& s) { s.mode = SpriteMode::Tiled; }, "RBRBB"},
        {[](DrawSprite& s) { s.mode = SpriteMode::Filled, s.fillAmount = 0.3f; }, "RR..."},
        {[](DrawSprite& s) {
             s.mode = SpriteMode::Filled, s.fillDirection = FillDirection::Radial, s.fillAmount = 0.25f;
         },
         "..BB."},
        {[](DrawSprite& s) { s.transform = Affine::Of({}, 90); }, "BBBBR"},
        {[](DrawSprite& s) { s.tint = {1, 1, 0}; }, "RR..."},
    };
    for (const auto& test : cases) {
        DrawSprite sprite = TwoToneSprite();
        test.change(sprite);
        DrawList list;
        list.Add(sprite);
        EXPECT_EQ(ColorsAt(list, {{-99, 10}, {-70, 10}, {21, 70}, {70, 30}, {70, -70}}), test.colors);
    }
}

TEST(Rasteriser, ClipsInAWindowOfAnotherShape) {
    DrawList list;
    list.SetClip(Rect{{0, 0}, {50, 50}});
    list.Add(TwoToneSprite());
    list.SetClip(Rect{});
    list.Add(TwoToneSprite());
    EXPECT_EQ(ColorsAt(list, {{25, 25}, {-25, 25}, {25, 75}}, {800, 800}), "B..");
}

TEST(SystemFonts, DrawTextAsWideAsItWasMeasured) {
    SystemFonts& fonts = ProvideService<FontMetrics, SystemFonts>();
    for (const char* text : {"To AVOW, the officer waited 1,100 years", "가시변경荊棘"}) {
        const TextLayout layout(text, {.size = 17});
        ASSERT_EQ(layout.Runs().Count(), 1);
        EXPECT_NEAR(fonts.Render(layout.Runs()[0].font, 17, text).surface->w, layout.Size().x, 3) << text;
    }
}

TEST(SdlImageCodec, RoundTripsAndRefusesBadFiles) {
    ProvideService<ImageCodec, SdlImageCodec>();
    const std::string png = Image(2, 1, "abcdefgh").ToPng();
    EXPECT_EQ(Image::Decode(png, "a.png")->Pixels(), "abcdefgh");

    const std::string huge = std::string(png).replace(16, 4, "\x00\x01\x00\x00", 4);
    for (const std::string& bad :
         {std::string(), png.substr(0, 45), huge, std::string("<svg/>"), std::string("\xFF\xD8\xFF")}) {
        EXPECT_THAT([&] { Image::Decode(bad, "a.png"); },
                    testing::ThrowsMessage<Error>(testing::StartsWith("a.png: ")));
    }
}

}  // namespace
