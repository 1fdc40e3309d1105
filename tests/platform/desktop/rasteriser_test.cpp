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

TEST(Rasteriser, RepeatsATiledPictureAtTheSizeThatTheSpriteGivesIt) {
    // A row of one and a half tiles of 100 x 200, as a gauge shows one and a half stars.
    DrawSprite sprite = TwoToneSprite();
    sprite.mode = SpriteMode::Tiled;
    sprite.tile = {100, 200};
    sprite.box = Rect{{-100, -100}, {50, 100}};
    DrawList list;
    list.Add(sprite);
    EXPECT_EQ(ColorsAt(list, {{-90, 0}, {-50, 0}, {10, 0}, {40, 0}, {70, 0}}), "RBRB.");
}

TEST(Rasteriser, BehindAScenesPictureLiesSlateAndAroundItBlack) {
    const Vec2 size{800, 360};
    const Shared<Image> image = RenderToImage(DrawList{}, size);
    const Color behind = image->PixelAt(400, 180);
    EXPECT_NEAR(behind.r * 255, 32, 1);
    EXPECT_NEAR(behind.g * 255, 44, 1);
    EXPECT_NEAR(behind.b * 255, 50, 1);
    const Color around = image->PixelAt(5, 180);
    EXPECT_EQ(around.r + around.g + around.b, 0) << "the picture is 640 wide in an 800 wide window";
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
        EXPECT_NEAR(fonts.Render(layout.Runs()[0].font, 0, 17, text).surface->w, layout.Size().x, 3) << text;
    }
    // The heading's digits come from a face drawn smaller than the size asked.
    const TextLayout heading("Stage 11 of 1910", {.font = Font::Heading, .size = 30});
    ASSERT_EQ(heading.Runs().Count(), 4);
    for (const TextRun& run : heading.Runs()) {
        EXPECT_NEAR(fonts.Render(run.font, run.face, 30, run.text).surface->w, run.width, 3) << run.text;
    }
}

TEST(SystemFonts, DrawsEveryScriptInAFaceThatHasItShapedAndAsWideAsMeasured) {
    SystemFonts& fonts = ProvideService<FontMetrics, SystemFonts>();
    const TextLayout layout("Hi Привет 你好 שלום עולם مرحبا بكم", {.size = 20});
    OrderedMap<std::string, int> fallbackFaces;
    for (const TextRun& run : layout.Runs()) {
        for (const char32_t character : DecodeUtf8(run.text)) {
            EXPECT_TRUE(fonts.Provides(run.font, run.face, character)) << run.text;
        }
        EXPECT_NEAR(fonts.Render(run.font, run.face, 20, run.text, run.isRightToLeft).surface->w, run.width, 3)
            << run.text;
        if (run.font == Font::Fallback) fallbackFaces.Add(run.text, run.face);
    }
    // Latin and Cyrillic in the text's face, Chinese in the fallback's own, Hebrew and Arabic in faces found for them,
    // read from the right.
    EXPECT_EQ(layout.Runs()[0].text, "Hi Привет ");
    EXPECT_EQ(fallbackFaces.Keys(), (List<std::string>{"你好", "بكم", "مرحبا", "עולם", "שלום"}));
    EXPECT_EQ(fallbackFaces.At("你好"), 0);
    EXPECT_GT(fallbackFaces.At("שלום"), 0);
    EXPECT_GT(fallbackFaces.At("مرحبا"), 0);

    // Arabic letters join: a word is narrower than its letters set apart.
    const int arabic = fallbackFaces.At("مرحبا");
    int apart = 0;
    for (const char32_t letter : DecodeUtf8("مرحبا")) {
        apart += fonts.Render(Font::Fallback, arabic, 20, EncodeUtf8({&letter, 1}), true).surface->w;
    }
    EXPECT_LT(fonts.Render(Font::Fallback, arabic, 20, "مرحبا", true).surface->w, apart - 5);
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

TEST(DamageBetween, CoversOnlyWhatChanged) {
    DrawSprite map = TwoToneSprite();
    map.box = Rect::Screen();
    DrawSprite marker = TwoToneSprite();
    marker.box = Rect::Around({100, 100}, {20, 20});
    DrawSprite moved = marker;
    moved.box = Rect::Around({140, 100}, {20, 20});
    const auto listOf = [](std::initializer_list<DrawSprite> sprites, std::optional<Rect> clip = {}) {
        DrawList list;
        if (clip) list.SetClip(clip);
        for (const DrawSprite& sprite : sprites) list.Add(sprite);
        return list;
    };
    const DrawList shown = listOf({map, marker, map});
    EXPECT_TRUE(DamageBetween(shown, shown).empty());
    // Where it was and where it is, and nothing of the map that lies over both.
    EXPECT_EQ(DamageBetween(shown, listOf({map, moved, map})), (List<Rect>{marker.box, moved.box}));
    moved.box = Rect::Around({110, 100}, {20, 20});
    EXPECT_EQ(DamageBetween(shown, listOf({map, moved, map})), (List<Rect>{Rect({90, 90}, {120, 110})}));
    EXPECT_EQ(DamageBetween(shown, listOf({map, map})), (List<Rect>{marker.box}));
    EXPECT_EQ(DamageBetween(listOf({map}), listOf({map, moved})), (List<Rect>{moved.box}));
    // A clip bounds what it holds, and a clip that changes changes all that follows.
    EXPECT_EQ(DamageBetween(listOf({marker}, Rect{{0, 0}, {105, 105}}), listOf({moved}, Rect{{0, 0}, {105, 105}})),
              (List<Rect>{Rect({90, 90}, {105, 105})}));
    EXPECT_EQ(DamageBetween(listOf({marker}, Rect{{0, 0}, {50, 50}}), listOf({marker}, Rect{{0, 0}, {60, 60}})),
              (List<Rect>{Rect::Screen()}));
    // Many small changes stay a few rectangles that hold them all.
    DrawList many, moves;
    for (int dot = 0; dot < 60; ++dot) {
        DrawSprite firefly = marker;
        firefly.box = Rect::Around({-600.0f + dot * 20, -300.0f + dot * 10}, {4, 4});
        many.Add(firefly);
        firefly.box.min.y += 1, firefly.box.max.y += 1;
        moves.Add(firefly);
    }
    const List<Rect> damage = DamageBetween(many, moves);
    EXPECT_LE(damage.Count(), 24);
    for (const DrawList::Command& command : moves.Commands())
        EXPECT_TRUE(
            damage.Any([&](const Rect& area) { return area.Intersection(*ReachOf(command)) == *ReachOf(command); }));
}

/// Draws `before` whole, then only the damage between it and `after`, and counts the pixels that differ from a picture
/// of `after` drawn whole; `share` is how much of the picture the second drawing covered.
int PixelsOffAfterARedraw(const DrawList& before, const DrawList& after, float& share) {
    const Vec2 size{640, 360};
    const auto surface = Own(SDL_CreateRGBSurfaceWithFormat(0, 640, 360, 32, SDL_PIXELFORMAT_RGB888), "picture");
    const auto renderer = Own(SDL_CreateSoftwareRenderer(surface.get()), "renderer");
    Rasteriser rasteriser(*renderer);
    rasteriser.Redraw(before, std::nullopt);
    rasteriser.Redraw(after, DamageBetween(before, after));
    share = rasteriser.RedrawnShare();
    const Shared<Image> drawn = ImageOf(*surface);
    const Shared<Image> whole = RenderToImage(after, size);
    int differing = 0;
    for (int y = 0; y < 360; ++y) {
        for (int x = 0; x < 640; ++x) differing += drawn->PixelAt(x, y) != whole->PixelAt(x, y);
    }
    return differing;
}

TEST(Rasteriser, ARedrawOfTheDamageAloneGivesThePictureOfAWholeOne) {
    // A marker moves over a map; in the second case under a veil stretched over the screen from a small sliced art,
    // as a popup's frame is, whose middle the narrow scrap of damage cuts to less than a texel; in the third over a
    // map larger than the screen at a zoom between the steps at which it is rasterised, which is cut at the screen's
    // edges before the scrap is.
    for (const std::string_view kind : {"in the open", "under a veil", "over a zoomed map"}) {
        SCOPED_TRACE(kind);
        DrawSprite map = TwoToneSprite();
        map.box = Rect::Screen();
        if (kind == "over a zoomed map") {
            map.box = Rect::Around({100, 50}, {1800, 1100});
            map.transform = Affine::Of({}, 0, {0.85f, 0.85f});
        }
        DrawSprite marker = TwoToneSprite();
        marker.box = Rect::Around({100, 100}, {60, 60});
        marker.tint = {1, 1, 1, 0.5f};
        DrawSprite veil = TwoToneSprite();
        veil.mode = SpriteMode::Sliced;
        veil.box = Rect::Screen();
        veil.tint = {1, 1, 1, 0.5f};
        DrawList before, after;
        for (DrawList* list : {&before, &after}) {
            if (list == &after) marker.box = Rect::Around({-150, 40}, {60, 60});
            list->Add(map);
            list->Add(marker);
            if (kind == "under a veil") list->Add(veil);
        }
        float share = 1;
        EXPECT_EQ(PixelsOffAfterARedraw(before, after, share), 0);
        EXPECT_LT(share, 0.1f);
    }
}

TEST(Rasteriser, DropsTexturesThatNoLongerShowWhileOnlyTheDamageIsDrawn) {
    // A countdown's text changes at every frame, and only its own place is drawn anew.
    ProvideService<FontMetrics, SystemFonts>();
    const auto surface = Own(SDL_CreateRGBSurfaceWithFormat(0, 640, 360, 32, SDL_PIXELFORMAT_RGB888), "picture");
    const auto renderer = Own(SDL_CreateSoftwareRenderer(surface.get()), "renderer");
    Rasteriser rasteriser(*renderer);
    constexpr std::size_t kKept = 10;
    rasteriser.Textures().SetBudget({.textures = kKept});
    const auto countdown = [](int seconds) {
        DrawList list;
        list.Add(TwoToneSprite());
        list.Add(DrawText{.layout = MakeShared<TextLayout>(Format("{0} s", seconds), TextFormat{.size = 20}),
                          .topLeft = {-40, 150},
                          .color = {1, 1, 1}});
        return list;
    };
    DrawList before = countdown(0);
    rasteriser.Redraw(before, std::nullopt);
    for (int seconds = 1; seconds <= 40; ++seconds) {
        DrawList after = countdown(seconds);
        rasteriser.Redraw(after, DamageBetween(before, after));
        before = std::move(after);
        // A frame adds its own before the next one drops what is no longer shown.
        ASSERT_LE(rasteriser.Textures().Count(), 2 * kKept) << seconds;
    }
}

TEST(Rasteriser, KeepsTheTexturesOfScreensLongGoneWithinItsBudget) {
    // Screen after screen, each with art of its own, follows in frames that draw only what changed, as a walk from
    // scene to scene does: a drop keeps what the picture shows then, not everything drawn since the drop before.
    const auto surface = Own(SDL_CreateRGBSurfaceWithFormat(0, 640, 360, 32, SDL_PIXELFORMAT_RGB888), "picture");
    const auto renderer = Own(SDL_CreateSoftwareRenderer(surface.get()), "renderer");
    Rasteriser rasteriser(*renderer);
    constexpr std::int64_t kBudget = 100'000;
    rasteriser.Textures().SetBudget({.pixels = kBudget});
    // Each is new art, 200 pixels square at this size.
    const auto screen = [] {
        DrawSprite art = TwoToneSprite();
        art.box = Rect::Around({}, {400, 400});
        DrawList list;
        list.Add(art);
        return list;
    };
    constexpr std::int64_t kOneScreen = 200 * 200;
    DrawList before = screen();
    rasteriser.Redraw(before, std::nullopt);
    for (int number = 1; number <= 60; ++number) {
        DrawList after = screen();
        rasteriser.Redraw(after, DamageBetween(before, after));
        before = std::move(after);
        ASSERT_LE(rasteriser.Textures().Pixels(), kBudget + kOneScreen) << number;
    }
    // Between two scenes it keeps only what shows, well within its budget.
    rasteriser.Textures().DropUnused();
    rasteriser.Redraw(before, std::nullopt);
    EXPECT_EQ(rasteriser.Textures().Pixels(), kOneScreen);
}
