/*
 * Checks decimal arithmetic in two ways: against a table of vectors read from a file, and against
 * cases written out here for scale, rounding and comparison. Evaluate turns a row of the table
 * into a call, while ExpectResults does the same for the cases in the code and compares text, so
 * that trailing zeros count too.
 */
#include "platform/runtime/decimal.h"

#include <cstddef>
#include <cstdlib>

#include "support/support.h"

namespace {

// Operations of one operand return before b is parsed, since their b cell need not hold a decimal.
// For "round_even" b is the number of places, and 0 when it does not parse. A name that matches
// nothing ends up as a division, so a new operation in the table needs its own branch here.
Decimal Evaluate(const std::string& operation, const std::string& a, const std::string& b) {
    if (operation == "from_double") return Decimal(ParseDouble(a));
    if (operation == "from_float") return Decimal(ParseFloat(a));
    const Decimal x = Decimal::Parse(a);
    if (operation == "floor") return Floor(x);
    if (operation == "ceiling") return Ceiling(x);
    if (operation == "round_even") return Round(x, TryParseInt(b).value_or(0));
    if (operation == "to_int32") return ToInt32(x);
    if (operation == "to_int64") return ToInt64(x);
    const Decimal y = Decimal::Parse(b);
    return operation == "add" ? x + y : operation == "sub" ? x - y : operation == "mul" ? x * y : x / y;
}

TEST(Decimal, AgreesWithAnIndependentImplementation) {
    // The variable lets the same test run over another table, as long as it has a heading line and
    // the same four columns.
    const char* otherVectors = std::getenv("DECIMAL_VECTORS");
    const std::string path = otherVectors ? otherVectors : SourcePath("tests/platform/runtime/decimal_vectors.tsv");
    List<std::string> lines = Split(ReadFile(path), '\n', EmptyPieces::Drop);
    // The first line holds the column names.
    lines.RemoveAt(0);
    for (const std::string& line : lines) {
        const List<std::string> cells = Split(line, '\t');
        // Here the expected cell is a double, compared exactly and not as a decimal.
        if (cells[0] == "to_double") {
            EXPECT_EQ(Decimal::Parse(cells[1]).ToDouble(), ParseDouble(cells[3])) << line;
        } else if (const auto expected = Decimal::TryParse(cells[3])) {
            EXPECT_EQ(Evaluate(cells[0], cells[1], cells[2]), *expected) << line;
        } else {
            // An expected cell that is no decimal stands for a failure, so the operation must
            // throw.
            EXPECT_THROW(Evaluate(cells[0], cells[1], cells[2]), Error) << line;
        }
    }
}

TEST(Decimal, KeepsItsScaleInText) {
    EXPECT_EQ((1.50_m * 2).ToString(), "3.00");
    // A quotient takes only the places that it needs, 0.25 and not 0.2500, whereas the product
    // above keeps both places of 1.50.
    EXPECT_EQ((Decimal(2500) / 10000).ToString(), "0.25");
    EXPECT_EQ((Decimal(-1) / 3).ToString(), "-0.3333333333333333333333333333");
    EXPECT_EQ((-7.5_m % 2).ToString(), "-1.5");
    EXPECT_EQ((7 % 0.3_m).ToString(), "0.1");
    // The last of these is 2 to the 96th, one more than the largest value.
    for (const char* bad : {"", ".", "1e3", "1.2.3", "79228162514264337593543950336"})
        EXPECT_FALSE(Decimal::TryParse(bad)) << bad;
}

/// One operation of two decimals written out, and the text that it must give.
struct ArithmeticCase {
    const char* a;
    char operation;
    const char* b;
    const char* result;
};

template <std::size_t N>
void ExpectResults(const ArithmeticCase (&cases)[N]) {
    for (const auto& [a, operation, b, result] : cases) {
        const Decimal x = Decimal::Parse(a), y = Decimal::Parse(b);
        const Decimal got = operation == '+' ? x + y : operation == '-' ? x - y : operation == '*' ? x * y : x / y;
        // Compared as text because equal decimals may differ in scale: 0.5 equals 0.50 but prints
        // otherwise.
        EXPECT_EQ(got.ToString(), result) << a << operation << b;
    }
}

TEST(Decimal, RoundsProductsAndQuotientsHalfToEvenInTheirLastPlace) {
    // At 28 places, 125 units times 0.5 is 62.5 and goes down to the even 62, while 135 units give
    // 67.5 and go up to the even 68. The product of 10 to the -14 and 10 to the -18 lies below the
    // last place and becomes a zero that still shows all 28 places.
    const ArithmeticCase cases[] = {
        {"12345.67890123456789012345678", '*', "1.0375", "12808.641860030864186003086409"},
        {"7922816251426433759354395033.5", '*', "10", "79228162514264337593543950335"},
        {"0.0000000000000000000000000125", '*', "0.5", "0.0000000000000000000000000062"},
        {"0.0000000000000000000000000135", '*', "0.5", "0.0000000000000000000000000068"},
        {"0.00000000000001", '*', "0.000000000000000001", "0.0000000000000000000000000000"},
        {"12345.67890123456789012345678", '/', "1.0375", "11899.44954335861965313104268"},
        {"123456789012345678901", '/', "0.8", "154320986265432098626.25"},
        {"1000000000000000000000000", '/', "0.0008", "1250000000000000000000000000"},
    };
    ExpectResults(cases);
}

TEST(Decimal, AddsAndComparesAcrossScalesAtTheLargerScale) {
    // In the last case the sum is 8.0228162514264337593543950335, whose digits no longer fit in 96
    // bits. Dropping the final 5 is a tie, and the odd 3 before it goes up to 4.
    const ArithmeticCase cases[] = {
        {"0.7692307692307692307692307692", '-', "0.1", "0.6692307692307692307692307692"},
        {"123456789012345678.9", '+', "0.0000000001", "123456789012345678.9000000001"},
        {"-7.9228162514264337593543950335", '+', "0.1", "-7.8228162514264337593543950335"},
        {"0.1", '-', "7.9228162514264337593543950335", "-7.8228162514264337593543950335"},
        // Past 96 bits the sum gives up its last place, half to even.
        {"7.9228162514264337593543950335", '+', "0.1", "8.022816251426433759354395034"},
    };
    ExpectResults(cases);
    const Decimal rate = Decimal::Parse("0.7692307692307692307692307692");
    EXPECT_LT(0.7_m, rate);
    EXPECT_GT(0.77_m, rate);
    EXPECT_LT(-rate, 0);
    EXPECT_GT(rate, 0);
    // Equality goes by value, so trailing zeros make no difference.
    EXPECT_EQ(Decimal::Parse("0.5000000000000000000000000000"), 0.5_m);
    EXPECT_LT(Decimal::Parse("-7.9228162514264337593543950335"), -0.1_m);

    // The larger of each pair has the smaller scale, and raised to the other's it takes 96 bits, 128, and more.
    const std::pair<const char*, const char*> ascending[] = {
        {"1.0000000000000000000000000001", "1.00000000000000000001"},
        {"7922816251426.4337593543950335", "7922816251426433759"},
        {"7.9228162514264337593543950335", "79228162514264337593543950335"},
    };
    for (const auto& [low, high] : ascending) {
        const Decimal x = Decimal::Parse(low), y = Decimal::Parse(high);
        // Each pair is tried both ways round and negated, since either operand may be the one that
        // is raised to the larger scale.
        EXPECT_TRUE(x < y && y > x && -y < -x && x != y) << low << " < " << high;
    }
}

}  // namespace
