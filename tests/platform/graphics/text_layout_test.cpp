#include "platform/graphics/text_layout.h"

#include "support/support.h"

namespace {

/// The lines of a layout, joined by "|".
std::string LinesOf(const TextLayout& layout) {
    std::string lines;
    float baseline = layout.Runs().front().origin.y;
    for (const TextRun& run : layout.Runs()) {
        if (std::exchange(baseline, run.origin.y) != run.origin.y) lines += '|';
        lines += run.text;
    }
    return lines;
}

/// The lines of a layout as they are seen, from left to right: a run that reads from right to left is turned round.
std::string SeenLines(const TextLayout& layout) {
    std::string lines;
    float baseline = layout.Runs().front().origin.y, right = 0;
    for (const TextRun& run : layout.Runs()) {
        if (std::exchange(baseline, run.origin.y) != run.origin.y)
            lines += '|';
        else
            EXPECT_NEAR(run.origin.x, right, 0.01f) << run.text;
        right = run.origin.x + run.width;
        std::u32string text = DecodeUtf8(run.text);
        if (run.isRightToLeft) std::reverse(text.begin(), text.end());
        lines += EncodeUtf8(text);
    }
    return lines;
}

TEST(Markup, NestsColoursAndLeavesUnknownBracketsAsText) {
    const List<TextSpan> spans = ParseMarkup("[FF0000]a[00FF0080][u]b[-]c[/u][-][-][Lv.3] [[s]d[");
    ASSERT_EQ(spans.Map([](const TextSpan& span) { return span.text; }),
              (List<std::string>{"a", "b", "c", "[Lv.3] [", "d["}));
    EXPECT_EQ(spans[1].marks.color, (Color{0, 1, 0, 128 / 255.0f}));
    EXPECT_EQ(spans[2].marks, (TextMarks{.color = Color{1, 0, 0}, .isUnderlined = true}));
    EXPECT_EQ(spans[3].marks, TextMarks{});
    EXPECT_TRUE(spans[4].marks.isStruck);
}

// At size 20 a Latin glyph is 10 wide, any other 20, and a line 24 high.
TEST(TextLayout, WrapsAndCuts) {
    const struct {
        const char* text;
        Vec2 box;
        const char* lines;
    } cases[] = {
        {"one two three", {70, 0}, "one two|three"}, {"one\ntwo three", {0, 0}, "one|two three"},
        {"abcdefghij", {40, 0}, "abcd|efgh|ij"},     {"一二三。四", {60, 0}, "一二|三。四"},
        {"one two three", {70, 24}, "one t…"},       {"aa bb cc dd", {40, 48}, "aa|bb…"},
        {"[FF0000]one[-] two", {30, 0}, "one|two"},
    };
    for (const auto& test : cases) EXPECT_EQ(LinesOf(TextLayout(test.text, {.box = test.box})), test.lines);
}

TEST(TextLayout, ShrinksRatherThanSplitAWord) {
    const TextLayout layout("abcdefghij", {.box = {70, 60}, .shrinks = true});
    EXPECT_EQ(layout.FontSize(), 14);
    EXPECT_EQ(layout.LineCount(), 1);
    EXPECT_FALSE(layout.IsCut());
}

TEST(TextLayout, AlignsRunsAndFindsLinks) {
    const TextLayout layout("★[url=https://a.example]go[/url]", {.box = {100, 44}, .align = TextAlign::Right});
    EXPECT_EQ(layout.Runs()[0].font, Font::Fallback);
    EXPECT_EQ(layout.Runs()[0].origin, (Vec2{60, -29}));
    EXPECT_EQ(layout.LinkAt({90, -22}), "https://a.example");
    EXPECT_EQ(layout.LinkAt({70, -22}), "");
    EXPECT_EQ(layout.LinkAt({90, -5}), "");
}

// The heading face's own digits are old-style, and its 1 reads as an I.
TEST(TextLayout, SetsTheHeadingsDigitsInFigures) {
    const TextLayout layout("Stage 11 of 3", {.font = Font::Heading});
    ASSERT_EQ(layout.Runs().Map([](const TextRun& run) { return run.text; }),
              (List<std::string>{"Stage ", "11", " of ", "3"}));
    EXPECT_EQ(layout.Runs().Map([](const TextRun& run) { return run.font; }),
              (List<Font>{Font::Heading, Font::Figures, Font::Heading, Font::Figures}));
    EXPECT_EQ(TextLayout("Level 11", {}).Runs().Count(), 1);
}

// Hebrew and Arabic read from right to left, their numbers and any Latin words among them from left to right; a
// paragraph reads the way of its first letter, and each line is turned on its own.
TEST(TextLayout, OrdersMixedDirectionsAsTheyAreRead) {
    const struct {
        const char* text;
        float width;
        const char* seen;
    } cases[] = {
        {"Hi אבג there", 0, "Hi גבא there"}, {"אבג Hi 12!", 0, "!Hi 12 גבא"}, {"سلام 2026.", 0, ".2026 مالس"},
        {"אבג דהו זחט", 70, "גבא|והד|טחז"},  {"[FF0000]אב[-]ג", 0, "גבא"},    {"one\nאבג", 0, "one|גבא"},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(SeenLines(TextLayout(test.text, {.box = {test.width, 0}})), test.seen) << test.text;
    }

    // A run keeps its reading order, for the shaper, and the caret stands where the reading stops.
    const TextLayout mixed("Hi אבג", {});
    ASSERT_EQ(mixed.Runs().Count(), 2);
    EXPECT_FALSE(mixed.Runs()[0].isRightToLeft);
    EXPECT_TRUE(mixed.Runs()[1].isRightToLeft);
    EXPECT_EQ(mixed.Runs()[1].text, "אבג");
    EXPECT_EQ(mixed.End().x, 30);
    EXPECT_EQ((List<float>{mixed.CaretAfter(0).x, mixed.CaretAfter(3).x, mixed.CaretAfter(4).x, mixed.CaretAfter(6).x}),
              (List<float>{0, 30, 70, 30}));
    EXPECT_EQ(TextLayout("אבג", {}).End().x, 0);
    EXPECT_EQ(TextLayout("Hi", {}).End().x, 20);
}

}  // namespace
