/*
 * Reads one XML row whose attributes use the loose forms found in design data, and checks what
 * each RowReader method makes of them. Accepted forms come first, then those that must end in a
 * ParseError.
 */
#include "design/row_reader.h"

#include <gtest/gtest.h>

#include "platform/runtime/xml_rows.h"

TEST(RowReader, ReadsTheFormsOfDesignData) {
    XmlRowScanner rows(
        "<Root><Row n=' -12 ' wide='70000' f='1e2' list='1,, 2,' halves='2.5,3.5, 4- ' ids='3,3' counts='10,5' m1='7' "
        "m2='0' "
        "m3='9' loose='2024-1-5 9:30' dashed='2021-3-1-05-00' "
        "longer='2021-03-01-05-00-07' shorter='2021-3-1-5'/></Root>");
    ASSERT_TRUE(rows.Next());
    const XmlRow row = rows.Row();
    const RowReader node(row);

    EXPECT_EQ(node.Int("n"), -12);
    // Only the low 16 bits are kept: 70000 - 65536 = 4464.
    EXPECT_EQ(node.Short("wide"), 4464);
    EXPECT_EQ(node.Float("f"), 100);
    EXPECT_EQ(node.Float("missing"), 1);
    EXPECT_EQ(node.Dec("missing").ToString(), "1.0");
    EXPECT_EQ(node.Ints("list"), (List<int>{1, 2}));
    // Halves go to the even neighbour, 2.5 to 2 and 3.5 to 4, and a trailing minus makes the
    // number negative.
    EXPECT_EQ(node.GetSplitList<int>("halves"), (List<int>{2, 4, -4}));
    EXPECT_EQ(node.Amounts("ids", "counts", Repeats::Add).At(3), 15);
    EXPECT_EQ(node.Amounts("ids", "counts", Repeats::Replace).At(3), 5);
    EXPECT_TRUE(node.Amounts("ids", "n", Repeats::Add).empty());
    // Attributes that are zero or missing are left out, so positions in the result do not match
    // the attribute numbers.
    EXPECT_EQ(node.Numbered("m{0}", 5), (List<int>{7, 9}));
    // The text does not parse, so the fallback is returned; without one, the same text throws
    // below.
    EXPECT_EQ(node.Date("loose", DateTime::MaxValue()), DateTime::MaxValue());
    EXPECT_EQ(node.DashedDate("dashed"), DateTime(2021, 3, 1, 5));
    // Mission groups take exactly five numbers; guild-boss events read the first five and leave the rest.
    EXPECT_EQ(node.DashedDate("longer", DashedPieces::AtLeastFive), DateTime(2021, 3, 1, 5));

    EXPECT_THROW(node.Int("f"), ParseError);
    EXPECT_THROW(node.Date("loose"), ParseError);
    EXPECT_THROW(node.DashedDate("loose"), ParseError);
    EXPECT_THROW(node.DashedDate("longer"), ParseError);
    EXPECT_THROW(node.DashedDate("shorter", DashedPieces::AtLeastFive), ParseError);
}
